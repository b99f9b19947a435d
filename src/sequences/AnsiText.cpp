/*
 * Converts between Windows-1252 bytes and text one unit at a time. Bytes outside 0x80 to 0x9F keep
 * their own code both ways, and bytes in that range go through a 32-entry table.
 */
#include "AnsiText.h"

#include <array>

namespace {
// Windows-1252 bytes 0x80 to 0x9F; 0 marks the bytes the code page leaves unassigned.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
constexpr unsigned char kFirstHigh = 0x80;
constexpr unsigned char kLastHigh = 0x9F;

// Only 0x80 to 0x9F are looked up; a zero table entry returns the byte's own code.
char16_t CharOf(unsigned char byte)
{
    if (byte < kFirstHigh || byte > kLastHigh)
        return byte;
    const char16_t mapped = kHighControls[byte - kFirstHigh];
    return mapped != 0 ? mapped : char16_t(byte);
}

// Codes up to 0x7F and 0xA0 to 0xFF pass through, so 0xE9 gives byte 0xE9.
char ByteOf(char16_t c)
{
    if (c < kFirstHigh || (c > kLastHigh && c <= 0xFF))
        return char(c);
    // A linear search over the 32 entries: a table match, or a code in the range whose entry is
    // zero, returns its byte.
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c || (kHighControls[i] == 0 && c == char16_t(kFirstHigh + i)))
            return char(kFirstHigh + i);
    return '?';
}
} // namespace

QString FromAnsi(QByteArrayView bytes)
{
    QString text;
    // One character per byte, so the final size is known in advance.
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(QChar(CharOf(static_cast<unsigned char>(byte))));
    return text;
}

QByteArray ToAnsi(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text)
        bytes.append(ByteOf(c.unicode()));
    return bytes;
}
