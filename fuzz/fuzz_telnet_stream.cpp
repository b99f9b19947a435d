// Fuzzes the Telnet reply parser with arbitrary bytes: the first byte chooses where the rest
// is cut into reads, and the line found must not depend on how the bytes were cut.
#include "TelnetReplyParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {
struct Result {
    std::optional<std::string> line;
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
    if (!result.line && parser.HasPartialText())
        result.line = "partial:" + parser.TakePartialText();
    return result;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t step = 1 + data[0] % 16;
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    const Result whole = feed(bytes, bytes.size() + 1);
    const Result pieces = feed(bytes, step);
    if (whole.line != pieces.line)
        std::abort();
    if (whole.line && whole.line->find('\n') != std::string::npos)
        std::abort();
    if (whole.replies.size() % 3 != 0)
        std::abort();
    return 0;
}
