#include "LeadingNumber.h"

#include <cctype>
#include <cmath>
#include <string>

namespace {

bool isSkippable(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The characters of the text without the blanks the number reader ignores.
std::string withoutBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!isSkippable(c))
            out.push_back(c);
    return out;
}

double radixInteger(const std::string &s, size_t pos, int radix)
{
    double value = 0;
    for (; pos < s.size(); ++pos) {
        const unsigned char c = static_cast<unsigned char>(s[pos]);
        int digit;
        if (std::isdigit(c))
            digit = c - '0';
        else if (radix == 16 && std::isxdigit(c))
            digit = std::toupper(c) - 'A' + 10;
        else
            break;
        if (digit >= radix)
            break;
        value = value * radix + digit;
    }
    return value;
}

} // namespace

double LeadingNumber(std::string_view text)
{
    const std::string s = withoutBlanks(text);
    if (s.size() >= 2 && s[0] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        if (kind == 'H')
            return radixInteger(s, 2, 16);
        if (kind == 'O')
            return radixInteger(s, 2, 8);
        return 0;
    }

    size_t pos = 0;
    std::string number;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
        number.push_back(s[pos++]);
    bool anyDigit = false;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        number.push_back(s[pos++]);
        anyDigit = true;
    }
    if (pos < s.size() && s[pos] == '.') {
        number.push_back(s[pos++]);
        while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
            number.push_back(s[pos++]);
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0;
    // An exponent counts only when at least one digit follows it.
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E' || s[pos] == 'd' || s[pos] == 'D')) {
        size_t expPos = pos + 1;
        std::string exponent = "e";
        if (expPos < s.size() && (s[expPos] == '+' || s[expPos] == '-'))
            exponent.push_back(s[expPos++]);
        bool expDigit = false;
        while (expPos < s.size() && std::isdigit(static_cast<unsigned char>(s[expPos]))) {
            exponent.push_back(s[expPos++]);
            expDigit = true;
        }
        if (expDigit)
            number += exponent;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}
