#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The LAN search protocol: a fixed query broadcast to port 4950, replies on port 4951 that
// name a box's address and ports, and the list entries built from them.

inline constexpr std::string_view kLanSearchQuery = "SIKCKCGLOIW?";
inline constexpr uint16_t kLanSearchQueryPort = 4950;
inline constexpr uint16_t kLanSearchReplyPort = 4951;

// The list entry for one reply: "<address>:<http> Telnet: <telnet>[ SSH: <ssh>]", or the
// address alone when the box reports its HTTP port as "xx". Empty when the reply names no
// address. A field whose closing delimiter is missing runs to the next line end or the end
// of the reply.
std::optional<std::string> LanSearchEntry(std::string_view reply);

// What "Select" takes from an entry. A port that the entry does not carry stays empty, and
// the caller keeps the value it had.
struct LanSearchSelection {
    std::string address;
    std::optional<std::string> httpPort;
    std::optional<std::string> telnetPort;
    std::optional<std::string> sshPort;
};
LanSearchSelection ParseLanSearchEntry(std::string_view entry);
