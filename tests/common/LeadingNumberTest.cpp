/*
 * Checks leading-number parsing, conversion to 16- and 32-bit integers with overflow reported, and
 * byte-wise text comparison. Each table case is tagged with its input on failure.
 */
#include "LeadingNumber.h"
#include "IntegerConversion.h"
#include "OrdinalText.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    const char *text;
    double value;
};

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith)
{
    const NumberCase cases[] = {
        {"", 0},
        {"abc", 0},
        {"42", 42},
        {"  42  ", 42},
        {"1 2 3", 123},      // blanks inside are skipped
        {"\t-4.25C", -4.25}, // sign, decimals, stops at a letter
        {"23.5", 23.5},
        {"1e3", 1000},
        {"1.5E-1x", 0.15},
        {"2e", 2}, // an exponent without digits is not part of the number
        {"&H1F", 31},
        {"&hff", 255},
        {"&O17", 15},
        {"&o9", 0},
        {"&X12", 0},
        {"+7", 7},
        {".5", 0.5},
        {"-", 0},
        {"192.168.1.20", 192.168}, // a dotted quad reads as its first two parts
        {"12,5", 12},
        {"\n8\n", 8},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << "text: \"" << c.text << "\"";
}

struct ConversionCase {
    double value;
    std::optional<int16_t> int16;
    std::optional<int32_t> int32;
};

TEST(IntegerConversion, RoundsHalfToEvenAndReportsOverflow)
{
    // Ties round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 32767.5 rounds to 32768,
    // which fits int32 but not int16, so only the int16 result is empty.
    const ConversionCase cases[] = {
        {0.5, 0, 0},
        {1.5, 2, 2},
        {2.5, 2, 2},
        {3.5, 4, 4},
        {-0.5, 0, 0},
        {-1.5, -2, -2},
        {-2.5, -2, -2},
        {2.4999, 2, 2},
        {2.51, 3, 3},
        {32767, 32767, 32767},
        {32767.5, std::nullopt, 32768},
        {-32768, -32768, -32768},
        {-32769, std::nullopt, -32769},
        {2147483647.0, std::nullopt, 2147483647},
        {2147483648.0, std::nullopt, std::nullopt},
        {-2147483648.0, std::nullopt, INT32_MIN},
        {1e300, std::nullopt, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ToInt16(c.value), c.int16) << "value: " << c.value;
        EXPECT_EQ(ToInt32(c.value), c.int32) << "value: " << c.value;
    }
}

TEST(OrdinalText, ComparesByCharacterCode)
{
    EXPECT_TRUE(OrdinalAtLeast("F0", "E9"));
    // Characters are compared one at a time by code, so '1' (0x31) < '9' (0x39) puts "E10" below
    // "E9".
    EXPECT_FALSE(OrdinalAtLeast("E10", "E9"));
    EXPECT_TRUE(OrdinalAtLeast("D2", "D2"));
    EXPECT_TRUE(OrdinalAtLeast("d0", "D9"));   // lower case sorts above upper case
    // 0xE9 read as unsigned is 233, which is above 'z' (122), so the comparison gives 1.
    EXPECT_EQ(OrdinalCompare("\xE9", "z"), 1); // bytes above 127 compare as unsigned
}

} // namespace
