#pragma once
#include "BoxModel.h"
#include "LanSearchProtocol.h"

#include <string>
#include <string_view>

namespace boxsim {

struct AdvertisedPorts {
    int http;
    int telnet;
    int ssh;
};

bool IsSearchQuery(std::string_view datagram);

// The box's answer to a search, laid out so that the searcher's parse finds each field:
//   "Model Name: <model>" CR LF "Serial Number: <serial>" CR LF
//   "IP Address=<address> " CR LF "HTTP Port: <http> Telnet: <telnet> SSH: <ssh>" CR LF
std::string SearchReplyText(const BoxState &state, const std::string &address, const AdvertisedPorts &ports);

} // namespace boxsim
