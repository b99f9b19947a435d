#pragma once
// Where the parts of one schematic switch figure stand, in twips on the view (x to the right,
// y downward), as pure functions of the figure's left x1, top y1, width w and height h. The
// figure is a box with the port row at three quarters of its height: termination point 1, J1,
// COM, J2 and termination point 2 from left to right, a termination symbol hanging above each
// end of the row.
#include <QLineF>
#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>

// A coordinate pair the figures hand out for their ports.
struct Point {
    int32_t x = 0;
    int32_t Y = 0;
    friend bool operator==(const Point &, const Point &) = default;
};

// Whole twips: the nearest integer, a half to the even neighbour (1762.5 -> 1762).
int RoundTwips(double value);

// The figure size the view draws every switch with.
inline constexpr int kFigureWidth = 2500;
inline constexpr int kFigureHeight = 1700;

struct FigureGeometry {
    int x1 = 0, y1 = 0, w = 0, h = 0;
    int d = 0;  // w * 0.05
    int r = 0;  // h * 0.05: the radius of every port circle
    int yR = 0; // the port row
    int T1 = 0, J1 = 0, C = 0, J2 = 0, T2 = 0;
    int Zw = 0, Zh = 0; // zig-zag width and step of the terminations
};
FigureGeometry FigureAt(int x1, int y1, int w, int h);

// A port's drawing point: "J1", "J2" or "IN" (exactly); any other name gives x 0 on the row.
Point PortPoint(const FigureGeometry &g, const QString &port);

// The termination symbol at termination point `T`, its arm pointing toward the middle: N = +1
// for termination 1 (right), -1 for termination 2 (left). Drawn one twip right of T.
struct TerminationSymbol {
    QLineF lead;                   // up from the port row to the zig-zag
    std::array<QPointF, 7> zigzag; // P0 to P6
    QLineF groundLead;             // up from P6 to the arm's height G
    QLineF arm;                    // (P6x, G) to (Q, G)
    std::array<QLineF, 3> bars;    // the ground: three vertical bars, shorter each
};
TerminationSymbol TerminationAt(const FigureGeometry &g, int T, int N);

// The top-left corner of the relay caption ("SW A - Com -> 1"): the letters A, D, E and F stand
// at the left of the figure, B, C, G and H further right.
QPointF NameCaptionAt(const FigureGeometry &g, QChar name);

// The relay caption and its colour (&HBBGGRR) for a state: 1 reads "Com -> 2" in dark red,
// anything else "Com -> 1" in blue.
struct NameCaption {
    QString text;
    uint32_t colorBgr = 0;
};
NameCaption NameCaptionFor(QChar name, int16_t state);

// The top-left corners of the captions "COM", "1" and "2": above the row for "UP", below it for
// any other text. `comWidth` is the width of "COM" in the caption font, in twips.
struct PortCaptions {
    QPointF com, one, two;
};
PortCaptions PortCaptionsAt(const FigureGeometry &g, const QString &upLow, double comWidth);

// The left-top corner of the label box of the port at x, centred under the port at the figure's
// bottom edge.
QPointF LabelBoxAt(const FigureGeometry &g, int portX, int boxWidth);
