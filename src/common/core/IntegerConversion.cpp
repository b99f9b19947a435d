/*
 * Rounds a double half to even and narrows it to int16_t or int32_t; NaN, infinity and values
 * outside the type's range give an empty result.
 */
#include "IntegerConversion.h"

#include <cmath>
#include <limits>

namespace {

template <typename Int> std::optional<Int> roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // An exact half is rounded at half size and doubled: 2.5 gives 2*round(1.25)=2, 3.5 gives
    // 2*round(1.75)=4, -2.5 gives 2*round(-1.25)=-2.
    const double rounded =
        value - std::floor(value) == 0.5 ? 2.0 * std::round(value / 2.0) : std::round(value);
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(rounded);
}

} // namespace

std::optional<int16_t> ToInt16(double value)
{
    return roundHalfEven<int16_t>(value);
}
std::optional<int32_t> ToInt32(double value)
{
    return roundHalfEven<int32_t>(value);
}
