/*
 * Converts between Latin-1 bytes and UTF-8 text, and upper-cases Latin-1 bytes. Each byte from
 * 0x80 up becomes a two-byte UTF-8 sequence. The reverse accepts only ASCII and those two-byte
 * forms, and one bad sequence fails the whole text.
 */
#include "Latin1Text.h"

#include <cstdint>

namespace {
constexpr unsigned char kMultiByteLead = 0xC0;
constexpr unsigned char kContinuationMask = 0x3F;
constexpr unsigned char kContinuationTag = 0x80;
} // namespace

std::string Latin1ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            text.push_back(c);
        } else {
            // The top two bits become the lead byte's low bits and the other six the continuation
            // byte: 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
            text.push_back(static_cast<char>(kMultiByteLead | (code >> 6)));
            text.push_back(static_cast<char>(kContinuationTag | (code & kContinuationMask)));
        }
    }
    return text;
}

std::optional<std::string> Utf8ToLatin1(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            bytes.push_back(static_cast<char>(lead));
            continue;
        }
        // Only the two-byte forms of U+0080..U+00FF (lead 0xC2 or 0xC3) fit one byte.
        if ((lead != 0xC2 && lead != 0xC3) || i + 1 >= text.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if ((next & 0xC0) != kContinuationTag)
            return std::nullopt;
        // The lead's low five bits are shifted back over the continuation's six bits: 0xC3 0xA9
        // gives (0x03<<6)|0x29 = 0xE9.
        bytes.push_back(static_cast<char>(((lead & 0x1F) << 6) | (next & kContinuationMask)));
        ++i;
    }
    return bytes;
}

std::string UpperLatin1(std::string bytes)
{
    for (char &c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        const bool asciiLower = code >= 'a' && code <= 'z';
        // Subtracting 0x20 maps 0xE0..0xFE onto 0xC0..0xDE; 0xFF lies outside the range and stays
        // as it is.
        const bool latinLower = code >= 0xE0 && code <= 0xFE && code != 0xF7; // 0xF7 is the division sign
        if (asciiLower || latinLower)
            c = static_cast<char>(code - 0x20);
    }
    return bytes;
}
