// The shared SPDT relay drawing, painted onto an image: the arm goes to the throw of the
// relay's state in its state colour (or the path colour it is given), the free throw to its
// termination in grey.
#include "SpdtRelayPainter.h"
#include "Colors.h"
#include "StateColors.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A fixed layout on the 200 by 200 image. The tests sample the midpoints between its points, so
// moving a point moves where they look.
const SpdtRelayGeometry kGeometry{{100, 190}, {40, 40}, {160, 40}, {10, 40}, {190, 40}, 6, 4};

QImage Paint(const SpdtRelayLook &look)
{
    // A white RGB32 background, so a pixel the painter never touched compares equal to Qt::white.
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintSpdtRelay(painter, kGeometry, look);
    return image;
}

// The colour halfway along the line from COM to a port.
QColor ArmMiddle(const QImage &image, QPointF port)
{
    const QPointF middle = (kGeometry.com + port) / 2;
    // toPoint rounds to the nearest whole pixel.
    return image.pixelColor(middle.toPoint());
}

QColor FreeLineMiddle(const QImage &image, QPointF port, QPointF lead)
{
    // The midpoint between a port and its termination lead, which is where the free throw's line
    // is sampled.
    return image.pixelColor(((port + lead) / 2).toPoint());
}

// At rest the arm goes to port 1 in the AtRest colour. Energized it goes to port 2 in the
// Energized colour. A path colour passed in the look replaces the state colour. In every case the
// midpoint toward the other throw stays white, and the free throw's line to its termination is
// drawn in the Termination colour.
TEST(SpdtRelayPainter, TheArmFollowsTheStateAndTheFreeThrowShowsItsTermination)
{
    const struct {
        SpdtRelayLook look;
        QPointF thrown, freePort, freeLead;
        QColor arm;
    } cases[] = {
        {{false, true, true, {}},
         kGeometry.port1,
         kGeometry.port2,
         kGeometry.termination2,
         StateColors::AtRest()},
        {{true, true, true, {}},
         kGeometry.port2,
         kGeometry.port1,
         kGeometry.termination1,
         StateColors::Energized()},
        {{true, true, true, Colors::Green},
         kGeometry.port2,
         kGeometry.port1,
         kGeometry.termination1,
         Colors::Green},
    };
    for (const auto &c : cases) {
        const QImage image = Paint(c.look);
        // The throw the arm does not touch.
        const QPointF other = c.thrown == kGeometry.port1 ? kGeometry.port2 : kGeometry.port1;
        EXPECT_EQ(ArmMiddle(image, c.thrown), c.arm) << "energized " << c.look.energized;
        EXPECT_EQ(ArmMiddle(image, other), QColor(Qt::white)) << "energized " << c.look.energized;
        EXPECT_EQ(FreeLineMiddle(image, c.freePort, c.freeLead), StateColors::Termination())
            << "energized " << c.look.energized;
    }
}

TEST(SpdtRelayPainter, TerminationsAndTheFreeLineCanBeLeftOut)
{
    SpdtRelayLook bare;
    bare.terminationsVisible = false;
    bare.freeThrowLine = false;
    const QImage without = Paint(bare);
    const QImage with = Paint(SpdtRelayLook{});
    // 60 pixels below termination2's lead, where the default look's zigzag is drawn.
    const QPoint belowLead = (kGeometry.termination2 + QPointF(0, 60)).toPoint(); // inside the zigzag
    EXPECT_EQ(without.pixelColor(belowLead), QColor(Qt::white));
    EXPECT_NE(with.pixelColor(belowLead), QColor(Qt::white));
    EXPECT_EQ(FreeLineMiddle(without, kGeometry.port2, kGeometry.termination2), QColor(Qt::white));
}

// painter.end() finishes painting before any pixel is read. The arm and the free throw take the
// colours the look asks for. With a port dot radius of 20, a black ring is drawn around port 2.
// The scan finds black somewhere from y 55 to 64 on port 2's column, while y 50, inside the ring,
// stays white because the circle is not filled.
TEST(SpdtRelayPainter, TheSchematicLookColoursTheFreeThrowAndDrawsOpenPortCircles)
{
    SpdtRelayLook look;
    look.terminationsVisible = false;
    look.armColor = Colors::Blue;
    look.freeThrowColor = ColorFromBgr(0xC0C0C0);
    look.portCircleColor = Colors::Black;
    SpdtRelayGeometry wide = kGeometry;
    wide.portDotRadius = 20;
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintSpdtRelay(painter, wide, look);
    painter.end();
    EXPECT_EQ(ArmMiddle(image, kGeometry.port1), Colors::Blue);
    EXPECT_EQ(FreeLineMiddle(image, kGeometry.port2, kGeometry.termination2), ColorFromBgr(0xC0C0C0));
    // The circle round port 2 is open: its ring is drawn below the port, its inside is not filled.
    const int x = int(kGeometry.port2.x());
    bool ring = false;
    for (int y = 55; y <= 64; ++y)
        ring = ring || image.pixelColor(x, y) == Colors::Black;
    EXPECT_TRUE(ring);
    EXPECT_EQ(image.pixelColor(x, 50), QColor(Qt::white));
}

// CircleRadii returns the width and height radii. For aspect 16/9 the width shrinks to 85*9/16 and
// the height stays 85. For aspect 0.5 the width stays 85 and the height halves to 42.5. Aspects 1
// and 0 both give a plain circle.
TEST(SpdtRelayPainter, CirclesOnAWideScreenAreTallerThanWide)
{
    const struct {
        double aspect;
        QSizeF radii;
    } cases[] = {{1, {85, 85}}, {16.0 / 9, {85 * 9 / 16.0, 85}}, {0.5, {85, 42.5}}, {0, {85, 85}}};
    for (const auto &c : cases)
        EXPECT_EQ(CircleRadii(85, c.aspect), c.radii) << c.aspect;
}

} // namespace
