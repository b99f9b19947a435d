/*
 * Tests the Telnet reply path. TelnetReplyParser strips Telnet commands and option traffic from
 * the byte stream, builds the first line ended by LF (dropping the CR before it), and hands that
 * line out once per exchange. It fails a read once kMaxReplyBytes bytes arrive without a line end.
 * StartExchange must come before the next reply can be taken. TelnetOptionFilter refuses every
 * option and keeps its queued refusals bounded.
 */
#include "TelnetReplyParser.h"
#include "EthernetTransport.h"
#include "TelnetOptionFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Telnet command and option bytes, joined into strings to build the test input.
const std::string IAC = "\xFF";
const std::string WILL = "\xFB";
const std::string WONT = "\xFC";
const std::string DO = "\xFD";
const std::string DONT = "\xFE";
const std::string SB = "\xFA";
const std::string SE = "\xF0";
const std::string ECHO_OPTION = "\x01";
const std::string TERMINAL_TYPE = "\x18";

struct PiecesCase {
    const char *name;
    std::vector<std::string> pieces;
    // nullopt when no complete line may be available after all the pieces.
    std::optional<std::string> line;
};

TEST(TelnetReplyParser, AssemblesOneLineFromPieces)
{
    // A CR just before LF is dropped, but a CR followed by NUL stays in the text while the NUL
    // goes: "a\r", NUL, "b\r\n" gives "a\rb".
    const PiecesCase cases[] = {
        {"whole", {"1\r\n"}, "1"},
        {"split in the text", {"VK-2S", "P6T-A12\r\n"}, "VK-2SP6T-A12"},
        {"split between CR and LF", {"12\r", "\n"}, "12"},
        {"byte by byte", {"4", "2", "\r", "\n"}, "42"},
        {"no line end yet", {"42"}, std::nullopt},
        {"only line ends", {"\r\n"}, ""},
        {"LF alone", {"7\n"}, "7"},
        {"second line left over", {"1\r\n2\r\n"}, "1"},
        {"option in the middle", {"1" + IAC + WILL + ECHO_OPTION + "5\r\n"}, "15"},
        {"option split across reads", {"3" + IAC, DO, TERMINAL_TYPE + "4\r\n"}, "34"},
        {"escaped 255",
         {"a" + IAC + IAC + "b\r\n"},
         "a\xFF"
         "b"},
        {"subnegotiation", {IAC + SB + TERMINAL_TYPE + "\x01" + IAC + SE + "ok\r\n"}, "ok"},
        {"subnegotiation split", {IAC + SB + "xx", "\r\n" + IAC, SE + "ok\r\n"}, "ok"},
        {"other command", {IAC + "\xF1" + "9\r\n"}, "9"}, // NOP
        {"CR NUL", {"a\r", std::string(1, '\0') + "b\r\n"}, "a\rb"},
    };
    for (const auto &c : cases) {
        TelnetReplyParser parser;
        for (const auto &piece : c.pieces)
            parser.Feed(piece);
        EXPECT_EQ(parser.TakeLine(), c.line) << c.name;
    }
}

TEST(TelnetReplyParser, ALineIsTakenOnceAndLeftoversNeverBecomeTheNextReply)
{
    TelnetReplyParser parser;
    parser.Feed("1\r\nlate\r\n");
    EXPECT_EQ(parser.TakeLine(), "1");
    // After a line is taken, the rest of the same feed is thrown away.
    EXPECT_EQ(parser.TakeLine(), std::nullopt);
    parser.Feed("more\r\n");
    // Lines fed later are discarded too, until StartExchange begins a new exchange.
    EXPECT_EQ(parser.TakeLine(), std::nullopt);

    parser.StartExchange();
    EXPECT_FALSE(parser.Done());
    parser.Feed("2\r\n");
    EXPECT_EQ(parser.TakeLine(), "2");
}

TEST(TelnetReplyParser, TextWithoutALineEndIsNoReplyYet)
{
    TelnetReplyParser parser;
    parser.Feed("17");
    // Done stays false while text waits for its line end.
    EXPECT_FALSE(parser.Done());
    EXPECT_EQ(parser.TakeLine(), std::nullopt);
    parser.Feed("\r\n");
    EXPECT_EQ(parser.TakeLine(), "17");
}

// A reply's worth without a line end is a failed read, whatever filled it, and nothing past it
// is kept: a line end that comes later does not make a reply of it.
TEST(TelnetReplyParser, AReplysWorthWithoutALineEndFailsTheReadInsteadOfGrowing)
{
    std::string offers;
    // Three-byte WILL ECHO offers are repeated until they reach at least kMaxReplyBytes, so option
    // traffic alone fills a reply's worth.
    while (offers.size() < kMaxReplyBytes)
        offers += IAC + WILL + ECHO_OPTION;
    const struct {
        const char *name;
        std::string flood;
    } cases[] = {
        {"endless line", std::string(kMaxReplyBytes, 'x')},
        {"endless option offers", offers},
        {"line end one byte too late", std::string(kMaxReplyBytes, 'y') + "\r\n"},
    };
    for (const auto &c : cases) {
        TelnetReplyParser parser;
        for (size_t at = 0; at < c.flood.size(); at += 4096)
            parser.Feed(std::string_view(c.flood).substr(at, 4096));
        // The line end arrives only after the limit, so it must not turn the flood into a reply.
        parser.Feed("\r\n");
        EXPECT_TRUE(parser.Overflowed()) << c.name;
        EXPECT_TRUE(parser.Done()) << c.name;
        EXPECT_EQ(parser.TakeLine(), std::nullopt) << c.name;
        // The refusals queued during the flood stay within 192 bytes, the size of 64 three-byte
        // replies.
        EXPECT_LE(parser.TakeNegotiationReplies().size(), 3u * 64u) << c.name;

        parser.StartExchange();
        parser.Feed("5\r\n");
        EXPECT_EQ(parser.TakeLine(), "5") << c.name << ": the next exchange starts afresh";
    }

    TelnetReplyParser parser;
    // kMaxReplyBytes - 2 text bytes plus CR LF exactly fill the limit, and that still counts as a
    // reply.
    parser.Feed(std::string(kMaxReplyBytes - 2, 'z') + "\r\n");
    EXPECT_FALSE(parser.Overflowed()) << "a line that just fits is a reply";
    EXPECT_EQ(parser.TakeLine()->size(), kMaxReplyBytes - 2);
}

TEST(TelnetReplyParser, AnOptionSequenceSplitAtAnExchangeBoundaryIsStillRecognised)
{
    TelnetReplyParser parser;
    // The IAC at the end of this feed starts the option sequence of the next exchange;
    // StartExchange must keep that partial sequence so that WILL ECHO is not read as text.
    parser.Feed("1\r\n" + IAC);
    EXPECT_EQ(parser.TakeLine(), "1");
    parser.StartExchange();
    parser.Feed(WILL + ECHO_OPTION + "2\r\n");
    EXPECT_EQ(parser.TakeLine(), "2");
}

TEST(TelnetOptionFilter, RefusesEveryOptionOfferedOrAskedFor)
{
    TelnetOptionFilter filter;
    // WILL is answered with DONT and DO with WONT; WONT and DONT get no answer, and only the plain
    // byte x passes through.
    EXPECT_EQ(filter.Feed(IAC + WILL + ECHO_OPTION + IAC + DO + TERMINAL_TYPE + IAC + WONT + "\x03" + IAC +
                          DONT + "\x05" + "x"),
              "x");
    EXPECT_EQ(filter.TakeReplies(), IAC + DONT + ECHO_OPTION + IAC + WONT + TERMINAL_TYPE);
    // The replies are handed over once.
    EXPECT_EQ(filter.TakeReplies(), "");
}

TEST(TelnetOptionFilter, RefusalsStayBoundedUnderAFloodOfOffers)
{
    TelnetOptionFilter filter;
    std::string flood;
    // Ten thousand DO offers give no text and at most 192 bytes of refusals.
    for (int i = 0; i < 10000; ++i)
        flood += IAC + DO + ECHO_OPTION;
    EXPECT_EQ(filter.Feed(flood), "");
    EXPECT_LE(filter.TakeReplies().size(), 3u * 64u);
}

} // namespace
