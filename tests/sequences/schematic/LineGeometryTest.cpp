// The shape of a connection line: straight when one end stands above the other, else a short arc
// bulging to the right of the direction from the first end to the second.
#include "LineGeometry.h"
#include "SwitchGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// The point of the arc halfway along it.
QPointF ArcMiddle(const LineShape &shape)
{
    const double angle = shape.startAngle + shape.sweep / 2;
    return {shape.centre.x() + shape.radius * std::cos(angle),
            shape.centre.y() - shape.radius * std::sin(angle)};
}

// Which side of the direction from `a` to `b` a point lies on, as seen on the screen: > 0 right.
double SideOf(QPointF a, QPointF b, QPointF p)
{
    return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
}

const Point AJ1{1262, 1975};
const Point AIN{1750, 1975};
const Point BIN{4750, 1975};
const Point BJ2{5238, 1975};
const Point CJ1{2762, 4270}; // the third of three switches, at 2000, 2995

TEST(LineGeometry, AnArcOnTheFirstRowHasTheExampleCentreAndPassesTheBottomOfItsCircle)
{
    const LineShape shape = ShapeOfLine(AJ1, BIN);
    ASSERT_FALSE(shape.straight);
    EXPECT_EQ(shape.centre, QPointF(3006, -1164));
    EXPECT_NEAR(shape.radius, 3591, 1);
    EXPECT_NEAR(Degrees(shape.angle1), 241, 0.5);
    EXPECT_NEAR(Degrees(shape.angle2), 299, 0.5);
    EXPECT_NEAR(Degrees(shape.startAngle), 241, 0.5);
    EXPECT_NEAR(Degrees(shape.sweep), 58, 0.5);
    EXPECT_GT(ArcMiddle(shape).y(), 1975) << "a horizontal line bulges downward";
}

TEST(LineGeometry, EndsAboveEachOtherAreJoinedStraight)
{
    const struct {
        Point a, b;
    } cases[] = {{{1262, 1975}, {1262, 4270}}, {{1262, 4270}, {1262, 1975}}, {{1750, 1975}, {1750, 1975}}};
    for (const auto &c : cases) {
        const LineShape shape = ShapeOfLine(c.a, c.b);
        EXPECT_TRUE(shape.straight) << c.a.Y << " to " << c.b.Y;
        EXPECT_EQ(shape.from, QPointF(c.a.x, c.a.Y));
        EXPECT_EQ(shape.to, QPointF(c.b.x, c.b.Y));
    }
}

TEST(LineGeometry, ALineWrittenRightToLeftOnOneRowIsDrawnAsLeftToRight)
{
    const LineShape forward = ShapeOfLine(AIN, BJ2);
    const LineShape backward = ShapeOfLine(BJ2, AIN);
    EXPECT_EQ(backward.from, forward.from);
    EXPECT_EQ(backward.centre, forward.centre);
    EXPECT_EQ(backward.startAngle, forward.startAngle);
    EXPECT_EQ(backward.sweep, forward.sweep);
}

TEST(LineGeometry, ALineBetweenRowsBulgesToTheRightOfItsDirection)
{
    const struct {
        Point from, to;
    } cases[] = {{BIN, CJ1}, {CJ1, BIN}, {AJ1, CJ1}, {CJ1, AJ1}};
    for (const auto &c : cases) {
        const LineShape shape = ShapeOfLine(c.from, c.to);
        ASSERT_FALSE(shape.straight);
        const QPointF a(c.from.x, c.from.Y), b(c.to.x, c.to.Y);
        EXPECT_GT(SideOf(a, b, ArcMiddle(shape)), 0) << c.from.x << "," << c.from.Y << " to " << c.to.x;
        EXPECT_LT(SideOf(a, b, shape.centre), 0) << "the centre lies to the left";
        EXPECT_NEAR(Degrees(shape.sweep), 2 * Degrees(std::atan(0.5 / 0.9)), 0.5) << "the short way";
        // Both ends lie on the circle.
        EXPECT_NEAR(std::hypot(b.x() - shape.centre.x(), b.y() - shape.centre.y()), shape.radius, 2);
    }
    EXPECT_NE(ArcMiddle(ShapeOfLine(BIN, CJ1)), ArcMiddle(ShapeOfLine(CJ1, BIN))) << "opposite sides";
}

TEST(LineGeometry, AnArcWhoseEndsLieEitherSideOfAngleZeroTakesTheShortWay)
{
    // Upward, so the centre lies to the left and both ends to the right of it: one end below
    // angle 0 (about 332 degrees), one above (about 30).
    const LineShape shape = ShapeOfLine({1010, 1000}, {1000, 0});
    ASSERT_FALSE(shape.straight);
    EXPECT_EQ(shape.centre, QPointF(105, 509));
    EXPECT_NEAR(Degrees(shape.startAngle), 332, 1) << "from the larger angle";
    EXPECT_NEAR(Degrees(shape.sweep), 58, 1) << "across angle 0, not the long way round";
    const double end = std::fmod(shape.startAngle + shape.sweep, 2 * std::numbers::pi);
    EXPECT_NEAR(end, std::min(shape.angle1, shape.angle2), 1e-9) << "the arc ends at the other end";
}

TEST(LineGeometry, AnEndOnAnAxisOfTheCentreKeepsItsTrueAngle)
{
    EXPECT_DOUBLE_EQ(FullAngle(0, -5), std::numbers::pi);
    EXPECT_DOUBLE_EQ(FullAngle(-5, 0), 1.5 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(FullAngle(5, 0), 0.5 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(FullAngle(0, 5), 0);
}

} // namespace
