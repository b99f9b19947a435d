/*
 * Tests the reply parsers that turn box replies into numbers and strings. The list parsers return
 * a NumberList: its values hold what was read up to the point where reading stopped, and complete
 * says whether every expected piece was there. The table rows pin down exactly which partial
 * values survive, including zeros written for missing pieces. The remaining tests cover single
 * numbers, counter pairs, the number-start check and line-end trimming.
 */
#include "EthernetReplyParsing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace EthernetReplyParsing;

// Expected outcome for one reply: the values vector as the parser leaves it, and the complete
// flag.
struct ListCase {
    std::string reply;
    std::vector<int16_t> values;
    bool complete;
};

// Compares both fields and streams the reply, so a failing row identifies itself.
void expectList(const NumberList &read, const ListCase &c)
{
    EXPECT_EQ(read.values, c.values) << "reply \"" << c.reply << "\"";
    EXPECT_EQ(read.complete, c.complete) << "reply \"" << c.reply << "\"";
}

TEST(EthernetReplyParsing, DottedQuads)
{
    // Trace "192.168": the pieces read 192 and 168, the third piece after the missing dot reads 0,
    // and reading stops there. That gives three values with complete false. A piece beyond int16
    // (32767 fits, 32768 does not) drops that piece and everything after it: "1.99999.1.1" keeps
    // only {1}.
    const ListCase cases[] = {
        {"192.168.9.40", {192, 168, 9, 40}, true},
        {"192.168.9", {192, 168, 9, 0}, true}, // two dots: the fourth number reads 0
        {"192.168", {192, 168, 0}, false},     // fewer than two dots: the fourth piece is missing
        {"10", {10, 0}, false},
        {"", {0, 0}, false},
        {"1.2.3.4.5", {1, 2, 3, 4}, true},         // extra pieces are not looked at
        {" 10 . 0 . 0 . 5 ", {10, 0, 0, 5}, true}, // blanks are skipped
        {"a.b.c.d", {0, 0, 0, 0}, true},           // a piece without a number reads 0
        {"2.5.3.5.", {2, 5, 3, 5}, true},
        {"1.5.0.0", {1, 5, 0, 0}, true},
        {"32767.0.0.0", {32767, 0, 0, 0}, true},
        {"32768.1.1.1", {}, false}, // beyond 16 bits stops the read
        {"1.99999.1.1", {1}, false},
        {"-1", {-1, 0}, false},
        {"99999999999999999999.1.1.1", {}, false}, // an over-long number
        {std::string(5000, '.'), {0, 0, 0, 0}, true},
    };
    for (const auto &c : cases)
        expectList(DottedQuad(c.reply), c);
}

TEST(EthernetReplyParsing, ConfigurationInUse)
{
    // Three dotted quads joined by ";" give twelve values. Without any ";" nothing is read. A
    // short first quad such as "1.2" stops the whole read after its zero piece, before the mask
    // and gateway are reached.
    const ListCase cases[] = {
        {"192.168.9.40;255.255.255.0;192.168.9.1", {192, 168, 9, 40, 255, 255, 255, 0, 192, 168, 9, 1}, true},
        {"192.168.9.40", {}, false},                              // no ";": nothing is set
        {"1.2.3.4;5.6.7", {1, 2, 3, 4, 5, 6, 7, 0, 0, 0}, false}, // the gateway piece is empty
        {"1.2;5.6.7.8;9.10.11.12", {1, 2, 0}, false},             // stops in the address
        {"1.2.3.4;5.6.7.8;9.10.11.12;x", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, true},
        {";;", {0, 0}, false},
    };
    for (const auto &c : cases)
        expectList(ConfigurationInUse(c.reply), c);
}

TEST(EthernetReplyParsing, MacAddresses)
{
    // Six hex bytes joined by "-", in either letter case. 0x7FFF still fits the 16-bit value,
    // while 0xFFFFF overflows and empties the list.
    const ListCase cases[] = {
        {"00-1A-2B-3C-4D-5E", {0, 26, 43, 60, 77, 94}, true},
        {"ff-FF-0-1-2-3", {255, 255, 0, 1, 2, 3}, true},
        {"00-1A-2B-3C-4D", {0, 26, 43, 60, 77, 0}, true}, // four "-": the sixth byte reads 0
        {"00-1A-2B-3C", {0, 26, 43, 60, 0}, false},
        {"zz-1A-2B-3C-4D-5E", {0, 26, 43, 60, 77, 94}, true}, // no hex digits read 0
        {"7FFF-1-2-3-4-5", {32767, 1, 2, 3, 4, 5}, true},
        {"FFFFF-1-2-3-4-5", {}, false}, // beyond 16 bits
        {"", {0, 0}, false},
    };
    for (const auto &c : cases)
        expectList(MacAddress(c.reply), c);
}

TEST(EthernetReplyParsing, PortsAndFlags)
{
    // Text without a leading number gives 0, and a trailing CRLF is ignored. Anything past
    // INT32_MAX (2147483647) gives nullopt, so an overflow is told apart from a zero.
    EXPECT_EQ(PortNumber("80"), 80);
    EXPECT_EQ(PortNumber("8080\r\n"), 8080);
    EXPECT_EQ(PortNumber("abc"), 0);
    EXPECT_EQ(PortNumber("2147483647"), 2147483647);
    EXPECT_EQ(PortNumber("2147483648"), std::nullopt);
    EXPECT_EQ(PortNumber("99999999999999999999"), std::nullopt);

    // A non-number reads 0, while a number beyond 16 bits such as 40000 reads -1, the same as the
    // box's own failure reply.
    EXPECT_EQ(Flag("1"), 1);
    EXPECT_EQ(Flag("0"), 0);
    EXPECT_EQ(Flag("-1"), -1);
    EXPECT_EQ(Flag("on"), 0);
    EXPECT_EQ(Flag("40000"), -1);
}

TEST(EthernetReplyParsing, Counters)
{
    // Counters returns index/value pairs rather than filling an array, so the test applies them
    // itself. Key A goes to index 0 and key L to index 11.
    int32_t counters[kCounterKeys] = {};
    const auto all = Counters("A=1 B=2 C=3 D=4 E=5 F=6 G=7 H=8 I=9 J=10 K=11 L=2147483647");
    ASSERT_TRUE(all.found);
    ASSERT_TRUE(all.complete);
    for (const auto &[index, value] : all.writes)
        counters[index] = value;
    EXPECT_EQ(counters[0], 1);
    EXPECT_EQ(counters[10], 11);
    EXPECT_EQ(counters[11], 2147483647);

    // Without an A entry, found is false and no writes come back, whatever other keys the reply
    // holds.
    const auto noA = Counters("B=2 C=3 D=4 E=5 F=6 G=7 H=8 I=9 J=10 K=11 L=12");
    EXPECT_FALSE(noA.found);
    EXPECT_TRUE(noA.writes.empty());

    const auto onlyA = Counters("A=17");
    EXPECT_TRUE(onlyA.complete);
    ASSERT_EQ(onlyA.writes.size(), 1u);
    EXPECT_EQ(onlyA.writes[0], std::make_pair(0, 17));

    // An overflowing value stops the read: the pairs before it are kept, none after it are, and
    // complete turns false.
    const auto overflow = Counters("A=5;B=99999999999;C=3");
    EXPECT_FALSE(overflow.complete);
    ASSERT_EQ(overflow.writes.size(), 1u); // A kept, B stopped the read before C
}

TEST(EthernetReplyParsing, BeginsWithNumber)
{
    // An optional blank, sign or leading dot may come before a digit. The &H and &O radix prefixes
    // count only when a valid digit of that radix follows, and 9 is no octal digit.
    const std::pair<const char *, bool> cases[] = {
        {"0", true},    {"17", true},   {" 3", true},    {"-1", true},     {"+2", true}, {".5", true},
        {"&H1F", true}, {"&O7", true},  {"", false},     {"ERROR", false}, {"-", false}, {".", false},
        {"&H", false},  {"&O9", false}, {"\r\n", false}, {"x1", false},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(BeginsWithNumber(text), expected) << "text \"" << text << "\"";
}

TEST(EthernetReplyParsing, LineEnds)
{
    // CutTwoLineEnds removes at most two trailing CR or LF characters, so a doubled CRLF keeps one
    // pair. CutAllLineEnds removes every trailing line end.
    EXPECT_EQ(CutTwoLineEnds("1\r\n"), "1");
    EXPECT_EQ(CutTwoLineEnds("1\r\n\r\n"), "1\r\n"); // only two characters go
    EXPECT_EQ(CutTwoLineEnds("1\n"), "1");
    EXPECT_EQ(CutTwoLineEnds(""), "");
    EXPECT_EQ(CutAllLineEnds("1\r\n\r\n"), "1");
    EXPECT_EQ(CutAllLineEnds("\r\n\n"), "");
}

TEST(EthernetReplyParsing, IdentityDropsTheEcho)
{
    // Everything up to and including "=" is dropped. A reply without "=" gives an empty value.
    EXPECT_EQ(IdentityValue("MN=VK-2SP6T-A12"), "VK-2SP6T-A12");
    EXPECT_EQ(IdentityValue("MN="), "");
    EXPECT_EQ(IdentityValue("MN"), "");
}

} // namespace
