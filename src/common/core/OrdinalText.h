#pragma once
#include <string_view>

// Texts compare by character code, as the box's firmware letters are compared
// ("F0" >= "E9", "E10" < "E9"); case counts.
inline int OrdinalCompare(std::string_view a, std::string_view b)
{
    const int c = a.compare(b); // std::char_traits<char> compares as unsigned char
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
inline bool OrdinalAtLeast(std::string_view a, std::string_view b)
{
    return OrdinalCompare(a, b) >= 0;
}
// Whether `part` occurs in `text`, character for character (case counts).
inline bool OrdinalContains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}
