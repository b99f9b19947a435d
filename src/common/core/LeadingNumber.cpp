/*
 * Reads the number a text begins with after every blank, tab, CR and LF is removed from anywhere
 * in it, so "1 2" reads as 12. An "&H" or "&O" prefix reads a hexadecimal or octal integer;
 * otherwise the accepted sign, digits, point and exponent are copied into a new string, so strtod
 * sees only what these rules allow.
 */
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

// Accumulates digits of `radix` from `pos` until the first character that is not one; hex letters
// count in either case, and an 8 or 9 ends an octal number. No digits gives 0, so "&H" alone reads
// 0.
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
        // Any other letter after "&" gives 0; a lone "&" reaches the decimal path and gives 0
        // there, as it has no digit.
        return 0;
    }

    // Copies the digits from `at` on into `into`; true when there was at least one.
    const auto takeDigits = [&s](size_t &at, std::string &into) {
        const size_t first = at;
        while (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at])))
            into.push_back(s[at++]);
        return at > first;
    };
    const auto takeSign = [&s](size_t &at, std::string &into) {
        if (at < s.size() && (s[at] == '+' || s[at] == '-'))
            into.push_back(s[at++]);
    };

    size_t pos = 0;
    std::string number;
    takeSign(pos, number);
    bool anyDigit = takeDigits(pos, number);
    if (pos < s.size() && s[pos] == '.') {
        number.push_back(s[pos++]);
        // Digits on either side of the point are enough: ".5" and "5." both read, a lone "." gives
        // 0.
        anyDigit = takeDigits(pos, number) || anyDigit;
    }
    if (!anyDigit)
        return 0;
    // An exponent counts only when at least one digit follows it.
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E' || s[pos] == 'd' || s[pos] == 'D')) {
        size_t expPos = pos + 1;
        std::string exponent = "e";
        takeSign(expPos, exponent);
        if (takeDigits(expPos, exponent))
            number += exponent;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    // An exponent too large for a double, such as "1e999", makes strtod return infinity, which
    // gives 0 here.
    return std::isfinite(value) ? value : 0;
}
