// One switch figure and one line painted on a bare surface of the view's colour, grabbed to an
// image: what a state change leaves on the surface, where the free ports' label boxes go, and a
// line drawn between two figures.
#include "SwitchFigure.h"
#include "Colors.h"
#include "LineSwitch.h"
#include "Twips.h"

#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>

namespace {

// The surface's background colour. A pixel equal to it means nothing is painted there, which is
// how erased arms are detected.
const QColor kBack = ColorFromBgr(0xE0E0E0);

class SurfaceTest : public ::testing::Test {
protected:
    SurfaceTest()
    {
        QPalette palette = surface.palette();
        palette.setColor(QPalette::Window, kBack);
        surface.setPalette(palette);
        // Auto-fill paints the whole surface in `kBack` on every grab, so erased areas compare
        // equal to it.
        surface.setAutoFillBackground(true);
        surface.resize(TwipsSize(6565, 3468));
        for (size_t k = 0; k < boxes.size(); ++k) {
            boxes[k] = new QLineEdit(&surface);
            boxes[k]->resize(TwipsSize(kLabelBoxWidth, kLabelBoxHeight));
            // The boxes start hidden, so a visible box can only come from `PutPortNames`.
            boxes[k]->hide();
        }
    }

    // Every figure is given the same three boxes and is drawn at y 700 facing "UP". Two figures on
    // one surface therefore share their label boxes.
    SwitchFigure *figureAt(int x1, const QString &name)
    {
        auto *figure = new SwitchFigure(&surface);
        figure->Name = name;
        figure->FrameJ1 = boxes[0];
        figure->FrameJ2 = boxes[1];
        figure->FrameIN = boxes[2];
        figure->DrawSwitch(x1, 700, kFigureWidth, kFigureHeight, QStringLiteral("UP"));
        return figure;
    }

    QImage picture()
    {
        // Showing the surface before each grab renders its current children, so a second call sees
        // the figure's new state.
        surface.show();
        return surface.grab().toImage();
    }

    static QColor At(const QImage &image, double x, double y)
    {
        return image.pixelColor(TwipsToPixels(x, y));
    }

    QWidget surface;
    std::array<QLineEdit *, 3> boxes{};
};

TEST_F(SurfaceTest, AStateChangeLeavesNoTraceOfTheOldArm)
{
    SwitchFigure &a = *figureAt(500, "A");
    EXPECT_EQ(a.GetPortCord("IN"), (Point{1750, 1975}));
    EXPECT_EQ(a.GetPortCord("J3"), (Point{0, 1975}));
    a.SetON_OFF(1);
    QImage image = picture();
    EXPECT_EQ(At(image, 1994, 1975), Colors::DarkRed) << "COM to J2";
    // In state 1, COM joins J2 in dark red and J1 runs to its termination in grey.
    EXPECT_EQ(At(image, 1018, 1975), ColorFromBgr(0xC0C0C0)) << "J1 to its termination";

    a.SetON_OFF(0);
    image = picture();
    EXPECT_EQ(At(image, 1506, 1975), Colors::Blue) << "COM to J1";
    // Both points painted in state 1 return to the background, so the redraw erased the old arm
    // and the old link.
    EXPECT_EQ(At(image, 1994, 1975), kBack) << "the old arm is gone";
    EXPECT_EQ(At(image, 1018, 1975), kBack) << "the old link is gone";
    EXPECT_EQ(At(image, 2482, 1975), ColorFromBgr(0xC0C0C0)) << "J2 to its termination";
}

TEST_F(SurfaceTest, AnyStateButOneIsDrawnAtRestAndKept)
{
    SwitchFigure &a = *figureAt(500, "A");
    a.SetON_OFF(2);
    // The state is kept as 2, yet the figure draws the blue COM-to-J1 arm of state 0.
    EXPECT_EQ(a.state, 2);
    const QImage image = picture();
    EXPECT_EQ(At(image, 1506, 1975), Colors::Blue);
}

TEST_F(SurfaceTest, FreePortsGetTheirLabelBoxesUnderThePort)
{
    SwitchFigure &a = *figureAt(500, "A");
    // A nonzero line number marks IN as wired, so its box must stay hidden.
    a.IN_LineNo = 1;
    a.PutPortNames("UP");
    EXPECT_TRUE(boxes[0]->isVisibleTo(&surface));
    // The boxes sit at y 2400 twips, below the port row at 1975.
    EXPECT_EQ(boxes[0]->pos(), TwipsToPixels(1062, 2400));
    EXPECT_EQ(boxes[1]->pos(), TwipsToPixels(2038, 2400));
    EXPECT_FALSE(boxes[2]->isVisibleTo(&surface)) << "a port with a line has no box";
    a.DrawSwitch(500, 700, kFigureWidth, kFigureHeight, "LOW");
    EXPECT_EQ(a.IN_LineNo, 0) << "drawing clears the line numbers";
}

TEST_F(SurfaceTest, ALineJoinsThePortsOfTwoFigures)
{
    SwitchFigure *a = figureAt(500, "A");
    SwitchFigure *b = figureAt(3500, "B");
    auto *line = new LineSwitch(&surface);
    // Lowering the line places it under the figures in stacking order.
    line->lower();
    line->SW1 = a;
    line->SW2 = b;
    line->PortConn = "AJ1-BIN";
    line->DrawPortConn();
    // With B drawn at x 3500, the centre's x is halfway between AJ1 at 1262 and BIN at 4750: (1262
    // + 4750) / 2 = 3006.
    EXPECT_EQ(line->shape().centre, QPointF(3006, -1164));
    a->SetON_OFF(0);
    b->SetON_OFF(0);
    const QImage image = picture();
    // The lowest point of the arc, straight below its centre.
    EXPECT_EQ(At(image, 3006, -1164 + line->shape().radius), WindowTextColor());
}

} // namespace
