// The production backend on this machine, where no switch box is plugged in.
#include "HidapiBackend.h"
#include "SharedState.h"
#include "USB_RF_Switch.h"

#include <gtest/gtest.h>

namespace {
// A vendor ID that no maker has been given.
constexpr uint16_t kUnusedVendorId = 0xFFFF;
} // namespace

TEST(HidapiBackendTest, EnumeratingForAnUnusedVendorFindsNothingWithoutError)
{
    device::HidapiBus bus;
    EXPECT_TRUE(bus.enumerate(kUnusedVendorId).empty());
    EXPECT_EQ(bus.open("/dev/hidraw-that-does-not-exist"), nullptr);
    EXPECT_EQ(bus.open(""), nullptr);
}

TEST(HidapiBackendTest, EnumerationIsSortedByPathWithoutRepeats)
{
    device::HidapiBus bus;
    const auto all = bus.enumerate(0);
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(all[i - 1].path, all[i].path);
}

TEST(HidapiBackendTest, DriverOnTheRealBusFindsNoBox)
{
    USB_RF_Switch usb; // default bus: hidapi
    UsbSettings settings;
    settings.BoxVendorId = kUnusedVendorId;
    usb.setSettings(settings);
    std::string list = "untouched";
    EXPECT_EQ(usb.Get_Available_SN_List(list), 0);
    EXPECT_EQ(list, "untouched");
    EXPECT_EQ(usb.CheckHowManyPID_0x12_Exist(), 0);
    Module1().DemoMode = 0;
    EXPECT_EQ(usb.Connect(), 0);
    EXPECT_EQ(usb.GetConnectionStatus(), 0);
}
