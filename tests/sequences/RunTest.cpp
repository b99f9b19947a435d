// The continuous run: dwells, limits, "Stop", closing the editor during a run, and the locking of
// the editor's controls.
#include "CheckBoxControl.h"
#include "EditorFixture.h"
#include "FormRegistry.h"
#include "SequenceFile.h"
#include "StepPerformer.h"
#include "WindowNames.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

namespace seqtest {
namespace {

// Opens a two-relay USB box and supplies helpers that set limits and check the editor's controls.
// Every test goes through `click`, which returns only once the run it starts has ended.
class RunTest : public EditorTest {
protected:
    // A two-relay box on USB with `steps` steps, relay A energized on odd steps.
    void openWithSteps(int steps, const QString &dwell = {}, const QString &unit = "mSec")
    {
        ASSERT_TRUE(open(Road::Usb, 2));
        addSteps(steps);
        for (int row = 1; row <= steps; ++row)
            fillRow(row, {row % 2 ? "COM->2" : "COM->1", "COM->1", dwell, unit});
        // Dwell recording starts before `mark`, so the setup's own steps leave no dwells behind.
        recordDwells();
        mark();
    }
    void countLimit(const QString &cycles)
    {
        // Check1 turns the count limit on, and Text5 holds its value.
        click(editor()->Check1);
        editor()->Text5->setText(cycles);
    }
    void timeLimit(const QString &limit)
    {
        // Check2 turns the time limit on, and Text6 holds its text in the forms
        // `TimeLimitMinutesFromText` reads.
        click(editor()->Check2);
        editor()->Text6->setText(limit);
    }
    bool controlsUnlocked() const
    {
        UserSeq2 *ed = editor();
        // Unlocked means the run buttons, the grid and "back" are enabled again and
        // `Command7Enabled`, the "Stop" flag, is cleared.
        return ed->Command9->isEnabled() && ed->Command1->isEnabled() && ed->GridSteps->isEnabled() &&
               ed->Commandback->isEnabled() && !ed->Command7Enabled;
    }
};

// The parameter is a dwell cell text that must lead to no wait at all.
class NoWaitDwell : public RunTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(NoWaitDwell, IsNotWaited)
{
    openWithSteps(1);
    SequenceContent content = editor()->content("x");
    content.rows[0][3] = GetParam(); // also texts the cell editor would not take
    editor()->takeRecalled(content);
    countLimit("3");
    click(editor()->Command9);
    EXPECT_TRUE(dwells().empty());
    // A count limit of 3 on a one-step table gives three P=1 tokens with no wait between them.
    EXPECT_EQ(commands(), Tokens({"P=1", "P=1", "P=1"}));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Plain index names are used because the texts hold spaces or are empty.
INSTANTIATE_TEST_SUITE_P(Dwells, NoWaitDwell, ::testing::Values("0", "", "abc", " 0 mSec"),
                         [](const auto &info) { return "Case" + std::to_string(info.index); });

// The count limit of 2 over one step gives two dwells of 130 ms each, and Label2 then shows the
// cycle count with a leading space.
TEST_F(RunTest, A130MillisecondDwellIsWaitedFromTheRowsCommands)
{
    openWithSteps(1, "130");
    countLimit("2");
    click(editor()->Command9);
    ASSERT_EQ(dwells().size(), 2u);
    // How closely a dwell keeps its time is measured in bench/sequence_run_bench.cpp.
    for (const Dwell &dwell : dwells()) {
        EXPECT_EQ(dwell.ms, 130);
        EXPECT_GE(dwell.tookMs, 130.0);
    }
    EXPECT_EQ(commands(), Tokens({"P=1", "P=1"}));
    EXPECT_EQ(editor()->Label2->text(), " 2");
}

TEST_F(RunTest, ACountLimitPerformsWholeCycles)
{
    openWithSteps(3);
    countLimit("2");
    click(editor()->Command9);
    // Odd rows send P=1 and row 2 sends P=0, so two cycles of three steps give six tokens.
    EXPECT_EQ(commands(), Tokens({"P=1", "P=0", "P=1", "P=1", "P=0", "P=1"}));
    EXPECT_EQ(editor()->Label2->text(), " 2");
    EXPECT_TRUE(controlsUnlocked());

    // A limit of 0 (or none typed) locks and unlocks the controls and performs no step.
    mark();
    // An empty text counts as a limit of 0, so the run begins and ends at once, and Label3 is
    // reset to zero elapsed time.
    editor()->Text5->setText("");
    click(editor()->Command9);
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(editor()->Label2->text(), " 0");
    EXPECT_EQ(editor()->Label3->text(), "00:00:00");
    EXPECT_TRUE(controlsUnlocked());
}

// 2,147,483,648 is one past the 32-bit maximum, so the run is refused before any step reaches the
// box.
TEST_F(RunTest, ACountLimitBeyond32BitsIsRefused)
{
    openWithSteps(1);
    countLimit("2147483648");
    click(editor()->Command9);
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(dialogs.messages(),
              QStringList{"The count limit must be a whole number from 0 to 2,147,483,647"});
    EXPECT_TRUE(controlsUnlocked());
}

// Label2 stays empty, so no run began at all, not even one of zero cycles.
TEST_F(RunTest, ATableWithoutStepsDoesNotRun)
{
    ASSERT_TRUE(open(Road::Usb, 2));
    click(editor()->Command9);
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(editor()->Label2->text(), "");
}

TEST_F(RunTest, ATimeLimitEndsTheRunOnceItHasElapsed)
{
    openWithSteps(2, "100");
    // "1" is one second, as `TimeLimitMinutesFromText` reads a single field as seconds.
    timeLimit("1");
    QElapsedTimer clock;
    clock.start();
    click(editor()->Command9);
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_EQ(editor()->Label3->text(), "00:00:01");
    // Each step waits at least its 100 ms dwell, so no more than ten start within the second; a
    // slow machine performs fewer, whole steps in their order.
    const Tokens sent = commands();
    EXPECT_GE(sent.size(), 1u);
    EXPECT_LE(sent.size(), 11u);
    // Even with fewer steps, the tokens still alternate P=1, P=0 from step 1 on.
    for (std::size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(sent[i], i % 2 ? "P=0" : "P=1") << "step " << i + 1;
    EXPECT_TRUE(controlsUnlocked());
}

TEST_F(RunTest, StopEndsALongDwellWithinASliceAndTheRowsProgramStillRuns)
{
    // The 10 s dwells outlast the test's 300 ms wait, so "Stop" lands in step 1's dwell; column 5
    // holds the row's program.
    openWithSteps(2, "10", "Sec");
    setCell(1, 5, "probe");
    bool lockedDuringRun = false;
    // Checked at 300 ms, while step 1's dwell is under way.
    during(300, [this, &lockedDuringRun] {
        UserSeq2 *ed = editor();
        lockedDuringRun =
            !ed->Command9->isEnabled() && !ed->Command8->isEnabled() && !ed->Command1->isEnabled() &&
            !ed->GridSteps->isEnabled() && !ed->Text5->isEnabled() && !ed->Check1->isEnabled() &&
            !ed->Commandback->isEnabled() && !ed->Text1->isEnabled() && ed->Command7->isEnabled() &&
            ed->Check3->isEnabled() && ed->Label2->isEnabled() && ed->Command7Enabled;
        click(ed->Command7);
    });
    click(editor()->Command9);
    EXPECT_TRUE(lockedDuringRun) << "only \"Stop\" and \"View Switches\" stay enabled";
    // How soon "Stop" ends a dwell is measured in bench/sequence_run_bench.cpp.
    EXPECT_TRUE(dwells().empty()) << "the 10 s dwell was cut short";
    EXPECT_EQ(commands(), Tokens{"P=1"}) << "the run stopped in step 1";
    ASSERT_EQ(programs.waitedStarts().size(), 1u);
    // The program name in the cell is resolved against the working directory.
    EXPECT_EQ(programs.waitedStarts()[0].program, QDir(workDir.path()).filePath("probe"));
    EXPECT_TRUE(controlsUnlocked());
    EXPECT_EQ(editor()->RunControlTag, RunControl::Stop);
}

TEST_F(RunTest, ClosingTheEditorDuringARunClosesItOnceTheRunHasStopped)
{
    openWithSteps(2, "10", "Sec");
    // `QPointer` becomes null once the editor is deleted, which shows it really closed.
    QPointer<UserSeq2> ed = editor();
    bool refused = false;
    during(200, [&] {
        ed->close(); // the close box
        refused = ed && ed->isVisible();
    });
    click(ed->Command9);
    settle();
    EXPECT_TRUE(refused) << "nothing closes at once";
    EXPECT_FALSE(ed);
    // The run sent step 1 only; what follows is the panel's own activation.
    const Tokens sent = commands();
    // Only the P= tokens are counted, because the panel's activation after the close sends tokens
    // of its own.
    EXPECT_EQ(
        std::count_if(sent.begin(), sent.end(), [](const std::string &t) { return t.rfind("P=", 0) == 0; }),
        1);
    EXPECT_EQ(sent.front(), "P=1");
    const QPointer<QWidget> panel = Forms().loaded(WindowNames::kHubPanel);
    ASSERT_TRUE(panel) << "the two-relay panel comes back";
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("; ").toStdString();
}

// A dwell and unit that make a step fail, with the exact message shown.
struct RefusedDwell {
    const char *dwell;
    const char *unit;
    QString message;
};
void PrintTo(const RefusedDwell &c, std::ostream *out)
{
    *out << c.dwell << " " << c.unit;
}

// Row 1 gets the refused dwell while row 2 keeps a valid one.
class RefusedDwellTest : public RunTest, public ::testing::WithParamInterface<RefusedDwell> {};

TEST_P(RefusedDwellTest, TheRowEndsAndTheRunStops)
{
    const RefusedDwell &c = GetParam();
    openWithSteps(2, "5");
    SequenceContent content = editor()->content("x");
    content.rows[0][3] = c.dwell; // a hand-edited file can hold any dwell
    content.rows[0][4] = c.unit;
    content.rows[0][5] = "probe";
    editor()->takeRecalled(content);
    click(editor()->Command9);
    EXPECT_EQ(dialogs.messages(), QStringList{c.message});
    EXPECT_EQ(dialogs.calls().front().icon, MsgIcon::Critical);
    // The failure stops the whole run, not just row 1; row 2 is never reached.
    EXPECT_EQ(commands(), Tokens{"P=1"}) << "step 1's commands went before its dwell was read";
    EXPECT_TRUE(programs.waitedStarts().empty()) << "the rest of the row is not performed";
    EXPECT_TRUE(controlsUnlocked());

    // "Current Step" shows the same; the next run starts afresh.
    dialogs.forget();
    editor()->setCurrentCell(1, 0);
    click(editor()->Command8);
    EXPECT_EQ(dialogs.messages(), QStringList{c.message});
    EXPECT_EQ(editor()->RunControlTag, RunControl::Stop);
}

// Each refused pair sits just past a passing pair in `TheLargestDwellsOfEachUnitPass`: 35791 min
// is 2,147,460,000 ms and 35792 min is 2,147,520,000 ms, either side of 2,147,483,647.
INSTANTIATE_TEST_SUITE_P(
    Dwells, RefusedDwellTest,
    ::testing::Values(RefusedDwell{"597", "Hour", kMaxDwellMessage},
                      RefusedDwell{"35792", "Min", QString("Overflow") + kStepErrorSuffix},
                      RefusedDwell{"99999999999", "mSec", QString("Overflow") + kStepErrorSuffix},
                      RefusedDwell{"-5", "Sec", kNegativeDwellMessage}),
    [](const auto &info) {
        // '-' is not allowed in a test name, so "-5Sec" becomes "M5Sec".
        std::string name = std::string(info.param.dwell) + info.param.unit;
        std::replace(name.begin(), name.end(), '-', 'M');
        return name;
    });

TEST_F(RunTest, TheLargestDwellsOfEachUnitPass)
{
    // Checked with "Current Step", which never waits: none of them is refused.
    ASSERT_TRUE(open(Road::Usb, 2));
    addSteps(1);
    // Each pair is the largest whole dwell of its unit; one unit more is refused by the cases
    // above.
    for (const auto &[dwell, unit] : {std::pair{"2147483", "Sec"}, {"35791", "Min"}, {"596", "Hour"}}) {
        fillRow(1, {"COM->1", "COM->1", dwell, unit});
        click(editor()->Command8);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("; ").toStdString();
}

} // namespace
} // namespace seqtest
