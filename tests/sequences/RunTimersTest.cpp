// What happens around a continuous run while it goes on: the editor's poll (its lost-box prompt
// and the supply indicator) and its heat alarm tick between the run's steps, the editor's close
// asked in the middle of a step's exchange, and the close of a run-time view.
#include "BoxActions.h"
#include "CheckBoxControl.h"
#include "EditorFixture.h"
#include "FormRegistry.h"
#include "HeatAlarm.h"
#include "PanelRules.h"
#include "PowerSupplyFrame.h"
#include "RecordingViews.h"
#include "RunTimeSwitchView.h"
#include "SharedDrivers.h"
#include "WindowNames.h"
#include "WindowTimings.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace seqtest {
namespace {

constexpr int kPollMs = 50;       // the editor's poll, far more often than its 2 s
constexpr int kHeatCheckMs = 100; // the heat alarm's question to the box
constexpr int kBlinkMs = 30;      // the heat warning's blink

Tokens SwitchCommands(const Tokens &log)
{
    Tokens sent;
    std::copy_if(log.begin(), log.end(), std::back_inserter(sent),
                 [](const std::string &t) { return t.rfind("P=", 0) == 0; });
    return sent;
}

// What two cycles of twoSteps() send.
const Tokens kTwoCycles{"P=1", "P=0", "P=1", "P=0"};

const char *TagName(RunControl tag)
{
    switch (tag) {
    case RunControl::Running:
        return "Running";
    case RunControl::Stop:
        return "Stop";
    case RunControl::CloseEditor:
        return "CloseEditor";
    case RunControl::SchematicClosed:
        return "SchematicClosed";
    }
    return "?";
}

class RunTimersTest : public EditorTest {
protected:
    // Two steps (relay A energized in step 1, at rest in step 2) of `dwellMs` each, with a count
    // limit of `cycles`; then marks the log.
    void twoSteps(const QString &dwellMs, const QString &cycles, const QStringList &programs = {"", ""})
    {
        addSteps(2);
        fillRow(1, {"COM->2", "COM->1", dwellMs, "mSec", programs[0]});
        fillRow(2, {"COM->1", "COM->1", dwellMs, "mSec", programs[1]});
        click(editor()->Check1);
        editor()->Text5->setText(cycles);
        mark();
    }

    // The editor's poll and heat alarm tick by themselves, often.
    void runTimersQuickly()
    {
        releaseTimers();
        editor()->PSTimer->setInterval(kPollMs);
        editor()->Alarm->TimerAlarm1->setInterval(kHeatCheckMs);
        editor()->Alarm->TimerAlarm2->setInterval(kBlinkMs);
    }

    // Each stage's action runs once the box has received `commands` commands since the mark, at
    // the first moment after that where no exchange is under way (between the run's steps or in
    // a dwell, where the run lets its timers tick), or, asked for, in the middle of an exchange
    // (the operator's click landing inside a row's command).
    struct Stage {
        std::size_t commands;
        std::function<void()> action;
    };
    enum class StageMoment { OutsideExchanges, InAnExchange };
    void atCommands(std::vector<Stage> stages, StageMoment moment = StageMoment::OutsideExchanges)
    {
        stages_ = std::move(stages);
        stageWatch_ = std::make_unique<QTimer>();
        stageWatch_->setInterval(2);
        const bool inExchange = moment == StageMoment::InAnExchange;
        QObject::connect(stageWatch_.get(), &QTimer::timeout, stageWatch_.get(), [this, inExchange] {
            if (stages_.empty() || ExchangeRunning() != inExchange ||
                commands().size() < stages_.front().commands)
                return;
            const std::function<void()> action = std::move(stages_.front().action);
            stages_.erase(stages_.begin());
            action();
        });
        stageWatch_->start();
    }

    // Runs `action` once, the first time `when` holds (looked at every 2 ms wherever events run,
    // in the middle of an exchange too).
    void once(std::function<bool()> when, std::function<void()> action)
    {
        onceWatch_ = std::make_unique<QTimer>();
        QTimer *watch = onceWatch_.get();
        watch->setInterval(2);
        QObject::connect(watch, &QTimer::timeout, watch,
                         [watch, when = std::move(when), action = std::move(action)] {
                             if (!when())
                                 return;
                             watch->stop();
                             action();
                         });
        watch->start();
    }

private:
    std::vector<Stage> stages_;
    std::unique_ptr<QTimer> stageWatch_;
    std::unique_ptr<QTimer> onceWatch_;
};

// ---- The poll's lost-box prompt in the middle of a run ---------------------------------------

struct LostBoxCase {
    Road road;
    const char *prompt;
};
void PrintTo(const LostBoxCase &c, std::ostream *out)
{
    *out << c.road;
}

class LostBoxDuringRun : public RunTimersTest, public ::testing::WithParamInterface<LostBoxCase> {
protected:
    void SetUp() override
    {
        RunTimersTest::SetUp();
        // The poll's read of a silent box gives up sooner than the other window tests wait.
        EthernetTimings quick = ShortWindowTimings();
        quick.telnetCommandWaitMs = 500;
        quick.telnetQueryWaitMs = 400;
        quick.telnetGreetingMs = 300;
        quick.httpStageMs = 600;
        EthernetSwitch().SetTimings(quick);
        EthernetPollSwitch().SetTimings(quick);
    }

    void loseBox()
    {
        if (road() == Road::Usb)
            bus.unplug(usbPath());
        else
            servers()->faults().silent = true;
    }
    void bringBoxBack()
    {
        if (road() == Road::Usb) {
            bus.replug(usbPath());
            return;
        }
        servers()->faults().silent = false;
        servers()->faults().replyDelayMs = 0;
    }
    std::string usbPath()
    {
        if (path_.empty())
            path_ = bus.enumerate(boxsim::SimHidBus::kVendorId).front().path;
        return path_;
    }

private:
    std::string path_;
};

TEST_P(LostBoxDuringRun, ThePromptHoldsTheRunAndOkWithTheBoxBackLetsItGoOnToItsLimit)
{
    const LostBoxCase &c = GetParam();
    ASSERT_TRUE(open(c.road, 2));
    if (c.road == Road::Usb)
        (void)usbPath(); // while the box is still on the bus
    twoSteps("300", "2");
    recordDwells();
    runTimersQuickly();

    // The box falls silent (or is unplugged) in step 2's dwell, before step 3 is sent.
    atCommands({{2, [this] { loseBox(); }}});
    std::size_t sentAtPrompt = 0;
    bool runGoesOnAtPrompt = false;
    bool heldWhilePrompting = false;
    dialogs.answerWith([&](const ScriptedDialogs::Call &) {
        sentAtPrompt = commands().size();
        runGoesOnAtPrompt = editor()->RunGoesOn();
        const Tokens logAtPrompt = log();
        const std::size_t dwellsAtPrompt = dwells().size();
        const int rowAtPrompt = editor()->Row();
        // The operator brings the box back and takes a while to press OK: nothing of the run
        // may reach the box meanwhile.
        bringBoxBack();
        settle(300);
        heldWhilePrompting =
            log() == logAtPrompt && dwells().size() == dwellsAtPrompt && editor()->Row() == rowAtPrompt;
        return MsgResult::OK;
    });
    click(editor()->Command9);

    EXPECT_EQ(dialogs.messages().join(" | ").toStdString(), c.prompt);
    ASSERT_FALSE(dialogs.calls().empty());
    EXPECT_EQ(dialogs.calls().front().buttons, MsgButtons::OKCancel);
    EXPECT_TRUE(runGoesOnAtPrompt) << "the prompt came in the middle of the run";
    EXPECT_EQ(sentAtPrompt, 2u) << "in step 2's dwell";
    EXPECT_TRUE(heldWhilePrompting) << "no step while the prompt is open";
    EXPECT_EQ(commands(), kTwoCycles) << "steps 3 and 4 after OK, then the count limit";
    EXPECT_EQ(dwells().size(), kTwoCycles.size());
    EXPECT_EQ(editor()->Label2->text(), " 2");
    EXPECT_FALSE(editor()->RunGoesOn());
    EXPECT_FALSE(ends.ended());
    if (c.road == Road::Usb) {
        EXPECT_EQ(USBSwitch().GetConnectionStatus(), 1);
    }
}

// Steps without dwells: the run's time is nearly all exchanges with the box, so the poll falls
// due inside them; it runs between the steps, and a silent box is still noticed.
TEST_P(LostBoxDuringRun, WithoutDwellsThePollStillFindsTheLostBoxMidRun)
{
    const LostBoxCase &c = GetParam();
    ASSERT_TRUE(open(c.road, 2));
    if (c.road == Road::Usb)
        (void)usbPath();
    addSteps(2); // no count limit: "Stop" ends the run
    fillRow(1, {"COM->2", "COM->1", "0", "mSec"});
    fillRow(2, {"COM->1", "COM->1", "0", "mSec"});
    mark();
    runTimersQuickly();

    if (c.road == Road::Usb) {
        atCommands({{2, [this] { loseBox(); }}});
    } else {
        // A slow box answers step 3 and then falls silent: the poll falls due in step 3's
        // exchange and must run right after it, before a step is sent to the silent box (over
        // HTTP that step's lost answer would end the program).
        servers()->faults().replyDelayMs = 3 * kPollMs;
        // Waits far longer than the slow replies, so a loaded machine cannot turn one into a
        // lost answer.
        EthernetTimings patient = ShortWindowTimings();
        patient.telnetCommandWaitMs = 1500;
        patient.telnetQueryWaitMs = 1200;
        patient.httpStageMs = 2000;
        EthernetSwitch().SetTimings(patient);
        EthernetPollSwitch().SetTimings(patient);
        atCommands({{2, [this] { servers()->faults().silentAfterCommands = 1; }}});
    }
    bool runGoesOnAtPrompt = false;
    bool heldWhilePrompting = false;
    std::size_t sentAtOk = 0;
    dialogs.answerWith([&](const ScriptedDialogs::Call &) {
        runGoesOnAtPrompt = editor()->RunGoesOn();
        const Tokens logAtPrompt = log();
        const int rowAtPrompt = editor()->Row();
        bringBoxBack();
        settle(300);
        heldWhilePrompting = log() == logAtPrompt && editor()->Row() == rowAtPrompt;
        sentAtOk = commands().size();
        // Four more steps after OK, then the operator stops the run.
        atCommands({{sentAtOk + 4, [this] { click(editor()->Command7); }}});
        return MsgResult::OK;
    });
    click(editor()->Command9);

    ASSERT_FALSE(dialogs.messages().isEmpty()) << "the lost box was never noticed";
    EXPECT_EQ(dialogs.messages().join(" | ").toStdString(), c.prompt);
    EXPECT_TRUE(runGoesOnAtPrompt) << "the prompt came in the middle of the run";
    EXPECT_TRUE(heldWhilePrompting) << "no step while the prompt is open";
    EXPECT_GE(commands().size(), sentAtOk + 4) << "the run went on after OK";
    EXPECT_FALSE(editor()->RunGoesOn()) << "stopped";
    EXPECT_FALSE(ends.ended());
}

INSTANTIATE_TEST_SUITE_P(Roads, LostBoxDuringRun,
                         ::testing::Values(LostBoxCase{Road::Telnet, kEthernetLostPrompt},
                                           LostBoxCase{Road::Http, kEthernetLostPrompt},
                                           LostBoxCase{Road::Usb, kUsbLostPrompt}),
                         [](const auto &info) { return std::string(RoadName(info.param.road)); });

// ---- What the box reports, shown while the run goes on (USB) ----------------------------------

// A report of the box that a timer of the editor asks for during a run: the timer's question
// (its firmware check, then the report: every switching command is followed by a supply read of
// its own), the box's state raised (too hot, no supply) and back, and how the editor shows it.
struct BoxReportCase {
    const char *name;
    Tokens asked;
    void (*raise)(boxsim::BoxState &);
    void (*clear)(boxsim::BoxState &);
    bool (*shown)(const UserSeq2 &);  // what the operator sees of it at a moment
    bool (*warned)(const UserSeq2 &); // the editor keeps warning (between blinks too)
    int timesShownAtLeast;            // a blinking warning shows again and again
    int timesShownAtMost;
};
void PrintTo(const BoxReportCase &c, std::ostream *out)
{
    *out << c.name;
}

bool SupplyShownOff(const UserSeq2 &editor)
{
    return editor.PSFrame->PSOnOff->text() == "OFF" && !editor.PSFrame->showsPresent();
}

const BoxReportCase kBoxReports[] = {
    {"HeatAlarm",
     {"?FW", "?HEAT"},
     [](boxsim::BoxState &s) { s.heatAlarm = 1; },
     [](boxsim::BoxState &s) { s.heatAlarm = 0; },
     [](const UserSeq2 &ed) { return ed.Alarm->FrameAlarm->isVisible(); },
     [](const UserSeq2 &ed) { return ed.Alarm->TimerAlarm2->isActive(); },
     2,
     1000},
    {"SupplyLost",
     {"?FW", "?24V"},
     [](boxsim::BoxState &s) { s.supply24V = 0; },
     [](boxsim::BoxState &s) { s.supply24V = 1; },
     SupplyShownOff,
     SupplyShownOff,
     1,
     1},
};

class BoxReportDuringRun : public RunTimersTest, public ::testing::WithParamInterface<BoxReportCase> {};

TEST_P(BoxReportDuringRun, IsAskedAndShownBetweenStepsWhileTheRunGoesOn)
{
    const BoxReportCase &c = GetParam();
    boxsim::BoxState state;
    state.firmwareNumber = 19; // reports its supply and its heat
    ASSERT_TRUE(open(Road::Usb, 2, state));
    ASSERT_FALSE(c.shown(*editor()));
    twoSteps("300", "2");
    runTimersQuickly();

    // What the operator sees, looked at often during the run.
    int timesShown = 0;
    bool shownBefore = false;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, &look, [&] {
        const bool shown = c.shown(*editor());
        if (shown && !shownBefore)
            ++timesShown;
        shownBefore = shown;
    });
    look.start();

    std::size_t raisedAt = 0;
    Tokens askedMeanwhile;
    bool warnedMidRun = false;
    bool runGoesOnWhenWarned = false;
    atCommands({{1,
                 [&] {
                     box().with(c.raise);
                     raisedAt = log().size();
                 }},
                {3, [&] {
                     const Tokens sinceRaised = log();
                     askedMeanwhile.assign(sinceRaised.begin() + std::ptrdiff_t(raisedAt), sinceRaised.end());
                     warnedMidRun = c.warned(*editor());
                     runGoesOnWhenWarned = editor()->RunGoesOn() && commands().size() < kTwoCycles.size();
                     box().with(c.clear);
                 }}});
    click(editor()->Command9);
    look.stop();

    EXPECT_NE(std::search(askedMeanwhile.begin(), askedMeanwhile.end(), c.asked.begin(), c.asked.end()),
              askedMeanwhile.end())
        << "asked during the run; asked meanwhile: " << ::testing::PrintToString(askedMeanwhile);
    EXPECT_TRUE(warnedMidRun);
    EXPECT_TRUE(runGoesOnWhenWarned);
    EXPECT_GE(timesShown, c.timesShownAtLeast);
    EXPECT_LE(timesShown, c.timesShownAtMost);
    EXPECT_EQ(commands(), kTwoCycles) << "the run went on to its limit";
    EXPECT_FALSE(c.warned(*editor())) << "the box's report back to normal clears the warning";
    EXPECT_FALSE(c.shown(*editor()));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Reports, BoxReportDuringRun, ::testing::ValuesIn(kBoxReports),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- The editor's close asked in the middle of a step's exchange -------------------------------

class CloseInAnExchange : public RunTimersTest, public ::testing::WithParamInterface<Road> {};

TEST_P(CloseInAnExchange, TheRowIsFinishedThenTheEditorClosesAndThePanelShows)
{
    constexpr int kSlowBoxMs = 300;
    ASSERT_TRUE(open(GetParam(), 2));
    // A dwell this short is waited whole; the count limit only ends a run whose close was lost.
    twoSteps("50", "3", {"first", "second"});
    QPointer<UserSeq2> ed = editor();

    // What each row's dwell saw of the close: it is read right after the exchange, in the row.
    std::vector<std::string> tagAtDwell;
    ed->setDwellObserver([&](int32_t, DwellWait::Clock::time_point, DwellWait::Clock::time_point) {
        tagAtDwell.emplace_back(TagName(ed->RunControlTag));
        // The box answers the panel that comes back at once.
        if (ed->RunControlTag == RunControl::CloseEditor)
            servers()->faults().replyDelayMs = 0;
    });
    bool closed = false;
    bool exchangeAtClose = false;
    std::size_t answeredAtClose = 0;
    bool shownAfterClose = false;
    std::string tagAfterClose;
    // In step 2's exchange, before the box has answered it.
    once([&] { return ed && ed->Row() == 2 && ExchangeRunning(); },
         [&] {
             closed = true;
             exchangeAtClose = ExchangeRunning();
             answeredAtClose = commands().size();
             ed->close(); // the close box
             shownAfterClose = ed && ed->isVisible();
             tagAfterClose = ed ? TagName(ed->RunControlTag) : "editor gone";
         });
    servers()->faults().replyDelayMs = kSlowBoxMs;
    click(ed->Command9);
    settle();

    ASSERT_TRUE(closed) << "no exchange of step 2 was seen";
    EXPECT_TRUE(exchangeAtClose);
    EXPECT_EQ(answeredAtClose, 1u) << "step 2's command was not answered yet";
    EXPECT_TRUE(shownAfterClose) << "nothing closes at once";
    EXPECT_EQ(tagAfterClose, "Running") << "the close waits for the exchange to end";
    EXPECT_EQ(tagAtDwell, std::vector<std::string>({"Running", "CloseEditor"}))
        << "row 2's dwell was waited, with the close read";
    EXPECT_EQ(SwitchCommands(log()), Tokens({"P=1", "P=0"})) << "no row after row 2";
    const QDir work(workDir.path());
    std::vector<std::string> started;
    for (const auto &start : programs.waitedStarts())
        started.push_back(start.program.toStdString());
    EXPECT_EQ(started, std::vector<std::string>(
                           {work.filePath("first").toStdString(), work.filePath("second").toStdString()}))
        << "row 2's program still runs";
    EXPECT_FALSE(ed) << "the editor closed once the run had stopped";
    const QPointer<QWidget> panel = Forms().loaded(WindowNames::kHubPanel);
    ASSERT_TRUE(panel) << "the two-relay panel comes back";
    EXPECT_TRUE(waitFor([&panel] { return panel && panel->isVisible(); }));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("; ").toStdString();
    EXPECT_FALSE(ends.ended());
}

INSTANTIATE_TEST_SUITE_P(Roads, CloseInAnExchange, ::testing::Values(Road::Telnet, Road::Http),
                         [](const auto &info) { return std::string(RoadName(info.param)); });

// Two closes in a row, both inside step 2's exchange: the first is taken at the run's next event
// point, the second is not needed.
TEST_P(CloseInAnExchange, TwoClosesInARowEndTheRunAfterTheRowAndCloseTheEditor)
{
    ASSERT_TRUE(open(GetParam(), 2));
    twoSteps("50", "3");
    QPointer<UserSeq2> ed = editor();
    bool closed = false;
    once([&] { return ed && ed->Row() == 2 && ExchangeRunning(); },
         [&] {
             closed = true;
             ed->close();
             if (ed)
                 ed->close();
             servers()->faults().replyDelayMs = 0;
         });
    servers()->faults().replyDelayMs = 300;
    click(ed->Command9);
    settle();

    ASSERT_TRUE(closed) << "no exchange of step 2 was seen";
    EXPECT_EQ(SwitchCommands(log()), Tokens({"P=1", "P=0"})) << "no row after row 2";
    EXPECT_FALSE(ed) << "the editor closed once the run had stopped";
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("; ").toStdString();
}

// The editor's close at the moment the run restarts after its schematic was taken away: the run
// ends there and the editor closes, instead of the close waiting for the whole run.
TEST_F(RunTimersTest, TheEditorsCloseAtTheRestartAfterTheSchematicWentEndsTheRun)
{
    RecordingViews *views = nullptr;
    RecordingViews::Install(&views);
    ASSERT_TRUE(open(Road::Usb, 2));
    ASSERT_TRUE(views);
    addSteps(3);
    for (int row = 1; row <= 3; ++row)
        fillRow(row, {row == 2 ? "COM->2" : "COM->1", "COM->1", row == 2 ? "300" : "", "mSec"});
    click(editor()->Check3);
    ASSERT_TRUE(editor()->SwitchVisible);
    click(editor()->Check1);
    editor()->Text5->setText("2");
    mark();
    QPointer<UserSeq2> ed = editor();
    bool restartReached = false;
    // The run takes the schematic away and lets events run before it starts again: the close
    // box, pressed as the schematic goes, is taken there.
    views->onSchematicUnload = [&] {
        restartReached = ed && !ed->RunGoesOn();
        QTimer::singleShot(0, ed, [ed] { ed->close(); });
    };
    afterCommands(2, [this] { editor()->Check3->setTicked(false); }); // in step 2's dwell
    click(ed->Command9);
    settle();

    EXPECT_TRUE(restartReached);
    EXPECT_EQ(SwitchCommands(log()), Tokens({"P=0", "P=1"})) << "the run did not start again";
    EXPECT_FALSE(ed) << "the editor closed";
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("; ").toStdString();
}

// ---- "View Switches" during a run on a dual-SP6T box ---------------------------------------

TEST_F(RunTimersTest, ViewSwitchesDuringARunReadsTheBoxBetweenRowsOnly)
{
    boxsim::BoxState state;
    state.sp6tA = 1;
    state.sp6tB = 1;
    ASSERT_TRUE(open(Road::Telnet, 46, state));
    addSteps(2);
    fillRow(1, {"COM->3", "COM->5", "0", "mSec"});
    fillRow(2, {"COM->2", "COM->4", "0", "mSec"});
    click(editor()->Check1);
    editor()->Text5->setText("2");
    mark();
    QPointer<UserSeq2> ed = editor();
    const QString viewName = QString::fromLatin1(WindowNames::kSwitchView_2SP6T);
    // Ticked in an exchange of row 1 once its first command is answered, unticked in an exchange
    // of the next cycle.
    bool shownWhileRunning = false;
    atCommands({{1, [&] { ed->Check3->setTicked(true); }},
                {6,
                 [&] {
                     shownWhileRunning = Forms().isLoaded(viewName) && ed->SwitchVisible;
                     ed->Check3->setTicked(false);
                 }}},
               StageMoment::InAnExchange);
    servers()->faults().replyDelayMs = 100;
    click(ed->Command9);
    servers()->faults().replyDelayMs = 0;
    settle();

    // A row sends A, then B, and B again at each later column; the reads come at row 1's dwell
    // column, where the run lets events run, never in the middle of an exchange.
    EXPECT_EQ(log(), Tokens({"SP6T:A=3", "SP6T:B=5", "SP6T:B=5", "?SP6T:A",  "?SP6T:B",  "SP6T:B=5",
                             "SP6T:B=5", "SP6T:A=2", "SP6T:B=4", "SP6T:B=4", "SP6T:B=4", "SP6T:B=4", //
                             "SP6T:A=3", "SP6T:B=5", "SP6T:B=5", "SP6T:B=5", "SP6T:B=5",             //
                             "SP6T:A=2", "SP6T:B=4", "SP6T:B=4", "SP6T:B=4", "SP6T:B=4"}));
    EXPECT_TRUE(shownWhileRunning);
    EXPECT_FALSE(Forms().isLoaded(viewName));
    EXPECT_FALSE(ed->Check3->isTicked());
    EXPECT_FALSE(ed->SwitchVisible);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("; ").toStdString();
}

// ---- A run-time view closed during a run -------------------------------------------------------

TEST_F(RunTimersTest, ARunTimeViewClosedDuringARunGoesAtOnceAndTheRunGoesOn)
{
    constexpr std::size_t kSteps = 6; // three cycles of two steps
    ASSERT_TRUE(open(Road::Demo, 46));
    addSteps(2);
    fillRow(1, {"COM->1", "COM->2", "60", "mSec"});
    fillRow(2, {"COM->3", "DISCONNECT", "60", "mSec"});
    click(editor()->Check1);
    editor()->Text5->setText("3");
    click(editor()->Check3); // "View Switches"
    const QString viewName = QString::fromLatin1(WindowNames::kSwitchView_2SP6T);
    QPointer<RunTimeSwitchView> view = qobject_cast<RunTimeSwitchView *>(Forms().loaded(viewName).data());
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->isVisible());
    // The operator closes the view at the end of step 2's dwell, before step 3 is sent.
    int dwellsSeen = 0;
    std::size_t dwellsAtClose = 0;
    bool runGoesOnAtClose = false;
    std::string labelAtClose;
    bool goneAtOnce = false;
    editor()->setDwellObserver([&](int32_t, DwellWait::Clock::time_point, DwellWait::Clock::time_point) {
        if (++dwellsSeen != 2)
            return;
        dwellsAtClose = std::size_t(dwellsSeen);
        runGoesOnAtClose = editor()->RunGoesOn();
        labelAtClose = view->stateLabel(0)->text().toStdString();
        view->close();
        goneAtOnce = !Forms().isLoaded(viewName) && (!view || !view->isVisible());
    });
    click(editor()->Command9);

    EXPECT_TRUE(runGoesOnAtClose);
    EXPECT_EQ(dwellsAtClose, 2u);
    EXPECT_EQ(labelAtClose, "COM->3") << "the view followed the run until its close";
    EXPECT_TRUE(goneAtOnce) << "the view closes in the middle of the run";
    EXPECT_EQ(std::size_t(dwellsSeen), kSteps) << "the run goes on to its limit";
    EXPECT_EQ(editor()->Label2->text(), " 3");
    EXPECT_FALSE(Forms().isLoaded(viewName)) << "no step brings the view back";
    EXPECT_TRUE(editor()->Check3->isTicked()) << "the editor is not told";
    EXPECT_TRUE(editor()->SwitchVisible);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("; ").toStdString();
}

} // namespace
} // namespace seqtest
