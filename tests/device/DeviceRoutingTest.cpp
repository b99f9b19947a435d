#include "DeviceRouting.h"
#include "BoxServers.h"
#include "EtrTestSupport.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "SimHidBus.h"
#include "UsbProtocol.h"
#include "UsbTestBench.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int16_t kProtocolHttp = 0;
constexpr int16_t kProtocolTelnet = 1;
constexpr int16_t kProtocolSsh = 5;
constexpr const char *kUsbFailedMessage = "Connection to USB IO failed";

boxsim::BoxState UsbBox(std::string serial = "USB-0001")
{
    boxsim::BoxState state;
    state.modelName = "VK-2SPDT-USB";
    state.serialNumber = std::move(serial);
    state.firmwareNumber = 19;
    state.familyId = 121;
    state.address = 7;
    return state;
}

boxsim::BoxState EthernetBox()
{
    boxsim::BoxState state;
    state.modelName = "VK-4SPDT-ETH";
    state.serialNumber = "ETH-0002";
    state.ethernetFirmware = "E12";
    state.address = 9;
    return state;
}

// The shared instances wired to one box on the simulated HID bus and another box behind HTTP and
// Telnet servers on loopback, so each test sees which of the two a routine reached.
class DeviceRoutingTest : public ::testing::Test {
protected:
    DeviceRoutingTest() : etherModel(EthernetBox()), servers(etherModel, {.http = 0, .telnet = 0})
    {
        saved = Module1();
        savedUsbConfig = UsbConfig();
        Module1().EthernetMode = 0;
        Module1().DemoMode = 0;
        Module1().SelectedSN.clear();
        Module1().ConnectedSN.clear();
        UsbConfig() = SimSettings();
        device::SetDefaultHidBus(&bus);
        ResetSharedDriversForTests();
        usbBox = bus.addBox(UsbBox());
    }
    ~DeviceRoutingTest() override
    {
        ResetSharedDriversForTests(); // before the bus and the servers go
        device::SetDefaultHidBus(nullptr);
        UsbConfig() = savedUsbConfig;
        Module1() = saved;
    }

    // Makes the shared drivers on the test's terms: short waits, the servers' ports.
    void wireDrivers(int16_t protocol)
    {
        USBSwitch().setWaits(kTestWaits);
        ETR_RF_Switch &ethernet = EthernetSwitch();
        ethernet.SetTimings(etrtest::ShortTimings());
        ethernet.DeviceIPAddress = "127.0.0.1";
        ethernet.DeviceHttpPort = std::to_string(servers.ports().http);
        ethernet.DeviceTelnetPort = std::to_string(servers.ports().telnet);
        ethernet.PreferedProtocol = protocol;
    }

    void useEthernet(int16_t protocol)
    {
        wireDrivers(protocol);
        Module1().EthernetMode = -1;
    }

    void useUsb()
    {
        wireDrivers(kProtocolHttp);
        Module1().EthernetMode = 0;
        ASSERT_EQ(USBSwitch().Connect(), 1);
        bus.clearWrites(usbBox.path);
    }

    uint8_t usbWord() { return usbBox.model->snapshot().stateWord; }
    uint8_t etherWord() { return etherModel.snapshot().stateWord; }
    std::vector<std::string> etherReceived() { return etherModel.snapshot().received; }
    void forgetEtherTraffic()
    {
        etherModel.with([](boxsim::BoxState &s) { s.received.clear(); });
    }

    etrtest::ServiceRecorder services;
    boxsim::SimHidBus bus;
    boxsim::SimBox usbBox;
    boxsim::BoxModel etherModel;
    boxsim::BoxServers servers;
    SharedState saved;
    UsbSettings savedUsbConfig;
};

// What one routing routine does, and how to tell on a box that it got there.
struct RoutedCall {
    const char *name;
    std::function<void(const boxsim::BoxState &target)> call; // runs the routine, checks its result
    std::function<bool(const boxsim::BoxState &before, const boxsim::BoxState &after)> reached;
};

std::vector<RoutedCall> RoutedCalls()
{
    const auto wordChanged = [](const boxsim::BoxState &before, const boxsim::BoxState &after) {
        return before.stateWord != after.stateWord;
    };
    const auto nothingVisible = [](const boxsim::BoxState &, const boxsim::BoxState &) { return true; };
    return {
        {"Dev_Set_Switch", [](const boxsim::BoxState &) { EXPECT_EQ(Dev_Set_Switch("B", 1), 1); },
         [](const boxsim::BoxState &, const boxsim::BoxState &after) { return after.stateWord == 0b10; }},
        {"Dev_Set_SwitchesPort", [](const boxsim::BoxState &) { EXPECT_EQ(Dev_Set_SwitchesPort(0x25), 1); },
         [wordChanged](const boxsim::BoxState &before, const boxsim::BoxState &after) {
             return wordChanged(before, after) && after.stateWord == 0x25;
         }},
        {"Dev_Read_SN",
         [](const boxsim::BoxState &target) {
             std::string sn;
             EXPECT_EQ(Dev_Read_SN(sn), 1);
             EXPECT_EQ(sn, target.serialNumber);
         },
         nothingVisible},
        {"Dev_Read_ModelName",
         [](const boxsim::BoxState &target) {
             std::string mn;
             EXPECT_EQ(Dev_Read_ModelName(mn), 1);
             EXPECT_EQ(mn, target.modelName);
         },
         nothingVisible},
        {"Dev_Get_Address",
         [](const boxsim::BoxState &target) { EXPECT_EQ(Dev_Get_Address(), target.address); },
         nothingVisible},
    };
}

TEST_F(DeviceRoutingTest, UsbModeReachesTheUsbBoxOnly)
{
    useUsb();
    for (const auto &routed : RoutedCalls()) {
        SCOPED_TRACE(routed.name);
        bus.clearWrites(usbBox.path);
        const auto before = usbBox.model->snapshot();
        routed.call(before);
        EXPECT_TRUE(routed.reached(before, usbBox.model->snapshot()));
        EXPECT_FALSE(bus.writes(usbBox.path).empty());
        EXPECT_TRUE(etherReceived().empty());
    }
}

TEST_F(DeviceRoutingTest, EthernetModeReachesTheEthernetBoxEvenWithAUsbBoxOpen)
{
    for (int16_t protocol : {kProtocolHttp, kProtocolTelnet}) {
        SCOPED_TRACE("protocol " + std::to_string(protocol));
        ResetSharedDriversForTests();
        useUsb(); // the USB box is open...
        useEthernet(protocol);
        for (const auto &routed : RoutedCalls()) {
            SCOPED_TRACE(routed.name);
            bus.clearWrites(usbBox.path);
            forgetEtherTraffic();
            const auto before = etherModel.snapshot();
            routed.call(before);
            EXPECT_TRUE(routed.reached(before, etherModel.snapshot()));
            EXPECT_EQ(etherReceived().size(), 1u);
            EXPECT_TRUE(bus.writes(usbBox.path).empty()); // ...and hears nothing
        }
        etherModel.with([](boxsim::BoxState &s) { s.stateWord = 0; });
    }
    EXPECT_TRUE(services.endings.empty());
}

TEST_F(DeviceRoutingTest, ReconnectAndClearOverUsb)
{
    struct Case {
        const char *name;
        bool connectFirst; // the box is already connected and answering (Connect gives 2)
        int16_t demoMode;
        bool unplugged;
        bool cleared; // the box ends with every switch at rest
        bool message;
    };
    const Case cases[] = {
        {"not yet connected", false, 0, false, true, false},
        {"already connected", true, 0, false, true, false},
        {"no box", false, 0, true, false, true},
        {"demonstration mode", false, 1, false, false, false},
        {"demonstration mode, no box", false, 1, true, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ResetSharedDriversForTests();
        bus.replug(usbBox.path);
        services.messages.clear();
        wireDrivers(kProtocolHttp);
        Module1().EthernetMode = 0;
        Module1().DemoMode = 0;
        if (c.connectFirst) {
            ASSERT_EQ(USBSwitch().Connect(), 1);
        }
        usbBox.model->with([](boxsim::BoxState &s) { s.stateWord = 0x0F; });
        bus.clearWrites(usbBox.path);
        Module1().DemoMode = c.demoMode;
        if (c.unplugged)
            bus.unplug(usbBox.path);

        Dev_ReconnectAndClear();

        EXPECT_EQ(usbWord(), c.cleared ? 0 : 0x0F);
        if (c.demoMode == 1) {
            EXPECT_TRUE(bus.writes(usbBox.path).empty());
        }
        EXPECT_EQ(services.messages,
                  c.message ? std::vector<std::string>{kUsbFailedMessage} : std::vector<std::string>{});
        EXPECT_TRUE(etherReceived().empty());
    }
}

TEST_F(DeviceRoutingTest, ReconnectAndClearOverUsbConnectsToTheSelectedBox)
{
    const auto second = bus.addBox(UsbBox("USB-0003"));
    second.model->with([](boxsim::BoxState &s) { s.stateWord = 0x03; });
    usbBox.model->with([](boxsim::BoxState &s) { s.stateWord = 0x03; });
    wireDrivers(kProtocolHttp);
    Module1().SelectedSN = "USB-0003";

    Dev_ReconnectAndClear();

    EXPECT_EQ(Module1().ConnectedSN, "USB-0003");
    EXPECT_EQ(second.model->snapshot().stateWord, 0);
    EXPECT_EQ(usbWord(), 0x03);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DeviceRoutingTest, ReconnectAndClearOverEthernetNeverShowsTheUsbMessage)
{
    struct Case {
        const char *name;
        bool boxAnswers;
    };
    for (const Case c : {Case{"box answers", true}, Case{"box silent", false}}) {
        SCOPED_TRACE(c.name);
        ResetSharedDriversForTests();
        useEthernet(kProtocolTelnet);
        etherModel.with([](boxsim::BoxState &s) { s.stateWord = 0x81; });
        forgetEtherTraffic();
        servers.faults().silent = !c.boxAnswers;

        Dev_ReconnectAndClear();

        EXPECT_EQ(etherWord(), c.boxAnswers ? 0 : 0x81);
        const auto received = etherReceived();
        ASSERT_FALSE(received.empty());
        for (const auto &text : received)
            EXPECT_EQ(text, "SETP=0");
        EXPECT_TRUE(services.messages.empty());
        EXPECT_TRUE(bus.writes(usbBox.path).empty());
    }
    servers.faults().silent = false;
}

TEST_F(DeviceRoutingTest, ReadDeviceInfoOverUsb)
{
    useUsb();
    ReadDeviceInfo();
    EXPECT_EQ(Module1().DeviceModelName, "VK-2SPDT-USB");
    EXPECT_EQ(Module1().DeviceSN, "USB-0001");
    EXPECT_EQ(Module1().DeviceFirmware, 19);

    // A box that stopped answering: nothing read is shown as an identity.
    bus.setFaults(usbBox.path, {.silent = true});
    ReadDeviceInfo();
    EXPECT_EQ(Module1().DeviceModelName, "");
    EXPECT_EQ(Module1().DeviceSN, "");
    EXPECT_EQ(Module1().DeviceFirmware, 0);
    EXPECT_TRUE(etherReceived().empty());
}

TEST_F(DeviceRoutingTest, ReadDeviceInfoOverEthernet)
{
    useEthernet(kProtocolHttp);
    ReadDeviceInfo();
    EXPECT_EQ(Module1().DeviceModelName, "VK-4SPDT-ETH");
    EXPECT_EQ(Module1().DeviceSN, "ETH-0002");
    EXPECT_EQ(Module1().DeviceFirmware, 12);
    EXPECT_TRUE(bus.writes(usbBox.path).empty());

    // The box gone: the failure text "-1" is read as no model, no serial and no firmware number.
    ResetSharedDriversForTests();
    useEthernet(kProtocolHttp);
    servers.stop();
    Module1().DeviceFirmware = 7;
    ReadDeviceInfo();
    EXPECT_EQ(Module1().DeviceModelName, "");
    EXPECT_EQ(Module1().DeviceSN, "");
    EXPECT_EQ(Module1().DeviceFirmware, 7);
    EXPECT_TRUE(services.endings.empty());
}

TEST_F(DeviceRoutingTest, FirmwareNumberOfTheBoxInUse)
{
    useUsb();
    EXPECT_EQ(GetFirmwareNumber(), 19);
    bus.setFaults(usbBox.path, {.silent = true});
    EXPECT_EQ(GetFirmwareNumber(), 0);

    struct Case {
        const char *text; // the box's answer to "Firmware?"
        int16_t number;
    };
    const Case cases[] = {{"E9", 9}, {"C3", 3}, {"F17", 17}, {"E", 0}, {"EX9", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        ResetSharedDriversForTests(); // the driver keeps the first firmware text it reads
        useEthernet(kProtocolHttp);
        etherModel.with([&c](boxsim::BoxState &s) { s.ethernetFirmware = c.text; });
        EXPECT_EQ(GetFirmwareNumber(), c.number);
    }
    ResetSharedDriversForTests();
    useEthernet(kProtocolHttp);
    servers.stop();
    EXPECT_EQ(GetFirmwareNumber(), 0);
}

TEST(FirmwareNumberFromTextTest, NumberAfterTheFirstCharacter)
{
    struct Case {
        const char *text;
        std::optional<int16_t> number;
    };
    const Case cases[] = {
        {"E9", 9},       {"C3", 3},     {"F12", 12}, {"121", 21}, {"E+4", 4},        {"E-4", -4},
        {"E9.5", 10},    {"E10.5", 10}, {"E2.4", 2}, {"E.5", 0},  {"E32767", 32767}, {"E32768", {}},
        {"E-32769", {}}, {"-1", {}},    {"", {}},    {"E", {}},   {"EX", {}},        {"E9A", {}},
        {"E 9", {}},     {"E9 ", {}},   {"E+", {}},  {"E.", {}},  {"ERROR", {}},     {"E1.2.3", {}},
        {"E&H10", {}},   {"E1e3", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FirmwareNumberFromText(c.text), c.number) << '"' << c.text << '"';
}

TEST_F(DeviceRoutingTest, FirmwareLabelColorSetsTheFamilyFlag)
{
    struct Case {
        uint8_t family;
        int16_t flag;
    };
    for (const Case c : {Case{28, 1}, Case{38, 1}, Case{121, 0}, Case{18, 0}, Case{95, 0}}) {
        SCOPED_TRACE(c.family);
        ResetSharedDriversForTests();
        usbBox.model->with([&c](boxsim::BoxState &s) { s.familyId = c.family; });
        useUsb();
        Module1().FirmwareFamilyFlag = c.flag == 1 ? 0 : 1;
        EXPECT_EQ(GetFirmwareLabelColor(), 0x404040);
        EXPECT_EQ(Module1().FirmwareFamilyFlag, c.flag);
        const auto writes = bus.writes(usbBox.path);
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0][1], usb::kReadIdentity);
    }

    // Over Ethernet the flag drops to 0 and no box hears anything.
    usbBox.model->with([](boxsim::BoxState &s) { s.familyId = 28; });
    bus.clearWrites(usbBox.path);
    useEthernet(kProtocolHttp);
    Module1().FirmwareFamilyFlag = 1;
    EXPECT_EQ(GetFirmwareLabelColor(), 0x404040);
    EXPECT_EQ(Module1().FirmwareFamilyFlag, 0);
    EXPECT_TRUE(bus.writes(usbBox.path).empty());
    EXPECT_TRUE(etherReceived().empty());
}

TEST_F(DeviceRoutingTest, SharedInstancesAreMadeOnceAndServeEveryCaller)
{
    USB_RF_Switch *usb = &USBSwitch();
    ETR_RF_Switch *ethernet = &EthernetSwitch();
    ETR_RF_Switch2 *poll = &EthernetPollSwitch();
    EXPECT_EQ(&USBSwitch(), usb);
    EXPECT_EQ(&EthernetSwitch(), ethernet);
    EXPECT_EQ(&EthernetPollSwitch(), poll);
    EXPECT_NE(static_cast<EthernetSwitchInterface *>(ethernet), static_cast<EthernetSwitchInterface *>(poll));

    // Read in USB mode, a fresh Ethernet instance holds nothing: HTTP, no address.
    ethernet->DeviceIPAddress = "127.0.0.1";
    ResetSharedDriversForTests();
    EXPECT_EQ(EthernetSwitch().PreferedProtocol, 0);
    EXPECT_EQ(EthernetSwitch().DeviceIPAddress, "");
    EXPECT_EQ(EthernetSwitch().DevicePWD, "");
    EXPECT_FALSE(EthernetSwitch().TelNetIsOpen);
}

TEST_F(DeviceRoutingTest, PollSwitchCarriesOnlyTimerTrafficOnTelnet)
{
    struct Case {
        const char *name;
        int16_t ethernetMode;
        int16_t protocol;
        SwitchTraffic traffic;
        bool poll;
    };
    const Case cases[] = {
        {"timer on Telnet", -1, kProtocolTelnet, SwitchTraffic::Timer, true},
        {"command on Telnet", -1, kProtocolTelnet, SwitchTraffic::Command, false},
        {"timer on HTTP", -1, kProtocolHttp, SwitchTraffic::Timer, false},
        {"timer on SSH", -1, kProtocolSsh, SwitchTraffic::Timer, false},
        {"timer in USB mode", 0, kProtocolTelnet, SwitchTraffic::Timer, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ResetSharedDriversForTests();
        ETR_RF_Switch &commands = EthernetSwitch();
        commands.PreferedProtocol = c.protocol;
        commands.DeviceIPAddress = "127.0.0.1";
        commands.DevicePWD = "PWD=secret;";
        commands.DeviceTelnetPort = "2323";
        commands.DeviceHttpPort = "8080";
        commands.DeviceSSHPort = 2222;
        commands.DeviceSSH_User = "ssh_user";
        Module1().EthernetMode = c.ethernetMode;

        EthernetSwitchInterface &chosen = SelectPollSwitch(c.traffic);

        ETR_RF_Switch2 &poll = EthernetPollSwitch();
        EXPECT_EQ(&chosen, c.poll ? static_cast<EthernetSwitchInterface *>(&poll)
                                  : static_cast<EthernetSwitchInterface *>(&commands));
        if (c.poll) {
            EXPECT_EQ(poll.PreferedProtocol, kProtocolTelnet);
            EXPECT_EQ(poll.DeviceIPAddress, "127.0.0.1");
            EXPECT_EQ(poll.DevicePWD, "PWD=secret;");
            EXPECT_EQ(poll.DeviceTelnetPort, "2323");
        } else {
            EXPECT_EQ(poll.DeviceIPAddress, ""); // left untouched
        }
        // Nothing else is copied.
        EXPECT_EQ(poll.DeviceHttpPort, "");
        EXPECT_EQ(poll.DeviceSSHPort, 0);
        EXPECT_EQ(poll.DeviceSSH_User, "");
    }
}

TEST_F(DeviceRoutingTest, PollSwitchTakesTheSettingsAfreshOnEveryUse)
{
    Module1().EthernetMode = -1;
    EthernetSwitch().PreferedProtocol = kProtocolTelnet;
    EthernetSwitch().DeviceIPAddress = "127.0.0.1";
    EthernetSwitch().DeviceTelnetPort = "23";
    SelectPollSwitch(SwitchTraffic::Timer);
    EthernetSwitch().DeviceTelnetPort = "2424";
    EthernetSwitch().DevicePWD = "PWD=new;";
    SelectPollSwitch(SwitchTraffic::Timer);
    EXPECT_EQ(EthernetPollSwitch().DeviceTelnetPort, "2424");
    EXPECT_EQ(EthernetPollSwitch().DevicePWD, "PWD=new;");
}

TEST_F(DeviceRoutingTest, TimerPollOnTelnetUsesAConnectionOfItsOwn)
{
    useEthernet(kProtocolTelnet);
    std::string mn;
    ASSERT_EQ(EthernetSwitch().Read_ModelName(mn), 1);
    int16_t status = 0;
    SelectPollSwitch(SwitchTraffic::Timer).GetSwitchesStatus(status);
    EXPECT_EQ(servers.telnetConnectionCount(), 2);
}

} // namespace
