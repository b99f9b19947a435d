// The hub on the USB road against the simulated HID bus: connecting one box or one of several,
// the lost-box prompt, the 24 V readout, the counters and the heat alarm.
#include "Colors.h"
#include "IndicatorLamp.h"
#include "ListForm.h"
#include "PanelFixture.h"
#include "PowerSupplyFrame.h"
#include "RelayFigure.h"
#include "StateColors.h"

#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using Commands = std::vector<std::pair<int, int>>;

TEST_F(PanelTest, NoBoxTellsTheOperatorAndTheHubCloses)
{
    // The single "not found" message is answered OK; it must be an OK-only information box, after
    // which the hub unloads without ending the program.
    dialogs.answer(MsgResult::OK);
    QPointer<TestForm> panel = openHub();
    ASSERT_EQ(dialogs.calls().size(), 1u);
    const auto &call = dialogs.calls()[0];
    EXPECT_EQ(call.text,
              "USB Device is not found!\r\nPlease Reconnect the USB Device and Run the Program again.");
    EXPECT_EQ(call.buttons, MsgButtons::OK);
    EXPECT_EQ(call.icon, MsgIcon::Information);
    settle();
    EXPECT_FALSE(hub()) << "the hub unloads itself";
    EXPECT_FALSE(ends.ended());
}

TEST_F(PanelTest, OneTwoRelayBoxIsConnectedShownAndItsRelaysSentAgain)
{
    boxsim::BoxState state = Box("11501010001", "HNX-2SPDT-A18");
    // Bit 0 set, so relay A is energized and B rests; the address 7 must appear in `Text1`.
    state.stateWord = 0b01; // relay A energized
    state.address = 7;
    const boxsim::SimBox box = bus.addBox(state);

    QPointer<TestForm> panel = openHub();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->windowTitle(), ChooseDemoForm::kTitle);
    EXPECT_EQ(panel->Label6->text(), "HNX-2SPDT-A18");
    EXPECT_EQ(panel->Label8->text(), "11501010001");
    EXPECT_EQ(panel->LabelControl->text(), " USB Control ");
    EXPECT_EQ(panel->Text1->text(), "7");
    EXPECT_EQ(Module1().ConnectedSN, "11501010001");
    EXPECT_EQ(Module1().SelectedSN, "11501010001") << "the activation keeps the connected serial number";

    EXPECT_TRUE(panel->Check1[0]->isTicked());
    EXPECT_EQ(panel->Check1[0]->text(), "COM -> 2");
    EXPECT_TRUE(panel->Relay[0]->energizedPairVisible());
    EXPECT_FALSE(panel->Check1[1]->isTicked());
    EXPECT_TRUE(panel->Relay[1]->restPairVisible());
    // Each pair is (code, value): relay A is code 1 sent 1, relay B is code 2 sent 0, mirroring
    // the 0b01 state word.
    EXPECT_EQ(relayCommands(box.path), (Commands{{1, 1}, {2, 0}}))
        << "the stay steps send both relays their state";
    EXPECT_TRUE(panel->PSTimer->isActive());
    EXPECT_TRUE(panel->PSFrame->isVisible());
    EXPECT_TRUE(panel->PSFrame->showsPresent());
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_FALSE(ends.ended());
}

TEST_F(PanelTest, TickingRelayBSendsCodeTwoValueOneAndRedrawsIt)
{
    const boxsim::SimBox box = bus.addBox(Box());
    QPointer<TestForm> panel = openHub();
    ASSERT_TRUE(panel);
    // Writes from activation are cleared, so each check sees only its own click's commands.
    bus.clearWrites(box.path);

    QTest::mouseClick(panel->Check1[1], Qt::LeftButton);
    EXPECT_EQ(relayCommands(box.path), (Commands{{2, 1}}));
    EXPECT_EQ(panel->Check1[1]->text(), "COM -> 2");
    EXPECT_EQ(panel->Check1[1]->palette().color(QPalette::ButtonText), StateColors::Energized());
    EXPECT_TRUE(panel->Relay[1]->energizedPairVisible());
    EXPECT_FALSE(panel->Relay[1]->restPairVisible());
    EXPECT_TRUE(panel->PSTimer->isActive()) << "the poll comes back after the click";

    bus.clearWrites(box.path);
    // A second click releases B: code 2 value 0, text "COM -> 1" and the at-rest color.
    QTest::mouseClick(panel->Check1[1], Qt::LeftButton);
    EXPECT_EQ(relayCommands(box.path), (Commands{{2, 0}}));
    EXPECT_EQ(panel->Check1[1]->text(), "COM -> 1");
    EXPECT_EQ(panel->Check1[1]->palette().color(QPalette::ButtonText), StateColors::AtRest());
    EXPECT_TRUE(panel->Relay[1]->restPairVisible());
}

TEST_F(PanelTest, ThePollShowsAStateChangedInTheBoxWithoutSendingIt)
{
    const boxsim::SimBox box = bus.addBox(Box());
    QPointer<TestForm> panel = openHub();
    ASSERT_TRUE(panel);
    // The state is changed inside the box without any command from the panel; only a poll can
    // reveal it.
    box.model->with([](boxsim::BoxState &s) { s.stateWord = 0b10; });
    bus.clearWrites(box.path);

    panel->PSTimer_Timer();
    EXPECT_TRUE(panel->Check1[1]->isTicked());
    EXPECT_EQ(panel->Check1[1]->text(), "COM -> 2");
    EXPECT_TRUE(panel->Relay[1]->energizedPairVisible());
    // Showing the polled state writes no relay command, and `UpdatingFromDevice` is back to 0 once
    // the poll ends.
    EXPECT_TRUE(relayCommands(box.path).empty());
    EXPECT_EQ(Module1().UpdatingFromDevice, 0);
}

// The longest time, in milliseconds, given to `eventwaits::WhileModal`.
constexpr int kPickerWaitMs = 5000;

// Shows the hub and, once its box picker is up, answers the picker with `answer`.
void showHubAnsweringPicker(const std::function<void(ListForm *)> &answer)
{
    // The first lambda tells when the picker is loaded and visible, the second answers it through
    // the `ListForm` found by name, and the third shows the hub that brings the picker up.
    eventwaits::WhileModal(
        [] {
            QPointer<QWidget> picker = Forms().loaded(ListForm::kName);
            return picker && picker->isVisible();
        },
        [answer] {
            auto *picker = qobject_cast<ListForm *>(Forms().loaded(ListForm::kName).data());
            ASSERT_TRUE(picker);
            answer(picker);
        },
        [] { Forms().show(TestForm::kName); }, kPickerWaitMs);
}

TEST_F(PanelTest, TwoBoxesTheOneChosenInThePickerIsConnected)
{
    bus.addBox(Box("11501010001"));
    bus.addBox(Box("11501010002"));
    Module1().MainCaption = ChooseDemoForm::kTitle;
    showHubAnsweringPicker([](ListForm *picker) {
        // Row 1 is the second box added, "11501010002", confirmed with `Command1`.
        picker->List1->setCurrentRow(1);
        QTest::mouseClick(picker->Command1, Qt::LeftButton);
    });
    QPointer<TestForm> panel = hub();
    quietTimers(panel);
    settle();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->SN_Selected, "11501010002");
    EXPECT_EQ(Module1().ConnectedSN, "11501010002");
    EXPECT_EQ(Module1().SelectedSN, "11501010002");
    EXPECT_EQ(panel->Label8->text(), "11501010002");
    EXPECT_FALSE(ends.ended());
}

TEST_F(PanelTest, TwoBoxesACancelledPickerClosesTheHubAndBringsTheStartWindowBack)
{
    bus.addBox(Box("11501010001"));
    bus.addBox(Box("11501010002"));
    Module1().MainCaption = ChooseDemoForm::kTitle;
    // `Command2` leaves the picker without a choice: the hub unloads, the box stays closed and the
    // start window comes back.
    showHubAnsweringPicker([](ListForm *picker) { QTest::mouseClick(picker->Command2, Qt::LeftButton); });
    settle();
    EXPECT_FALSE(hub());
    EXPECT_EQ(USBSwitch().GetConnectionStatus(), 0);
    auto *start = qobject_cast<ChooseDemoForm *>(Forms().loaded(ChooseDemoForm::kName).data());
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(start->EndProg);
    EXPECT_FALSE(ends.ended());
}

TEST_F(PanelTest, AnUnpluggedBoxIsPromptedForUntilItIsBackAndReconnectedBySerial)
{
    boxsim::BoxState state = Box("11501010009");
    state.stateWord = 0b01;
    const boxsim::SimBox box = bus.addBox(state);
    QPointer<TestForm> panel = openHub();
    ASSERT_TRUE(panel);
    // The box is unplugged after activation, so the next tick's read fails.
    bus.unplug(box.path);

    bool stateKeptWhileLost = false;
    bool offShown = false;
    // Answers are used in order. The first runs while the box is still unplugged: it records that
    // relay A keeps its last reported state and that the supply frame shows off in red, then
    // answers OK so the prompt comes again.
    dialogs.answerWith([&](const ScriptedDialogs::Call &) {
        // The failed read is no state: relay A keeps what the box last reported.
        stateKeptWhileLost = panel->Check1[0]->isTicked() && panel->Relay[0]->energizedPairVisible();
        offShown = !panel->PSFrame->showsPresent() && panel->PSFrame->PSShape->fillColor() == Colors::Red;
        return MsgResult::OK; // still unplugged: asked again
    });
    // The second answer plugs the box back in before OK, so the retry finds it by serial number.
    dialogs.answerWith([&](const ScriptedDialogs::Call &) {
        bus.replug(box.path);
        return MsgResult::OK;
    });
    panel->PSTimer_Timer();

    // Two prompts with identical text, buttons and icon, then a reconnect to the same serial
    // within the same tick.
    ASSERT_EQ(dialogs.calls().size(), 2u);
    for (const auto &call : dialogs.calls()) {
        EXPECT_EQ(
            call.text,
            "USB Device is not found!\r\nPlease Connect the USB Device or Cancel to Exit this Program.");
        EXPECT_EQ(call.buttons, MsgButtons::OKCancel);
        EXPECT_EQ(call.icon, MsgIcon::Information);
    }
    EXPECT_TRUE(stateKeptWhileLost);
    EXPECT_TRUE(offShown);
    EXPECT_EQ(USBSwitch().GetConnectionStatus(), 1);
    EXPECT_EQ(Module1().ConnectedSN, "11501010009");
    EXPECT_TRUE(panel->PSFrame->showsPresent()) << "the same tick goes on to the 24 V readout";
    EXPECT_FALSE(ends.ended());

    panel->PSTimer_Timer(); // the next tick reads the state again
    // The count is still 2 because the reconnected box answers the next poll without any prompt.
    EXPECT_TRUE(dialogs.calls().size() == 2u);
    EXPECT_TRUE(panel->Check1[0]->isTicked());
}

TEST_F(PanelTest, CancelInTheUsbPromptDisconnectsAndEndsTheProgram)
{
    const boxsim::SimBox box = bus.addBox(Box());
    QPointer<TestForm> panel = openHub();
    ASSERT_TRUE(panel);
    bus.unplug(box.path);
    dialogs.answer(MsgResult::Cancel);
    // Cancel disconnects the box, clears `ConnectedSN` and ends the program once, while the window
    // object is left in place.
    panel->PSTimer_Timer();
    EXPECT_EQ(ends.count(), 1);
    EXPECT_EQ(USBSwitch().GetConnectionStatus(), 0);
    EXPECT_TRUE(Module1().ConnectedSN.empty());
    EXPECT_TRUE(panel) << "the window is left as it was for the ending service";
}

// The 24 V readout and the counters by the box's firmware number.
struct FirmwareCase {
    uint8_t firmware;
    uint8_t supply24V;
    bool frameShown; // the activation shows the supply frame
    bool supplyOn;   // what the frame reads after a poll
    bool countersShown;
};

class PanelFirmwareTest : public PanelTest, public ::testing::WithParamInterface<FirmwareCase> {};

// The activation and one poll run, then frame visibility, the ON/OFF text and color, and the
// counter labels are compared with the row.
TEST_P(PanelFirmwareTest, SupplyAndCountersFollowTheFirmware)
{
    const FirmwareCase c = GetParam();
    boxsim::BoxState state = Box("11501010001", "VK-2SPDT-A18", c.firmware);
    state.supply24V = c.supply24V;
    state.counters[0] = 12;
    state.counters[1] = 10'000'001;
    bus.addBox(state);
    QPointer<TestForm> panel = openHub();
    ASSERT_TRUE(panel);
    panel->PSTimer_Timer();

    // Names the firmware and 24 V values in every failure message.
    const std::string label =
        "firmware " + std::to_string(c.firmware) + ", 24 V " + std::to_string(c.supply24V);
    EXPECT_EQ(panel->PSFrame->isVisible(), c.frameShown) << label;
    if (c.frameShown) {
        EXPECT_EQ(panel->PSFrame->showsPresent(), c.supplyOn) << label;
        EXPECT_EQ(panel->PSFrame->PSOnOff->text(), c.supplyOn ? "ON" : "OFF") << label;
        EXPECT_EQ(panel->PSFrame->PSShape->fillColor(), c.supplyOn ? Colors::BrightGreen : Colors::Red)
            << label;
    }
    EXPECT_EQ(panel->LabelCS[0]->isVisible(), c.countersShown) << label;
    EXPECT_EQ(panel->LabelCS[1]->isVisible(), c.countersShown) << label;
    if (c.countersShown) {
        EXPECT_EQ(panel->LabelCS[0]->text(), "12") << label;
        EXPECT_EQ(panel->LabelCS[1]->text(), "10,000,001") << label;
        EXPECT_EQ(panel->LabelCS[1]->palette().color(QPalette::Window), Colors::DarkRed) << label;
    }
}

// The rows sit on either side of two edges: 8 has no supply frame while 9 has one, and 16 has no
// counters while 17 has them; the rows with 24 V 0 show the frame reading OFF.
INSTANTIATE_TEST_SUITE_P(
    Firmware, PanelFirmwareTest,
    ::testing::Values(FirmwareCase{8, 1, false, false, false}, FirmwareCase{9, 1, true, true, false},
                      FirmwareCase{9, 0, true, false, false}, FirmwareCase{16, 1, true, true, false},
                      FirmwareCase{17, 1, true, true, true}, FirmwareCase{17, 0, true, false, true}));

TEST_F(PanelTest, TheHeatAlarmBlinksWhileTheBoxReportsItAndStopsWhenItEnds)
{
    boxsim::BoxState state = Box("11501010001", "HNX-2SPDT-A18", 3);
    // Firmware 3 with the alarm flag set, so the panel's alarm check asks for it.
    state.heatAlarm = 1;
    const boxsim::SimBox box = bus.addBox(state);
    QPointer<TestForm> panel = openHub();
    ASSERT_TRUE(panel);
    HeatAlarm &alarm = *panel->Alarm;
    EXPECT_EQ(alarm.LabelAlarm->text(), "Check fan and ambient temperature !");
    EXPECT_TRUE(alarm.TimerAlarm1->isActive()) << "the check runs from the window's creation";
    EXPECT_TRUE(alarm.FrameAlarm->isHidden());

    // With real (short) timers: the warning shows and hides in turn.
    alarm.TimerAlarm1->setInterval(20);
    alarm.TimerAlarm2->setInterval(5);
    EXPECT_TRUE(waitFor([&] { return alarm.FrameAlarm->isVisible(); }));
    EXPECT_TRUE(waitFor([&] { return alarm.FrameAlarm->isHidden(); }));
    EXPECT_TRUE(waitFor([&] { return alarm.FrameAlarm->isVisible(); }));
    EXPECT_EQ(alarm.FrameAlarm->frameShape(), QFrame::NoFrame);
    // The warning frame must fit inside the panel's height.
    EXPECT_LT(alarm.FrameAlarm->y() + alarm.FrameAlarm->height(), panel->height());

    // Once the box stops reporting the alarm, the blink timer stops and the frame hides;
    // `settle(60)` spans several 20 ms checks to show that it stays hidden.
    box.model->with([](boxsim::BoxState &s) { s.heatAlarm = 0; });
    EXPECT_TRUE(waitFor([&] { return !alarm.TimerAlarm2->isActive() && alarm.FrameAlarm->isHidden(); }));
    settle(60);
    EXPECT_TRUE(alarm.FrameAlarm->isHidden());
}

TEST_F(PanelTest, TheHeatAlarmIsNotAskedOfABoxBeforeFirmwareThree)
{
    boxsim::BoxState state = Box("11501010001", "HNX-2SPDT-A18", 2);
    state.heatAlarm = 1;
    const boxsim::SimBox box = bus.addBox(state);
    QPointer<TestForm> panel = openHub();
    ASSERT_TRUE(panel);
    bus.clearWrites(box.path);
    // A check is forced directly; for firmware 2 it must send no heat-alarm request and never
    // start the blink timer.
    panel->Alarm->TimerAlarm1_Timer();
    EXPECT_EQ(writesWithCode(box.path, usb::kGetHeatAlarm), 0);
    EXPECT_FALSE(panel->Alarm->TimerAlarm2->isActive());
    EXPECT_TRUE(panel->Alarm->FrameAlarm->isHidden());
}

TEST_F(PanelTest, TheOperatorsCloseStoresTheCountersDisconnectsAndShowsTheStartWindow)
{
    const boxsim::SimBox box = bus.addBox(Box());
    QPointer<TestForm> panel = openHub();
    ASSERT_TRUE(panel);
    bus.clearWrites(box.path);
    // The operator's close writes exactly one counter store, closes the box and shows the start
    // window with `EndProg` set.
    panel->close();
    settle();
    EXPECT_FALSE(panel);
    EXPECT_EQ(writesWithCode(box.path, usb::kStoreCounters), 1);
    EXPECT_EQ(USBSwitch().GetConnectionStatus(), 0);
    auto *start = qobject_cast<ChooseDemoForm *>(Forms().loaded(ChooseDemoForm::kName).data());
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(start->EndProg);
}

} // namespace
