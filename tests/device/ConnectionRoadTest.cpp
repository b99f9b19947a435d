/*
 * Tests CurrentRoad, which picks USB, demonstration or Ethernet from the shared EthernetMode and
 * DemoMode flags. Only on the Ethernet road does it take the protocol from the shared Ethernet
 * driver's PreferedProtocol; the other roads report Http. EthernetMode -1 wins over a DemoMode of
 * 1. IsEthernet and IsDemo agree with the road's kind.
 */
#include "ConnectionRoad.h"

#include "SharedDrivers.h"
#include "SharedState.h"

#include <gtest/gtest.h>

namespace {

struct RoadCase {
    const char *name;
    int16_t ethernetMode;
    int16_t demoMode;
    EthernetProtocol driverProtocol;
    ConnectionRoad road;
};

const RoadCase kRoads[] = {
    {"usb", 0, 0, EthernetProtocol::Telnet, {RoadKind::Usb, EthernetProtocol::Http}},
    {"demonstration", 0, 1, EthernetProtocol::Ssh, {RoadKind::Demonstration, EthernetProtocol::Http}},
    {"http", -1, 0, EthernetProtocol::Http, {RoadKind::Ethernet, EthernetProtocol::Http}},
    {"telnet", -1, 0, EthernetProtocol::Telnet, {RoadKind::Ethernet, EthernetProtocol::Telnet}},
    {"ssh", -1, 0, EthernetProtocol::Ssh, {RoadKind::Ethernet, EthernetProtocol::Ssh}},
    {"ethernet over a stale demonstration flag",
     -1,
     1,
     EthernetProtocol::Telnet,
     {RoadKind::Ethernet, EthernetProtocol::Telnet}},
};

TEST(ConnectionRoad, TheStartWindowsFlagsAndTheDriversProtocolTellTheRoad)
{
    SharedState &shared = Module1();
    // The shared state and drivers are globals used by other tests, so a copy is saved here and
    // both are restored after the loop.
    const SharedState saved = shared;
    for (const RoadCase &c : kRoads) {
        shared.EthernetMode = c.ethernetMode;
        shared.DemoMode = c.demoMode;
        EthernetSwitch().PreferedProtocol = c.driverProtocol;
        const ConnectionRoad road = CurrentRoad();
        EXPECT_EQ(road.kind, c.road.kind) << c.name;
        EXPECT_EQ(road.protocol, c.road.protocol) << c.name;
        EXPECT_EQ(IsEthernet(), c.road.kind == RoadKind::Ethernet) << c.name;
        EXPECT_EQ(IsDemo(), c.road.kind == RoadKind::Demonstration) << c.name;
    }
    shared = saved;
    ResetSharedDriversForTests();
}

} // namespace
