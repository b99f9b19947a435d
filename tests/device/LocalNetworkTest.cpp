#include "LocalNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(LocalNetworkTest, IPToStringWritesTheBytesInMemoryOrder)
{
    struct Case {
        std::array<uint8_t, 4> bytes;
        const char *text;
    };
    const Case cases[] = {
        {{192, 168, 1, 20}, "192.168.1.20"},
        {{0, 0, 0, 0}, "0.0.0.0"},
        {{10, 0, 7, 255}, "10.0.7.255"},
        {{255, 255, 255, 0}, "255.255.255.0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IPToString(c.bytes), c.text) << c.text;
}

TEST(LocalNetworkTest, SubnetMaskComesFromTheRowWithTheSameAddressText)
{
    // More than six rows: a row past the sixth is found like any other.
    const AddressTable table = {
        {"127.0.0.1", "255.0.0.0"},        {"10.0.0.5", "255.0.0.0"},
        {"172.16.4.2", "255.255.0.0"},     {"192.168.7.3", "255.255.255.128"},
        {"169.254.3.9", "255.255.0.0"},    {"192.168.9.1", "255.255.255.0"},
        {"192.168.1.20", "255.255.255.0"}, {"192.168.50.4", "255.255.252.0"},
        {"10.0.0.5", "255.255.0.0"},
    };
    struct Case {
        const char *address;
        const char *mask;
    };
    const Case cases[] = {
        {"127.0.0.1", "255.0.0.0"},
        {"192.168.9.1", "255.255.255.0"},  // sixth row
        {"192.168.1.20", "255.255.255.0"}, // seventh row
        {"192.168.50.4", "255.255.252.0"}, // eighth row
        {"10.0.0.5", "255.0.0.0"},         // the first of two rows wins
        {"192.168.001.20", ""},            // texts are compared, not numbers
        {" 192.168.1.20", ""},
        {"192.168.1.21", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        std::string mask = "left over";
        EXPECT_EQ(GetLocalSubnetMask(c.address, mask, table), "") << c.address;
        EXPECT_EQ(mask, c.mask) << c.address;
    }
}

TEST(LocalNetworkTest, SystemTableHoldsTheLoopbackAddress)
{
    const AddressTable table = SystemAddressTable();
    const auto loopback = std::find_if(table.begin(), table.end(),
                                       [](const AddressRow &row) { return row.address == "127.0.0.1"; });
    if (loopback == table.end())
        GTEST_SKIP() << "no loopback address on this machine";
    std::string mask;
    EXPECT_EQ(GetLocalSubnetMask("127.0.0.1", mask), "");
    EXPECT_EQ(mask, loopback->mask);
    EXPECT_EQ(GetBroadcastAddress("127.0.0.1", mask), "127.255.255.255");
    for (const auto &row : table)
        EXPECT_EQ(std::count(row.address.begin(), row.address.end(), '.'), 3) << row.address;
}

TEST(LocalNetworkTest, BroadcastAddressSetsTheHostBitsOfEachOctet)
{
    struct Case {
        const char *address;
        const char *mask;
        const char *broadcast;
    };
    const Case cases[] = {
        {"192.168.1.20", "255.255.255.0", "192.168.1.255"},
        {"192.168.1.20", "255.255.0.0", "192.168.255.255"},
        {"10.1.2.3", "255.0.0.0", "10.255.255.255"},
        {"192.168.50.4", "255.255.252.0", "192.168.51.255"},
        {"192.168.7.3", "255.255.255.128", "192.168.7.127"},
        {"127.0.0.1", "255.255.255.255", "127.0.0.1"},
        {" 192. 168.1.20", "255.255.255.0", "192.168.1.255"}, // blanks are skipped by the number reader
        {"192.168.1.20.5", "255.255.255.255",
         "192.168.1.20"}, // the fourth octet is the rest: 20.5 rounds to 20
        {"192.168.1.21.5", "255.255.255.255", "192.168.1.22"}, // 21.5 rounds to the even 22
        {"", "", ""},
        {"192.168.1.20", "", ""},
        {"", "255.255.255.0", ""},
        {"192.168.1", "255.255.255.0", ""},
        {"192.168.1.20", "255.255.255", ""},
        {"99999.168.1.20", "255.255.255.0", ""}, // out of the 16-bit range
        {"192.168.1.20", "-99999.255.255.0", ""},
        {"300.168.1.20", "255.255.255.0", ""}, // an octet past 255 is no address
        {"192.168.1.20", "-1.255.255.0", ""},  // nor is one that an inverted mask pushes past 255
        {"192.168.1.-5", "255.255.255.255", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetBroadcastAddress(c.address, c.mask), c.broadcast) << c.address << " / " << c.mask;
}

TEST(LocalNetworkTest, BroadcastAddressNeverGivesTheLimitedBroadcast)
{
    // A mask of 0.0.0.0 (or an address already all ones) would turn the search into a broadcast
    // to every network: the routine refuses instead of handing that address on.
    struct Case {
        const char *address;
        const char *mask;
    };
    const Case cases[] = {
        {"192.168.1.20", "0.0.0.0"},
        {"0.0.0.0", "0.0.0.0"},
        {"127.0.0.1", "0.0.0.0"},
        {"255.255.255.255", "255.255.255.255"},
        {"255.255.255.255", "255.255.255.0"},
        {"255.255.255.0", "255.255.255.0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetBroadcastAddress(c.address, c.mask), "") << c.address << " / " << c.mask;
    // One host bit short of the limited broadcast is still a subnet's broadcast address.
    EXPECT_EQ(GetBroadcastAddress("255.255.255.254", "255.255.255.255"), "255.255.255.254");
}

} // namespace
