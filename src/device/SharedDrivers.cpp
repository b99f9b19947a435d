#include "SharedDrivers.h"

#include "ConnectionRoad.h"
#include "SharedState.h"

#include <memory>

namespace {

struct SharedDrivers {
    std::unique_ptr<USB_RF_Switch> usb;
    std::unique_ptr<ETR_RF_Switch> ethernet;
    std::unique_ptr<ETR_RF_Switch2> ethernetPoll;
};

// Kept to the very end and never destroyed at exit: a driver torn down among the static
// destructors could outlive the HID, curl or SSH library state it closes its handles with.
SharedDrivers &drivers()
{
    static auto *shared = new SharedDrivers;
    return *shared;
}

template <typename Driver> Driver &madeOnFirstUse(std::unique_ptr<Driver> &instance)
{
    if (!instance)
        instance = std::make_unique<Driver>();
    return *instance;
}

} // namespace

USB_RF_Switch &USBSwitch()
{
    return madeOnFirstUse(drivers().usb);
}

ETR_RF_Switch &EthernetSwitch()
{
    return madeOnFirstUse(drivers().ethernet);
}

ETR_RF_Switch2 &EthernetPollSwitch()
{
    return madeOnFirstUse(drivers().ethernetPoll);
}

EthernetSwitchInterface &SelectPollSwitch(SwitchTraffic traffic)
{
    ETR_RF_Switch &commands = EthernetSwitch();
    const ConnectionRoad telnet{RoadKind::Ethernet, EthernetProtocol::Telnet};
    if (traffic != SwitchTraffic::Timer || CurrentRoad() != telnet)
        return commands;
    ETR_RF_Switch2 &poll = EthernetPollSwitch();
    poll.PreferedProtocol = EthernetProtocol::Telnet;
    poll.DeviceIPAddress = commands.DeviceIPAddress;
    poll.DevicePWD = commands.DevicePWD;
    poll.DeviceTelnetPort = commands.DeviceTelnetPort;
    return poll;
}

void DropEthernetConnections()
{
    EthernetSwitch().DropConnections();
    EthernetPollSwitch().DropConnections();
}

void ResetSharedDriversForTests()
{
    SharedDrivers &shared = drivers();
    shared.usb.reset();
    shared.ethernet.reset();
    shared.ethernetPoll.reset();
}
