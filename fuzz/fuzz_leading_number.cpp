// Fuzzes LeadingNumber and the integer conversions every reply number goes through.
#include "IntegerConversion.h"
#include "LeadingNumber.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const double value = LeadingNumber(text);
    if (std::isnan(value))
        std::abort();
    const auto small = ToInt16(value);
    const auto large = ToInt32(value);
    // A very long "&H" number reads as infinity: it must be an overflow, never a value.
    if (std::isinf(value) && (small || large))
        std::abort();
    // A number that fits 16 bits fits 32 bits too, as the same integer.
    if (small && (!large || *large != *small))
        std::abort();
    if (large && std::fabs(static_cast<double>(*large) - value) > 0.5)
        std::abort();
    return 0;
}
