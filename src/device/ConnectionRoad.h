#pragma once
#include "EthernetProtocol.h"

// The road to the box: the one reading of the start window's choice (Module1()'s EthernetMode
// and DemoMode) and, on Ethernet, of the protocol EthernetSwitch speaks. A set EthernetMode is
// Ethernet whatever DemoMode holds; otherwise a set DemoMode is a demonstration without a box;
// otherwise the box is the USB box.
enum class RoadKind { Demonstration, Usb, Ethernet };

struct ConnectionRoad {
    RoadKind kind = RoadKind::Usb;
    EthernetProtocol protocol = EthernetProtocol::Http; // EthernetSwitch's, on Ethernet; else Http
    bool operator==(const ConnectionRoad &) const = default;
};

ConnectionRoad CurrentRoad();

// The questions windows ask of the road.
inline bool IsEthernet()
{
    return CurrentRoad().kind == RoadKind::Ethernet;
}

inline bool IsDemo()
{
    return CurrentRoad().kind == RoadKind::Demonstration;
}
