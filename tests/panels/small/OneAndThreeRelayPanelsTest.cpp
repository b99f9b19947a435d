// The one-relay panel TestForm1 and the three-relay panel TestForm_3 where they differ from the
// two-relay panel or from each other: what a click sends from a box's state, the demonstration
// counting and counters, reads that get no answer or find the supply missing, window sizes and
// the heat alarm. Each table is (panel, road, case) and every rule is a row.
#include "FormRegistry.h"
#include "HeatAlarm.h"
#include "PanelRules.h"
#include "SharedState.h"
#include "SmallPanelCases.h"
#include "Twips.h"

#include <QTimer>

#include <array>
#include <vector>

namespace {

using namespace smallpanels;
using paneltest::kAllRoads;
using paneltest::kBoxRoads;
using paneltest::PanelRoadTest;

// ---- Clicks from the box's state -------------------------------------------------------------

struct ClickRow {
    std::string name;
    PanelKind panel;
    Road road;
    // Bit i holds relay i, so bit 0 is A: 0b101 means A and C are energized and `Relays` shows it
    // as "101".
    uint8_t boxWord;         // the box's relays when the panel opens
    // Relay indices from 0, so 0 is A and 2 is C; the same relay may be clicked more than once.
    std::vector<int> clicks; // relays clicked in turn
    // The commands the box receives, in order, compared whole against `commands()`, so an extra or
    // reordered command fails the row.
    Tokens sent;
    uint8_t shownWord; // what the panel shows and the box holds afterwards
};
// Lets gtest print a failing row by its description instead of dumping the struct's bytes.
void PrintTo(const ClickRow &row, std::ostream *out)
{
    *out << row.name;
}

// One rule, not yet tied to a road; `ClickRows` copies it into one `ClickRow` per box road, taking
// the panel by value from the referenced constant.
struct ClickCase {
    const char *name;
    const PanelKind &panel;
    uint8_t boxWord;
    std::vector<int> clicks;
    Tokens sent;
    uint8_t shownWord;
};

// Each click sends only its own relay, judged against what the box reported. For UntickAThenTickB
// the box holds 0b001, so the panel opens showing "100"; clicking A sends A=0 and clicking B sends
// B=1, leaving 0b010, shown as "010".
const ClickCase kClicks[] = {
    {"TickB", kThreeRelay, 0b000, {1}, {"B=1"}, 0b010},
    {"UntickC", kThreeRelay, 0b100, {2}, {"C=0"}, 0b000},
    {"UntickCBesideA", kThreeRelay, 0b101, {2}, {"C=0"}, 0b001},
    {"UntickAThenTickB", kThreeRelay, 0b001, {0, 1}, {"A=0", "B=1"}, 0b010},
    {"UntickA", kOneRelay, 0b1, {0}, {"A=0"}, 0b0},
};

std::vector<ClickRow> ClickRows()
{
    std::vector<ClickRow> rows;
    // The name "panel road case" becomes the test name through `RowName`, which turns every
    // character that is not a letter or digit into '_'.
    for (const ClickCase &c : kClicks)
        for (Road road : kBoxRoads)
            rows.push_back({std::string(c.panel.name) + " " + RoadName(road) + " " + c.name, c.panel, road,
                            c.boxWord, c.clicks, c.sent, c.shownWord});
    return rows;
}

class PanelClick : public PanelRoadTest, public ::testing::WithParamInterface<ClickRow> {};

TEST_P(PanelClick, SendsTheClickedRelayFromTheStateTheBoxReported)
{
    const ClickRow &row = GetParam();
    SCOPED_TRACE(row.name);
    // The model's default box, with only the relay word replaced, so the panel's first read finds
    // `boxWord`.
    boxsim::BoxState state = paneltest::BoxFor(row.panel.model);
    state.stateWord = row.boxWord;
    ASSERT_TRUE(open(row.road, QString::fromLatin1(row.panel.name), state));
    // Checked before any click, so a wrong row fails here and not as a wrong command later.
    ASSERT_EQ(display().relays, Relays(row.boxWord, row.panel.relays))
        << "the opening shows the box's relays";
    for (int relay : row.clicks)
        clickRelay(relay);
    EXPECT_EQ(commands(), row.sent);
    EXPECT_EQ(display().relays, Relays(row.shownWord, row.panel.relays));
    // Checks the simulated box itself as well as the display, so a panel that redraws without
    // sending is caught.
    EXPECT_EQ(box().snapshot().stateWord, row.shownWord);
    // A click on a reachable box raises no message box.
    EXPECT_TRUE(dialogs.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelClick, ::testing::ValuesIn(ClickRows()), RowName<ClickRow>);

// ---- Demonstration: counting clicks and the counters after the load ---------------------------

struct DemoClickCase {
    std::string name;
    PanelKind panel;
    std::vector<int> clicks;
    int relay;         // the counter looked at
    int added;         // cycles the clicks add to it
    // The demonstration load gives some counters a random start, so those rows compare against the
    // count read before the clicks.
    const char *shown; // its label after the next poll; nullptr: the load's count plus `added`
    // Whether the label's colours mark the counter as past 10,000,000.
    CounterLook look;
};
void PrintTo(const DemoClickCase &c, std::ostream *out)
{
    *out << c.name;
}

// TestForm1 does not count demonstration clicks; TestForm_3 counts each tick (not an untick).
const DemoClickCase kDemoClicks[] = {
    {"TestForm1 tick A is not counted", kOneRelay, {0}, 0, 0, nullptr, CounterLook::Normal},
    {"TestForm1 tick untick tick A is not counted", kOneRelay, {0, 0, 0}, 0, 0, nullptr, CounterLook::Normal},
    {"TestForm_3 tick C reaches the limit", kThreeRelay, {2}, 2, 1, "10,000,000", CounterLook::Normal},
    {"TestForm_3 tick untick C", kThreeRelay, {2, 2}, 2, 1, "10,000,000", CounterLook::Normal},
    {"TestForm_3 tick untick tick C passes it",
     kThreeRelay,
     {2, 2, 2},
     2,
     2,
     "10,000,001",
     CounterLook::Highlighted},
    {"TestForm_3 tick B", kThreeRelay, {1}, 1, 1, "10,000,002", CounterLook::Highlighted},
    {"TestForm_3 tick A", kThreeRelay, {0}, 0, 1, nullptr, CounterLook::Normal},
    {"TestForm_3 tick C leaves B", kThreeRelay, {2}, 1, 0, "10,000,001", CounterLook::Highlighted},
};

// The rows lean on the counts the load gives TestForm_3: C at 9,999,999 and B at 10,000,001.
// Ticking C once gives 10,000,000, which is not past the limit, so the label stays Normal. Tick,
// untick, tick adds 2 and gives 10,000,001, which is Highlighted. An untick adds nothing, so C
// tick untick adds 1.
class DemoClick : public PanelRoadTest, public ::testing::WithParamInterface<DemoClickCase> {};

TEST_P(DemoClick, CountsByThePanelsRuleAndShowsAtTheNextPoll)
{
    const DemoClickCase &c = GetParam();
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(open(Road::Demo, c.panel));
    // Read after `open`, so it already holds the count the demonstration load set.
    const int64_t before = Module1().SwitchCounters[c.relay];
    for (int relay : c.clicks)
        clickRelay(relay);
    // Every row clicks a single relay, so an odd number of clicks leaves it ticked: {2, 2, 2} has
    // size 3 and expects "1".
    const std::string ticked = c.clicks.size() % 2 ? "1" : "0";
    EXPECT_EQ(display().relays.substr(c.clicks.front(), 1), ticked)
        << "the caption and drawing follow the click";
    // The counter in `Module1()` changes at the click, but its label changes only at the poll this
    // runs.
    tick();
    EXPECT_EQ(Module1().SwitchCounters[c.relay], before + c.added);
    const std::string shown = display().counters.at(c.relay);
    if (c.shown)
        EXPECT_EQ(shown, c.shown);
    else
        EXPECT_EQ(CounterValue(shown), before + c.added) << shown;
    EXPECT_EQ(LookOf(panel()->LabelCS[c.relay]), c.look);
    // Covers the whole demonstration, clicks and poll alike.
    EXPECT_TRUE(log().empty()) << "a demonstration asks and sends nothing";
}

INSTANTIATE_TEST_SUITE_P(Panels, DemoClick, ::testing::ValuesIn(kDemoClicks), RowName<DemoClickCase>);

struct DemoCounterCase {
    std::string name;
    PanelKind panel;
    int relay;
    // Only A gets a random count; B and C of TestForm_3 get fixed ones on either side of the
    // limit.
    const char *shown; // nullptr: a random count of at most 1,000,000
    CounterLook look;
};
void PrintTo(const DemoCounterCase &c, std::ostream *out)
{
    *out << c.name;
}

const DemoCounterCase kDemoCounters[] = {
    {"TestForm_3 A random", kThreeRelay, 0, nullptr, CounterLook::Normal},
    {"TestForm_3 B past the limit", kThreeRelay, 1, "10,000,001", CounterLook::Highlighted},
    {"TestForm_3 C just below it", kThreeRelay, 2, "9,999,999", CounterLook::Normal},
    {"TestForm1 A random", kOneRelay, 0, nullptr, CounterLook::Normal},
};

class DemoCounters : public PanelRoadTest, public ::testing::WithParamInterface<DemoCounterCase> {};

TEST_P(DemoCounters, TheLoadSetsThemAndTheFirstPollShowsThem)
{
    const DemoCounterCase &c = GetParam();
    SCOPED_TRACE(c.name);
    // `open` already ran the first poll, so the counters are on display without a further tick.
    ASSERT_TRUE(open(Road::Demo, c.panel));
    const std::vector<std::string> counters = display().counters;
    // A count mismatch would make `at` below throw, so it is asserted first.
    ASSERT_EQ(counters.size(), std::size_t(c.panel.relays)) << "one counter per relay";
    const std::string shown = counters.at(c.relay);
    if (c.shown) {
        EXPECT_EQ(shown, c.shown);
    } else {
        const int64_t value = CounterValue(shown);
        EXPECT_GE(value, 0) << shown;
        EXPECT_LE(value, 1'000'000) << shown;
        // The random count must be the one the shared state holds, not a second random number.
        EXPECT_EQ(value, Module1().SwitchCounters[c.relay]);
    }
    EXPECT_EQ(LookOf(panel()->LabelCS[c.relay]), c.look);
}

INSTANTIATE_TEST_SUITE_P(Panels, DemoCounters, ::testing::ValuesIn(kDemoCounters), RowName<DemoCounterCase>);

// ---- A read that gets no answer --------------------------------------------------------------

enum class Fault { UsbSilent, HttpSilent, ServerStopped };
// BoxBackThenOk removes the fault while the prompt is still up and then answers OK, so the retry
// finds the box again.
enum class Answer { Cancel, BoxBackThenOk };

struct LostCase {
    const char *name;
    Road road;
    Fault fault;
};
// USB can only go silent. HTTP is tested both silent and stopped. Telnet and SSH are tested only
// with their server stopped.
const LostCase kLost[] = {
    {"USB silent", Road::Usb, Fault::UsbSilent},
    {"HTTP silent", Road::Http, Fault::HttpSilent},
    {"HTTP server stopped", Road::Http, Fault::ServerStopped},
    {"Telnet server stopped", Road::Telnet, Fault::ServerStopped},
    {"SSH server stopped", Road::Ssh, Fault::ServerStopped},
};

struct LostRow {
    std::string name;
    PanelKind panel;
    LostCase c;
    Answer answer;
};
void PrintTo(const LostRow &row, std::ostream *out)
{
    *out << row.name;
}

// Two panels times five faults times two answers: 20 rows.
std::vector<LostRow> LostRows()
{
    std::vector<LostRow> rows;
    for (const PanelKind &panel : kSmallPanels)
        for (const LostCase &c : kLost)
            for (Answer answer : {Answer::Cancel, Answer::BoxBackThenOk})
                rows.push_back({std::string(panel.name) + " " + c.name +
                                    (answer == Answer::Cancel ? " Cancel" : " back then OK"),
                                panel, c, answer});
    return rows;
}

class SilentBox : public PanelRoadTest, public ::testing::WithParamInterface<LostRow> {
protected:
    // Each fault stops answers on a road that is already open. It applies to the bus path of the
    // one box, or to the fixture's servers.
    void lose(Fault fault)
    {
        switch (fault) {
        case Fault::UsbSilent:
            bus.setFaults(usbPath(), boxsim::UsbFaults{.silent = true});
            break;
        case Fault::HttpSilent:
            servers()->faults().silent = true;
            break;
        case Fault::ServerStopped:
            servers()->stop();
            break;
        }
    }
    // Undoes exactly what `lose` did for the same fault. An empty `UsbFaults` clears the silence.
    void bringBack(Fault fault)
    {
        switch (fault) {
        case Fault::UsbSilent:
            bus.setFaults(usbPath(), {});
            break;
        case Fault::HttpSilent:
            servers()->faults().silent = false;
            break;
        case Fault::ServerStopped:
            servers()->start();
            break;
        }
    }
    // The fixture's box is the only one on the bus.
    std::string usbPath() { return bus.enumerate(boxsim::SimHidBus::kVendorId).at(0).path; }
};

TEST_P(SilentBox, SendsAndTicksNothingThenPromptsOnce)
{
    const LostRow &row = GetParam();
    SCOPED_TRACE(row.name);
    // A and C energized. The one-relay panel keeps only bit 0 and shows "1".
    const uint8_t word = 0b101;
    boxsim::BoxState state = paneltest::BoxFor(row.panel.model);
    state.stateWord = word;
    ASSERT_TRUE(open(row.c.road, QString::fromLatin1(row.panel.name), state));
    const std::string relays = Relays(word, row.panel.relays);
    ASSERT_EQ(display().relays, relays);

    // Applied after a good opening, so the failure hits a poll and not the opening.
    lose(row.c.fault);
    const QString prompt =
        QString::fromLatin1(row.c.road == Road::Usb ? kUsbLostPrompt : kEthernetLostPrompt);
    paneltest::PanelDisplay atPrompt;
    Tokens sentBeforePrompt;
    // The handler runs while the prompt is up, so it records the display and the commands at that
    // moment, not after the answer.
    dialogs.answerWith([&](const ScriptedDialogs::Call &call) {
        EXPECT_EQ(call.text, prompt);
        EXPECT_EQ(call.buttons, MsgButtons::OKCancel);
        atPrompt = display();
        sentBeforePrompt = commands();
        if (row.answer == Answer::Cancel)
            return MsgResult::Cancel;
        bringBack(row.c.fault);
        return MsgResult::OK;
    });
    // This poll's read gets no answer, and that raises the prompt.
    tick();
    // One failed read must not stack prompts.
    ASSERT_EQ(dialogs.calls().size(), 1u) << "one prompt";
    EXPECT_EQ(atPrompt.relays, relays) << "the check boxes keep their state";
    EXPECT_EQ(sentBeforePrompt, Tokens{});
    if (row.c.road == Road::Usb) {
        // The supply lamp is checked only on USB; the Ethernet rows expect nothing of it.
        EXPECT_EQ(atPrompt.supply, "OFF") << "the lamp turns red before the prompt";
    }
    // Only Cancel ends the program; OK keeps it running.
    EXPECT_EQ(ends.ended(), row.answer == Answer::Cancel);
    ASSERT_TRUE(panel());
    // After OK the restored box answers the next poll, which must still show the same relays and
    // send nothing.
    if (row.answer == Answer::BoxBackThenOk)
        tick(); // the box is read again
    EXPECT_EQ(display().relays, relays);
    EXPECT_EQ(commands(), Tokens{}) << "nothing is sent back";
    // The box was never written to, so it still holds 0b101.
    EXPECT_EQ(box().snapshot().stateWord, word);
    EXPECT_EQ(dialogs.calls().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Panels, SilentBox, ::testing::ValuesIn(LostRows()), RowName<LostRow>);

// ---- A read while the 24 V supply is missing (USB firmware 5 or later) -------------------------

struct SupplyCase {
    std::string name;
    PanelKind panel;
    // The USB firmware number the box reports. These rows start at 5.
    uint8_t firmware;
    // "hidden": the panel shows no lamp at all, even once the supply is back.
    const char *lamp; // while the supply is missing; "hidden" below firmware 9
};
void PrintTo(const SupplyCase &c, std::ostream *out)
{
    *out << c.name;
}

// Two panels times four firmwares: 8 rows. Firmwares 5 and 8 hide the lamp; 9 and 19 show it.
std::vector<SupplyCase> SupplyRows()
{
    const struct {
        uint8_t firmware;
        const char *lamp;
    } firmwares[] = {{5, "hidden"}, {8, "hidden"}, {9, "OFF"}, {19, "OFF"}};
    std::vector<SupplyCase> rows;
    for (const PanelKind &panel : kSmallPanels)
        for (const auto &f : firmwares)
            rows.push_back({std::string(panel.name) + " firmware " + std::to_string(f.firmware), panel,
                            f.firmware, f.lamp});
    return rows;
}

class SupplyMissing : public PanelRoadTest, public ::testing::WithParamInterface<SupplyCase> {};

TEST_P(SupplyMissing, LeavesTheRelaysAsTheyWereAndSendsNothing)
{
    const SupplyCase &c = GetParam();
    SCOPED_TRACE(c.name);
    const uint8_t word = 0b101;
    boxsim::BoxState state = paneltest::BoxFor(c.panel.model);
    state.stateWord = word;
    state.firmwareNumber = c.firmware;
    ASSERT_TRUE(open(Road::Usb, QString::fromLatin1(c.panel.name), state));
    const std::string relays = Relays(word, c.panel.relays);
    ASSERT_EQ(display().relays, relays);

    // The box loses its supply but keeps its relay word; the poll's read must not be taken as the
    // relays at rest.
    changeBox([](boxsim::BoxState &s) { s.supply24V = 0; });
    tick();
    EXPECT_EQ(display().relays, relays) << "a read without supply is no state of the relays";
    EXPECT_EQ(display().supply, c.lamp);
    // A second missing-supply poll must not change anything either.
    tick();
    EXPECT_EQ(display().relays, relays);
    EXPECT_EQ(commands(), Tokens{});
    EXPECT_TRUE(dialogs.calls().empty());

    changeBox([](boxsim::BoxState &s) { s.supply24V = 1; });
    tick();
    EXPECT_EQ(display().relays, relays);
    // A lamp that was hidden stays hidden; a shown one turns back to ON.
    EXPECT_EQ(display().supply, std::string(c.lamp) == "hidden" ? "hidden" : "ON");
    EXPECT_EQ(commands(), Tokens{});
    EXPECT_FALSE(ends.ended());
}

// The contrast: relays put at rest from outside while the supply is there are shown at rest.
TEST_P(SupplyMissing, RelaysPutAtRestWithTheSupplyPresentAreShownAtRest)
{
    const SupplyCase &c = GetParam();
    SCOPED_TRACE(c.name);
    boxsim::BoxState state = paneltest::BoxFor(c.panel.model);
    state.stateWord = 0b101;
    state.firmwareNumber = c.firmware;
    ASSERT_TRUE(open(Road::Usb, QString::fromLatin1(c.panel.name), state));
    // Unlike a missing supply, a word of 0 read while the supply is present is a real state and is
    // shown.
    changeBox([](boxsim::BoxState &s) { s.stateWord = 0; });
    tick();
    EXPECT_EQ(display().relays, Relays(0, c.panel.relays));
    EXPECT_EQ(display().supply, std::string(c.lamp) == "hidden" ? "hidden" : "ON");
    EXPECT_EQ(commands(), Tokens{});
}

INSTANTIATE_TEST_SUITE_P(Panels, SupplyMissing, ::testing::ValuesIn(SupplyRows()), RowName<SupplyCase>);

// ---- Window size -----------------------------------------------------------------------------

struct SizeCase {
    std::string name;
    PanelKind panel;
    Road road;
    // In twips, the unit the sizes are given in; the test divides by 15 to get pixels.
    int widthTwips;
    int heightTwips;
};
void PrintTo(const SizeCase &c, std::ostream *out)
{
    *out << c.name;
}

// Each road gives two rows. TestForm_3 is 12600×9645 twips on USB and in demonstration, and
// 12090×9810 over Ethernet. TestForm1 is 10620×7305 on every road.
std::vector<SizeCase> SizeRows()
{
    std::vector<SizeCase> rows;
    for (Road road : kAllRoads) {
        const bool resized = !paneltest::IsEthernet(road); // USB and demonstration
        rows.push_back({std::string("TestForm_3 ") + RoadName(road), kThreeRelay, road,
                        resized ? 12600 : 12090, resized ? 9645 : 9810});
        rows.push_back({std::string("TestForm1 ") + RoadName(road), kOneRelay, road, 10620, 7305});
    }
    return rows;
}

class WindowSize : public PanelRoadTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(WindowSize, FollowsTheRoad)
{
    const SizeCase &c = GetParam();
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(open(c.road, c.panel));
    // Integer division: 12600/15 is 840 and 9645/15 is 643 pixels; TestForm1's 10620×7305 gives
    // 708×487.
    constexpr int kTwipsPerPixel = 15;
    EXPECT_EQ(panel()->size(), QSize(c.widthTwips / kTwipsPerPixel, c.heightTwips / kTwipsPerPixel));
}

INSTANTIATE_TEST_SUITE_P(Panels, WindowSize, ::testing::ValuesIn(SizeRows()), RowName<SizeCase>);

// ---- Heat alarm ------------------------------------------------------------------------------

struct HeatRow {
    std::string name;
    Road road;
};
void PrintTo(const HeatRow &row, std::ostream *out)
{
    *out << row.name;
}

std::vector<HeatRow> HeatRows(const PanelKind &panel)
{
    std::vector<HeatRow> rows;
    for (Road road : kAllRoads)
        rows.push_back({std::string(panel.name) + " " + RoadName(road), road});
    return rows;
}

// A box that reports its heat alarm, so a warning would show if the panel asked for it.
boxsim::BoxState HotBox(const PanelKind &panel)
{
    boxsim::BoxState state = paneltest::BoxFor(panel.model);
    state.heatAlarm = 1;
    return state;
}

// `isVisibleTo` judges visibility relative to the panel, so the answer does not depend on whether
// the window is on screen.
bool ShowsHeatWarning(const QWidget *panel)
{
    for (const QLabel *label : panel->findChildren<QLabel *>())
        if (label->text() == QLatin1String(kHeatAlarmText) && label->isVisibleTo(panel))
            return true;
    return false;
}

bool AsksHeat(const Tokens &tokens)
{
    return std::find(tokens.begin(), tokens.end(), "?HEAT") != tokens.end();
}

class OneRelayHeat : public PanelRoadTest, public ::testing::WithParamInterface<HeatRow> {};

TEST_P(OneRelayHeat, NoWarningWhateverTheBoxReports)
{
    const HeatRow &row = GetParam();
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(open(row.road, QString::fromLatin1(kOneRelay.name), HotBox(kOneRelay)));
    // The one-relay panel has no alarm object, and none of the three alarm children exists by
    // name.
    EXPECT_EQ(panel()->Alarm, nullptr);
    for (const char *name : {"FrameAlarm", "TimerAlarm1", "TimerAlarm2"})
        EXPECT_FALSE(panel()->findChild<QObject *>(QString::fromLatin1(name))) << name;
    // Three polls give any alarm check time to send; the whole command log since the box started
    // is then searched for "?HEAT".
    for (int i = 0; i < 3; ++i)
        tick();
    EXPECT_FALSE(AsksHeat(box().commandLogSince(0))) << "the box is never asked for its heat alarm";
    EXPECT_FALSE(ShowsHeatWarning(panel()));
}

INSTANTIATE_TEST_SUITE_P(Panels, OneRelayHeat, ::testing::ValuesIn(HeatRows(kOneRelay)), RowName<HeatRow>);

class ThreeRelayHeat : public PanelRoadTest, public ::testing::WithParamInterface<HeatRow> {};

// Over Ethernet and in demonstration the alarm timer asks nothing of any box; on USB it asks the
// firmware, then the alarm, and the warning blinks.
TEST_P(ThreeRelayHeat, TheAlarmTimerAsksOnlyAUsbBox)
{
    const HeatRow &row = GetParam();
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(open(row.road, QString::fromLatin1(kThreeRelay.name), HotBox(kThreeRelay)));
    HeatAlarm *alarm = panel()->Alarm;
    ASSERT_TRUE(alarm);
    // The check timer is already running when `open` returns; the test still calls its handler by
    // hand.
    EXPECT_TRUE(alarm->TimerAlarm1->isActive()) << "the check runs from the window's creation";
    alarm->TimerAlarm1_Timer();
    // Lets the USB replies to "?FW" and "?HEAT" arrive before the log is checked.
    settle(10);
    const bool usb = row.road == Road::Usb;
    // USB asks the firmware first and the alarm second; Ethernet and demonstration ask nothing.
    const Tokens asked = usb ? Tokens{"?FW", "?HEAT"} : Tokens{};
    EXPECT_EQ(log(), asked);
    EXPECT_EQ(alarm->TimerAlarm2->isActive(), usb) << "the warning blinks only for a USB box";
    if (alarm->TimerAlarm2->isActive())
        alarm->TimerAlarm2_Timer(); // the first blink step shows it
    // A label hidden until a blink step shows it counts as no warning, so USB needs the step
    // above.
    EXPECT_EQ(ShowsHeatWarning(panel()), usb);
}

INSTANTIATE_TEST_SUITE_P(Panels, ThreeRelayHeat, ::testing::ValuesIn(HeatRows(kThreeRelay)),
                         RowName<HeatRow>);

} // namespace
