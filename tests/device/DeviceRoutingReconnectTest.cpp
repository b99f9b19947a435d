// Dev_ReconnectAndClear: the configuration panels' connection and reset at load, on both roads.
#include "DeviceRouting.h"
#include "DeviceRoutingBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace routingtest;

// The one message a failed USB connection shows. In these tests Ethernet mode and demonstration
// mode never show it.
constexpr const char *kUsbFailedMessage = "Connection to USB IO failed";

class DeviceRoutingReconnectTest : public RoutingBench {};

TEST_F(DeviceRoutingReconnectTest, ReconnectAndClearOverUsb)
{
    struct Case {
        const char *name;
        bool connectFirst; // the box is already connected and answering (Connect gives 2)
        int16_t demoMode;
        bool unplugged;
        bool cleared; // the box ends with every switch at rest
        bool message;
    };
    // Only a present box in normal mode ends up cleared. A missing box in normal mode gives the
    // message. Demonstration mode sends nothing and shows nothing, whether a box is there or not.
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
        // The previous case may have left the box unplugged.
        bus.replug(usbBox.path);
        services.messages.clear();
        wireDrivers(EthernetProtocol::Http);
        // USB road, out of demonstration mode, so the Connect below reaches the box. The case's
        // own mode is set only afterwards.
        Module1().EthernetMode = 0;
        Module1().DemoMode = 0;
        if (c.connectFirst) {
            // A fresh connection gives 1; the routine's own connect then finds the box already
            // open.
            ASSERT_EQ(USBSwitch().Connect(), 1);
        }
        // Every switch is closed before the call, so a cleared box reads 0 and an untouched one
        // reads 0x0F.
        usbBox.model->with([](boxsim::BoxState &s) { s.stateWord = 0x0F; });
        // Drops the connect traffic, so the demonstration-mode check sees only the routine's
        // writes.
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

TEST_F(DeviceRoutingReconnectTest, ReconnectAndClearOverUsbConnectsToTheSelectedBox)
{
    // A second box with its own serial. Both boxes start at 0x03, so only the one that is cleared
    // changes.
    const auto second = bus.addBox(UsbBox("USB-0003"));
    second.model->with([](boxsim::BoxState &s) { s.stateWord = 0x03; });
    usbBox.model->with([](boxsim::BoxState &s) { s.stateWord = 0x03; });
    wireDrivers(EthernetProtocol::Http);
    // SelectedSN chooses which of the two boxes the routine connects to.
    Module1().SelectedSN = "USB-0003";

    Dev_ReconnectAndClear();

    EXPECT_EQ(Module1().ConnectedSN, "USB-0003");
    EXPECT_EQ(second.model->snapshot().stateWord, 0);
    // The first box on the bus is left at 0x03.
    EXPECT_EQ(usbWord(), 0x03);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DeviceRoutingReconnectTest, ReconnectAndClearOverEthernetNeverShowsTheUsbMessage)
{
    struct Case {
        const char *name;
        bool boxAnswers;
    };
    for (const Case c : {Case{"box answers", true}, Case{"box silent", false}}) {
        SCOPED_TRACE(c.name);
        ResetSharedDriversForTests();
        useEthernet(EthernetProtocol::Telnet);
        etherModel.with([](boxsim::BoxState &s) { s.stateWord = 0x81; });
        // Forgets the traffic of opening the road, so only the clearing is checked.
        forgetEtherTraffic();
        // A silent server still records what it receives, so the clear text is checked in both
        // cases.
        servers.faults().silent = !c.boxAnswers;

        Dev_ReconnectAndClear();

        EXPECT_EQ(etherWord(), c.boxAnswers ? 0 : 0x81);
        const auto received = etherReceived();
        ASSERT_FALSE(received.empty());
        // The text may be sent more than once, but every text must be the clear to 0.
        for (const auto &text : received)
            EXPECT_EQ(text, "SETP=0");
        EXPECT_TRUE(services.messages.empty());
        EXPECT_TRUE(bus.writes(usbBox.path).empty());
    }
    // Leaves the server answering after the loop.
    servers.faults().silent = false;
}

} // namespace
