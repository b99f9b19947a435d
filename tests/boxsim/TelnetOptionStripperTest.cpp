#include "TelnetOptionStripper.h"

#include <gtest/gtest.h>

namespace boxsim {
namespace {

std::string Bytes(std::initializer_list<int> values)
{
    std::string text;
    for (int v : values)
        text += static_cast<char>(v);
    return text;
}

TEST(TelnetOptionStripper, KeepsTypedTextAndDropsNegotiation)
{
    struct Case {
        std::string input;
        std::string output;
    };
    const Case cases[] = {
        {"SETA=1\r\n", "SETA=1\r\n"},
        {Bytes({255, 253, 1}) + "SN?", "SN?"},                      // IAC DO ECHO
        {"A" + Bytes({255, 251, 31}) + "B", "AB"},                  // IAC WILL NAWS
        {Bytes({255, 250, 31, 0, 80, 0, 24, 255, 240}) + "C", "C"}, // IAC SB NAWS ... IAC SE
        {Bytes({255, 250, 24, 255, 255, 1, 255, 240}) + "D", "D"},  // doubled IAC inside SB
        {"x" + Bytes({255, 255}) + "y", "x" + Bytes({255}) + "y"},  // IAC IAC is a data byte
        {Bytes({255, 241}) + "E", "E"},                             // IAC NOP
    };
    for (const auto &c : cases) {
        TelnetOptionStripper stripper;
        EXPECT_EQ(stripper.feed(c.input), c.output) << "input size " << c.input.size();
    }
}

TEST(TelnetOptionStripper, SequenceSplitAcrossReadsIsStillRemoved)
{
    TelnetOptionStripper stripper;
    EXPECT_EQ(stripper.feed("AB" + Bytes({255})), "AB");
    EXPECT_EQ(stripper.feed(Bytes({253})), "");
    EXPECT_EQ(stripper.feed(Bytes({3}) + "CD"), "CD");
}

} // namespace
} // namespace boxsim
