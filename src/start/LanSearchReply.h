#pragma once
#include "LanSearchProtocol.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The LAN search replies (LanSearchProtocol.h): each names a box's address and ports; and the
// list entries built from them.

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
