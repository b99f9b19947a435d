#pragma once
#include "EthernetDriver.h"

// The Ethernet driver that carries the panels' timer polls on Telnet (shared instance
// `EthernetPollSwitch`): its own Telnet connection beside the command instance's, and a longer
// wait for query replies (5 s). It has no DHCP host-name pair.
class ETR_RF_Switch2 : public EthernetDriver {
public:
    static constexpr int kPollQueryWaitMs = 5000;

    ETR_RF_Switch2();
};
