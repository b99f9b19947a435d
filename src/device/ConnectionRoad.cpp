/*
 * Decides the road afresh on each call and caches nothing, so a mode the start window changes
 * shows at once; only Ethernet asks EthernetSwitch for a protocol.
 */
#include "ConnectionRoad.h"

#include "SharedDrivers.h"
#include "SharedState.h"

ConnectionRoad CurrentRoad()
{
    const SharedState &shared = Module1();
    if (shared.EthernetMode != 0)
        return {RoadKind::Ethernet, EthernetSwitch().PreferedProtocol};
    if (shared.DemoMode != 0)
        return {RoadKind::Demonstration, EthernetProtocol::Http};
    return {RoadKind::Usb, EthernetProtocol::Http};
}
