#pragma once
#include <string>
#include <string_view>

// Blanks are spaces only: the boxes pad their names, serial numbers and lists with spaces, and
// any other character (a tab, a line end) is text.

// Whether the text is empty or all blanks.
inline bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// The text without leading and trailing blanks.
inline std::string TrimBlanks(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}
