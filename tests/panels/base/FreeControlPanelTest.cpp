// The free-control panel mechanism on a panel with other quirks than the two-relay panel:
// three relays, a poll timer that runs from creation, no heat alarm, uncounted demonstration
// clicks and transfer-switch captions. Shows that a panel is only its quirks and layout.
#include "FreeControlPanel.h"
#include "BoxServers.h"
#include "CheckBoxControl.h"
#include "FormRegistry.h"
#include "PanelContract.h"
#include "PanelWaits.h"
#include "ProgramEndRecorder.h"
#include "RelayFigure.h"
#include "ScriptedDialogs.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "SimHidBus.h"
#include "UsbProtocol.h"
#include "UsbSettings.h"
#include "WindowTestState.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Each field shapes what the tests below check: three relays give three tick boxes, figures and
// counter labels; the poll timer runs as soon as the panel exists; there is no heat alarm;
// demonstration clicks leave the switch counters alone; and the two captions name the rest and
// energized positions.
PanelQuirks ProbeQuirks()
{
    PanelQuirks quirks;
    quirks.relayCount = 3;
    quirks.boxKindCode = 3;
    quirks.pollTimerOnAtCreation = true;
    quirks.watchdog.timerOnAtEnd = false;
    quirks.heatAlarm = false;
    quirks.demoClickCounts = false;
    quirks.restCaption = "State 1";
    quirks.energizedCaption = "State 2";
    return quirks;
}

// The registry builds forms by name, so the panel needs a constructor without arguments that
// supplies the quirks itself.
class ProbePanel : public FreeControlPanel {
public:
    ProbePanel() : FreeControlPanel(ProbeQuirks()) {}
};

class FreeControlPanelTest : public ::testing::Test {
protected:
    // Short USB waits keep exchanges quick, the shared state and panel waits start fresh, and the
    // registry is emptied before ProbePanel is registered, so open() gets a new panel in every
    // test.
    void SetUp() override
    {
        windowState_.enter(bus, boxsim::SimHidBus::kVendorId);
        USBSwitch().setWaits({/*exchangeMs=*/40, /*serialStepMs=*/2, /*serialPauseMs=*/1});
        Module1() = SharedState{};
        PanelWaitTimes() = PanelWaits{0, 0};
        Forms().clear();
        Forms().registerForm<ProbePanel>("ProbePanel");
    }

    // The panel waits go back to their defaults so that the zero waits set in SetUp do not carry
    // over to later tests.
    void TearDown() override
    {
        windowState_.leave();
        PanelWaitTimes() = PanelWaits{};
    }

    QPointer<ProbePanel> open()
    {
        QPointer<ProbePanel> panel = Forms().form<ProbePanel>("ProbePanel");
        // An hour-long interval keeps the timer active but stops it from firing during a test;
        // ticks are driven by calling PSTimer_Timer directly.
        panel->PSTimer->setInterval(3'600'000);
        return panel;
    }

    // A box on the bus with the driver connected to it.
    boxsim::SimBox connectedBox(uint8_t stateWord = 0)
    {
        // The writes made while connecting are cleared, so relayWrites counts only the writes
        // caused by the test itself.
        boxsim::BoxState state;
        state.stateWord = stateWord;
        const boxsim::SimBox box = bus.addBox(state);
        EXPECT_EQ(USBSwitch().Connect(), 1);
        bus.clearWrites(box.path);
        return box;
    }

    // A report counts as a relay write when its byte at index 1 lies in the range from kSetRelayA
    // to kSetRelayH.
    int relayWrites(const boxsim::SimBox &box) const
    {
        int count = 0;
        for (const device::Report &report : bus.writes(box.path))
            count += report[1] >= usb::kSetRelayA && report[1] <= usb::kSetRelayH ? 1 : 0;
        return count;
    }

    // ScriptedDialogs records each prompt and answers it, and ProgramEndRecorder records each
    // request to end the program instead of ending it.
    ScriptedDialogs dialogs;
    ProgramEndRecorder ends;
    boxsim::SimHidBus bus;

private:
    WindowTestState windowState_;
};

TEST_F(FreeControlPanelTest, TheQuirksShapeThePanel)
{
    QPointer<ProbePanel> panel = open();
    ASSERT_TRUE(panel);
    // Three relays give three tick boxes, three relay figures and three counter labels.
    EXPECT_EQ(panel->Check1.size(), 3u);
    EXPECT_EQ(panel->Relay.size(), 3u);
    EXPECT_EQ(panel->LabelCS.size(), 3u);
    EXPECT_EQ(panel->Check1[2]->text(), "State 1");
    EXPECT_EQ(panel->Relay[2]->title(), "RF Switch C");
    EXPECT_TRUE(panel->PSTimer->isActive()) << "this panel polls from its creation";
    EXPECT_EQ(panel->Alarm, nullptr);
    // SetNamedTimerEnabled returns false when the panel has no timer of that name, and true when
    // it finds the timer and switches it.
    EXPECT_FALSE(SetNamedTimerEnabled(panel, kHeatAlarmTimerName, false)) << "no heat-alarm timer to find";
    EXPECT_TRUE(SetNamedTimerEnabled(panel, kPollTimerName, false));
    EXPECT_FALSE(panel->PSTimer->isActive());
    // Every layout widget is looked up by its object name, whatever the quirks are.
    for (const char *name :
         {"Label6", "Label8", "Frame3", "Text1", "Command4", "Command3", "PSFrame", "PSShape", "PSOnOff",
          "LabelFW", "Ethernet_Command", "LastStateOnPowerUp", "LabelControl"})
        EXPECT_TRUE(panel->findChild<QWidget *>(name)) << name;
}

// The state word 0b101 has bits 0 and 2 set, so relays 0 and 2 are ticked and relay 1 is not.
// Relay 2 also takes the energized caption and picture. Reading the state must not send any relay
// command back, and UpdatingFromDevice must be 0 again afterwards.
TEST_F(FreeControlPanelTest, TheStateWordReachesEveryRelayWithoutBeingSentBack)
{
    const boxsim::SimBox box = connectedBox(0b101);
    QPointer<ProbePanel> panel = open();
    EXPECT_EQ(panel->RefreshPortStatus(1), 1);
    EXPECT_TRUE(panel->Check1[0]->isTicked());
    EXPECT_FALSE(panel->Check1[1]->isTicked());
    EXPECT_TRUE(panel->Check1[2]->isTicked());
    EXPECT_EQ(panel->Check1[2]->text(), "State 2");
    EXPECT_TRUE(panel->Relay[2]->energizedPairVisible());
    EXPECT_EQ(relayWrites(box), 0);
    EXPECT_EQ(Module1().UpdatingFromDevice, 0);
}

// 0b011 ticks relays 0 and 1. Once the box is unplugged, the second read returns 0 and the ticks
// stay as the first read left them.
TEST_F(FreeControlPanelTest, AReadWithoutAnswerLeavesTheRelaysAsTheyWere)
{
    const boxsim::SimBox box = connectedBox(0b011);
    QPointer<ProbePanel> panel = open();
    ASSERT_EQ(panel->RefreshPortStatus(1), 1);
    bus.unplug(box.path);
    EXPECT_EQ(panel->RefreshPortStatus(2), 0);
    EXPECT_TRUE(panel->Check1[0]->isTicked());
    EXPECT_TRUE(panel->Check1[1]->isTicked());
    EXPECT_FALSE(panel->Check1[2]->isTicked());
}

// While PollBusy is set, a click changes no caption, sends no write and leaves the rest picture
// showing. After it is cleared, one click sends exactly one relay write.
TEST_F(FreeControlPanelTest, AClickDuringAnEthernetPollOnlyRepaints)
{
    const boxsim::SimBox box = connectedBox();
    QPointer<ProbePanel> panel = open();
    panel->PollBusy = true;
    QTest::mouseClick(panel->Check1[0], Qt::LeftButton);
    EXPECT_EQ(relayWrites(box), 0);
    EXPECT_EQ(panel->Check1[0]->text(), "State 1") << "no recaption either";
    EXPECT_TRUE(panel->Relay[0]->restPairVisible());
    panel->PollBusy = false;
    QTest::mouseClick(panel->Check1[1], Qt::LeftButton);
    EXPECT_EQ(relayWrites(box), 1);
}

// Demonstration mode with no box on the bus: the click still moves relay 2 to "State 2", but
// because demoClickCounts is false its switch counter stays at 0.
TEST_F(FreeControlPanelTest, DemonstrationClicksOfThisPanelAreNotCounted)
{
    Module1().DemoMode = 1;
    QPointer<ProbePanel> panel = open();
    QTest::mouseClick(panel->Check1[2], Qt::LeftButton);
    EXPECT_EQ(Module1().SwitchCounters[2], 0);
    EXPECT_EQ(panel->Check1[2]->text(), "State 2");
}

// The prompt handler runs a second tick while the first prompt is still open, then plugs the box
// back in. The second tick must not open another prompt, and the reconnect after OK leaves the
// driver connected and the program running.
TEST_F(FreeControlPanelTest, OnlyOneLostBoxPromptIsOpenAtATime)
{
    const boxsim::SimBox box = connectedBox();
    QPointer<ProbePanel> panel = open();
    bus.unplug(box.path);
    int nestedPrompts = 0;
    dialogs.answerWith([&](const ScriptedDialogs::Call &) {
        const size_t before = dialogs.calls().size();
        panel->PSTimer_Timer(); // a tick while the prompt is open
        nestedPrompts = int(dialogs.calls().size() - before);
        bus.replug(box.path);
        return MsgResult::OK;
    });
    panel->PSTimer_Timer();
    EXPECT_EQ(nestedPrompts, 0);
    EXPECT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(USBSwitch().GetConnectionStatus(), 1);
    EXPECT_FALSE(ends.ended());
}

// A tick does not restart a timer that was stopped, but a click on a relay does.
TEST_F(FreeControlPanelTest, ThePollOfAPanelWhoseTimerRunsFromCreationLeavesTheTimerAlone)
{
    connectedBox();
    QPointer<ProbePanel> panel = open();
    panel->PSTimer->stop();
    panel->PSTimer_Timer();
    EXPECT_FALSE(panel->PSTimer->isActive());
    QTest::mouseClick(panel->Check1[0], Qt::LeftButton);
    EXPECT_TRUE(panel->PSTimer->isActive()) << "a click switches it on again";
}

// The HTTP server is asked for port 0, and the port it really uses is read back from
// servers.ports(). A poll that gets empty Ethernet firmware text shows no counter label, opens no
// prompt and still clears PollBusy.
TEST_F(FreeControlPanelTest, AnEmptyEthernetFirmwareTextReadsNoCountersAndDoesNotEndTheProgram)
{
    boxsim::BoxState state;
    state.ethernetFirmware = "";
    state.counters[0] = 99;
    boxsim::BoxModel model(state);
    boxsim::BoxServers servers(model, boxsim::ServerPorts{.http = 0});
    ETR_RF_Switch &ethernet = EthernetSwitch();
    ethernet.DeviceIPAddress = "127.0.0.1";
    ethernet.DeviceHttpPort = std::to_string(servers.ports().http);
    ethernet.PreferedProtocol = EthernetProtocol::Http;
    Module1().EthernetMode = -1;
    QPointer<ProbePanel> panel = open();

    panel->PSTimer_Timer();
    EXPECT_FALSE(ends.ended());
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_FALSE(panel->LabelCS[0]->isVisible());
    EXPECT_FALSE(panel->PollBusy);
}

// The driver refuses the address, and the poll shows that error as a prompt with text, ends the
// program once, clears PollBusy and ticks no relay.
TEST_F(FreeControlPanelTest, AnErrorInTheEthernetPollIsShownAndEndsTheProgram)
{
    ETR_RF_Switch &ethernet = EthernetSwitch();
    ethernet.DeviceIPAddress = "127.0.0.1\r\nSETA=1"; // would change the text sent: refused by the driver
    ethernet.DeviceHttpPort = "9";
    ethernet.PreferedProtocol = EthernetProtocol::Http;
    Module1().EthernetMode = -1;
    QPointer<ProbePanel> panel = open();
    dialogs.answer(MsgResult::OK);

    panel->PSTimer_Timer();
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_FALSE(dialogs.calls()[0].text.isEmpty());
    EXPECT_EQ(ends.count(), 1);
    EXPECT_FALSE(panel->PollBusy);
    EXPECT_FALSE(panel->Check1[0]->isTicked());
}

} // namespace
