/*
 * Copies reply bytes first..last up to a 0 byte or the end of the bytes read, then converts that
 * Latin-1 text to UTF-8.
 */
#include "UsbProtocol.h"

#include "Latin1Text.h"

namespace usb {

std::string ReplyText(const ExchangeOutcome &outcome, std::size_t first, std::size_t last)
{
    std::string bytes;
    // Stopping at covers(k) means zero-filled bytes past the read length never count, so a short
    // echo gives a short text.
    for (std::size_t k = first; k <= last && outcome.covers(k) && outcome.reply[k] != 0; ++k)
        bytes.push_back(static_cast<char>(outcome.reply[k]));
    return Latin1ToUtf8(bytes);
}

} // namespace usb
