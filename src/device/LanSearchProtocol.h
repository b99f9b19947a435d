#pragma once
#include <cstdint>
#include <string_view>

// The boxes' LAN search: this query goes as one UDP datagram to the query port of every box, and
// a box answers to the reply port of the sender. Neither port may be given to a box as a service
// port: the box would answer its own search.
inline constexpr std::string_view kLanSearchQuery = "SIKCKCGLOIW?";
inline constexpr uint16_t kLanSearchQueryPort = 4950;
inline constexpr uint16_t kLanSearchReplyPort = 4951;
