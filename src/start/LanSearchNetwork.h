#pragma once
#include "LanSearchReply.h"

#include <QHostAddress>
#include <functional>
#include <string>
#include <vector>

// Where the LAN search sends its query and where it listens for replies.
//
// The program installs this computer's subnet broadcast addresses (SubnetBroadcastTargets) at
// start. Until something is installed the search has no target and sends nothing, so a test
// that forgets to point the search at its own responder never broadcasts on the machine's
// network.
struct LanSearchNetwork {
    // The addresses the query goes to, as dotted texts; none with `error` set when there are
    // none.
    std::function<std::vector<std::string>(std::string &error)> targets;
    uint16_t queryPort = kLanSearchQueryPort;     // where the boxes listen for the query
    uint16_t queryBindPort = kLanSearchQueryPort; // the local port the search checks is free
    uint16_t replyPort = kLanSearchReplyPort;     // where the boxes send their replies
    QHostAddress listenAddress = QHostAddress::AnyIPv4;
};

LanSearchNetwork &LanSearchConfig();
