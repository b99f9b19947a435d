/*
 * Turns raw switch reports into positions. An SP4T nibble must be zero or have one bit set, a word
 * is split into the A and B nibbles, and an SP6T value is range-checked.
 */
#include "SwitchPositions.h"

#include <bit>

namespace {
constexpr unsigned kNibbleMask = 0x0F;
constexpr int kNibbleBits = 4;
} // namespace

std::optional<int16_t> Sp4tPositionFromNibble(unsigned nibble)
{
    if (nibble > kNibbleMask)
        return std::nullopt;
    if (nibble == 0)
        return 0;
    if (!std::has_single_bit(nibble))
        return std::nullopt;
    // A one-bit nibble gives its bit index plus one: 0b0100 has two trailing zeros, so port 3.
    return static_cast<int16_t>(std::countr_zero(nibble) + 1);
}

std::optional<int16_t> Sp4tPositionFromWord(uint16_t word, std::string_view sw)
{
    if (sw == "A")
        return Sp4tPositionFromNibble(word & kNibbleMask);
    if (sw == "B")
        return Sp4tPositionFromNibble((word >> kNibbleBits) & kNibbleMask);
    return std::nullopt;
}

std::optional<int16_t> Sp6tPosition(int value)
{
    if (value < 0 || value > kSp6tHighestPort)
        return std::nullopt;
    return static_cast<int16_t>(value);
}
