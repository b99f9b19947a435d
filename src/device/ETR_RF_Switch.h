#pragma once
#include "EthernetDriver.h"

// The Ethernet driver of the box the operator works with (shared instance `EthernetSwitch`):
// every command, and the queries outside the panels' timer polls.
class ETR_RF_Switch : public EthernetDriver {
public:
    ETR_RF_Switch();

    // The DHCP host name stored in the box; only this instance type offers it.
    int16_t SaveEthernet_DHCPHostName(const std::string &DHCPHostName);
    int16_t GetEthernet_DHCPHostName(std::string &HostName);
};
