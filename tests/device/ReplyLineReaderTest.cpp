/*
 * Checks that ReplyLineReader, fed a stream in pieces of any size, finds the first line ending in
 * a newline, hands it over once with its line end and drops whatever follows it. It also checks
 * that once kMaxReplyBytes bytes have arrived without a line end, the read fails as an overflow
 * and a later newline makes no line.
 */
#include "ReplyLineReader.h"

#include "EthernetTransport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(ReplyLineReader, TakesTheFirstLineWhateverThePiecesAndFailsPastAReplysWorth)
{
    // Each case gives the pieces in the order they are fed, whether a line must be found, and the
    // exact text TakeLine must then return.
    const struct {
        const char *name;
        std::vector<std::string> pieces;
        bool line;
        std::string text;
    } cases[] = {
        {"whole", {"1\r\n"}, true, "1\r\n"},
        {"in pieces", {"VK-2S", "P6T", "\r", "\n"}, true, "VK-2SP6T\r\n"},
        {"what follows the line is not kept", {"1\r\n2\r\n", "3\r\n"}, true, "1\r\n"},
        {"no line end yet", {"42"}, false, ""},
        {"binary junk is still a line",
         {std::string("\x01\xFE\0z\n", 5)},
         true,
         std::string("\x01\xFE\0z\n", 5)},
        {"a reply's worth without a line end", {std::string(kMaxReplyBytes, 'x'), "\n"}, false, ""},
        {"the line end one byte too late", {std::string(kMaxReplyBytes - 1, 'x'), "y\n"}, false, ""},
        {"a line that just fits",
         {std::string(kMaxReplyBytes - 1, 'x'), "\n"},
         true,
         std::string(kMaxReplyBytes - 1, 'x') + "\n"},
    };
    for (const auto &c : cases) {
        ReplyLineReader reader;
        for (const std::string &piece : c.pieces) {
            // Fed in small steps too, as a stream arrives.
            for (size_t at = 0; at < piece.size(); at += 4096)
                reader.Feed(std::string_view(piece).substr(at, 4096));
            // Checked after every piece: even while overflowing, the reader never holds more than
            // kMaxReplyBytes bytes.
            EXPECT_LE(reader.BufferedBytes(), kMaxReplyBytes) << c.name;
        }
        EXPECT_EQ(reader.HasLine(), c.line) << c.name;
        // An overflow is expected only when no line was found although the last piece held a
        // newline. For example, kMaxReplyBytes x's followed by "\n" puts the newline one byte past
        // the limit.
        EXPECT_EQ(reader.Overflowed(), !c.line && c.pieces.back().find('\n') != std::string::npos) << c.name;
        EXPECT_EQ(reader.TakeLine(), c.text) << c.name;
        EXPECT_EQ(reader.TakeLine(), "") << c.name << ": a line is handed over once";
    }
}

} // namespace
