// "View Switches": the schematic of an SPDT box and the run-time views of the multi-throw boxes,
// as the editor drives them through its view interface.
#include "CheckBoxControl.h"
#include "Colors.h"
#include "EditorFixture.h"
#include "FormRegistry.h"
#include "RecordingViews.h"
#include "RunTimeSwitchView.h"
#include "StateColors.h"
#include "Twips.h"
#include "WindowNames.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace seqtest {
namespace {

class ViewSwitchesTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // `Install` receives the address of `views` and must fill it, because every test below
        // dereferences `views` without a null check.
        RecordingViews::Install(&views);
    }
    RecordingViews *views = nullptr;
};

TEST_F(ViewSwitchesTest, TheEditorStartsWithTheSchematicClosedAndItsSwitchesAsTheBoxHasThem)
{
    boxsim::BoxState state;
    // Bit 0 stands for switch 1. 0b101 sets bits 0 and 2, so switches 1 and 3 read as energized
    // (1) and switch 2 reads as at rest (0), matching the pairs expected below.
    state.stateWord = 0b101;
    ASSERT_TRUE(open(Road::Usb, 3, state));
    EXPECT_EQ(views->switchStates, (std::vector<std::pair<int, int>>{{1, 1}, {2, 0}, {3, 1}}));
    EXPECT_FALSE(views->shown);
    // `Check3` is the "View Switches" box. It starts unticked even though the recording views
    // already hold the box's switch states.
    EXPECT_FALSE(editor()->Check3->isTicked());
}

TEST_F(ViewSwitchesTest, TakingTheSchematicAwayDuringARunRestartsTheRunAtTheSameStep)
{
    ASSERT_TRUE(open(Road::Usb, 2));
    addSteps(3);
    for (int row = 1; row <= 3; ++row)
        fillRow(row, {row == 2 ? "COM->2" : "COM->1", "COM->1", row == 2 ? "300" : "", "mSec"});
    click(editor()->Check3);
    ASSERT_TRUE(editor()->SwitchVisible);
    ASSERT_TRUE(views->shown);
    click(editor()->Check1);
    editor()->Text5->setText("1");
    mark();
    // The count is taken just before the run, so the check below counts only the unload that the
    // run itself causes.
    const int unloadsBefore = views->schematicUnloads;
    // At 150 the 300 mSec dwell of step 2 is about half over, so "View Switches" is unticked while
    // that step is waiting.
    during(150, [this] { click(editor()->Check3); }); // in step 2's dwell
    click(editor()->Command9);
    EXPECT_EQ(views->schematicUnloads, unloadsBefore + 1) << "the run unloads it and goes on";
    EXPECT_FALSE(views->shown);
    EXPECT_FALSE(editor()->SwitchVisible);
    // Rows 1 and 3 send P=0 and row 2 sends P=1. Seeing P=1 twice shows that step 2 was sent again
    // from its start before step 3 ran.
    EXPECT_EQ(commands(), Tokens({"P=0", "P=1", "P=1", "P=0"})) << "step 2 again from its start, then step 3";
    EXPECT_EQ(editor()->Label2->text(), " 1");
    EXPECT_EQ(editor()->Label3->text(), "00:00:00") << "the clock counts from the restart";
}

TEST_F(ViewSwitchesTest, ADualSp6tViewShowsThePositionsReadFromTheBox)
{
    boxsim::BoxState state;
    state.sp6tA = 4;
    state.sp6tB = 0;
    ASSERT_TRUE(open(Road::Usb, 46, state));
    // `shown` is cleared after opening, so the checks below reflect this click alone.
    views->shown = false;
    click(editor()->Check3);
    EXPECT_TRUE(editor()->SwitchVisible);
    ASSERT_EQ(views->labels.size(), 2u);
    EXPECT_EQ(views->labels[0].caption, "COM->4");
    EXPECT_EQ(views->labels[0].color, StateColors::ForStateText("COM->4"));
    EXPECT_EQ(views->labels[1].caption, "DISCONNECT");
    // Only index 3 is set: A's position 4 counted from zero. B at 0 ("DISCONNECT") sets none of
    // the twelve.
    for (int port = 0; port < 12; ++port)
        EXPECT_EQ(views->ports[port], port == 3) << "port " << port;
    // Opening this view queries each of the two switches once, A first.
    EXPECT_EQ(log(), Tokens({"?SP6T:A", "?SP6T:B"}));

    click(editor()->Check3);
    EXPECT_FALSE(editor()->SwitchVisible);
    EXPECT_FALSE(views->shown);
}

TEST_F(ViewSwitchesTest, ADemonstrationOrASingleSp4tViewOnlyShows)
{
    ASSERT_TRUE(open(Road::Demo, 44));
    views->shown = false;
    click(editor()->Check3);
    EXPECT_TRUE(views->shown);
    EXPECT_TRUE(views->labels.empty());
    // The loaded forms are deleted so that the second `open` starts without the demonstration's
    // windows.
    Forms().deleteAll();

    ASSERT_TRUE(open(Road::Usb, 40));
    views->shown = false;
    click(editor()->Check3);
    EXPECT_TRUE(views->shown);
    EXPECT_TRUE(log().empty());
}

// With the program's views installed, "View Switches" shows the schematic of an SPDT box and
// tells the operator nothing.
TEST_F(EditorTest, ViewSwitchesShowsTheSchematicOfAnSpdtBox)
{
    ASSERT_TRUE(open(Road::Usb, 2));
    click(editor()->Check3);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(editor()->Check3->isTicked());
    EXPECT_TRUE(editor()->SwitchVisible);
    // This test uses the plain `EditorTest`, so the real form must be loaded under `kSwitchView`.
    // The `QPointer` goes null if that form is deleted.
    const QPointer<QWidget> schematic = Forms().loaded(WindowNames::kSwitchView);
    ASSERT_TRUE(schematic);
    EXPECT_TRUE(schematic->isVisible());
}

// With the program's views, a dual-SP4T box's step relabels the run-time view and redraws its
// ports: the connected rows' leads go green, the others stay black.
TEST_F(EditorTest, AStepRedrawsTheRunTimeViewOfADualSp4tBox)
{
    ASSERT_TRUE(open(Road::Usb, 44));
    click(editor()->Check3);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // `qobject_cast` yields null when the loaded form is not a `RunTimeSwitchView`, so the
    // `ASSERT` also catches a form of the wrong type.
    const QPointer<RunTimeSwitchView> view =
        qobject_cast<RunTimeSwitchView *>(Forms().loaded(WindowNames::kSwitchView_2SP4T).data());
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    ASSERT_TRUE(view->isDrawn());

    addSteps(1);
    fillRow(1, {"COM->3", "COM->2"});
    click(editor()->Command8);
    EXPECT_EQ(view->stateLabel(0)->text(), "COM->3");
    EXPECT_EQ(view->stateLabel(1)->text(), "COM->2");
    const QImage picture = view->picture();
    // The colour is sampled halfway between the row's points 3 and 1. For example, points at x
    // 1000 and 2000 are sampled at x 1500, converted from twips to pixels.
    const auto leadColour = [&](int row) {
        const PortPoints &points = view->portTable().at(std::size_t(row));
        const QPointF from = runtimeview::Point(points, 3);
        const QPointF to = runtimeview::Point(points, 1);
        const QPointF mid = from + (to - from) * 0.5;
        return QColor(picture.pixel(TwipsToPixels(mid.x(), mid.y())));
    };
    // COM->3 on A and COM->2 on B are expected at rows 2 and 5. This fits four rows per switch,
    // A's first, counted from zero.
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(leadColour(row) == Colors::BrightGreen, row == 2 || row == 5) << "row " << row;
}

} // namespace
} // namespace seqtest
