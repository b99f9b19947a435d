// The connection watchdog on its own: a recording host stands in for the window, the shared
// drivers talk to boxsim (the simulated HID bus, the HTTP, Telnet and SSH servers on 127.0.0.1),
// and each case loses the box in one way and answers the prompts in one way. What the watchdog
// asks of its window is recorded in order, with "prompt" and "message" marking the dialogs.
#include "ConnectionWatchdog.h"
#include "BoxServers.h"
#include "DeviceNotice.h"
#include "PanelRules.h"
#include "PanelWaits.h"
#include "ProgramEnd.h"
#include "ProgramEndRecorder.h"
#include "ScriptedDialogs.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "SimHidBus.h"
#include "UsbProtocol.h"
#include "WindowTestState.h"
#include "WindowTimings.h"

#include <QDir>
#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

constexpr char kLostSerial[] = "11501010001";
constexpr char kOtherSerial[] = "11501010002";
constexpr int32_t kBoxCounter = 1234;
constexpr const char *kPrompt = "prompt";
constexpr const char *kMessage = "message";

// The window as the watchdog sees it. Unless a test scripts the read, the state is read as a
// panel's poll reads it: from the USB driver, or from the Ethernet driver of the timer traffic
// (whose errors reach the watchdog).
class RecordingHost final : public WatchdogHost {
public:
    int16_t ReadStateForPoll() override
    {
        calls.push_back("read");
        int16_t word = 0;
        if (Module1().EthernetMode != 0)
            return SelectPollSwitch(SwitchTraffic::Timer).GetSwitchesStatus(word);
        return USBSwitch().GetSwitchesStatus(word);
    }
    void ShowSupply(bool present) override { calls.push_back(present ? "supply on" : "supply off"); }
    void ShowCounters() override { calls.push_back("counters"); }
    void Reactivate(int /*activationsBefore*/) override
    {
        calls.push_back("reactivate");
        if (onReactivate)
            onReactivate();
    }
    void SetPollTimer(bool enabled) override { calls.push_back(enabled ? "timer on" : "timer off"); }
    bool CaptionShowsDemo() const override { return false; }
    void SetPollBusy(bool busy) override { calls.push_back(busy ? "busy on" : "busy off"); }
    void AfterEthernetPoll() override { calls.push_back("recaption"); }

    Calls calls;
    std::function<void()> onReactivate;
};

bool Holds(const Calls &calls, const std::string &call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// "read, supply on, timer on" as a list of calls.
Calls Split(std::string_view list)
{
    Calls calls;
    while (!list.empty()) {
        const size_t comma = list.find(", ");
        calls.emplace_back(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 2);
    }
    return calls;
}

enum class Road { Usb, Http, Telnet, Ssh };
const char *const kRoadNames[] = {"Usb", "Http", "Telnet", "Ssh"};

void PrintTo(Road road, std::ostream *out)
{
    *out << kRoadNames[int(road)];
}

struct NamedPolicy {
    const char *name;
    WatchdogPolicy (*make)();
};

const NamedPolicy kFreeControl{"FreeControl", &WatchdogPolicy::FreeControl};
const NamedPolicy kConfigurationFrame{"ConfigurationFrame", &WatchdogPolicy::ConfigurationFrame};
const NamedPolicy kSequenceEditor{"SequenceEditor", &WatchdogPolicy::SequenceEditor};
const NamedPolicy kMultiThrow{"MultiThrow", &WatchdogPolicy::MultiThrow};

class WatchdogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        windowState_.enter(bus, boxsim::SimHidBus::kVendorId);
        USBSwitch().setWaits({/*exchangeMs=*/40, /*serialStepMs=*/2, /*serialPauseMs=*/1});
        const std::string knownHosts = QDir(folder_.path()).filePath("known_hosts").toStdString();
        EthernetSwitch().SetTimings(ShortWindowTimings());
        EthernetPollSwitch().SetTimings(ShortWindowTimings());
        EthernetSwitch().SetSshKnownHostsFile(knownHosts);
        EthernetPollSwitch().SetSshKnownHostsFile(knownHosts);
        SetDeviceMessageHandler([this](const std::string &message) { deviceMessages.push_back(message); });
        Module1() = SharedState{};
        PanelWaitTimes() = PanelWaits{0, 0};
    }

    void TearDown() override
    {
        delete window_.data();
        windowState_.leave();
        servers.reset();
        PanelWaitTimes() = PanelWaits{};
        SetDeviceMessageHandler({});
    }

    ConnectionWatchdog &watch(const WatchdogPolicy &policy)
    {
        window_ = new QObject;
        watchdog_ = new ConnectionWatchdog(policy, host, window_);
        return *watchdog_;
    }

    void closeWindow() { delete window_.data(); }
    QPointer<ConnectionWatchdog> watchdog() const { return watchdog_; }

    // ---- USB -----------------------------------------------------------------------------

    // The box the driver has open, and a second box on the bus that a reconnect must not take.
    void plugUsbBoxes(uint8_t firmware, uint8_t supply)
    {
        boxsim::BoxState lost;
        lost.serialNumber = kLostSerial;
        lost.firmwareNumber = firmware;
        lost.supply24V = supply;
        lost.counters[0] = kBoxCounter;
        usbBox = bus.addBox(lost);
        boxsim::BoxState other;
        other.serialNumber = kOtherSerial;
        bus.addBox(other);
        ASSERT_EQ(USBSwitch().Connect(kLostSerial), 1);
        ASSERT_EQ(Module1().ConnectedSN, kLostSerial);
        bus.clearWrites(usbBox.path);
    }

    int usbRelayWrites() const
    {
        int count = 0;
        for (const device::Report &report : bus.writes(usbBox.path))
            count += report[1] >= usb::kSetRelayA && report[1] <= usb::kSetRelayH ? 1 : 0;
        return count;
    }

    // ---- Ethernet ------------------------------------------------------------------------

    void serveEthernetBox(Road road, const std::string &firmwareText = "E9")
    {
        boxsim::BoxState state;
        state.ethernetFirmware = firmwareText;
        state.counters[0] = kBoxCounter;
        state.net.password = "secret";
        state.net.sshLoginName = "ssh_user";
        model = std::make_unique<boxsim::BoxModel>(state);
        servers = std::make_unique<boxsim::BoxServers>(*model,
                                                       boxsim::ServerPorts{.http = 0, .telnet = 0, .ssh = 0});
        const boxsim::ServerPorts ports = servers->ports();
        ETR_RF_Switch &ethernet = EthernetSwitch();
        ethernet.DeviceIPAddress = "127.0.0.1";
        ethernet.DeviceHttpPort = std::to_string(ports.http);
        ethernet.DeviceTelnetPort = std::to_string(ports.telnet);
        ethernet.DeviceSSHPort = ports.ssh;
        ethernet.PreferedProtocol = road == Road::Telnet ? EthernetProtocol::Telnet
                                    : road == Road::Ssh  ? EthernetProtocol::Ssh
                                                         : EthernetProtocol::Http;
        if (road == Road::Ssh) {
            ethernet.DeviceSSH_User = "ssh_user";
            ethernet.DeviceSSH_PWD = "secret";
            ethernet.DevicePWD = "PWD=secret;";
        }
        Module1().EthernetMode = -1;
    }

    // Settings the driver refuses before sending anything: every exchange throws.
    static void breakEthernetSettings() { EthernetSwitch().DeviceIPAddress = "127.0.0.1\r\nSETA=1"; }

    std::vector<std::string> received() const { return model->snapshot().received; }

    // ---- The box goes away and comes back ------------------------------------------------

    void lose(Road road)
    {
        if (road == Road::Usb) {
            bus.unplug(usbBox.path);
            usbUnplugged_ = true;
        } else {
            servers->stop();
        }
    }

    void silenceUsbBox() { bus.setFaults(usbBox.path, boxsim::UsbFaults{.silent = true}); }

    void bringBack(Road road)
    {
        if (road != Road::Usb) {
            servers->start();
        } else if (usbUnplugged_) {
            bus.replug(usbBox.path);
            usbUnplugged_ = false;
        } else {
            bus.setFaults(usbBox.path, {});
        }
    }

    // Queues the answers to the lost-box prompts of `road`, one letter each: B the box is back,
    // then OK; A OK with the box still away; C Cancel; X the box is back and OK, but the driver's
    // settings went bad. Each prompt is marked in the host's record and checked for its form.
    void answerPrompts(Road road, std::string_view answers)
    {
        const QString text = QString::fromLatin1(road == Road::Usb ? kUsbLostPrompt : kEthernetLostPrompt);
        for (const char answer : answers)
            dialogs.answerWith([this, road, text, answer](const ScriptedDialogs::Call &call) {
                host.calls.push_back(kPrompt);
                EXPECT_EQ(call.text.toStdString(), text.toStdString());
                EXPECT_EQ(call.buttons, MsgButtons::OKCancel);
                EXPECT_EQ(call.icon, MsgIcon::Information);
                if (answer == 'B' || answer == 'X')
                    bringBack(road);
                if (answer == 'X')
                    breakEthernetSettings();
                return answer == 'C' ? MsgResult::Cancel : MsgResult::OK;
            });
    }

    // The error's own text in a box with an OK button.
    void answerErrorMessage()
    {
        dialogs.answerWith([this](const ScriptedDialogs::Call &call) {
            host.calls.push_back(kMessage);
            EXPECT_EQ(call.buttons, MsgButtons::OK);
            EXPECT_FALSE(call.text.isEmpty());
            EXPECT_FALSE(call.text.startsWith(QLatin1String("Ethernet Device is not found!")));
            return MsgResult::OK;
        });
    }

    ScriptedDialogs dialogs;
    ProgramEndRecorder ends;
    boxsim::SimHidBus bus;
    boxsim::SimBox usbBox;
    std::unique_ptr<boxsim::BoxModel> model;
    std::unique_ptr<boxsim::BoxServers> servers;
    std::vector<std::string> deviceMessages;
    RecordingHost host;

private:
    QTemporaryDir folder_;
    WindowTestState windowState_;
    QPointer<QObject> window_;
    QPointer<ConnectionWatchdog> watchdog_;
    bool usbUnplugged_ = false;
};

std::string CaseName(const char *name)
{
    std::string text(name);
    std::replace_if(
        text.begin(), text.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return text;
}

// ---- USB ---------------------------------------------------------------------------------------

enum class UsbFault { None, Unplugged, Silent };

struct UsbCase {
    const char *name;
    NamedPolicy policy;
    uint8_t firmware;
    uint8_t supply;
    UsbFault fault;
    const char *answers;
    std::string expected;
    bool ends;
};

void PrintTo(const UsbCase &c, std::ostream *out)
{
    *out << c.name;
}

class UsbWatchdogTest : public WatchdogTest, public ::testing::WithParamInterface<UsbCase> {};

TEST_P(UsbWatchdogTest, OneTick)
{
    const UsbCase &c = GetParam();
    plugUsbBoxes(c.firmware, c.supply);
    if (c.fault == UsbFault::Unplugged)
        lose(Road::Usb);
    if (c.fault == UsbFault::Silent)
        silenceUsbBox();
    answerPrompts(Road::Usb, c.answers);

    watch(c.policy.make()).Tick();

    const Calls expected = Split(c.expected);
    EXPECT_EQ(host.calls, expected);
    EXPECT_EQ(dialogs.pendingAnswers(), 0u);
    EXPECT_EQ(ends.count(), c.ends ? 1 : 0);
    if (c.ends) {
        EXPECT_EQ(ends.lastStatus(), kProgramEndOnError) << "a connection given up on is no normal end";
    }
    if (c.ends) {
        EXPECT_EQ(USBSwitch().GetConnectionStatus(), 0) << "Cancel disconnects";
    } else {
        EXPECT_EQ(USBSwitch().GetConnectionStatus(), 1);
        EXPECT_EQ(Module1().ConnectedSN, kLostSerial) << "the same box, never the other one";
    }
    EXPECT_EQ(Module1().SwitchCounters[0], Holds(expected, "counters") ? kBoxCounter : 0)
        << "counters are read where they are shown, and only there";
    EXPECT_EQ(usbRelayWrites(), 0) << "the poll never switches a relay";
    ASSERT_TRUE(watchdog());
    EXPECT_FALSE(watchdog()->running());
}

// The calls of a free-control USB tick that ends well.
const std::string kFreeUsbEnd = "supply on, counters, timer on, busy off";

constexpr UsbFault kNone = UsbFault::None;
constexpr UsbFault kUnplugged = UsbFault::Unplugged;
constexpr UsbFault kSilent = UsbFault::Silent;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, UsbWatchdogTest, ::testing::Values(
    // A box that answers: the 24 V lamp from firmware 9, the counters from 17 (free-control and
    // multi-throw only).
    UsbCase{"FreeControl fw19", kFreeControl, 19, 1, kNone, "", "read, " + kFreeUsbEnd, false},
    UsbCase{"FreeControl fw19 no supply", kFreeControl, 19, 0, kNone, "", "read, supply off, counters, timer on, busy off", false},
    UsbCase{"FreeControl fw17", kFreeControl, 17, 1, kNone, "", "read, " + kFreeUsbEnd, false},
    UsbCase{"FreeControl fw16", kFreeControl, 16, 1, kNone, "", "read, supply on, timer on, busy off", false},
    UsbCase{"FreeControl fw9", kFreeControl, 9, 0, kNone, "", "read, supply off, timer on, busy off", false},
    UsbCase{"FreeControl fw8", kFreeControl, 8, 1, kNone, "", "read, timer on, busy off", false},
    UsbCase{"ConfigurationFrame fw19", kConfigurationFrame, 19, 1, kNone, "", "supply on, timer on, busy off", false},
    UsbCase{"ConfigurationFrame fw8", kConfigurationFrame, 8, 1, kNone, "", "timer on, busy off", false},
    UsbCase{"SequenceEditor fw19", kSequenceEditor, 19, 0, kNone, "", "supply off, timer on, busy off", false},
    UsbCase{"MultiThrow fw17", kMultiThrow, 17, 1, kNone, "", kFreeUsbEnd, false},
    UsbCase{"MultiThrow fw16", kMultiThrow, 16, 1, kNone, "", "supply on, timer on, busy off", false},

    // A lost box: the lamp turns red before the prompt only on the free-control panels; the
    // state is not read again in the tick that reconnected.
    UsbCase{"FreeControl unplugged back", kFreeControl, 19, 1, kUnplugged, "B", "read, supply off, prompt, " + kFreeUsbEnd, false},
    UsbCase{"FreeControl unplugged away then back", kFreeControl, 19, 1, kUnplugged, "AAB", "read, supply off, prompt, prompt, prompt, " + kFreeUsbEnd, false},
    UsbCase{"FreeControl unplugged cancel", kFreeControl, 19, 1, kUnplugged, "C", "read, supply off, prompt", true},
    UsbCase{"FreeControl unplugged away then cancel", kFreeControl, 19, 1, kUnplugged, "AC", "read, supply off, prompt, prompt", true},
    UsbCase{"FreeControl silent away then back", kFreeControl, 19, 1, kSilent, "AB", "read, supply off, prompt, prompt, " + kFreeUsbEnd, false},
    UsbCase{"ConfigurationFrame unplugged back", kConfigurationFrame, 19, 1, kUnplugged, "B", "prompt, supply on, timer on, busy off", false},
    UsbCase{"ConfigurationFrame silent away then back", kConfigurationFrame, 9, 1, kSilent, "AB", "prompt, prompt, supply on, timer on, busy off", false},
    UsbCase{"ConfigurationFrame unplugged cancel", kConfigurationFrame, 19, 1, kUnplugged, "C", "prompt", true},
    UsbCase{"SequenceEditor unplugged away then back", kSequenceEditor, 19, 1, kUnplugged, "AB", "prompt, prompt, supply on, timer on, busy off", false},
    UsbCase{"SequenceEditor unplugged cancel", kSequenceEditor, 19, 1, kUnplugged, "C", "prompt", true},
    UsbCase{"MultiThrow unplugged back", kMultiThrow, 19, 1, kUnplugged, "B", "prompt, " + kFreeUsbEnd, false},
    UsbCase{"MultiThrow silent cancel", kMultiThrow, 19, 1, kSilent, "C", "prompt", true}),
    // clang-format on
    [](const ::testing::TestParamInfo<UsbCase> &info) { return CaseName(info.param.name); });

// ---- Ethernet ----------------------------------------------------------------------------------

enum class NetFault { None, Drop, DriverError };

struct EthernetCase {
    const char *name;
    NamedPolicy policy;
    Road road;
    NetFault fault;
    const char *answers;
    std::string expected;
    bool ends;
};

void PrintTo(const EthernetCase &c, std::ostream *out)
{
    *out << c.name;
}

class EthernetWatchdogTest : public WatchdogTest, public ::testing::WithParamInterface<EthernetCase> {};

TEST_P(EthernetWatchdogTest, OneTick)
{
    const EthernetCase &c = GetParam();
    serveEthernetBox(c.road);
    ConnectionWatchdog &watchdog = watch(c.policy.make());
    if (c.fault == NetFault::Drop) {
        watchdog.Tick(); // the poll's connection is open when the network drops
        ASSERT_TRUE(dialogs.calls().empty());
        host.calls.clear();
        Module1().SwitchCounters = {};
        lose(c.road);
    }
    if (c.fault == NetFault::DriverError)
        breakEthernetSettings();
    const Calls expected = Split(c.expected);
    answerPrompts(c.road, c.answers);
    if (Holds(expected, kMessage))
        answerErrorMessage();
    model->with([](boxsim::BoxState &s) { s.received.clear(); });

    watchdog.Tick();

    EXPECT_EQ(host.calls, expected);
    EXPECT_EQ(dialogs.pendingAnswers(), 0u);
    EXPECT_EQ(ends.count(), c.ends ? 1 : 0);
    if (c.ends) {
        EXPECT_EQ(ends.lastStatus(), kProgramEndOnError) << "a connection given up on is no normal end";
    }
    EXPECT_EQ(Module1().SwitchCounters[0], Holds(expected, "counters") ? kBoxCounter : 0);
    for (const std::string &text : received())
        EXPECT_NE(text.rfind("SET", 0), 0u) << "the poll sent " << text;
    if (!Holds(expected, "read")) {
        EXPECT_TRUE(received().empty()) << "nothing is asked over Ethernet";
    }
    ASSERT_TRUE(this->watchdog());
    EXPECT_FALSE(this->watchdog()->running());
}

// The end of an Ethernet tick whose state read went through: free-control and editor.
const std::string kFreeNetEnd = "supply on, counters, timer on, busy off, recaption";
const std::string kEditorNetEnd = "supply on, timer on, busy off, recaption";

constexpr NetFault kAnswers = NetFault::None;
constexpr NetFault kDrop = NetFault::Drop;
constexpr NetFault kError = NetFault::DriverError;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, EthernetWatchdogTest, ::testing::Values(
    // A box that answers: the lamp shows the supply as present; the counters on firmware "E9".
    EthernetCase{"FreeControl HTTP", kFreeControl, Road::Http, kAnswers, "", "busy on, read, " + kFreeNetEnd, false},
    EthernetCase{"FreeControl Telnet", kFreeControl, Road::Telnet, kAnswers, "", "busy on, read, " + kFreeNetEnd, false},
    EthernetCase{"FreeControl SSH", kFreeControl, Road::Ssh, kAnswers, "", "busy on, read, " + kFreeNetEnd, false},
    EthernetCase{"MultiThrow Telnet", kMultiThrow, Road::Telnet, kAnswers, "", "busy on, read, " + kFreeNetEnd, false},
    EthernetCase{"SequenceEditor HTTP", kSequenceEditor, Road::Http, kAnswers, "", "busy on, read, " + kEditorNetEnd, false},
    EthernetCase{"ConfigurationFrame HTTP", kConfigurationFrame, Road::Http, kAnswers, "", "supply on", false},
    EthernetCase{"ConfigurationFrame Telnet dropped", kConfigurationFrame, Road::Telnet, kDrop, "", "supply on", false},

    // The network drops: the timer goes off before each prompt; a box that answers again
    // brings the activation back on the free-control and multi-throw panels only.
    EthernetCase{"FreeControl HTTP dropped back", kFreeControl, Road::Http, kDrop, "B", "busy on, read, timer off, prompt, read, reactivate, " + kFreeNetEnd, false},
    EthernetCase{"FreeControl Telnet dropped back", kFreeControl, Road::Telnet, kDrop, "B", "busy on, read, timer off, prompt, read, reactivate, " + kFreeNetEnd, false},
    EthernetCase{"FreeControl SSH dropped back", kFreeControl, Road::Ssh, kDrop, "B", "busy on, read, timer off, prompt, read, reactivate, " + kFreeNetEnd, false},
    EthernetCase{"FreeControl HTTP dropped away then back", kFreeControl, Road::Http, kDrop, "AB", "busy on, read, timer off, prompt, read, timer off, prompt, read, reactivate, " + kFreeNetEnd, false},
    EthernetCase{"MultiThrow HTTP dropped back", kMultiThrow, Road::Http, kDrop, "B", "busy on, read, timer off, prompt, read, reactivate, " + kFreeNetEnd, false},
    EthernetCase{"SequenceEditor Telnet dropped back", kSequenceEditor, Road::Telnet, kDrop, "B", "busy on, read, timer off, prompt, read, " + kEditorNetEnd, false},
    EthernetCase{"SequenceEditor SSH dropped back", kSequenceEditor, Road::Ssh, kDrop, "B", "busy on, read, timer off, prompt, read, " + kEditorNetEnd, false},
    EthernetCase{"FreeControl HTTP dropped cancel", kFreeControl, Road::Http, kDrop, "C", "busy on, read, timer off, prompt, busy off", true},
    EthernetCase{"SequenceEditor SSH dropped away then cancel", kSequenceEditor, Road::Ssh, kDrop, "AC", "busy on, read, timer off, prompt, read, timer off, prompt, busy off", true},

    // A driver error: its own text in a message box; the program ends except in the editor,
    // whose poll goes on at the next tick (also when a prompt had switched the timer off).
    EthernetCase{"FreeControl HTTP driver error", kFreeControl, Road::Http, kError, "", "busy on, read, busy off, message", true},
    EthernetCase{"FreeControl Telnet driver error", kFreeControl, Road::Telnet, kError, "", "busy on, read, busy off, message", true},
    EthernetCase{"SequenceEditor HTTP driver error", kSequenceEditor, Road::Http, kError, "", "busy on, read, busy off, message, timer on", false},
    EthernetCase{"FreeControl HTTP driver error after the prompt", kFreeControl, Road::Http, kDrop, "X", "busy on, read, timer off, prompt, read, busy off, message", true},
    EthernetCase{"SequenceEditor Telnet driver error after the prompt", kSequenceEditor, Road::Telnet, kDrop, "X", "busy on, read, timer off, prompt, read, busy off, message, timer on", false}),
    // clang-format on
    [](const ::testing::TestParamInfo<EthernetCase> &info) { return CaseName(info.param.name); });

// A Telnet box still away when the operator presses OK: the poll's connection cannot be opened
// again, the poll driver falls back to HTTP on a port it was never given, and that refusal
// throws instead of reading as no answer, so the free-control poll ends the program with the
// port message instead of asking again. Off until the poll driver reads that as no answer.
TEST_F(WatchdogTest, ATelnetBoxStillAwayIsAskedForAgain)
{
    serveEthernetBox(Road::Telnet);
    ConnectionWatchdog &watchdog = watch(WatchdogPolicy::FreeControl());
    watchdog.Tick();
    host.calls.clear();
    lose(Road::Telnet);
    answerPrompts(Road::Telnet, "AB");

    watchdog.Tick();
    EXPECT_EQ(
        host.calls,
        Split("busy on, read, timer off, prompt, read, timer off, prompt, read, reactivate, " + kFreeNetEnd));
    EXPECT_FALSE(ends.ended());
}

// The counters over Ethernet follow the firmware text (the rule itself is tested with the
// panel rules; here: the watchdog applies it, with the policy's "ID95" choice, and reads them).
struct CounterCase {
    const char *firmwareText;
    bool countersForId95;
    bool counters;
};

void PrintTo(const CounterCase &c, std::ostream *out)
{
    *out << '"' << c.firmwareText << '"' << (c.countersForId95 ? " with ID95" : "");
}

class EthernetCounterTest : public WatchdogTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(EthernetCounterTest, TheFirmwareTextDecides)
{
    const CounterCase &c = GetParam();
    serveEthernetBox(Road::Http, c.firmwareText);
    WatchdogPolicy policy = WatchdogPolicy::FreeControl();
    policy.countersForId95 = c.countersForId95;
    watch(policy).Tick();
    EXPECT_EQ(Holds(host.calls, "counters"), c.counters);
    EXPECT_EQ(Module1().SwitchCounters[0], c.counters ? kBoxCounter : 0);
    EXPECT_FALSE(ends.ended());
    EXPECT_TRUE(dialogs.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, EthernetCounterTest,
                         ::testing::Values(CounterCase{"C2", false, false}, CounterCase{"C3", false, true},
                                           CounterCase{"", false, false}, CounterCase{"1ID95", false, false},
                                           CounterCase{"1ID95", true, true}),
                         [](const ::testing::TestParamInfo<CounterCase> &info) {
                             return std::to_string(info.index) + "_" + CaseName(info.param.firmwareText);
                         });

// ---- Demonstration -----------------------------------------------------------------------------

struct DemoCase {
    NamedPolicy policy;
    Calls expected;
};

void PrintTo(const DemoCase &c, std::ostream *out)
{
    *out << c.policy.name;
}

class DemoWatchdogTest : public WatchdogTest, public ::testing::WithParamInterface<DemoCase> {};

TEST_P(DemoWatchdogTest, AsksNoBox)
{
    plugUsbBoxes(19, 1);
    Module1().DemoMode = 1;
    watch(GetParam().policy.make()).Tick();
    EXPECT_EQ(host.calls, GetParam().expected);
    EXPECT_TRUE(bus.writes(usbBox.path).empty());
    EXPECT_TRUE(dialogs.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DemoWatchdogTest,
                         ::testing::Values(DemoCase{kFreeControl, {"counters"}},
                                           DemoCase{kConfigurationFrame, {}}, DemoCase{kSequenceEditor, {}},
                                           DemoCase{kMultiThrow, {}}),
                         [](const ::testing::TestParamInfo<DemoCase> &info) {
                             return info.param.policy.name;
                         });

// ---- One tick at a time ------------------------------------------------------------------------

class OneTickTest : public WatchdogTest, public ::testing::WithParamInterface<Road> {
protected:
    // A free-control watchdog whose box is lost after a tick that went through.
    ConnectionWatchdog &watchLostBox()
    {
        if (GetParam() == Road::Usb)
            plugUsbBoxes(19, 1);
        else
            serveEthernetBox(GetParam());
        ConnectionWatchdog &poll = watch(WatchdogPolicy::FreeControl());
        poll.Tick();
        EXPECT_TRUE(dialogs.calls().empty());
        host.calls.clear();
        // The panel's activation runs a poll at once; it comes while this one still runs.
        host.onReactivate = [&poll] { poll.Tick(); };
        lose(GetParam());
        return poll;
    }
};

TEST_P(OneTickTest, ATickWhileAPromptStandsIsDropped)
{
    ConnectionWatchdog &watchdog = watchLostBox();
    size_t nestedCalls = 0;
    size_t nestedDialogs = 0;
    bool runningInPrompt = false;
    dialogs.answerWith([&](const ScriptedDialogs::Call &) {
        runningInPrompt = watchdog.running();
        const size_t callsBefore = host.calls.size();
        const size_t dialogsBefore = dialogs.calls().size();
        watchdog.Tick();
        watchdog.Tick();
        nestedCalls = host.calls.size() - callsBefore;
        nestedDialogs = dialogs.calls().size() - dialogsBefore;
        bringBack(GetParam());
        return MsgResult::OK;
    });

    watchdog.Tick();
    EXPECT_TRUE(runningInPrompt);
    EXPECT_EQ(nestedCalls, 0u);
    EXPECT_EQ(nestedDialogs, 0u);
    EXPECT_EQ(dialogs.calls().size(), 1u) << "one prompt stands";
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "supply on"), 1);
    EXPECT_FALSE(watchdog.running());
    EXPECT_FALSE(ends.ended());

    host.calls.clear();
    watchdog.Tick();
    EXPECT_TRUE(Holds(host.calls, "supply on")) << "the next tick runs";
    EXPECT_EQ(dialogs.calls().size(), 1u);
}

TEST_P(OneTickTest, AWindowClosedWhileThePromptStandsIsLeftAlone)
{
    watchLostBox();
    dialogs.answerWith([&](const ScriptedDialogs::Call &) {
        host.calls.push_back(kPrompt);
        closeWindow();
        bringBack(GetParam());
        return MsgResult::OK;
    });
    watchdog()->Tick();
    ASSERT_FALSE(watchdog()) << "the watchdog goes with its window";
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.back(), kPrompt) << "nothing is shown on a closed window";
    EXPECT_FALSE(ends.ended());
}

INSTANTIATE_TEST_SUITE_P(Roads, OneTickTest, ::testing::Values(Road::Usb, Road::Http, Road::Telnet),
                         [](const ::testing::TestParamInfo<Road> &info) {
                             return kRoadNames[int(info.param)];
                         });

// ---- Periods -----------------------------------------------------------------------------------

TEST(WatchdogPolicyTest, EachKindPollsAtItsOwnPeriod)
{
    const struct {
        NamedPolicy policy;
        int periodMs;
    } cases[] = {
        {kFreeControl, 1000}, {kConfigurationFrame, 200}, {kSequenceEditor, 2000}, {kMultiThrow, 1000}};
    for (const auto &c : cases)
        EXPECT_EQ(c.policy.make().periodMs, c.periodMs) << c.policy.name;
}

} // namespace
