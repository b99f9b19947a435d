#pragma once
// The layouts of the schematic view, by the number of switches of the box (1, 2, 3, 4 or 8):
// the window's size and where each switch figure stands, in twips. Switches are numbered from
// 1 ("A"); figures on the upper row carry their port captions above the port row ("UP").
#include <QString>

#include <functional>
#include <vector>

struct FigurePlace {
    int number = 0; // 1 = "A"
    int x1 = 0;
    int y1 = 0;
    bool up = true; // "UP" or "LOW"
};

struct ViewLayout {
    int W = 0, H = 0;                      // the drawing area
    int windowWidth = 0, windowHeight = 0; // W + 1 %, H + 20 %
    std::vector<FigurePlace> figures;      // in drawing order; empty for 5 to 7 switches
};
ViewLayout LayoutFor(int noOfSwitch);

// The letter of switch `number` ("A" for 1).
QChar SwitchLetter(int number);

// The title that puts the model name near the middle of a title bar `windowWidth` wide: a run
// of spaces (three, growing by two while it is not wider than the half of the free width)
// before the name. `textWidth` measures a text in the window's font, in twips.
QString CenteredTitle(const QString &modelName, int windowWidth,
                      const std::function<double(const QString &)> &textWidth);
