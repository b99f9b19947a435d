#pragma once
// A USB driver wired to a simulated HID bus, with short waits.
#include "DeviceEventPump.h"
#include "SharedState.h"
#include "SimHidBus.h"
#include "USB_RF_Switch.h"
#include "UsbProtocol.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

inline constexpr UsbWaits kTestWaits{/*exchangeMs*/ 30, /*serialStepMs*/ 2, /*serialPauseMs*/ 1};

inline UsbSettings SimSettings()
{
    UsbSettings settings;
    settings.BoxVendorId = boxsim::SimHidBus::kVendorId;
    return settings;
}

inline void WireToBus(USB_RF_Switch &usb, boxsim::SimHidBus &bus)
{
    usb.setBus(&bus);
    usb.setSettings(SimSettings());
    usb.setWaits(kTestWaits);
}

// A box state with a given serial number and firmware.
inline boxsim::BoxState Box(std::string serial = "11501010001", uint8_t firmware = 19)
{
    boxsim::BoxState state;
    state.serialNumber = std::move(serial);
    state.firmwareNumber = firmware;
    return state;
}

inline device::Report Request(uint8_t code, std::initializer_list<uint8_t> params = {})
{
    return MakeRequest(code, params);
}

// A bus and a driver of their own with one connected box, for a table of cases that each need a
// fresh box.
struct ConnectedCase {
    explicit ConnectedCase(boxsim::BoxState state)
    {
        WireToBus(usb, bus);
        box = bus.addBox(std::move(state));
        connected = usb.Connect();
        bus.clearWrites(box.path); // the connect's traffic is not the case's
    }
    std::size_t writesSent() const { return bus.writes(box.path).size(); }
    void forgetWrites() { bus.clearWrites(box.path); }

    boxsim::SimHidBus bus; // declared first: outlives the driver's handles
    USB_RF_Switch usb;
    boxsim::SimBox box;
    int16_t connected = 0;
};

class UsbDriverTest : public ::testing::Test {
protected:
    UsbDriverTest()
    {
        WireToBus(usb, bus);
        Module1().DemoMode = 0;
        Module1().ConnectedSN.clear();
    }
    ~UsbDriverTest() override
    {
        SetEventPump(nullptr);
        Module1().DemoMode = 0;
        Module1().ConnectedSN.clear();
    }

    // Adds a box, connects the driver to it and forgets the connect's traffic.
    boxsim::SimBox connectTo(boxsim::BoxState state = Box())
    {
        boxsim::SimBox box = bus.addBox(std::move(state));
        EXPECT_EQ(usb.Connect(), 1);
        bus.clearWrites(box.path);
        return box;
    }

    void setFaults(const boxsim::SimBox &box, const boxsim::UsbFaults &faults)
    {
        bus.setFaults(box.path, faults);
    }
    std::vector<device::Report> writes(const boxsim::SimBox &box) const { return bus.writes(box.path); }

    boxsim::SimHidBus bus; // declared first: outlives the driver's handles
    USB_RF_Switch usb;
};
