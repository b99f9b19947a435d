/*
 * Checks that the line splitter turns a byte stream into whole lines. CR, LF, CR LF and CR NUL
 * each end a line, and empty lines are dropped. A partial line waits for the next feed. A line
 * longer than kMaxLineLength is thrown away, together with the rest of it up to its line end.
 */
#include "LineSplitter.h"

#include <gtest/gtest.h>

namespace boxsim {
namespace {

using Lines = std::vector<std::string>;

TEST(LineSplitter, EveryLineEndKindEndsALineAndEmptyLinesVanish)
{
    struct Case {
        std::string bytes;
        Lines lines;
    };
    const Case cases[] = {
        {"SETA=1\r\n", {"SETA=1"}},
        {"SN?\n", {"SN?"}},
        {"SN?\r", {"SN?"}}, // a terminal in raw mode
        {"a\r\nb\nc\r\r\n\n", {"a", "b", "c"}},
        {std::string("x\r\0y\n", 5), {"x", "y"}}, // Telnet's CR NUL
        {"no end yet", {}},
        {"\r\n\r\n", {}},
    };
    for (const auto &c : cases) {
        // A fresh splitter for each case, so no bytes held back from an earlier case join this
        // one.
        LineSplitter splitter;
        EXPECT_EQ(splitter.feed(c.bytes), c.lines) << "bytes: " << c.bytes;
    }
}

TEST(LineSplitter, JoinsPiecesAndDropsOverlongLines)
{
    LineSplitter splitter;
    EXPECT_EQ(splitter.feed("sw"), Lines{});
    // The "sw" held back by the last feed is joined to this piece, and the CR ends the line.
    EXPECT_EQ(splitter.feed("PORT?\r"), Lines{"swPORT?"});
    // The LF right after that CR only closes an empty line, which is dropped. So a CR LF split
    // across two feeds still gives one line.
    EXPECT_EQ(splitter.feed("\nADD?\r\n"), Lines{"ADD?"});
    EXPECT_EQ(splitter.feed(std::string(LineSplitter::kMaxLineLength + 10, 'x')), Lines{});
    // The overlong line's tail up to its LF ("tail") is dropped with it, and only the next full
    // line comes out.
    EXPECT_EQ(splitter.feed("tail\nPWR?\n"), Lines{"PWR?"});
}

} // namespace
} // namespace boxsim
