#pragma once
#include "LocalNetwork.h"

#include <string>
#include <vector>

// Where the LAN search sends its query on this computer. A machine often has more than one
// network: container bridges, VPN tunnels, a second adapter. The search goes to the network
// the default route leaves by, since that is where the operator's boxes usually are; when that
// network cannot carry a broadcast (a VPN tunnel, no default route at all), it goes to every
// network that can, each once.

// The interface of the default route in the text of /proc/net/route: among the routes that
// are up with destination 0.0.0.0 and mask 0.0.0.0, the one with the lowest metric (the first
// of equals). "" when there is none or the text cannot be read.
std::string DefaultRouteInterface(const std::string &routeTable);

// The subnet broadcast addresses to send the query to, each once: those of the default route's
// interface when it is up, can broadcast and has a subnet; otherwise those of every interface
// that is up and can broadcast. Loopback interfaces and addresses, and addresses without a
// subnet (masks of /31 and /32) are skipped. Never 255.255.255.255.
std::vector<std::string> LanSearchTargets(const InterfaceTable &interfaces, const std::string &routeTable);

// The text of this computer's IPv4 routing table; "" when it cannot be read.
std::string SystemRouteTable(const std::string &path = "/proc/net/route");

// The search targets of this computer; empty with `error` set when there is none.
std::vector<std::string> SubnetBroadcastTargets(std::string &error);
