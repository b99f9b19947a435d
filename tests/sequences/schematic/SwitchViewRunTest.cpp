// "View Switches" beside the editor: the schematic opens in the box's states, follows the steps
// of a run, and closing it unticks the box.
#include "BoxActions.h"
#include "CheckBoxControl.h"
#include "Colors.h"
#include "DeviceEventPump.h"
#include "SchematicFixture.h"
#include "SchematicViews.h"
#include "SequenceStore.h"
#include "SwitchFigure.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <functional>
#include <memory>

namespace seqtest {
namespace {

TEST_F(SchematicTest, TheSchematicOpensBesideTheEditorInTheBoxStates)
{
    // The state word gives switch s bit s-1, so 0b110 leaves A at rest and energizes B and C,
    // matching the states array below.
    ASSERT_TRUE(openSchematic(3, 0b110));
    SwitchView &v = *view();
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(editor()->Check3->isTicked());
    EXPECT_EQ(v.NoOfSwitch, 3);
    // The view's size is fixed in twips and does not depend on the number of switches shown.
    EXPECT_EQ(v.size(), TwipsSize(6565, 5712));
    EXPECT_TRUE(v.windowTitle().endsWith(QStringLiteral("   HNX-3SPDT-A18")))
        << v.windowTitle().toStdString();
    const int states[] = {0, 1, 1};
    for (int s = 1; s <= 3; ++s) {
        EXPECT_TRUE(v.figure(s)->armDrawn()) << s;
        EXPECT_EQ(v.figure(s)->drawnState(), states[s - 1]) << s;
    }
    // Figures beyond NoOfSwitch are not drawn, and only their three boxes per switch show: 3 × 3 =
    // 9.
    EXPECT_FALSE(v.figure(4)->isDrawn());
    for (int box = 0; box < 24; ++box)
        EXPECT_EQ(v.Text2[size_t(box)]->isVisible(), box < 9) << "box " << box;
    EXPECT_TRUE(v.Command1->isVisible());
    // At the right edge of the screen.
    const QRect screen = v.screen()->geometry();
    EXPECT_EQ(v.frameGeometry().right(), screen.right());
    EXPECT_FALSE(v.LabelNotes->isVisible());
}

TEST_F(SchematicTest, TheSchematicFollowsTheStepsOfARun)
{
    // Both IN ports are joined, so the free pair is made of the two switches' unthrown ports.
    ASSERT_TRUE(openSchematic(2, 0, {"AIN-BIN"}));
    addSteps(2);
    // Row 1 puts A at rest and B energized, with a 400 ms dwell. Row 2 swaps them and has no
    // dwell.
    fillRow(1, {"COM->1", "COM->2", "400", "mSec"});
    fillRow(2, {"COM->2", "COM->1", "", "mSec"});
    click(editor()->Check1);
    editor()->Text5->setText("1");
    QStringList duringStepOne;
    int stateOfBDuringStepOne = -1;
    // The sample at 200 ms falls inside step 1's 400 ms dwell.
    during(200, [&] {
        duringStepOne = view()->freePortPairs();
        stateOfBDuringStepOne = view()->figure(2)->drawnState();
    });
    click(editor()->Command9);
    // Each step sends its state word: step 1 has B energized (0b10, giving P=2), and step 2 has A
    // energized (0b01, giving P=1).
    EXPECT_EQ(commands(), Tokens({"P=2", "P=1"}));
    EXPECT_EQ(duringStepOne, QStringList{"AJ1-BJ2"});
    EXPECT_EQ(stateOfBDuringStepOne, 1);
    EXPECT_EQ(view()->figure(1)->drawnState(), 1);
    EXPECT_EQ(view()->figure(2)->drawnState(), 0);
    EXPECT_EQ(view()->freePortPairs(), QStringList{"AJ2-BJ1"});
    // After step 2, A's J2 and B's J1 are the free pair, so boxes 1 and 3 take the pair colour and
    // A's J1 (box 0) turns white.
    EXPECT_EQ(boxColor(1), ColorFromBgr(0xC0FFC0)) << "A's J2";
    EXPECT_EQ(boxColor(3), ColorFromBgr(0xC0FFC0)) << "B's J1";
    EXPECT_EQ(boxColor(0), Colors::White);
}

TEST_F(SchematicTest, ClosingTheSchematicUnticksViewSwitches)
{
    ASSERT_TRUE(openSchematic(2));
    const int editorWidth = editor()->width();
    // The view is closed as the operator would close it, not by unticking the box, and settle lets
    // the close finish.
    view()->close();
    settle();
    EXPECT_FALSE(view());
    EXPECT_FALSE(editor()->Check3->isTicked());
    EXPECT_FALSE(editor()->SwitchVisible);
    EXPECT_LT(editor()->width(), editorWidth) << "the editor is laid out without the view";
    EditorTest::click(editor()->Check3);
    EXPECT_TRUE(view()) << "the next tick shows it again";
}

TEST_F(SchematicTest, ClosingTheSchematicDuringARunRestartsTheRunWithoutIt)
{
    ASSERT_TRUE(openSchematic(2));
    addSteps(3);
    // Only row 2 energizes A, with a 300 ms dwell, and B stays at rest throughout, so the state
    // words are 0, 1, 0.
    for (int row = 1; row <= 3; ++row)
        fillRow(row, {row == 2 ? "COM->2" : "COM->1", "COM->1", row == 2 ? "300" : "", "mSec"});
    click(editor()->Check1);
    editor()->Text5->setText("1");
    mark();
    afterCommands(2, [this] { view()->close(); }); // in step 2's dwell
    click(editor()->Command9);
    EXPECT_FALSE(view());
    EXPECT_FALSE(editor()->Check3->isTicked());
    EXPECT_FALSE(editor()->SwitchVisible);
    // The close comes in step 2's dwell, so step 2 is sent again (a second P=1) before step 3's
    // P=0.
    EXPECT_EQ(commands(), Tokens({"P=0", "P=1", "P=1", "P=0"})) << "step 2 again from its start, then step 3";
}

// ---- The schematic's close box and "View Switches" while something else holds the box ----------

class SchematicWhileBusy : public SchematicTest, public ::testing::WithParamInterface<Road> {
protected:
    // The operator acts in the middle of the next exchange with the box. Over Telnet the wait
    // runs the operator's input, so `action` runs there; an HTTP request holds it, and it runs
    // when the exchange ends, from the pump that delivers the held input, as the program's does.
    void inTheNextExchange(std::function<void()> action)
    {
        // Over HTTP, operator input waits until the exchange ends. The event pump is replaced so
        // the held action runs when the pump is asked to deliver held input.
        const bool held = GetParam() == Road::Http;
        if (held)
            SetEventPump([this](PumpKind kind) {
                if (kind == PumpKind::DeliverHeldInput && heldInput_) {
                    // The held input is moved out and cleared before it runs, so a pump entered
                    // from inside the action cannot run it a second time.
                    const std::function<void()> input = std::move(heldInput_);
                    heldInput_ = nullptr;
                    const BoxActionQueue::EventsRunning delivered;
                    input();
                }
                // Every pump request, whether or not it held input, still goes on to the normal
                // event-loop pump.
                RunEventLoopPump(kind);
            });
        // The watch belongs to the fixture so it lives on after this method returns. It polls
        // every 2 ms until an exchange is running.
        watch_ = std::make_unique<QTimer>();
        QTimer *watch = watch_.get();
        watch->setInterval(2);
        QObject::connect(watch, &QTimer::timeout, watch, [this, watch, held, action = std::move(action)] {
            if (!ExchangeRunning())
                return;
            // The watch stops at the first running exchange, so the action is played or held once
            // only.
            watch->stop();
            // Tests check this flag to learn that the poll really talked to the box while the
            // action happened.
            actedInExchange = true;
            if (held)
                heldInput_ = action;
            else
                action();
        });
        watch->start();
    }
    // The editor's poll ticks as its timer makes it tick.
    void pollTick()
    {
        // A QPointer is used so the tick does nothing if the editor has been destroyed by the time
        // the timer body runs.
        const QPointer<UserSeq2> ed = editor();
        RunBoxTimerTick(ed->PSTimer, [ed] {
            if (ed)
                ed->PSTimer_Timer();
        });
    }
    bool actedInExchange = false;

private:
    std::unique_ptr<QTimer> watch_;
    std::function<void()> heldInput_;
};

TEST_P(SchematicWhileBusy, ClosedDuringThePollsRequestItStaysClosed)
{
    ASSERT_TRUE(openSchematic(2, 0, {}, {}, GetParam()));
    // A 300 ms reply delay keeps the poll's exchange open long enough for the 2 ms watch to see
    // it.
    servers()->faults().replyDelayMs = 300; // a slow box
    mark();
    inTheNextExchange([this] { view()->close(); });
    pollTick();
    settle();
    // The close must have happened inside the exchange, and the view must still be gone once the
    // poll has finished.
    EXPECT_TRUE(actedInExchange) << "the poll asked the box nothing";
    EXPECT_FALSE(log().empty()) << "the poll's read reached the box";
    EXPECT_FALSE(view()) << "the schematic came back";
    EXPECT_FALSE(editor()->Check3->isTicked());
    EXPECT_FALSE(editor()->SwitchVisible);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("; ").toStdString();
}

TEST_P(SchematicWhileBusy, ViewSwitchesTickedDuringThePollsRequestShowsIt)
{
    ASSERT_TRUE(openSchematic(2, 0, {}, {}, GetParam()));
    // Unticking closes the view, so the tick that follows comes from a closed state.
    EditorTest::click(editor()->Check3); // closed
    ASSERT_FALSE(view());
    servers()->faults().replyDelayMs = 300;
    inTheNextExchange([this] { editor()->Check3->setTicked(true); });
    pollTick();
    settle();
    EXPECT_TRUE(actedInExchange);
    ASSERT_TRUE(view());
    EXPECT_TRUE(view()->isVisible());
    EXPECT_TRUE(editor()->Check3->isTicked());
    EXPECT_TRUE(editor()->SwitchVisible);
}

INSTANTIATE_TEST_SUITE_P(Roads, SchematicWhileBusy, ::testing::Values(Road::Http, Road::Telnet),
                         [](const auto &info) { return std::string(RoadName(info.param)); });

TEST_F(SchematicTest, ClosedAtCurrentStepsDwellColumnItStaysClosed)
{
    ASSERT_TRUE(openSchematic(2));
    addSteps(1);
    fillRow(1, {"COM->2", "COM->1", "300", "mSec"});
    mark();
    // The close box is pressed as "Current Step" starts: it comes at the step's first moment that
    // lets events run, the dwell column.
    const QPointer<SwitchView> shown = view();
    // The zero-delay shot runs at the first point where events are processed, and the view is its
    // context. If the view is already gone, the shot is dropped.
    QTimer::singleShot(0, shown, [shown] { shown->close(); });
    click(editor()->Command8);
    settle();
    // Only A is energized, so the single step sends P=1, and the close does not make the step run
    // again.
    EXPECT_EQ(commands(), Tokens({"P=1"}));
    EXPECT_FALSE(view()) << "the schematic came back";
    EXPECT_FALSE(editor()->Check3->isTicked());
    EXPECT_FALSE(editor()->SwitchVisible);
}

TEST_F(SchematicTest, StatesStoredWhileTheSchematicIsClosedAreDrawnWhenItOpens)
{
    ASSERT_TRUE(openSchematic(2));
    EditorTest::click(editor()->Check3); // closed again
    ASSERT_FALSE(view());
    // The state is set through the editor's sequence views while no schematic exists. Opening the
    // view must then draw switch 1 energized.
    editor()->sequenceViews().setSwitchState(1, 1);
    EditorTest::click(editor()->Check3);
    ASSERT_TRUE(view());
    EXPECT_EQ(view()->figure(1)->drawnState(), 1);
}

} // namespace
} // namespace seqtest
