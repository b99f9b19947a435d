#pragma once
#include "ETR_RF_Switch.h"
#include "ETR_RF_Switch2.h"
#include "EthernetSwitchInterface.h"
#include "USB_RF_Switch.h"

// The driver instances every window shares. Each is made on first use (also when a window only
// reads one of its fields) and serves every window for the rest of the program; its connection
// state belongs to it.

// The USB driver of the box the operator works with.
USB_RF_Switch &USBSwitch();
// The Ethernet driver that carries every command and the queries outside the panels' timer polls.
ETR_RF_Switch &EthernetSwitch();
// The Ethernet driver that carries the panels' timer polls on Telnet, on a connection of its own.
ETR_RF_Switch2 &EthernetPollSwitch();

// Where a call comes from: the operator (a click, a load, an activation) or a timer's poll.
enum class SwitchTraffic { Command, Timer };

// The Ethernet driver for a call. Timer traffic on the Telnet road (CurrentRoad(), see
// ConnectionRoad.h) goes to EthernetPollSwitch, after the protocol, the
// address, the password prefix and the Telnet port are copied into it from EthernetSwitch on
// every use; everything else goes to EthernetSwitch.
EthernetSwitchInterface &SelectPollSwitch(SwitchTraffic traffic);

// Before the start window connects to a box over Ethernet (maybe another box, or the same one
// anew): drops every connection of both Ethernet instances (Telnet and SSH) and the firmware
// texts they kept, so that no panel polls, and no firmware gate reads, the box of an earlier
// connection. The next exchange of each instance opens a connection with the settings of that
// moment.
void DropEthernetConnections();

// For tests only: forgets the three instances (closing their connections), so the next use
// makes fresh ones that take the HID bus and settings installed at that moment. The program
// itself never calls it: references handed out before become invalid.
void ResetSharedDriversForTests();
