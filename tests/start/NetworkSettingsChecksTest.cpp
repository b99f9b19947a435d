/*
 * Table-driven checks of the network-settings helpers: ValidateAddresses over twelve octet texts
 * and a port, the service-port rule, the DHCP host-name rule, and the helpers for octets, hex
 * bytes and dotted quads. The text streamed after each expectation names the failing row.
 */
#include "NetworkSettingsChecks.h"

#include <gtest/gtest.h>

namespace {

// Twelve valid octet texts in groups of four that the messages name as address (0 to 3), subnet
// mask (4 to 7) and gateway (8 to 11); each case changes at most one of them.
std::array<std::string, 12> goodOctets()
{
    return {"192", "168", "1", "20", "255", "255", "255", "0", "192", "168", "1", "1"};
}

TEST(ValidateAddresses, FirstFailureNamesItsField)
{
    struct Case {
        int octet; // -1: none changed
        const char *value;
        const char *port;
        const char *message;
    };
    const Case cases[] = {
        {-1, "", "80", ""},
        {-1, "", "65535", ""},
        {0, "256", "80", "Illegal IP Address"},
        {3, "-1", "80", "Illegal IP Address"},
        {2, "", "80", ""}, // an empty box counts as 0
        {5, "300", "80", "Illegal Subnet Mask"},
        {11, "999", "80", "Illegal Network Gateway"},
        {-1, "", "0", "Illegal TCP/IP Port"},
        {-1, "", "", "Illegal TCP/IP Port"},
        {-1, "", "65536", "Illegal TCP/IP Port"},
        {0, "256", "0", "Illegal IP Address"}, // the address is checked before the port
        {1, "2x", "80", ""},                   // the number a text begins with
    };
    for (const auto &c : cases) {
        auto octets = goodOctets();
        // An octet of -1 keeps the valid set, so only the port is tested.
        if (c.octet >= 0)
            octets[c.octet] = c.value;
        EXPECT_EQ(ValidateAddresses(octets, c.port), c.message)
            << "octet " << c.octet << " = \"" << c.value << "\", port " << c.port;
    }
}

TEST(IsUsableServicePort, RangeAndSearchPorts)
{
    struct Case {
        const char *text;
        bool usable;
    };
    // Besides the range 1 to 65535, 4950 and 4951 are refused while 4949 and 4952 pass. The number
    // a text begins with is what counts: "80abc" reads 80, "4950." reads 4950 and "0.6" reads 0.
    const Case cases[] = {
        {"1", true},      {"23", true},     {"65535", true}, {"0", false},   {"", false},
        {"65536", false}, {"4950", false},  {"4951", false}, {"4949", true}, {"4952", true},
        {"-22", false},   {"4950.", false}, {"80abc", true}, {"0.6", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsUsableServicePort(c.text), c.usable) << "port \"" << c.text << "\"";
}

TEST(IsLegalDhcpHostName, MustBeginWithALetter)
{
    EXPECT_TRUE(IsLegalDhcpHostName("RFSWITCH"));
    EXPECT_TRUE(IsLegalDhcpHostName("lab-box"));
    EXPECT_TRUE(IsLegalDhcpHostName("Z"));
    EXPECT_FALSE(IsLegalDhcpHostName(""));
    EXPECT_FALSE(IsLegalDhcpHostName("1box"));
    EXPECT_FALSE(IsLegalDhcpHostName(" box"));
    EXPECT_FALSE(IsLegalDhcpHostName("_box"));
}

TEST(NetworkTextHelpers, OctetsHexBytesAndQuads)
{
    EXPECT_EQ(GetOctet("192.168.1.20", 0), "192");
    EXPECT_EQ(GetOctet("192.168.1.20", 2), "1");
    EXPECT_EQ(GetOctet("192.168.1.20", 3), "20");
    // Only the first three dots split, so a fifth part stays in octet 3, and a missing octet gives
    // an empty text.
    EXPECT_EQ(GetOctet("1.2.3.4.5", 3), "4.5");
    EXPECT_EQ(GetOctet("1.2", 2), "");
    EXPECT_EQ(GetOctet("1.2", 3), "");
    // Two upper-case hex digits with a leading zero, so 10 gives 0A.
    EXPECT_EQ(HexByte(10), "0A");
    EXPECT_EQ(HexByte(255), "FF");
    EXPECT_EQ(HexByte(0), "00");
    const int16_t quad[] = {192, 168, 1, 20};
    EXPECT_EQ(DottedQuad(quad), "192.168.1.20");
}

} // namespace
