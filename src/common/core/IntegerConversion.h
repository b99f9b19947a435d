#pragma once
#include <cstdint>
#include <optional>

// Conversion of a number to a 16- or 32-bit integer: rounded to the nearest integer, a half
// to the even neighbour (0.5 -> 0, 2.5 -> 2, 3.5 -> 4). A number outside the target range
// (or not a number) is an overflow: the result is empty, never undefined behaviour.
std::optional<int16_t> ToInt16(double value);
std::optional<int32_t> ToInt32(double value);
