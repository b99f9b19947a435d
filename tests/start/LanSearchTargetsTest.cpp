/*
 * Checks how the broadcast addresses for a network search are chosen. DefaultRouteInterface reads
 * the text of /proc/net/route and names the interface of the default route. LanSearchTargets uses
 * that name to search only that interface's subnets when it has broadcast. Otherwise it searches
 * every broadcast network, each subnet once. SystemRouteTable reads the routing table from a file
 * and gives an empty text when the file is missing.
 */
#include "LanSearchTargets.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using Targets = std::vector<std::string>;

const std::string kRouteHeading =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// One line of /proc/net/route: the addresses in the kernel's little-endian hex.
std::string route(const std::string &name, const char *destination, const char *mask,
                  const char *flags = "0003", int metric = 0)
{
    // Flags 0003 are the kernel's up and gateway bits. Every line goes through the same gateway,
    // and the metric is written in decimal.
    return name + "\t" + destination + "\t0101A8C0\t" + flags + "\t0\t0\t" + std::to_string(metric) + "\t" +
           mask + "\t0\t0\t0\n";
}

std::string defaultVia(const std::string &name, int metric = 0)
{
    return route(name, "00000000", "00000000", "0003", metric);
}

InterfaceRow lan(const std::string &name, AddressTable addresses)
{
    // The three flags, in the order these rows show, are up, broadcast and loopback; an ordinary
    // LAN is up with broadcast.
    return {name, true, true, false, std::move(addresses)};
}

const InterfaceRow kLoopback{"lo", true, false, true, {{"127.0.0.1", "255.0.0.0"}}};
const InterfaceRow kDockerBridge = lan("docker0", {{"172.17.0.1", "255.255.0.0"}});
const InterfaceRow kEthernet = lan("eth0", {{"192.168.1.20", "255.255.255.0"}});
const InterfaceRow kWifi = lan("wlan0", {{"10.0.5.7", "255.255.252.0"}});
// A VPN tunnel: point-to-point, no broadcast.
const InterfaceRow kTunnel{"tun0", true, false, false, {{"10.8.0.2", "255.255.255.0"}}};

TEST(LanSearchTargets, DefaultRouteInterfaceFromTheRoutingTable)
{
    struct Case {
        const char *name;
        std::string table;
        std::string expected;
    } cases[] = {
        {"one default route", kRouteHeading + defaultVia("eth0") + route("eth0", "0001A8C0", "00FFFFFF"),
         "eth0"},
        {"the subnet routes are not the default",
         kRouteHeading + route("docker0", "000011AC", "0000FFFF") + defaultVia("wlan0"), "wlan0"},
        {"lowest metric wins", kRouteHeading + defaultVia("wlan0", 600) + defaultVia("eth0", 100), "eth0"},
        {"first of equal metrics", kRouteHeading + defaultVia("eth0", 100) + defaultVia("wlan0", 100),
         "eth0"},
        {"a route that is down does not count",
         kRouteHeading + route("eth0", "00000000", "00000000", "0002") + defaultVia("wlan0", 900), "wlan0"},
        {"the two halves of a VPN's redirect are not the default",
         kRouteHeading + route("tun0", "00000000", "00000080") + route("tun0", "00000080", "00000080") +
             defaultVia("eth0", 100),
         "eth0"},
        {"no default route", kRouteHeading + route("eth0", "0001A8C0", "00FFFFFF"), ""},
        {"garbled lines are skipped", kRouteHeading + "eth0\tzz\n" + "\n" + defaultVia("eth1"), "eth1"},
        {"empty (unreadable) table", "", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DefaultRouteInterface(c.table), c.expected) << c.name;
}

TEST(LanSearchTargets, TheDefaultRoutesNetworkElseEveryBroadcastNetworkOnce)
{
    struct Case {
        const char *name;
        InterfaceTable interfaces;
        std::string routes;
        Targets expected;
    } cases[] = {
        {"the container bridge listed first is passed over for the default route",
         {kLoopback, kDockerBridge, kEthernet},
         kRouteHeading + defaultVia("eth0"),
         {"192.168.1.255"}},
        {"wireless carries the default route",
         {kLoopback, kEthernet, kWifi},
         kRouteHeading + defaultVia("wlan0"),
         {"10.0.7.255"}},
        {"every subnet of the routed interface, each once",
         {lan("eth0", {{"192.168.1.20", "255.255.255.0"},
                       {"192.168.1.21", "255.255.255.0"},
                       {"10.1.0.1", "255.255.0.0"}})},
         kRouteHeading + defaultVia("eth0"),
         {"192.168.1.255", "10.1.255.255"}},
        {"default route through a VPN tunnel: every broadcast network",
         {kLoopback, kTunnel, kEthernet, kDockerBridge},
         kRouteHeading + defaultVia("tun0"),
         {"192.168.1.255", "172.17.255.255"}},
        {"no default route: every broadcast network",
         {kEthernet, kWifi},
         kRouteHeading,
         {"192.168.1.255", "10.0.7.255"}},
        {"no routing table: every broadcast network", {kWifi}, "", {"10.0.7.255"}},
        {"the routed interface is down",
         {{"eth0", false, true, false, {{"192.168.1.20", "255.255.255.0"}}}, kWifi},
         kRouteHeading + defaultVia("eth0"),
         {"10.0.7.255"}},
        {"an interface that is down is never searched",
         {{"eth0", false, true, false, {{"192.168.1.20", "255.255.255.0"}}}},
         "",
         {}},
        {"the same subnet on two interfaces once",
         {lan("eth0", {{"192.168.1.20", "255.255.255.0"}}), lan("eth1", {{"192.168.1.30", "255.255.255.0"}})},
         "",
         {"192.168.1.255"}},
        {"only loopback (a network namespace)", {kLoopback}, "", {}},
        {"a loopback address on a broadcast interface", {lan("eth0", {{"127.0.0.2", "255.0.0.0"}})}, "", {}},
        {"a mask of 0.0.0.0 never gives the limited broadcast",
         {lan("eth0", {{"192.168.1.20", "0.0.0.0"}})},
         "",
         {}},
        {"host routes (/32, /31) have no subnet",
         {lan("eth0", {{"192.168.1.20", "255.255.255.255"}, {"192.168.1.22", "255.255.255.254"}})},
         "",
         {}},
        {"a /30 is a subnet", {lan("eth0", {{"192.168.1.21", "255.255.255.252"}})}, "", {"192.168.1.23"}},
        {"unreadable addresses are skipped",
         {lan("eth0", {{"", ""}, {"192.168.1", "255.255.255.0"}}), kWifi},
         "",
         {"10.0.7.255"}},
    };
    for (const Case &c : cases) {
        const Targets targets = LanSearchTargets(c.interfaces, c.routes);
        EXPECT_EQ(targets, c.expected) << c.name;
        // Whatever the rows expect, no case may ever produce the limited broadcast address.
        for (const std::string &target : targets)
            EXPECT_NE(target, "255.255.255.255") << c.name;
    }
}

TEST(LanSearchTargets, RoutingTableIsReadFromItsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("route").toStdString();
    const std::string table = kRouteHeading + defaultVia("eth0");
    // The temporary stream is flushed and closed at the end of this statement, before the file is
    // read back.
    std::ofstream(path) << table;
    EXPECT_EQ(SystemRouteTable(path), table);
    // A missing file reads as an empty table, which the routines above treat as having no default
    // route.
    EXPECT_EQ(SystemRouteTable(dir.filePath("missing").toStdString()), "");
}

} // namespace
