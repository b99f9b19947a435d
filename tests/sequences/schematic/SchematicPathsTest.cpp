// The free-port pairs the signal joins and the colours of the label boxes, on the shared
// relay-network model: the pair cases of the view, one row each.
#include "SchematicPaths.h"
#include "Colors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PairCase {
    const char *what;
    int switches;
    const char *states; // switch A first
    QStringList lines;
    QStringList pairs;
    // Label boxes (by port) and their colour; every other box of the drawn switches is white.
    std::vector<std::pair<const char *, uint32_t>> coloured;
};

const PairCase kCases[] = {
    {"no lines: pairs traced, nothing coloured", 2, "00", {}, {"AJ1-AIN", "BJ1-BIN"}, {}},
    {"one line, both at rest", 2, "00", {"AIN-BIN"}, {"AJ1-BJ1"}, {{"AJ1", 0xC0FFC0}, {"BJ1", 0xC0FFC0}}},
    {"one line, B energized", 2, "01", {"AIN-BIN"}, {"AJ1-BJ2"}, {{"AJ1", 0xC0FFC0}, {"BJ2", 0xC0FFC0}}},
    {"one line, A energized", 2, "10", {"AIN-BIN"}, {"AJ2-BJ1"}, {{"AJ2", 0xC0FFC0}, {"BJ1", 0xC0FFC0}}},
    {"three switches: the third makes a pair of its own",
     3,
     "000",
     {"AIN-BIN"},
     {"AJ1-BJ1", "CJ1-CIN"},
     {{"AJ1", 0xC0FFC0}, {"BJ1", 0xC0FFC0}, {"CJ1", 0xC0E0FF}, {"CIN", 0xC0E0FF}}},
    {"eight switches, one line: seven pairs, five coloured",
     8,
     "00000000",
     {"AIN-BIN"},
     {"AJ1-BJ1", "CJ1-CIN", "DJ1-DIN", "EJ1-EIN", "FJ1-FIN", "GJ1-GIN", "HJ1-HIN"},
     {{"AJ1", 0xC0FFC0},
      {"BJ1", 0xC0FFC0},
      {"CJ1", 0xC0E0FF},
      {"CIN", 0xC0E0FF},
      {"DJ1", 0xFFFFC0},
      {"DIN", 0xFFFFC0},
      {"EJ1", 0xFFC0C0},
      {"EIN", 0xFFC0C0},
      {"FJ1", 0xC0C0FF},
      {"FIN", 0xC0C0FF}}},
    {"back over both lines to an open throw: no pair", 2, "10", {"AJ1-BJ1", "AIN-BIN"}, {}, {}},
    {"a chain through three switches",
     3,
     "010",
     {"AIN-BJ2", "BIN-CJ1"},
     {"AJ1-CIN"},
     {{"AJ1", 0xC0FFC0}, {"CIN", 0xC0FFC0}}},
    {"a free IN reaching a throw of another switch",
     4,
     "0000",
     {"AJ1-DIN"},
     {"AIN-DJ1", "BJ1-BIN", "CJ1-CIN"},
     {{"AIN", 0xC0FFC0},
      {"DJ1", 0xC0FFC0},
      {"BJ1", 0xC0E0FF},
      {"BIN", 0xC0E0FF},
      {"CJ1", 0xFFFFC0},
      {"CIN", 0xFFFFC0}}},
    // A ring of lines the signal never enters from a free port: the pass still ends.
    {"a closed ring", 2, "00", {"AJ1-BIN", "BJ1-AIN"}, {}, {}},
    {"a line to a switch that is not drawn is no cable",
     2,
     "00",
     {"AIN-CIN"},
     {"AJ1-AIN", "BJ1-BIN"},
     {{"AJ1", 0xC0FFC0}, {"AIN", 0xC0FFC0}, {"BJ1", 0xC0E0FF}, {"BIN", 0xC0E0FF}}},
};

TEST(SchematicPaths, PairsAndColoursOfThePairCases)
{
    for (const PairCase &c : kCases) {
        SchematicState state;
        state.noOfSwitch = c.switches;
        for (int s = 1; s <= c.switches; ++s)
            state.states[size_t(s)] = int16_t(c.states[s - 1] - '0');
        state.lines = c.lines;
        const QStringList pairs = FreePortPairs(state);
        EXPECT_EQ(pairs, c.pairs) << c.what;

        const auto colors = LabelBoxColors(pairs, !c.lines.isEmpty());
        for (int box = 0; box < 3 * c.switches; ++box) {
            QColor expected = Colors::White;
            for (const auto &[port, bgr] : c.coloured)
                if (LabelBoxOf(QString::fromLatin1(port)) == box)
                    expected = ColorFromBgr(bgr);
            EXPECT_EQ(colors[size_t(box)], expected) << c.what << ": box " << box;
        }
    }
}

TEST(SchematicPaths, LabelBoxesByPort)
{
    const struct {
        const char *port;
        int box;
    } cases[] = {{"AJ1", 0},  {"AJ2", 1},  {"AIN", 2},  {"CJ1", 6},
                 {"HIN", 23}, {"IJ1", -1}, {"AJ3", -1}, {"", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(LabelBoxOf(QString::fromLatin1(c.port)), c.box) << c.port;
}

// Any state other than 1 is at rest, as the figure draws it.
TEST(SchematicPaths, AStateOtherThanOneTracesAsDrawnAtRest)
{
    SchematicState state;
    state.noOfSwitch = 2;
    state.states[1] = 2;
    state.lines = {"AIN-BIN"};
    EXPECT_EQ(FreePortPairs(state), QStringList{"AJ1-BJ1"});
}

} // namespace
