// The view's five layouts and its centred title.
#include "ViewLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Places(const ViewLayout &layout)
{
    std::string text;
    for (const FigurePlace &place : layout.figures)
        text += (text.empty() ? "" : "; ") + QString(SwitchLetter(place.number)).toStdString() + ": " +
                std::to_string(place.x1) + ", " + std::to_string(place.y1) + (place.up ? " UP" : " LOW");
    return text;
}

TEST(ViewLayout, SizesAndPlacesByTheNumberOfSwitches)
{
    const struct {
        int switches;
        int W, H, windowWidth, windowHeight;
        const char *places;
    } cases[] = {
        {1, 3500, 2890, 3535, 3468, "A: 500, 700 UP"},
        {2, 6500, 2890, 6565, 3468, "A: 500, 700 UP; B: 3500, 700 UP"},
        {3, 6500, 4760, 6565, 5712, "A: 500, 700 UP; B: 3500, 700 UP; C: 2000, 2995 LOW"},
        {4, 6500, 4760, 6565, 5712, "A: 500, 700 UP; B: 3500, 700 UP; D: 500, 2995 LOW; C: 3500, 2995 LOW"},
        {8, 12000, 4760, 12120, 5712,
         "A: 500, 700 UP; B: 3500, 700 UP; E: 6500, 700 LOW; F: 9500, 700 LOW; C: 500, 2995 UP; "
         "D: 3500, 2995 UP; G: 6500, 2995 LOW; H: 9500, 2995 LOW"},
        {5, 12000, 4760, 12120, 5712, ""}, // no layout draws five to seven switches
    };
    for (const auto &c : cases) {
        const ViewLayout layout = LayoutFor(c.switches);
        EXPECT_EQ(layout.W, c.W) << c.switches;
        EXPECT_EQ(layout.H, c.H) << c.switches;
        EXPECT_EQ(layout.windowWidth, c.windowWidth) << c.switches;
        EXPECT_EQ(layout.windowHeight, c.windowHeight) << c.switches;
        EXPECT_EQ(Places(layout), c.places) << c.switches;
    }
}

// Every character 100 twips wide.
double FixedWidth(const QString &text)
{
    return 100.0 * text.size();
}

TEST(ViewLayout, TheTitlePutsTheModelNameNearTheMiddle)
{
    const struct {
        const char *model;
        int windowWidth;
        int spaces;
    } cases[] = {
        // t = 1300, n = 2632: spaces grow by two from three while not wider than 2632 twips.
        {"HNX-2SPDT-A18", 6565, 27},
        // An empty name: spaces only, to the middle of the whole bar.
        {"", 6565, 33},
        // A name wider than the window: the three spaces stay.
        {"A-VERY-LONG-MODEL-NAME-INDEED-AND-MORE-STILL-HERE-FOR-THE-TEST-OF-IT-ALL-TOGETHER", 6565, 3},
    };
    for (const auto &c : cases) {
        const QString title = CenteredTitle(QString::fromLatin1(c.model), c.windowWidth, FixedWidth);
        EXPECT_EQ(title, QString(c.spaces, QLatin1Char(' ')) + QString::fromLatin1(c.model)) << c.model;
    }
}

TEST(ViewLayout, ATitleFontWithoutWidthsStillEnds)
{
    const QString title = CenteredTitle(QStringLiteral("M"), 6565, [](const QString &) { return 0.0; });
    EXPECT_TRUE(title.endsWith(QLatin1Char('M')));
}

} // namespace
