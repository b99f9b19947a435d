// The routing routines of the box's identity and firmware number, on both roads.
#include "DeviceRouting.h"
#include "DeviceRoutingBench.h"
#include "UsbProtocol.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace routingtest;

// Adds nothing to RoutingBench; the tests drive its simulated USB bus and Ethernet servers and
// switch roads with useUsb and useEthernet.
class DeviceRoutingFirmwareTest : public RoutingBench {};

TEST_F(DeviceRoutingFirmwareTest, ReadDeviceInfoOverUsb)
{
    useUsb();
    ReadDeviceInfo();
    // The simulated USB box reports this identity and firmware 19. The Ethernet box in the next
    // test reports different values, so a read taken from the wrong road would show here.
    EXPECT_EQ(Module1().DeviceModelName, "VK-2SPDT-USB");
    EXPECT_EQ(Module1().DeviceSN, "USB-0001");
    EXPECT_EQ(Module1().DeviceFirmware, 19);

    // A box that stopped answering: nothing read is shown as an identity.
    bus.setFaults(usbBox.path, {.silent = true});
    // A second read after the box falls silent must overwrite the identity read just before it,
    // not keep it.
    ReadDeviceInfo();
    EXPECT_EQ(Module1().DeviceModelName, "");
    EXPECT_EQ(Module1().DeviceSN, "");
    EXPECT_EQ(Module1().DeviceFirmware, 0);
    // Neither read may go over to the Ethernet box when the USB box is silent.
    EXPECT_TRUE(etherReceived().empty());
}

TEST_F(DeviceRoutingFirmwareTest, ReadDeviceInfoOverEthernet)
{
    useEthernet(EthernetProtocol::Http);
    ReadDeviceInfo();
    EXPECT_EQ(Module1().DeviceModelName, "VK-4SPDT-ETH");
    EXPECT_EQ(Module1().DeviceSN, "ETH-0002");
    EXPECT_EQ(Module1().DeviceFirmware, 12);
    // In Ethernet mode the USB box hears nothing, even though the bench keeps it on the bus.
    EXPECT_TRUE(bus.writes(usbBox.path).empty());

    // The box gone: the failure text "-1" is read as no model, no serial and no firmware number.
    ResetSharedDriversForTests();
    useEthernet(EthernetProtocol::Http);
    servers.stop();
    // Preset to 7 so the check shows that a failed Ethernet read leaves the firmware number as it
    // was, unlike the silent USB box above, which drops it to 0.
    Module1().DeviceFirmware = 7;
    ReadDeviceInfo();
    EXPECT_EQ(Module1().DeviceModelName, "");
    EXPECT_EQ(Module1().DeviceSN, "");
    EXPECT_EQ(Module1().DeviceFirmware, 7);
    // No ending reaches the services, so a failed identity read does not end the program.
    EXPECT_TRUE(services.endings.empty());
}

TEST_F(DeviceRoutingFirmwareTest, FirmwareNumberOfTheBoxInUse)
{
    useUsb();
    EXPECT_EQ(GetFirmwareNumber(), 19);
    bus.setFaults(usbBox.path, {.silent = true});
    // A silent USB box gives 0, the same value as a firmware text that carries no number.
    EXPECT_EQ(GetFirmwareNumber(), 0);

    struct Case {
        const char *text; // the box's answer to "Firmware?"
        int16_t number;
    };
    // "E" and "EX9" carry no number, and GetFirmwareNumber turns that into 0. "F17" shows that the
    // number may have more than one digit.
    const Case cases[] = {{"E9", 9}, {"C3", 3}, {"F17", 17}, {"E", 0}, {"EX9", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        ResetSharedDriversForTests(); // the driver keeps the first firmware text it reads
        useEthernet(EthernetProtocol::Http);
        etherModel.with([&c](boxsim::BoxState &s) { s.ethernetFirmware = c.text; });
        EXPECT_EQ(GetFirmwareNumber(), c.number);
    }
    ResetSharedDriversForTests();
    useEthernet(EthernetProtocol::Http);
    servers.stop();
    // A stopped server also gives 0.
    EXPECT_EQ(GetFirmwareNumber(), 0);
}

TEST(FirmwareNumberFromTextTest, NumberAfterTheFirstCharacter)
{
    struct Case {
        const char *text;
        std::optional<int16_t> number;
    };
    // The first character is dropped whatever it is, so "121" gives 21. The rest must be a whole
    // signed decimal that fits int16_t: 32767 fits, 32768 does not. Fractions round to the nearest
    // integer with halves going to the even neighbour, so 9.5 gives 10, 10.5 gives 10 and .5 gives
    // 0. Spaces, letters, a second point, an exponent, or a lone sign or point give no number. The
    // failure text "-1" gives none, although dropping its first character would leave 1.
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

TEST_F(DeviceRoutingFirmwareTest, FirmwareLabelColorSetsTheFamilyFlag)
{
    struct Case {
        uint8_t family;
        int16_t flag;
    };
    // Families 28 and 38 set the flag to 1. Families 121, 18 and 95 set it to 0.
    for (const Case c : {Case{28, 1}, Case{38, 1}, Case{121, 0}, Case{18, 0}, Case{95, 0}}) {
        SCOPED_TRACE(c.family);
        ResetSharedDriversForTests();
        usbBox.model->with([&c](boxsim::BoxState &s) { s.familyId = c.family; });
        useUsb();
        // Preset to the opposite of the expected flag, so the check proves that the routine wrote
        // it.
        Module1().FirmwareFamilyFlag = c.flag == 1 ? 0 : 1;
        // The color is 0x404040 in every case; only the flag depends on the family.
        EXPECT_EQ(GetFirmwareLabelColor(), 0x404040);
        EXPECT_EQ(Module1().FirmwareFamilyFlag, c.flag);
        const auto writes = bus.writes(usbBox.path);
        ASSERT_EQ(writes.size(), 1u);
        // The single report sent is an identity read; its code sits in the report's second byte.
        EXPECT_EQ(writes[0][1], usb::kReadIdentity);
    }

    // Over Ethernet the flag drops to 0 and no box hears anything.
    usbBox.model->with([](boxsim::BoxState &s) { s.familyId = 28; });
    // Cleared so the check below sees only this call's traffic.
    bus.clearWrites(usbBox.path);
    useEthernet(EthernetProtocol::Http);
    // Preset to 1 so the drop to 0 is visible.
    Module1().FirmwareFamilyFlag = 1;
    EXPECT_EQ(GetFirmwareLabelColor(), 0x404040);
    EXPECT_EQ(Module1().FirmwareFamilyFlag, 0);
    EXPECT_TRUE(bus.writes(usbBox.path).empty());
    EXPECT_TRUE(etherReceived().empty());
}

} // namespace
