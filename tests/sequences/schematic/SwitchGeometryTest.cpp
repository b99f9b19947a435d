// Where the parts of a switch figure stand, from the figure's place and size: the example figure
// of the view (2500 x 1700 at 500, 700) and figures elsewhere.
#include "SwitchGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(RoundTwips, HalvesGoToTheEvenNeighbour)
{
    // Each case pairs an input with the rounding expected of it. The input is streamed with a
    // failure so the failing case can be told apart.
    const struct {
        double value;
        int rounded;
    } cases[] = {{1762.5, 1762}, {1209.5, 1210}, {0.5, 0},         {1.5, 2},   {2.5, 2},
                 {-0.5, 0},      {-1.5, -2},     {-1164.2, -1164}, {62.4, 62}, {62.6, 63}};
    for (const auto &c : cases)
        EXPECT_EQ(RoundTwips(c.value), c.rounded) << c.value;
}

// The expected values fit d = w/20, r = h/20, Zw = w/25, Zh = h/25, yR = y1 + 0.75h, T1 = x1 +
// 0.11w, C = x1 + w/2 and T2 = x1 + 0.89w. J1 and J2 lie halfway between C and each termination.
// For the first figure that is 1750 ∓ 487.5, which rounds half-to-even to 1262 and 2238.
TEST(SwitchGeometry, ThePortRowAndTheSizesFollowFromThePlaceAndSize)
{
    const struct {
        int x1, y1, w, h;
        int d, r, yR, T1, J1, C, J2, T2, Zw, Zh;
    } cases[] = {
        // The view's figure at its first place.
        {500, 700, 2500, 1700, 125, 85, 1975, 775, 1262, 1750, 2238, 2725, 100, 68},
        // The same size elsewhere moves every point by the offset.
        {3500, 2995, 2500, 1700, 125, 85, 4270, 3775, 4262, 4750, 5238, 5725, 100, 68},
        // Another size: 0.05 * 1000 = 50, J1 = 110 + (500 - 110) / 2 = 305.
        {0, 0, 1000, 1000, 50, 50, 750, 110, 305, 500, 695, 890, 40, 40},
    };
    for (const auto &c : cases) {
        const FigureGeometry g = FigureAt(c.x1, c.y1, c.w, c.h);
        // The place is streamed with each failure, because the three cases differ in place and not
        // in a name.
        const std::string at = std::to_string(c.x1) + "," + std::to_string(c.y1);
        EXPECT_EQ(g.d, c.d) << at;
        EXPECT_EQ(g.r, c.r) << at;
        EXPECT_EQ(g.yR, c.yR) << at;
        EXPECT_EQ(g.T1, c.T1) << at;
        EXPECT_EQ(g.J1, c.J1) << at;
        EXPECT_EQ(g.C, c.C) << at;
        EXPECT_EQ(g.J2, c.J2) << at;
        EXPECT_EQ(g.T2, c.T2) << at;
        EXPECT_EQ(g.Zw, c.Zw) << at;
        EXPECT_EQ(g.Zh, c.Zh) << at;
    }
}

// Port names match exactly, so "in", "J3" and "" all fall through to x = 0. The point's y stays on
// the port row (yR = 1975) even for those names.
TEST(SwitchGeometry, PortPointsAreOnTheRowAndAnUnknownNameGivesXZero)
{
    const FigureGeometry g = FigureAt(500, 700, 2500, 1700);
    const struct {
        const char *port;
        Point point;
    } cases[] = {{"J1", {1262, 1975}}, {"J2", {2238, 1975}}, {"IN", {1750, 1975}},
                 {"J3", {0, 1975}},    {"in", {0, 1975}},    {"", {0, 1975}}};
    for (const auto &c : cases)
        EXPECT_EQ(PortPoint(g, QString::fromLatin1(c.port)), c.point) << c.port;
}

TEST(SwitchGeometry, TheTerminationsHangAboveTheRowWithTheirArmsTowardTheMiddle)
{
    const FigureGeometry g = FigureAt(500, 700, 2500, 1700);
    // A direction of +1 turns the arm right, toward the middle, for the left termination. The lead
    // runs from the row's top (yR - r = 1890) up to 1762.5. The zigzag starts at the rounded 1762
    // and steps up by 85 once, then by 68. Its corners swing 50 either side of x = 776.
    const TerminationSymbol one = TerminationAt(g, g.T1, +1);
    EXPECT_EQ(one.lead, QLineF(776, 1890, 776, 1762.5));
    const QPointF zigzag[] = {{776, 1762}, {826, 1677}, {726, 1609}, {826, 1541},
                              {726, 1473}, {826, 1405}, {776, 1337}};
    for (size_t k = 0; k < one.zigzag.size(); ++k)
        EXPECT_EQ(one.zigzag[k], zigzag[k]) << "P" << k;
    EXPECT_EQ(one.groundLead, QLineF(776, 1337, 776, 1210));
    // The arm is 250 long (2d). Three bars stand at its end and 50 and 100 beyond it, with lengths
    // 340, 170 and 85, each centred on the arm's y of 1210.
    EXPECT_EQ(one.arm, QLineF(776, 1210, 1026, 1210));
    EXPECT_EQ(one.bars[0], QLineF(1026, 1380, 1026, 1040));
    EXPECT_EQ(one.bars[1], QLineF(1076, 1295, 1076, 1125));
    EXPECT_EQ(one.bars[2], QLineF(1126, 1252.5, 1126, 1167.5));

    // A direction of -1 mirrors the symbol for T2, so the arm and the bars step left from x 2726.
    const TerminationSymbol two = TerminationAt(g, g.T2, -1);
    EXPECT_EQ(two.zigzag[0], QPointF(2726, 1762));
    EXPECT_EQ(two.arm, QLineF(2726, 1210, 2476, 1210));
    EXPECT_EQ(two.bars[0].x1(), 2476);
    EXPECT_EQ(two.bars[1].x1(), 2426);
    EXPECT_EQ(two.bars[2].x1(), 2376);
}

TEST(SwitchGeometry, CaptionsAndLabelBoxes)
{
    const FigureGeometry g = FigureAt(500, 700, 2500, 1700);
    // Letters A, D, E and F put their name caption 50 further right than B, C, G and H. Both
    // groups sit at y1 + r = 785.
    for (QChar left : QStringLiteral("ADEF"))
        EXPECT_EQ(NameCaptionAt(g, left), QPointF(925, 785)) << QString(left).toStdString();
    for (QChar right : QStringLiteral("BCGH"))
        EXPECT_EQ(NameCaptionAt(g, right), QPointF(875, 785)) << QString(right).toStdString();

    // Only the exact text "UP" puts the port captions above the row, at yR - 340. Every other
    // text, including "up" and "", puts them below it, at yR + 170. The J captions sit 62.5 left
    // of their port (1262 - 62.5 = 1199.5). COM's caption moves 90 further left.
    const PortCaptions up = PortCaptionsAt(g, QStringLiteral("UP"), 300);
    EXPECT_EQ(up.com, QPointF(1750 - 62.5 - 90, 1975 - 340));
    EXPECT_EQ(up.one, QPointF(1262 - 62.5, 1635));
    EXPECT_EQ(up.two, QPointF(2238 - 62.5, 1635));
    for (const char *other : {"LOW", "DN", "up", ""}) {
        const PortCaptions low = PortCaptionsAt(g, QString::fromLatin1(other), 300);
        EXPECT_EQ(low.one, QPointF(1199.5, 1975 + 170)) << other;
    }
    // A 400-wide box is centred on J1 (1262 - 200 = 1062) and stands 425 below the row (1975 + 425
    // = 2400).
    EXPECT_EQ(LabelBoxAt(g, g.J1, 400), QPointF(1062, 2400));
}

TEST(SwitchGeometry, TheCaptionTellsTheStateAnythingButOneIsAtRest)
{
    const struct {
        QChar name;
        int16_t state;
        const char *text;
        uint32_t color;
    } cases[] = {{u'A', 1, "SW A - Com -> 2", 0x0000C0},
                 {u'A', 0, "SW A - Com -> 1", 0xFF0000},
                 {u'H', 2, "SW H - Com -> 1", 0xFF0000},
                 {u'C', -1, "SW C - Com -> 1", 0xFF0000}};
    for (const auto &c : cases) {
        const NameCaption caption = NameCaptionFor(c.name, c.state);
        EXPECT_EQ(caption.text, QString::fromLatin1(c.text)) << c.state;
        EXPECT_EQ(caption.colorBgr, c.color) << c.state;
    }
}

} // namespace
