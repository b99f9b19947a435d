// The schematic of a multi-throw switch: its geometry in the design's twips, and how each port
// is drawn for each position.
#include "PortFigure.h"
#include "Colors.h"
#include "PathColors.h"
#include "PortFigureGeometry.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using namespace portfigure;

TEST(PortFigureGeometry, SingleSp6tPortsStandWhereTheDesignPutsThem)
{
    // Port 1: xc = 1800.
    const PortPath first = PathOf(1, 6);
    EXPECT_EQ(first.fan, QLineF(3600, 3000, 1560, 3360));
    EXPECT_EQ(first.column, QLineF(1560, 3360, 1560, 3840));
    EXPECT_EQ(first.closedBlade, QLineF(1800, 4440, 1560, 3960));
    EXPECT_EQ(first.openBlade, QLineF(1800, 4440, 1560, 4680));
    EXPECT_EQ(first.stub, QLineF(1800, 4560, 1800, 5160));
    EXPECT_EQ(first.contactDot, QPointF(1440, 3840));
    EXPECT_EQ(first.pivotDot, QPointF(1680, 4320));
    EXPECT_EQ(first.terminalDot, QPointF(1680, 5160));
    EXPECT_EQ(first.label, QPointF(1560, 5520));
    // Port 6: xc = 1800 + 5 * 720 = 5400.
    const PortPath sixth = PathOf(6, 6);
    EXPECT_EQ(sixth.fan, QLineF(3600, 3000, 5160, 3360));
    EXPECT_EQ(sixth.stub, QLineF(5400, 4560, 5400, 5160));
    EXPECT_EQ(Outline(6), QRectF(QPointF(960, 2880), QPointF(6240, 5280)));
    EXPECT_EQ(ComDot(6), QPointF(3480, 2760));
}

TEST(PortFigureGeometry, FourThrowSwitchCentresItsComOverFourColumns)
{
    EXPECT_EQ(Outline(4), QRectF(QPointF(960, 2880), QPointF(4800, 5280)));
    EXPECT_EQ(ComPoint(4), QPointF(2880, 3000));
    EXPECT_EQ(PathOf(4, 4).fan.p2(), QPointF(3720, 3360));
}

TEST(PortFigure, OnePortDrawnConnectedTheOthersIdle)
{
    PortFigure figure(QStringLiteral("SW A"), 6);
    for (int chosen = 0; chosen <= 6; ++chosen) {
        figure.reset();
        figure.drawConnected(chosen);
        EXPECT_EQ(figure.connectedPort(), chosen);
        for (int port = 1; port <= 6; ++port) {
            const PortFigure::PortLook look = figure.lookOf(port);
            const bool connected = port == chosen;
            EXPECT_EQ(look.closedBladeShown, connected) << "chosen " << chosen << ", port " << port;
            EXPECT_EQ(look.openBladeShown, !connected) << "chosen " << chosen << ", port " << port;
            EXPECT_EQ(look.lineWidthTwips, connected ? 45 : 15);
            EXPECT_EQ(look.lineColor, connected ? PathColors::ActiveLine() : WindowTextColor());
            EXPECT_EQ(look.dotColor, connected ? PathColors::ActiveLine() : WindowTextColor());
            EXPECT_EQ(look.labelColor, connected ? PathColors::ChosenLabel() : Colors::Blue);
        }
    }
}

TEST(PortFigure, PaintsTheConnectedColumnGreen)
{
    PortFigure figure(QStringLiteral("SW A"), 4);
    figure.resize(figure.sizeHint());
    figure.drawConnected(2);
    QImage shot = figure.grab().toImage();
    // A point on port 2's stub, half-way down, and the same point on port 3's.
    const auto pixelOnStub = [&](int port) {
        const PortPath path = PathOf(port, 4);
        const QPointF middle = (path.stub.p1() + path.stub.p2()) / 2;
        const double scale = 1.0 / 15;
        return shot.pixelColor(int((middle.x() - 840) * scale), int((middle.y() - 2400) * scale));
    };
    EXPECT_EQ(pixelOnStub(2), PathColors::ActiveLine());
    EXPECT_NE(pixelOnStub(3), PathColors::ActiveLine());
}

} // namespace
