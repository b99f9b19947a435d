// Where the run-time schematic views draw, in twips: each switch's frame, COM and labels, each
// port's points and label, the termination symbol, the window's place beside the editor and the
// single-SP4T view's title.
#include "RunTimeViewLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace runtimeview;

// One switch of one view as the layout places it; frame top 1414, height 2500 and the y values of
// COM and the labels are the same for every switch, so only these x values, the row range and the
// port count vary.
struct SwitchCase {
    ViewKind view;
    int side;
    int frameLeft, frameWidth, firstPortX;
    double comX;
    double stateLabelLeft, nameLabelLeft;
    int firstRow, ports;
};

// In every case the first port is 600 right of the frame's left edge and COM sits at the frame's
// middle (895 + 4000 / 2 = 2895); the state label starts 800 right of the frame, or 1700 on the
// SP6T frames, and the name label 650 right of that.
const SwitchCase kSwitches[] = {
    {ViewKind::Single4, 1, 895, 4000, 1495, 2895, 1695, 2345, 0, 4},
    {ViewKind::Dual4, 1, 395, 4000, 995, 2395, 1195, 1845, 0, 4},
    {ViewKind::Dual4, 2, 4895, 4000, 5495, 6895, 5695, 6345, 4, 4},
    {ViewKind::Dual6, 1, 395, 6000, 995, 3395, 2095, 2745, 0, 6},
    {ViewKind::Dual6, 2, 6895, 6000, 7495, 9895, 8595, 9245, 6, 6},
};

TEST(RunTimeViewLayout, EachSwitchStandsWhereItsViewPutsIt)
{
    for (const SwitchCase &c : kSwitches) {
        const std::string name = "view " + std::to_string(int(c.view)) + " side " + std::to_string(c.side);
        // side counts from 1, so side 2 reads switches[1]; at() throws instead of reading past a
        // one-switch layout.
        const SwitchLayout &sw = LayoutOf(c.view).switches.at(size_t(c.side - 1));
        EXPECT_EQ(FrameOf(sw), QRectF(c.frameLeft, 1414, c.frameWidth, 2500)) << name;
        // COM's entry, where the port branches meet it, lies 80 below its centre; the state label
        // sits 500 above COM and the name label 500 above that.
        EXPECT_EQ(ComCentre(sw), QPointF(c.comX, 1413.75)) << name;
        EXPECT_EQ(ComEntry(sw), QPointF(c.comX, 1493.75)) << name;
        EXPECT_EQ(StateLabelPlace(sw), QPointF(c.stateLabelLeft, 913.75)) << name;
        EXPECT_EQ(NameLabelPlace(sw), QPointF(c.nameLabelLeft, 413.75)) << name;
        EXPECT_EQ(sw.firstRow, c.firstRow) << name;
        EXPECT_EQ(sw.ports, c.ports) << name;
        EXPECT_EQ(PortPointsOf(sw, 0).xy[0], c.firstPortX) << name;
    }
}

TEST(RunTimeViewLayout, PortsStep850ApartAndTheirTerminations900)
{
    struct RowCase {
        ViewKind view;
        int row;
        std::array<int32_t, 12> xy;
    };
    // Each xy holds x,y of points 0 to 3, then four zeros. Ports step 850 and terminations (point
    // 2) 900: Single4 row 3 has x 1495 + 3 × 850 = 4045 and termination 1525 + 3 × 900 = 4225.
    const RowCase rows[] = {
        {ViewKind::Single4, 0, {1495, 2714, 1920, 3014, 1525, 3314, 1920, 3914, 0, 0, 0, 0}},
        {ViewKind::Single4, 3, {4045, 2714, 4470, 3014, 4225, 3314, 4470, 3914, 0, 0, 0, 0}},
        {ViewKind::Dual4, 4, {5495, 2714, 5920, 3014, 5525, 3314, 5920, 3914, 0, 0, 0, 0}},
        {ViewKind::Dual4, 7, {8045, 2714, 8470, 3014, 8225, 3314, 8470, 3914, 0, 0, 0, 0}},
        {ViewKind::Dual6, 5, {5245, 2714, 5670, 3014, 5525, 3314, 5670, 3914, 0, 0, 0, 0}},
        {ViewKind::Dual6, 11, {11745, 2714, 12170, 3014, 12025, 3314, 12170, 3914, 0, 0, 0, 0}},
    };
    for (const RowCase &c : rows) {
        const std::vector<PortPoints> table = PortTableOf(c.view);
        ASSERT_LT(size_t(c.row), table.size());
        EXPECT_EQ(table[size_t(c.row)].xy, c.xy) << "view " << int(c.view) << " row " << c.row;
        // The branch starts at the port's x, 600 above point 0; the port label sits 100 left of
        // point 3 and 200 below it.
        EXPECT_EQ(BranchPoint(table[size_t(c.row)]), QPointF(c.xy[0], 2114));
        EXPECT_EQ(PortLabelPlace(table[size_t(c.row)]), QPointF(c.xy[6] - 100, 4114));
    }
    // A view's table holds the rows of all its switches in order, so its length is the sum of
    // their ports.
    EXPECT_EQ(PortTableOf(ViewKind::Single4).size(), 4u);
    EXPECT_EQ(PortTableOf(ViewKind::Dual4).size(), 8u);
    EXPECT_EQ(PortTableOf(ViewKind::Dual6).size(), 12u);
}

TEST(RunTimeViewLayout, TheTerminationHangsLeftOfItsDisc)
{
    const QPointF p2(1525, 3314);
    const std::vector<QLineF> resistor = ResistorLines(p2);
    ASSERT_EQ(resistor.size(), 6u);
    // The zigzag starts 80 left of point 2 (1525 − 80 = 1445) and ends at x 1295, where the
    // ground's longest bar stands.
    EXPECT_EQ(resistor.front(), QLineF(1445, 3314, 1395, 3314));
    EXPECT_EQ(resistor[1], QLineF(1395, 3314, 1375, 3364));
    EXPECT_EQ(resistor.back(), QLineF(1315, 3294, 1295, 3364));
    for (size_t i = 1; i < resistor.size(); ++i)
        EXPECT_EQ(resistor[i].p1(), resistor[i - 1].p2()) << "segment " << i << " continues the zigzag";
    const std::vector<QLineF> ground = GroundLines(p2);
    ASSERT_EQ(ground.size(), 3u);
    // Bars step 50 left and shrink from 210 to 120 to 50 twips.
    EXPECT_EQ(ground[0], QLineF(1295, 3224, 1295, 3434));
    EXPECT_EQ(ground[1], QLineF(1245, 3284, 1245, 3404));
    EXPECT_EQ(ground[2], QLineF(1195, 3324, 1195, 3374));
}

TEST(RunTimeViewLayout, ViewsStandBesideTheEditor)
{
    const QRectF editor(1500, 750, 9000, 6300);
    struct PlaceCase {
        ViewKind view;
        int16_t boxKind;
        QRectF place;
    };
    // Single4 stands 100 right of the editor's right edge (1500 + 9000 + 100 = 10600); the
    // two-switch views start at 8400, and kind 48 gets half the SP6T width (6900 of 13800).
    const PlaceCase cases[] = {
        {ViewKind::Single4, 40, {10600, 1800, 5790, 5655}},
        {ViewKind::Dual4, 44, {8400, 1800, 9580, 5655}},
        {ViewKind::Dual6, 46, {8400, 1800, 13800, 5655}},
        {ViewKind::Dual6, 48, {8400, 1800, 6900, 5655}},
    };
    for (const PlaceCase &c : cases)
        EXPECT_EQ(PlaceBesideEditor(c.view, editor, c.boxKind), c.place) << "kind " << c.boxKind;
}

TEST(RunTimeViewLayout, EachViewDrawsOnlyForItsOwnBoxKinds)
{
    for (int16_t kind : {0, 2, 40, 44, 46, 48, 8}) {
        EXPECT_EQ(DrawsFor(ViewKind::Single4, kind), kind == 40) << kind;
        EXPECT_EQ(DrawsFor(ViewKind::Dual4, kind), kind == 44) << kind;
        EXPECT_EQ(DrawsFor(ViewKind::Dual6, kind), kind == 46 || kind == 48) << kind;
    }
}

TEST(RunTimeViewLayout, SingleSp4tTitleIsPushedRightOneBlankPer180Twips)
{
    // The blanks are width / 180 rounded to a whole number: 5790 / 180 ≈ 32.2 gives 32, 90 / 180 =
    // 0.5 gives 0, 270 / 180 = 1.5 gives 2.
    EXPECT_EQ(SingleSp4tTitle(5790, "HNX-1SP4T"), QString(32, ' ') + "HNX-1SP4T");
    EXPECT_EQ(SingleSp4tTitle(90, "M"), "M") << "a half goes to the even neighbour";
    EXPECT_EQ(SingleSp4tTitle(270, "M"), "  M");
    EXPECT_EQ(SingleSp4tTitle(0, ""), "");
}

} // namespace
