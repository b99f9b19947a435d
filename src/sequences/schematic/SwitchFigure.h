#pragma once
// One SPDT relay on the schematic view (the schematic's `switch`): a box, the port row with
// COM ("IN") between port 1 ("J1") and port 2 ("J2"), a termination symbol above each end of the
// row, port captions and port circles; once its state is drawn, the contact arm, the link of the
// free throw to its termination and the caption "SW A - Com -> 1" (blue) or "... -> 2" (dark red).
// The arm and the ports are the shared relay painter's.
//
// The view sets the public fields, then calls DrawSwitch, and after the lines SetON_OFF and
// PutPortNames. Everything is kept in twips on the view and painted from the model; the figure
// never receives the mouse (the view's editing does).
#include "SwitchGeometry.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class QLineEdit;
class QPainter;

// The port label boxes of the view, 400 x 285 twips.
inline constexpr int kLabelBoxWidth = 400;
inline constexpr int kLabelBoxHeight = 285;

class SwitchFigure : public QWidget {
    Q_OBJECT
public:
    explicit SwitchFigure(QWidget *view);

    QString Name; // "A" to "H"
    QLineEdit *FrameJ1 = nullptr;
    QLineEdit *FrameJ2 = nullptr;
    QLineEdit *FrameIN = nullptr;
    // 1 = energized (COM to J2); any other value is drawn at rest. Shown at the next SetON_OFF.
    int16_t state = 0;
    // The line that ends at each port, 0 = none. DrawSwitch clears them.
    int16_t J1_LineNo = 0;
    int16_t J2_LineNo = 0;
    int16_t IN_LineNo = 0;

    // The drawing point of "J1", "J2" or "IN"; x 0 for any other name. A fresh point each call.
    Point GetPortCord(const QString &Port) const;
    // Shows the label box of every port without a line, centred under it at the figure's foot,
    // and hides the others. `UpDn` has no effect.
    void PutPortNames(const QString &UpDn);
    // Stores the state and draws the arm, the free throw's link and the caption for it.
    void SetON_OFF(int16_t OnOff);
    // Draws the figure without arm and caption; computes the points; clears the line numbers.
    void DrawSwitch(int x1, int y1, int w, int h, const QString &UpLow);
    // Takes the figure off the drawing until its next DrawSwitch.
    void Clear();

    bool isDrawn() const { return drawn_; }
    bool armDrawn() const { return armDrawn_; }
    // The state the arm shows (that of the last SetON_OFF).
    int16_t drawnState() const { return drawnState_; }
    const FigureGeometry &figureGeometry() const { return g_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintFrame(QPainter &p) const;
    void paintState(QPainter &p) const;

    FigureGeometry g_;
    QString upLow_;
    bool drawn_ = false;
    bool armDrawn_ = false;
    int16_t drawnState_ = 0;
    double aspect_ = 1;
};
