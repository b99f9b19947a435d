// The firmware and caption rules every free-control panel shares.
#include "PanelRules.h"
#include "SharedDrivers.h"

#include <gtest/gtest.h>

namespace {

// Going by the cases, firmware starting with C3 or higher, any D or E, lower case included, allows
// counters. C2, B and A firmware, a missing or non-digit second character, and empty text do not.
// "ERROR" is accepted as well, and with the ID95 flag "A1-ID95" is accepted too.
TEST(PanelRules, CountersOverEthernetFollowTheFirmwareLetters)
{
    const struct {
        const char *firmware;
        bool counters;
        bool countersWithId95;
    } cases[] = {
        {"C3", true, true},   {"D0", true, true},       {"E9", true, true},    {"c1", true, true},
        {"C2", false, false}, {"B9", false, false},     {"A0", false, false},  {"-1", false, false},
        {"9", false, false},  {"C", false, false},      {"CX", false, false},  {"", false, false},
        {"C9", true, true},   {"A1-ID95", false, true}, {"ERROR", true, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(EthernetCounterRule(c.firmware), c.counters) << '"' << c.firmware << '"';
        EXPECT_EQ(EthernetCounterRule(c.firmware, true), c.countersWithId95)
            << '"' << c.firmware << "\" with ID95";
    }
}

// Ethernet-Config needs an E or F letter with a single digit, or any text containing 121, so "E10"
// and plain D firmware are refused. The power-up setting is allowed from D2 up or with 121, and
// D1, empty text and "-1" are refused.
TEST(PanelRules, EthernetConfigAndPowerUpGates)
{
    const struct {
        const char *firmware;
        bool ethernetConfig;
        bool powerUp;
    } cases[] = {
        {"E9", true, true},  {"F0", true, true},   {"E10", false, true},     {"D9", false, true},
        {"D2", false, true}, {"D1", false, false}, {"D1-ID121", true, true}, {"B3-ID121", true, true},
        {"121", true, true}, {"", false, false},   {"-1", false, false},     {"e0", true, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(EthernetConfigAllowed(c.firmware), c.ethernetConfig) << '"' << c.firmware << '"';
        EXPECT_EQ(PowerUpSettingAllowed(c.firmware), c.powerUp) << '"' << c.firmware << '"';
    }
}

// Protocol code 1 shows the Telnet port and code 5 the SSH port, while codes 0 and 3 both fall
// back to HTTP and its port. The drivers are reset before and after so no other test sees these
// addresses.
TEST(PanelRules, TheConnectionLabelNamesTheTransportAndItsPort)
{
    ResetSharedDriversForTests();
    ETR_RF_Switch &ethernet = EthernetSwitch();
    ethernet.DeviceIPAddress = "10.0.0.5";
    ethernet.DeviceHttpPort = "8080";
    ethernet.DeviceTelnetPort = "2323";
    ethernet.DeviceSSHPort = 2222;
    const struct {
        int16_t code; // as the start window keeps it
        const char *caption;
    } cases[] = {
        {1, "   Ethernet Control - Telnet - 10.0.0.5:2323   "},
        {5, "   Ethernet Control - SSH - 10.0.0.5:2222   "},
        {0, "   Ethernet Control - HTTP - 10.0.0.5:8080   "},
        {3, "   Ethernet Control - HTTP - 10.0.0.5:8080   "},
    };
    for (const auto &c : cases) {
        ethernet.PreferedProtocol = ProtocolFromCode(c.code);
        EXPECT_EQ(EthernetControlCaption(), c.caption) << "protocol code " << c.code;
    }
    ResetSharedDriversForTests();
}

// A thousand draws without seeding must all stay within 0 to 1,000,000.
TEST(PanelRules, DemoCountersAreWholeNumbersUpToAMillion)
{
    for (int i = 0; i < 1000; ++i) {
        const int32_t value = DemoCounterValue();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 1'000'000);
    }
}

} // namespace
