/*
 * Turns the box's reply texts into values. Dotted quads, the three-quad configuration and the MAC
 * address are split at their separator, and each piece is converted with LeadingNumber and a range
 * check. The result is a NumberList that keeps the values read so far and marks whether all of
 * them were read. The other helpers test for a leading number, trim line ends, pick switch
 * counters by key and cut the identity replies.
 */
#include "EthernetReplyParsing.h"

#include "IntegerConversion.h"
#include "LeadingNumber.h"

#include <cctype>

namespace EthernetReplyParsing {
namespace {

constexpr int kQuadSize = 4;
constexpr int kMacSize = 6;
constexpr int kConfigQuads = 3;
constexpr size_t kIdentityEcho = 3;

bool isSkippable(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The pieces of `text` with `separator` appended, split at every separator (the last piece is
// what follows the last separator of `text`, possibly empty).
std::vector<std::string_view> splitAppended(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // The appended separator leaves one more, empty piece behind it.
    pieces.emplace_back();
    return pieces;
}

// Reads `count` pieces into `out`; false at a missing piece or an overflow.
template <typename Convert>
bool readPieces(const std::vector<std::string_view> &pieces, int count, NumberList &out, Convert convert)
{
    for (int i = 0; i < count; ++i) {
        // Values converted before a missing or overflowing piece stay in `out`, so callers can
        // hand out a partial list.
        if (static_cast<size_t>(i) >= pieces.size())
            return false;
        const auto value = convert(pieces[i]);
        if (!value)
            return false;
        out.values.push_back(*value);
    }
    return true;
}

std::optional<int16_t> decimalPiece(std::string_view piece)
{
    return ToInt16(LeadingNumber(piece));
}

std::optional<int16_t> hexPiece(std::string_view piece)
{
    // "1A" becomes "&H1A", the hexadecimal form that BeginsWithNumber also knows.
    return ToInt16(LeadingNumber("&H" + std::string(piece)));
}

} // namespace

bool BeginsWithNumber(std::string_view text)
{
    std::string s;
    // Blanks and line ends are dropped everywhere, not only in front: " - 5" is read as "-5".
    for (char c : text)
        if (!isSkippable(c))
            s.push_back(c);
    // Needs "&H" with a hex digit or "&O" with an octal digit: "&H" alone or "&O8" gives false.
    if (s.size() >= 2 && s[0] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        if (s.size() < 3)
            return false;
        if (kind == 'H')
            return std::isxdigit(static_cast<unsigned char>(s[2])) != 0;
        if (kind == 'O')
            return s[2] >= '0' && s[2] <= '7';
        return false;
    }
    size_t pos = 0;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
        ++pos;
    if (pos < s.size() && isDigit(s[pos]))
        return true;
    // Otherwise it needs a digit after an optional sign, or a point followed by a digit: "-.5" is
    // true, while "+" and "." are false.
    return pos + 1 < s.size() && s[pos] == '.' && isDigit(s[pos + 1]);
}

std::string CutTwoLineEnds(std::string text)
{
    // At most two are cut: "OK\r\n\r\n" keeps "OK\r\n".
    for (int i = 0; i < 2 && !text.empty() && (text.back() == '\n' || text.back() == '\r'); ++i)
        text.pop_back();
    return text;
}

std::string CutAllLineEnds(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

NumberList DottedQuad(std::string_view reply)
{
    NumberList out;
    out.complete = readPieces(splitAppended(reply, '.'), kQuadSize, out, decimalPiece);
    return out;
}

NumberList ConfigurationInUse(std::string_view reply)
{
    NumberList out;
    const auto quads = splitAppended(reply, ';');
    // A text with no ";" splits into just two pieces and yields an empty, incomplete list.
    if (quads.size() < static_cast<size_t>(kConfigQuads))
        return out;
    for (int q = 0; q < kConfigQuads; ++q) {
        const NumberList quad = DottedQuad(quads[q]);
        out.values.insert(out.values.end(), quad.values.begin(), quad.values.end());
        if (!quad.complete)
            return out;
    }
    out.complete = true;
    return out;
}

NumberList MacAddress(std::string_view reply)
{
    NumberList out;
    out.complete = readPieces(splitAppended(reply, '-'), kMacSize, out, hexPiece);
    return out;
}

std::optional<int32_t> PortNumber(std::string_view reply)
{
    return ToInt32(LeadingNumber(reply));
}

int16_t Flag(std::string_view reply)
{
    return ToInt16(LeadingNumber(reply)).value_or(-1);
}

CounterList Counters(std::string_view reply)
{
    CounterList out;
    // Without "A=" nothing counts as found, and the caller leaves its array untouched.
    if (reply.find("A=") == std::string_view::npos)
        return out;
    out.found = true;
    for (int k = 0; k < kCounterKeys; ++k) {
        const std::string key = std::string(1, static_cast<char>('A' + k)) + "=";
        const size_t at = reply.find(key);
        // A missing key is skipped and the list can still be complete; a value that does not fit
        // 32 bits ends the list as incomplete, with earlier writes kept.
        if (at == std::string_view::npos)
            continue;
        const auto value = ToInt32(LeadingNumber(reply.substr(at + key.size())));
        if (!value)
            return out;
        out.writes.emplace_back(k, *value);
    }
    out.complete = true;
    return out;
}

std::string IdentityValue(std::string_view reply)
{
    // Drops the first kIdentityEcho characters; a reply that short or shorter gives the empty
    // text.
    return reply.size() > kIdentityEcho ? std::string(reply.substr(kIdentityEcho)) : std::string();
}

} // namespace EthernetReplyParsing
