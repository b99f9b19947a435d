// Fuzzes the reply reader of the SSH transport with arbitrary bytes fed as a stream: the first
// byte chooses where the rest is cut into reads. The line must not depend on the cuts, must end
// at the first LF, and a reply's worth without one must fail the read.
#include "EthernetTransport.h"
#include "ReplyLineReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {
struct Result {
    bool line = false;
    bool overflowed = false;
    std::string text;
    size_t mostBuffered = 0;
};

Result feed(std::string_view bytes, size_t step)
{
    ReplyLineReader reader;
    Result result;
    for (size_t at = 0; at < bytes.size(); at += step) {
        reader.Feed(bytes.substr(at, step));
        result.mostBuffered = std::max(result.mostBuffered, reader.BufferedBytes());
    }
    result.line = reader.HasLine();
    result.overflowed = reader.Overflowed();
    result.text = reader.TakeLine();
    return result;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t step = 1 + (size_t{data[0]} * data[0]) % 5000;
    // A high second byte pads the input, so that a short one can still run past a reply's worth.
    const size_t padding = data[1] >= 0xF0 ? kMaxReplyBytes - 8 + data[1] % 16 : 0;
    const std::string bytes =
        std::string(padding, 'p') + std::string(reinterpret_cast<const char *>(data) + 2, size - 2);
    const Result whole = feed(bytes, bytes.size() + 1);
    const Result pieces = feed(bytes, step);
    if (whole.line != pieces.line || whole.overflowed != pieces.overflowed || whole.text != pieces.text)
        std::abort();
    if (pieces.mostBuffered > kMaxReplyBytes || (whole.line && whole.overflowed))
        std::abort();
    const size_t lf = bytes.find('\n');
    const bool lineExpected = lf != std::string::npos && lf < kMaxReplyBytes;
    if (whole.line != lineExpected || (lineExpected && whole.text != bytes.substr(0, lf + 1)))
        std::abort();
    if (whole.overflowed != (!lineExpected && bytes.size() >= kMaxReplyBytes))
        std::abort();
    return 0;
}
