// The frame of the configuration panels, panel by panel from its policy: the reset at load before
// the first choice, the initial choice at every activation, the way back to the parent, the 24 V
// frame, the watchdog's prompt (one at a time) and a command the box did not take.
#include "CheckBoxControl.h"
#include "ConfigRelayFigure.h"
#include "ConfigurationRoadFixture.h"
#include "DeviceEventPump.h"
#include "FormRegistry.h"
#include "PathColors.h"
#include "PowerSupplyFrame.h"
#include "SharedState.h"
#include "WindowNames.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <functional>

namespace {

using namespace paneltest;

// The test name is the panel and the road, with every non-alphanumeric character turned to '_'.
template <class Case> std::string CaseName(const ::testing::TestParamInfo<std::pair<Case, Road>> &info)
{
    std::string name = std::string(info.param.first.panel) + "_" + RoadName(info.param.second);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// Each case is paired with each road, except that a case with parent false is kept only on USB.
// For example, kTestForm_1to2 gives a single USB row whatever roads are passed.
template <class Case, std::size_t N>
std::vector<std::pair<Case, Road>> OnRoads(const Case (&cases)[N], std::initializer_list<Road> roads)
{
    std::vector<std::pair<Case, Road>> rows;
    for (const Case &c : cases)
        for (Road road : roads)
            if (c.parent || road == Road::Usb)
                rows.push_back({c, road});
    return rows;
}

// ---- Opening: the reset, then the initial choice -----------------------------------------------

struct OpeningCase {
    const char *panel;
    bool parent;
    Tokens sent;        // from the parent's button on: the reset at load, then the initial choice
    Tokens afterReopen; // activating the panel again after the choice below
    const char *relays; // shown after opening
};

// Panels such as TestForm_2 send the reset "P=0" and then their initial choice. TestForm_21 and
// TestForm_32 send only the reset, so they have no initial choice to repeat on reactivation.
// TRANSFER_SW's initial choice sets B and C, which is shown as "0110".
const OpeningCase kOpenings[] = {
    {WindowNames::kTestForm_2, true, {"P=0", "B=0", "A=0"}, {"B=0", "A=0"}, "00"},
    {WindowNames::kTestForm_21, true, {"P=0"}, {}, "00"},
    {WindowNames::kTestForm_31, true, {"P=0"}, {"A=0", "B=0", "C=0"}, "000"},
    {WindowNames::kTestForm_32, true, {"P=0"}, {}, "000"},
    {WindowNames::kC_IN, true, {"P=0", "C=0", "A=0", "B=0"}, {"C=0", "A=0", "B=0"}, "000"},
    {WindowNames::kAalone_B_IN, true, {"P=0", "B=0", "C=0", "A=0"}, {"B=0", "C=0", "A=0"}, "000"},
    {WindowNames::kTestForm_1to2, false, {}, {}, "-"}, // the assembly's load neither reads nor resets
    {WindowNames::kSp2_1_3, true, {"P=0", "B=0", "C=0", "A=0", "D=0"}, {"B=0", "C=0", "A=0", "D=0"}, "0000"},
    {WindowNames::kTRANSFER_SW,
     true,
     {"P=0", "C=1", "D=0", "A=0", "B=1"},
     {"C=1", "D=0", "A=0", "B=1"},
     "0110"},
};

class Opening : public ConfigurationRoadTest,
                public ::testing::WithParamInterface<std::pair<OpeningCase, Road>> {
protected:
    // A choice that moves every relay the panel drives away from rest.
    void chooseAwayFromRest()
    {
        // Pressing each group's last button and ticking each master once leaves the relays away
        // from the opening state, so a repeated initial choice shows up as commands.
        const ChoiceTable &choices = config()->design().choices;
        for (std::size_t g = 0; g < choices.groups.size(); ++g)
            press(int(g), int(choices.groups[g].buttons.size()) - 1);
        for (std::size_t m = 0; m < choices.masters.size(); ++m)
            clickMaster(int(m));
    }
};

TEST_P(Opening, ResetsTheBoxBeforeTheInitialChoiceAndRepeatsTheChoiceAtEveryActivation)
{
    const auto &[c, road] = GetParam();
    ASSERT_TRUE(openConfiguration(road, Config(c.panel)));
    const bool demo = road == Road::Demo;
    if (c.parent) {
        // A demonstration talks to no box, so its command log stays empty.
        EXPECT_EQ(commands(), demo ? Tokens{} : c.sent);
        EXPECT_FALSE(Forms().isLoaded(QString::fromLatin1(Config(c.panel).parent)))
            << "the parent unloads itself by code";
    }
    EXPECT_EQ(relaysShown(), c.relays);
    EXPECT_TRUE(dialogs.calls().empty());
    // Character i of the shown relays is bit i of the word. For example, "0110" sets bits 1 and 2,
    // which gives 6.
    int opened = 0; // the state word of the relays shown after opening
    for (std::size_t i = 0; i < std::string(c.relays).size(); ++i)
        opened |= c.relays[i] == '1' ? 1 << i : 0;
    if (!demo) {
        // Only the real roads have a simulated box word to compare.
        EXPECT_EQ(boxWord(), opened);
    }

    chooseAwayFromRest();
    mark();
    config()->RunActivate(); // the panel becomes the active window again
    // Queued events run here before the command log is read.
    settle(10);
    ASSERT_TRUE(config());
    EXPECT_EQ(commands(), demo ? Tokens{} : c.afterReopen);
    const ChoiceTable &choices = config()->design().choices;
    // Every button that the policy chooses at activation is highlighted again, whatever
    // chooseAwayFromRest pressed.
    for (const Choice &initial : config()->policy().initialChoices) {
        if (initial.kind == Choice::Kind::Button) {
            EXPECT_EQ(config()->button(initial.index, initial.value)->palette().color(QPalette::Button),
                      PathColors::ChosenButton());
        }
    }
    // With an initial choice, the word goes back to the opening word. Without one, the master that
    // chooseAwayFromRest ticked stays ticked.
    if (!c.afterReopen.empty()) {
        EXPECT_EQ(config()->engine().stateWord(), opened) << "the initial choice again";
        EXPECT_EQ(relaysShown(), c.relays);
    } else if (!choices.masters.empty()) {
        EXPECT_TRUE(config()->master(0)->isTicked())
            << "an activation without initial choice leaves the masters";
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, Opening,
                         ::testing::ValuesIn(OnRoads(kOpenings,
                                                     {Road::Usb, Road::Http, Road::Telnet, Road::Demo})),
                         CaseName<OpeningCase>);

// ---- The way back ------------------------------------------------------------------------------

struct BackCase {
    const char *panel;
    bool parent;
    const char *backButton;
};

// The back button's object name differs from panel to panel, and the test asserts that BackButton
// is that object.
const BackCase kBacks[] = {
    {WindowNames::kTestForm_2, true, "Command2"},  {WindowNames::kTestForm_21, true, "Command3"},
    {WindowNames::kTestForm_31, true, "Command1"}, {WindowNames::kTestForm_32, true, "Command2"},
    {WindowNames::kC_IN, true, "Command2"},        {WindowNames::kAalone_B_IN, true, "Command2"},
    {WindowNames::kSp2_1_3, true, "Command2"},     {WindowNames::kTRANSFER_SW, true, "Command2"},
};

class WayBack : public ConfigurationRoadTest,
                public ::testing::WithParamInterface<std::pair<BackCase, Road>> {
protected:
    // The state word is recorded before leaving. Afterwards the panel must be gone, the parent
    // loaded and visible, the box word unchanged on real roads, and the application still running.
    void leave(const std::function<void()> &how)
    {
        const ConfigKind &kind = Config(GetParam().first.panel);
        const int word = config()->engine().stateWord();
        mark();
        how();
        EXPECT_FALSE(config());
        QWidget *parent = Forms().loaded(QString::fromLatin1(kind.parent));
        ASSERT_TRUE(parent);
        EXPECT_TRUE(parent->isVisible());
        if (GetParam().second != Road::Demo) {
            EXPECT_EQ(boxWord(), word) << "the relays stay where the panel left them";
        }
        EXPECT_FALSE(ends.ended());
    }
};

TEST_P(WayBack, TheBackButtonShowsTheParentAndSendsNothing)
{
    const auto &[c, road] = GetParam();
    ASSERT_TRUE(openConfiguration(road, Config(c.panel)));
    ASSERT_EQ(config()->BackButton->objectName(), c.backButton);
    EXPECT_EQ(config()->BackButton->text(), "Back to Main  ('Free-Control')");
    leave([this] { clickBack(); });
}

TEST_P(WayBack, TheCloseBoxShowsTheParentAndSendsNothing)
{
    const auto &[c, road] = GetParam();
    ASSERT_TRUE(openConfiguration(road, Config(c.panel)));
    leave([this] {
        // close() only asks the window to close, so settle lets the resulting events run before
        // leave checks the outcome.
        config()->close();
        settle();
    });
}

// Only USB and Http run here, and the case without a parent runs on USB alone.
INSTANTIATE_TEST_SUITE_P(Panels, WayBack, ::testing::ValuesIn(OnRoads(kBacks, {Road::Usb, Road::Http})),
                         CaseName<BackCase>);

// ---- The 24 V frame and the poll ---------------------------------------------------------------

struct SupplyCase {
    const char *panel;
    bool parent;
    bool frame;          // the panel has a 24 V frame and a poll
    bool onAtActivation; // over Ethernet "ON" shows at activation, else from the first tick
};

// C_IN and Aalone_B_IN have no supply frame. TestForm_2 and TestForm_21 show "ON" over Ethernet as
// soon as they activate, and the others show it from the first tick.
const SupplyCase kSupplies[] = {
    {WindowNames::kTestForm_2, true, true, true},      {WindowNames::kTestForm_21, true, true, true},
    {WindowNames::kTestForm_31, true, true, false},    {WindowNames::kTestForm_32, true, true, false},
    {WindowNames::kC_IN, true, false, false},          {WindowNames::kAalone_B_IN, true, false, false},
    {WindowNames::kTestForm_1to2, false, true, false}, {WindowNames::kSp2_1_3, true, true, false},
    {WindowNames::kTRANSFER_SW, true, true, false},
};

class SupplyFrame : public ConfigurationRoadTest,
                    public ::testing::WithParamInterface<std::pair<SupplyCase, Road>> {
protected:
    std::string supply() const
    {
        // "hidden" covers both a missing frame and one that is not visible within the panel.
        // Otherwise the frame's lamp gives "ON" or "OFF".
        PowerSupplyFrame *frame = config()->PSFrame;
        if (!frame || !frame->isVisibleTo(config()))
            return "hidden";
        return frame->showsPresent() ? "ON" : "OFF";
    }
};

TEST_P(SupplyFrame, ShowsTheSupplyByFirmwareAndRoad)
{
    const auto &[c, road] = GetParam();
    boxsim::BoxState state = BoxFor(Config(c.panel).model);
    ASSERT_TRUE(openConfiguration(road, Config(c.panel), state));
    // A panel without a frame has neither the frame nor the poll timer, so nothing more can be
    // checked.
    if (!c.frame) {
        EXPECT_EQ(config()->PSFrame, nullptr);
        EXPECT_EQ(config()->PSTimer, nullptr);
        return;
    }
    switch (road) {
    case Road::Usb:
        EXPECT_EQ(supply(), "OFF") << "the design's red lamp until the first tick";
        config()->PSTimer_Timer();
        EXPECT_EQ(supply(), "ON");
        // Cutting the supply on the simulated box makes the next tick show "OFF".
        changeBox([](boxsim::BoxState &s) { s.supply24V = 0; });
        config()->PSTimer_Timer();
        EXPECT_EQ(supply(), "OFF");
        break;
    case Road::Http:
        EXPECT_EQ(supply(), c.onAtActivation ? "ON" : "OFF");
        mark();
        config()->PSTimer_Timer();
        EXPECT_EQ(supply(), "ON");
        // TestForm_21's poll alone reads the model and serial at every tick. The other panels send
        // nothing on the Ethernet tick.
        if (std::string(c.panel) == WindowNames::kTestForm_21) {
            const Tokens asked = log();
            for (const char *query : {"?MN", "?SN"})
                EXPECT_NE(std::find(asked.begin(), asked.end(), query), asked.end())
                    << query << ": its poll reads the identity at every tick";
        } else
            EXPECT_EQ(log(), Tokens{}) << "nothing is asked over Ethernet";
        break;
    case Road::Demo:
        // A demonstration shows the supply as on, shows the demonstration model name, and its tick
        // sends nothing.
        EXPECT_EQ(supply(), "ON");
        EXPECT_EQ(config()->ModelLabel->text().toStdString(), Module1().DemoModelName);
        mark();
        config()->PSTimer_Timer();
        EXPECT_EQ(log(), Tokens{});
        break;
    // Telnet is not among this suite's roads.
    default:
        break;
    }
    EXPECT_FALSE(ends.ended());
}

INSTANTIATE_TEST_SUITE_P(Panels, SupplyFrame,
                         ::testing::ValuesIn(OnRoads(kSupplies, {Road::Usb, Road::Http, Road::Demo})),
                         CaseName<SupplyCase>);

class OldFirmware : public ConfigurationRoadTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(OldFirmware, AUsbBoxBelowFirmware9HasNoSupplyFrameButIsStillWatched)
{
    boxsim::BoxState state = BoxFor(Config(GetParam()).model);
    // With firmware 8, the frame exists but stays hidden after a tick. The tick still sends "?FW"
    // as the presence check but never "?24V".
    state.firmwareNumber = 8;
    ASSERT_TRUE(openConfiguration(Road::Usb, Config(GetParam()), state));
    config()->PSTimer_Timer();
    ASSERT_NE(config()->PSFrame, nullptr);
    EXPECT_FALSE(config()->PSFrame->isVisibleTo(config()));
    mark();
    config()->PSTimer_Timer();
    const Tokens asked = log();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "?FW"), asked.end()) << "the presence check";
    EXPECT_EQ(std::find(asked.begin(), asked.end(), "?24V"), asked.end()) << "no 24 V query";
}

// C_IN and Aalone_B_IN are left out because they have no poll timer, as kSupplies records.
INSTANTIATE_TEST_SUITE_P(Panels, OldFirmware,
                         ::testing::Values(WindowNames::kTestForm_2, WindowNames::kTestForm_21,
                                           WindowNames::kTestForm_31, WindowNames::kTestForm_32,
                                           WindowNames::kTestForm_1to2, WindowNames::kSp2_1_3,
                                           WindowNames::kTRANSFER_SW));

// ---- The watchdog ------------------------------------------------------------------------------

class Watchdog : public ConfigurationRoadTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(Watchdog, ALostUsbBoxBringsOnePromptAtATime)
{
    ASSERT_TRUE(openConfiguration(Road::Usb, Config(GetParam())));
    // Unplugging the first device with the box's vendor id makes the next tick lose the box.
    bus.unplug(bus.enumerate(boxsim::SimHidBus::kVendorId).front().path);
    int prompts = 0;
    // While the prompt is open, the handler ticks twice more. These nested ticks must not open a
    // second prompt, so the count stays at one. Answering Cancel then ends the application.
    dialogs.answerWith([&](const ScriptedDialogs::Call &call) {
        ++prompts;
        EXPECT_TRUE(call.text.startsWith("USB Device is not found!"));
        config()->PSTimer_Timer(); // ticks that fall due meanwhile open no second prompt
        config()->PSTimer_Timer();
        return MsgResult::Cancel;
    });
    config()->PSTimer_Timer();
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(ends.ended());
}

INSTANTIATE_TEST_SUITE_P(Panels, Watchdog,
                         ::testing::Values(WindowNames::kTestForm_2, WindowNames::kTestForm_21,
                                           WindowNames::kTestForm_31, WindowNames::kTestForm_32,
                                           WindowNames::kTestForm_1to2, WindowNames::kSp2_1_3,
                                           WindowNames::kTRANSFER_SW));

// ---- A command the box does not take ---------------------------------------------------------

struct FailureCase {
    const char *panel;
    bool parent;
};
// C_IN and Aalone_B_IN fail a button press, and TestForm_31 fails a master click.
const FailureCase kFailures[] = {
    {WindowNames::kC_IN, true}, {WindowNames::kTestForm_31, true}, {WindowNames::kAalone_B_IN, true}};

class FailedCommand : public ConfigurationRoadTest,
                      public ::testing::WithParamInterface<std::pair<FailureCase, Road>> {};

TEST_P(FailedCommand, IsShownAndTheRelayIsNotDrawnAsSwitched)
{
    const auto &[c, road] = GetParam();
    ASSERT_TRUE(openConfiguration(road, Config(c.panel)));
    // With no 24 V supply, the box does not take the next switch command.
    changeBox([](boxsim::BoxState &s) { s.supply24V = 0; });
    const ChoiceTable &choices = config()->design().choices;
    // Panels with button groups press the second button of group 0. Panels without groups click
    // master 0 instead.
    if (!choices.groups.empty())
        press(0, 1);
    else
        clickMaster(0);
    ASSERT_TRUE(config());
    EXPECT_TRUE(config()->failureText().contains("did not switch: the box has no 24 V supply."))
        << config()->failureText().toStdString();
    EXPECT_TRUE(config()->findChild<QLabel *>("ChoiceFailure")->isVisibleTo(config()));
    const std::string relays = relaysShown();
    // A relay drawn as switched would show '1' in the shown string.
    EXPECT_EQ(relays.find('1'), std::string::npos) << "no relay drawn as switched: " << relays;
    if (!choices.groups.empty()) {
        // Button 0 stays highlighted as the last path that went through.
        EXPECT_EQ(config()->button(0, 0)->palette().color(QPalette::Button), PathColors::ChosenButton())
            << "the highlight stays on the path that went through";
    } else {
        EXPECT_FALSE(config()->master(0)->isTicked());
    }
    EXPECT_TRUE(dialogs.calls().empty()) << "no message box: closing one would re-activate the panel";

    // With the supply back, the same choice succeeds. The failure text clears and at least one
    // relay is drawn switched.
    changeBox([](boxsim::BoxState &s) { s.supply24V = 1; });
    if (!choices.groups.empty())
        press(0, 1);
    else
        clickMaster(0);
    EXPECT_TRUE(config()->failureText().isEmpty());
    EXPECT_NE(relaysShown().find('1'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Panels, FailedCommand,
                         ::testing::ValuesIn(OnRoads(kFailures, {Road::Usb, Road::Http})),
                         CaseName<FailureCase>);

// ---- Identity and termination pictures ---------------------------------------------------------

struct IdentityCase {
    const char *panel;
    const char *model;
    bool terminations; // shown after activation
};
// Hiding the terminations depends on the panel as well as the model. "VK-3SPDT-50" hides them on
// TestForm_31 and TestForm_32 but shows them on C_IN and Aalone_B_IN.
const IdentityCase kIdentities[] = {
    {WindowNames::kTestForm_2, "VK-2SPDT-A18", true},  {WindowNames::kTestForm_2, "VK-2SPDT-50", false},
    {WindowNames::kTestForm_21, "VK-2SPDT-40", false}, {WindowNames::kTestForm_31, "VK-3SPDT-50", false},
    {WindowNames::kTestForm_32, "VK-3SPDT-50", false}, {WindowNames::kC_IN, "VK-3SPDT-50", true},
    {WindowNames::kAalone_B_IN, "VK-3SPDT-50", true},  {WindowNames::kSp2_1_3, "VK-4SPDT-50", true},
    {WindowNames::kTRANSFER_SW, "VK-4SPDT-40", true},
};

class Identity : public ConfigurationRoadTest,
                 public ::testing::WithParamInterface<std::pair<IdentityCase, Road>> {};

TEST_P(Identity, ShowsTheBoxAndHidesTerminationsByModel)
{
    const auto &[c, road] = GetParam();
    // The serial passed to BoxFor is the text the serial label must show.
    ASSERT_TRUE(openConfiguration(road, Config(c.panel), BoxFor(c.model, "11501010042")));
    EXPECT_EQ(config()->ModelLabel->text().toStdString(), c.model);
    EXPECT_EQ(config()->SerialLabel->text().toStdString(), "11501010042");
    for (char relay : config()->design().choices.relays)
        EXPECT_EQ(config()->figure(relay)->terminationsVisible(), c.terminations) << relay;
}

// Each identity case runs once on USB and once on Telnet.
std::vector<std::pair<IdentityCase, Road>> IdentityRows()
{
    std::vector<std::pair<IdentityCase, Road>> rows;
    for (const IdentityCase &c : kIdentities)
        for (Road road : {Road::Usb, Road::Telnet})
            rows.push_back({c, road});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Panels, Identity, ::testing::ValuesIn(IdentityRows()),
                         [](const ::testing::TestParamInfo<std::pair<IdentityCase, Road>> &info) {
                             std::string name = std::string(info.param.first.panel) + "_" +
                                                info.param.first.model + "_" + RoadName(info.param.second);
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
                             return name;
                         });

// ---- Choices one at a time ---------------------------------------------------------------------

// The Telnet road lets events run while it waits for each reply. A press that comes in then
// (a click delivered by the pump, or an activation's initial choice) waits for the running press
// to end: the box never sees two presses interleaved.
class OneChoiceAtATime : public ConfigurationRoadTest {
protected:
    // The pump lambdas capture the test's locals by reference. An ASSERT that returns early would
    // skip the test's own reset, so the pump is cleared here before the fixture tears down.
    void TearDown() override
    {
        SetEventPump(nullptr);
        ConfigurationRoadTest::TearDown();
    }
};

TEST_F(OneChoiceAtATime, APressDuringATelnetWaitRunsAfterTheRunningOne)
{
    ASSERT_TRUE(openConfiguration(Road::Telnet, Config(WindowNames::kC_IN)));
    mark();
    bool injected = false;
    SetEventPump([&] {
        // The guard makes the injection happen only once, and only while the panel exists, however
        // often the pump runs during the wait.
        if (injected || !config())
            return;
        injected = true;
        config()->PressButton(0, 3); // "IN - OUT4" pressed while "IN - OUT2" is on its way
        config()->RunActivate();     // and the panel activated: its "IN - OUT1" waits too
    });
    press(0, 1);
    SetEventPump(nullptr);
    ASSERT_TRUE(injected) << "the Telnet road let no events run";
    // The first press sends C=0 A=1 B=0. Then the queued "IN - OUT4" press sends C=1 A=0 B=1.
    // Last, the activation's initial choice sends C=0 A=0 B=0, which leaves word 0 and button 0
    // highlighted.
    EXPECT_EQ(commands(), (Tokens{"C=0", "A=1", "B=0", "C=1", "A=0", "B=1", "C=0", "A=0", "B=0"}));
    EXPECT_EQ(boxWord(), 0);
    EXPECT_EQ(config()->button(0, 0)->palette().color(QPalette::Button), PathColors::ChosenButton());
    EXPECT_TRUE(config()->failureText().isEmpty()) << config()->failureText().toStdString();
    // Once the queue has drained, the engine is no longer busy.
    EXPECT_FALSE(config()->engine().busy());
}

TEST_F(OneChoiceAtATime, AMasterClickedDuringATelnetWaitRunsAfterTheRunningOne)
{
    ASSERT_TRUE(openConfiguration(Road::Telnet, Config(WindowNames::kTestForm_32)));
    mark();
    bool injected = false;
    SetEventPump([&] {
        if (injected || !config())
            return;
        injected = true;
        // The tick arrives while A=1 and B=1 are being sent. Its C=1 follows them, giving word 7,
        // with bits 1, 2 and 4 for A, B and C.
        config()->master(1)->setTicked(true); // the SPDT master while the DPDT's members are sent
    });
    clickMaster(0);
    SetEventPump(nullptr);
    ASSERT_TRUE(injected);
    EXPECT_EQ(commands(), (Tokens{"A=1", "B=1", "C=1"}));
    EXPECT_EQ(boxWord(), 7);
    EXPECT_EQ(relaysShown(), "111");
}

} // namespace
