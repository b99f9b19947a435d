#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// Positions of the multi-throw switches as the boxes report them. A position is 0 (COM
// connected to no port, "Disconnect") or a port number; anything else the box reports is no
// position at all and never a port made up from it.

// SP4T switches live in the switch-state word: SP4T "A" (the single SP4T of a one-SP4T box) in
// the low nibble, "B" in the high nibble, port p as bit p - 1.
inline constexpr int16_t kSp4tHighestPort = 4;
// SP6T switches are read one by one as their port number.
inline constexpr int16_t kSp6tHighestPort = 6;

// The port of one SP4T nibble: 0 for no bit, the bit's port for one bit; nothing for two or more
// bits (no position the switch can take) or a value beyond the nibble.
std::optional<int16_t> Sp4tPositionFromNibble(unsigned nibble);

// The port of SP4T `sw` ("A" or "B", exactly) in a switch-state word; nothing for another name.
std::optional<int16_t> Sp4tPositionFromWord(uint16_t word, std::string_view sw);

// `value` itself when it is a position of an SP6T switch (0 to 6), else nothing.
std::optional<int16_t> Sp6tPosition(int value);
