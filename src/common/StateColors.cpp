/*
 * Maps switch states to colours. Three accessors return fixed palette colours, and ForStateText
 * looks up a step's state text in a small table, converting the stored value through
 * ColorFromStored.
 */
#include "StateColors.h"

#include "Colors.h"

#include <array>
#include <cstdint>

namespace StateColors {
QColor AtRest()
{
    return Colors::DarkBlue;
}
QColor Energized()
{
    return Colors::Red;
}
QColor Termination()
{
    return Colors::Grey;
}

std::optional<QColor> ForStateText(std::string_view text)
{
    struct Entry {
        std::string_view text;
        int32_t color; // stored form: BGR, or a system colour
    };
    static constexpr std::array<Entry, 7> kTable{{
        {"COM->1", 0xFF0000},
        {"COM->2", 0x0000C0},
        {"COM->3", 0x008000},
        {"COM->4", 0x0040C0},
        {"COM->5", 0xC000C0},
        {"COM->6", 0xC0C000},
        {"DISCONNECT", static_cast<int32_t>(0x80000008u)},
    }};
    // A linear scan with exact, case-sensitive matching: "COM -> 1" with spaces, or "com->1",
    // finds nothing and yields nullopt.
    for (const Entry &entry : kTable)
        if (entry.text == text)
            return ColorFromStored(entry.color);
    return std::nullopt;
}
} // namespace StateColors
