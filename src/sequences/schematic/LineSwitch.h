#pragma once
// One connection line of the schematic view between ports of two switch figures, drawn straight
// when its ends stand one above the other and as a short arc otherwise (LineGeometry.h), three
// pixels wide in the window-text colour. The view makes the line, sets `PortConn`, and before
// each drawing `SW1` and `SW2`, the figures of the two letters. It never receives the mouse.
#include "LineGeometry.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class SwitchFigure;

class LineSwitch : public QWidget {
    Q_OBJECT
public:
    explicit LineSwitch(QWidget *view);

    QPointer<SwitchFigure> SW1;
    QPointer<SwitchFigure> SW2;
    QString PortConn; // "AJ1-BIN"

    // Draws the line from P1 to P2; `OnOff` has no effect.
    void DrawLine(Point P1, Point P2, const QString &OnOff);
    // Draws the line `PortConn` describes between the ports of SW1 and SW2.
    void DrawPortConn();
    // Takes the line off the drawing until it is drawn again.
    void Clear();

    bool isDrawn() const { return drawn_; }
    const LineShape &shape() const { return shape_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LineShape shape_;
    bool drawn_ = false;
};
