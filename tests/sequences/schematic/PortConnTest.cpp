// Lines from a file or the store are checked before they are drawn: a line the view cannot draw
// is left out with a note that names it, and the others keep their order.
#include "PortConn.h"

#include <gtest/gtest.h>

namespace {

// Ends are the text on either side of the dash. `EndsAt` compares whole ends, so a substring such
// as "J1-" does not match. A switch letter maps to its place in the alphabet: H gives 8.
TEST(PortConn, EndsAndFarEnds)
{
    EXPECT_EQ(FirstEnd("AJ1-BIN"), "AJ1");
    EXPECT_EQ(SecondEnd("AJ1-BIN"), "BIN");
    EXPECT_EQ(FarEnd("AJ1-BIN", "AJ1"), "BIN");
    EXPECT_EQ(FarEnd("AJ1-BIN", "BIN"), "AJ1");
    EXPECT_TRUE(EndsAt("AJ1-BIN", "BIN"));
    EXPECT_FALSE(EndsAt("AJ1-BIN", "J1-")) << "only whole ends count";
    EXPECT_EQ(SwitchNumberOf("HJ2"), 8);
    EXPECT_EQ(PortIdOf(3, "IN"), "CIN");
    EXPECT_EQ(PortIdOf(Com('B')), "BIN");
    EXPECT_EQ(PortIdOf(Throw2('H')), "HJ2");
    EXPECT_EQ(RelayPortOf("CJ1"), Throw1('C'));
    // J3 is not a port of a relay, so no relay port is returned.
    EXPECT_FALSE(RelayPortOf("CJ3"));
    EXPECT_FALSE(RelayPortOf("IJ1")) << "no ninth switch";
}

// In the "already has a line" case, "AJ1-BIN" claims AJ1 and BIN. "CJ2-BIN" and "AJ1-CIN" are
// dropped, and a dropped line claims nothing, so CIN is still free when "CIN-BJ2" is kept.
TEST(PortConn, LinesTheViewCannotDrawAreLeftOutWithANote)
{
    // `switches` is the box's switch count, and `lines` is checked in order. `kept` and `notes`
    // hold the expected survivors and the expected messages, in that order.
    const struct {
        const char *what;
        int switches;
        QStringList lines;
        QStringList kept;
        QStringList notes;
    } cases[] = {
        {"good lines keep their order",
         4,
         {"CJ1-AIN", "AJ1-BIN", "DJ2-BJ2"},
         {"CJ1-AIN", "AJ1-BIN", "DJ2-BJ2"},
         {}},
        {"a switch the box has not",
         2,
         {"AJ1-EIN", "AJ2-BIN"},
         {"AJ2-BIN"},
         {"Line \"AJ1-EIN\" is not drawn: this box has no switch \"E\"."}},
        {"a letter that is no switch",
         8,
         {"aJ1-BIN", "@IN-BJ1"},
         {},
         {"Line \"aJ1-BIN\" is not drawn: this box has no switch \"a\".",
          "Line \"@IN-BJ1\" is not drawn: this box has no switch \"@\"."}},
        {"a port a switch has not",
         2,
         {"AJ3-BIN", "AJ1-Bin"},
         {},
         {"Line \"AJ3-BIN\" is not drawn: a switch has no port \"J3\".",
          "Line \"AJ1-Bin\" is not drawn: a switch has no port \"in\"."}},
        {"not seven characters or no dash",
         2,
         {"AJ1-BIN ", "AJ1+BIN", "", "AJ1-B"},
         {},
         {"Line \"AJ1-BIN \" is not drawn: it is not two ports joined by \"-\".",
          "Line \"AJ1+BIN\" is not drawn: it is not two ports joined by \"-\".",
          "Line \"\" is not drawn: it is not two ports joined by \"-\".",
          "Line \"AJ1-B\" is not drawn: it is not two ports joined by \"-\"."}},
        {"both ends on one switch",
         2,
         {"AJ1-AIN"},
         {},
         {"Line \"AJ1-AIN\" is not drawn: both its ends are on switch \"A\"."}},
        {"a port that already has a line",
         3,
         {"AJ1-BIN", "CJ2-BIN", "AJ1-CIN", "CIN-BJ2"},
         {"AJ1-BIN", "CIN-BJ2"},
         {"Line \"CJ2-BIN\" is not drawn: port BIN already has a line.",
          "Line \"AJ1-CIN\" is not drawn: port AJ1 already has a line."}},
        {"a box with no layout draws none",
         6,
         {"AJ1-BIN"},
         {},
         {"Line \"AJ1-BIN\" is not drawn: this box has no switch \"A\"."}},
    };
    for (const auto &c : cases) {
        // A box of five to seven switches has no layout: the view checks against no switch.
        const int drawn = c.switches >= 5 && c.switches <= 7 ? 0 : c.switches;
        // `CheckLines` receives only the number of drawn switches, so a six-switch box rejects
        // "AJ1-BIN" as having no switch "A".
        const CheckedLines checked = CheckLines(c.lines, drawn);
        EXPECT_EQ(checked.kept, c.kept) << c.what;
        EXPECT_EQ(checked.notes, c.notes) << c.what;
    }
}

} // namespace
