// Fuzzes the Telnet reply parser with arbitrary bytes fed as a stream: the first byte chooses
// where the rest is cut into reads. The line found, and whether the read failed for want of a
// line end, must not depend on how the bytes were cut; a line never holds its LF and never
// more than a reply's worth.
#include "EthernetTransport.h"
#include "TelnetReplyParser.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {
struct Result {
    std::optional<std::string> line;
    bool overflowed = false;
    std::string replies;
};

Result feed(std::string_view bytes, size_t step)
{
    TelnetReplyParser parser;
    Result result;
    for (size_t at = 0; at < bytes.size(); at += step) {
        parser.Feed(bytes.substr(at, step));
        result.replies += parser.TakeNegotiationReplies();
        if (!result.line)
            result.line = parser.TakeLine();
    }
    result.overflowed = parser.Overflowed();
    return result;
}

// Repeats the input so that a short one can still run past a reply's worth.
std::string stretched(std::string_view bytes, uint8_t times)
{
    std::string out;
    const size_t copies = times < 0xF0 || bytes.empty() ? 1 : 2 * kMaxReplyBytes / bytes.size() + 1;
    for (size_t i = 0; i < copies && out.size() < 3 * kMaxReplyBytes; ++i)
        out += bytes;
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    size_t step = 1 + (size_t{data[0]} * data[0]) % 5000;
    const std::string bytes =
        stretched(std::string_view(reinterpret_cast<const char *>(data) + 2, size - 2), data[1]);
    if (bytes.size() > kMaxReplyBytes)
        step = std::max<size_t>(step, 64); // a long stream byte by byte would only be slow
    const Result whole = feed(bytes, bytes.size() + 1);
    const Result pieces = feed(bytes, step);
    if (whole.line != pieces.line || whole.overflowed != pieces.overflowed)
        std::abort();
    if (whole.line && (whole.overflowed || whole.line->find('\n') != std::string::npos ||
                       whole.line->size() > kMaxReplyBytes))
        std::abort();
    if (whole.replies.size() % 3 != 0)
        std::abort();
    return 0;
}
