/*
 * Recognises a LAN search datagram and builds the text a simulated box answers with, from its
 * model, serial, address and advertised ports.
 */
#include "SearchReply.h"

namespace boxsim {

bool IsSearchQuery(std::string_view datagram)
{
    // A query typed by hand may come with a line end.
    while (!datagram.empty() && (datagram.back() == '\n' || datagram.back() == '\r'))
        datagram.remove_suffix(1);
    // Only trailing CR and LF are stripped, so any other difference, such as a leading space,
    // fails the match.
    return datagram == kLanSearchQuery;
}

std::string SearchReplyText(const BoxState &state, const std::string &address, const AdvertisedPorts &ports)
{
    return "Model Name: " + state.modelName + "\r\n" + "Serial Number: " + state.serialNumber + "\r\n" +
           "IP Address=" + address + " \r\n" + "HTTP Port: " + std::to_string(ports.http) +
           " Telnet: " + std::to_string(ports.telnet) + " SSH: " + std::to_string(ports.ssh) + "\r\n";
}

} // namespace boxsim
