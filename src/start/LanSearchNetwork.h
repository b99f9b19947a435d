#pragma once
#include "LanSearchReply.h"

#include <QHostAddress>
#include <functional>
#include <string>

// Where the LAN search sends its query and where it listens for replies.
//
// The program installs the subnet's broadcast address (SubnetBroadcastTarget) at start. Until
// something is installed the search has no target and sends nothing, so a test that forgets
// to point the search at its own responder never broadcasts on the machine's network.
struct LanSearchNetwork {
    // The address the query goes to, as a dotted text; "" with `error` set when there is none.
    std::function<std::string(std::string &error)> target;
    uint16_t queryPort = kLanSearchQueryPort;     // where the boxes listen for the query
    uint16_t queryBindPort = kLanSearchQueryPort; // the local port the search checks is free
    uint16_t replyPort = kLanSearchReplyPort;     // where the boxes send their replies
    QHostAddress listenAddress = QHostAddress::AnyIPv4;
};

LanSearchNetwork &LanSearchConfig();

// The broadcast address of the subnet of this computer's first IPv4 address that is not a
// loopback address; "" with `error` set when it cannot be found. Never the limited broadcast
// 255.255.255.255.
std::string SubnetBroadcastTarget(std::string &error);
