#pragma once
#include "BoxModel.h"
#include "BoxServers.h"
#include "LanSearchProtocol.h"

#include <string>
#include <vector>

namespace boxsim {

// What the boxsim program was asked for on its command line.
struct BoxsimOptions {
    BoxState box;
    ServerPorts ports;
    std::string bindAddress = "127.0.0.1";
    int searchReplyPort = kLanSearchReplyPort;
    bool help = false;
};

extern const char *const kBoxsimUsage;

// Reads the arguments after the program name. On a mistake, error says which argument.
bool ParseBoxsimOptions(const std::vector<std::string> &args, BoxsimOptions &options, std::string &error);

} // namespace boxsim
