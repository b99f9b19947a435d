#pragma once
// The shared driver instances wired to one box on the simulated HID bus and another box behind
// HTTP and Telnet servers on loopback, so each test sees which of the two a routine reached.
#include "BoxServers.h"
#include "DeviceRouting.h"
#include "EtrTestSupport.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "SimHidBus.h"
#include "UsbTestBench.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace routingtest {

inline boxsim::BoxState UsbBox(std::string serial = "USB-0001")
{
    boxsim::BoxState state;
    state.modelName = "VK-2SPDT-USB";
    state.serialNumber = std::move(serial);
    state.firmwareNumber = 19;
    state.familyId = 121;
    state.address = 7;
    return state;
}

inline boxsim::BoxState EthernetBox()
{
    boxsim::BoxState state;
    state.modelName = "VK-4SPDT-ETH";
    state.serialNumber = "ETH-0002";
    state.ethernetFirmware = "E12";
    state.address = 9;
    return state;
}

// Results as texts, so a table of cases can name them.
inline std::string Show(int16_t value)
{
    return std::to_string(value);
}
inline std::string Show(const std::optional<int16_t> &value)
{
    return value ? std::to_string(*value) : "none";
}
inline std::string Show(const std::optional<bool> &value)
{
    return value ? (*value ? "true" : "false") : "none";
}
inline std::string Show(const SwitchStatesRead &read)
{
    switch (read.outcome) {
    case SwitchStatesRead::Outcome::Read:
        return "Read " + std::to_string(read.word);
    case SwitchStatesRead::Outcome::NoSupply:
        return "NoSupply " + std::to_string(read.word);
    case SwitchStatesRead::Outcome::NoAnswer:
        break;
    }
    return "NoAnswer " + std::to_string(read.word);
}

class RoutingBench : public ::testing::Test {
protected:
    RoutingBench() : etherModel(EthernetBox()), servers(etherModel, {.http = 0, .telnet = 0})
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
    ~RoutingBench() override
    {
        ResetSharedDriversForTests(); // before the bus and the servers go
        device::SetDefaultHidBus(nullptr);
        UsbConfig() = savedUsbConfig;
        Module1() = saved;
    }

    // Makes the shared drivers on the test's terms: short waits, the servers' ports.
    void wireDrivers(EthernetProtocol protocol, const EthernetTimings &timings = etrtest::ShortTimings())
    {
        USBSwitch().setWaits(kTestWaits);
        EthernetPollSwitch().SetTimings(timings);
        ETR_RF_Switch &ethernet = EthernetSwitch();
        ethernet.SetTimings(timings);
        ethernet.DeviceIPAddress = "127.0.0.1";
        ethernet.DeviceHttpPort = std::to_string(servers.ports().http);
        ethernet.DeviceTelnetPort = std::to_string(servers.ports().telnet);
        ethernet.PreferedProtocol = protocol;
    }

    void useEthernet(EthernetProtocol protocol, const EthernetTimings &timings = etrtest::ShortTimings())
    {
        wireDrivers(protocol, timings);
        Module1().EthernetMode = -1;
    }

    void useUsb()
    {
        wireDrivers(EthernetProtocol::Http);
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
    // The command codes of the reports the USB box received, in order.
    std::vector<int> usbCodes()
    {
        std::vector<int> codes;
        for (const device::Report &report : bus.writes(usbBox.path))
            codes.push_back(report[1]);
        return codes;
    }

    etrtest::ServiceRecorder services;
    boxsim::SimHidBus bus;
    boxsim::SimBox usbBox;
    boxsim::BoxModel etherModel;
    boxsim::BoxServers servers;
    SharedState saved;
    UsbSettings savedUsbConfig;
};

} // namespace routingtest
