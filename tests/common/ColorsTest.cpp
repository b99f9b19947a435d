/*
 * Checks how stored colour values become QColor objects, together with the named colour constants,
 * the relay and line state colours, and the twip-to-pixel conversions. Each test walks a table of
 * cases and tags every failure with its input, so one run reports every bad entry.
 */
#include "Colors.h"
#include "PathColors.h"
#include "StateColors.h"
#include "Twips.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {
TEST(Colors, StoredBgrValuesBecomeTheirColours)
{
    struct Case {
        uint32_t bgr;
        int red, green, blue;
    };
    // Stored values keep red in the low byte and blue in the high byte. For example, 0x0040C0
    // gives red 0xC0 = 192, green 0x40 = 64 and blue 0.
    const Case cases[] = {
        {0xC00000, 0, 0, 192},     // dark blue
        {0x00C000, 0, 192, 0},     // green
        {0x0000C0, 192, 0, 0},     // dark red
        {0x0000FF, 255, 0, 0},     // red
        {0x00FF00, 0, 255, 0},     // bright green
        {0xFFFFFF, 255, 255, 255}, // white
        {0x808080, 128, 128, 128}, // grey
        {0xE0E0E0, 224, 224, 224}, // light grey
        {0x800000, 0, 0, 128},     // navy
        {0xFFFFC0, 192, 255, 255}, // light cyan
        {0x0040C0, 192, 64, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ColorFromBgr(c.bgr), QColor(c.red, c.green, c.blue)) << std::hex << c.bgr;
        // The signed overload must agree with the BGR one for every value whose top bit is clear.
        EXPECT_EQ(ColorFromStored(int32_t(c.bgr)), QColor(c.red, c.green, c.blue)) << std::hex << c.bgr;
    }
}

TEST(Colors, NamedColoursAreTheDesignValues)
{
    EXPECT_EQ(Colors::DarkBlue, QColor(0, 0, 192));
    EXPECT_EQ(Colors::Green, QColor(0, 192, 0));
    EXPECT_EQ(Colors::DarkRed, QColor(192, 0, 0));
    EXPECT_EQ(Colors::Red, QColor(255, 0, 0));
    EXPECT_EQ(Colors::White, QColor(255, 255, 255));
}

// A stored value with its top bit set is not read as BGR. It refers to the current palette, and
// the low bits pick which entry, as the pairs below show.
TEST(Colors, SystemColoursFollowThePalette)
{
    EXPECT_EQ(ColorFromStored(int32_t(0x80000008u)), WindowTextColor());
    EXPECT_EQ(ColorFromStored(int32_t(0x80000012u)), ButtonTextColor());
    EXPECT_EQ(ColorFromStored(int32_t(0x8000000Fu)), ButtonFaceColor());
    EXPECT_EQ(ColorFromStored(int32_t(0x80000002u)), ActiveTitleBarColor());
}

TEST(StateColors, RelaysAndLines)
{
    EXPECT_EQ(StateColors::AtRest(), QColor(0, 0, 192));
    EXPECT_EQ(StateColors::Energized(), QColor(255, 0, 0));
    EXPECT_EQ(StateColors::Termination(), QColor(128, 128, 128));
    EXPECT_EQ(PathColors::ActiveLine(), QColor(0, 192, 0));
    EXPECT_EQ(PathColors::InactiveLine(), WindowTextColor());
    EXPECT_EQ(PathColors::ChosenButton(), QColor(192, 255, 192));
    EXPECT_EQ(PathColors::OtherButton(), QColor(255, 255, 255));
}

// The lookup matches the whole text exactly and is case-sensitive. "com->1", an unknown step such
// as "COM->7" and an empty text all give no colour.
TEST(StateColors, StateTextsOfTheSequenceSteps)
{
    struct Case {
        const char *text;
        std::optional<QColor> color;
    };
    const Case cases[] = {
        {"COM->1", QColor(0, 0, 255)},     {"COM->2", QColor(192, 0, 0)},
        {"COM->3", QColor(0, 128, 0)},     {"COM->4", QColor(192, 64, 0)},
        {"COM->5", QColor(192, 0, 192)},   {"COM->6", QColor(0, 192, 192)},
        {"DISCONNECT", WindowTextColor()}, {"COM->7", std::nullopt},
        {"com->1", std::nullopt},          {"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StateColors::ForStateText(c.text), c.color) << c.text;
}

TEST(Twips, FifteenToThePixel)
{
    struct Case {
        double twips;
        int pixels;
    };
    // The conversion divides by 15 and rounds to nearest. 7/15 ≈ 0.47 gives 0, 8/15 ≈ 0.53 gives
    // 1, 11790/15 = 786 and -15 gives -1.
    const Case cases[] = {{0, 0},       {7, 0},      {8, 1},       {15, 1},
                          {11790, 786}, {4755, 317}, {11820, 788}, {-15, -1}};
    for (const Case &c : cases)
        EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(PixelsToTwips(786), 11790);
    // Every field is converted on its own: 150/15 = 10, 300/15 = 20, 11790/15 = 786 and 4755/15 ≈
    // 317.
    EXPECT_EQ(TwipsRect(150, 300, 11790, 4755), QRect(10, 20, 786, 317));
}
} // namespace
