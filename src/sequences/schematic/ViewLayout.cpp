/*
 * Gives the schematic's layouts for 1, 2, 3, 4 or 8 switches, in twips, plus two small helpers the
 * view uses for its figures and its title. LayoutFor sizes the drawing area and the window from
 * the switch count and takes the figure places from PlacesFor. Those places lie on a grid: columns
 * step 1.2 figure widths from x 500, and rows step 1.35 figure heights from y 700. CenteredTitle
 * pads the model name with spaces, measured by a callback, so that it sits near the middle of the
 * title bar.
 */
#include "ViewLayout.h"

#include "SwitchGeometry.h"

namespace {
constexpr int kLeft = 500; // the first figure's place
constexpr int kTop = 700;
constexpr double kColumnStep = 1.2;   // figure widths
constexpr double kSecondRow = 1.35;   // figure heights
// 0.6 is half the column step of 1.2, so the third switch sits midway under the first two.
constexpr double kThirdCentred = 0.6; // the third of three switches, under the first two

int Column(int k)
{
    return RoundTwips(kLeft + k * kColumnStep * kFigureWidth);
}

int Row(int k)
{
    return RoundTwips(kTop + k * kSecondRow * kFigureHeight);
}

std::vector<FigurePlace> PlacesFor(int noOfSwitch)
{
    switch (noOfSwitch) {
    case 1:
        return {{1, Column(0), Row(0), true}};
    case 2:
        return {{1, Column(0), Row(0), true}, {2, Column(1), Row(0), true}};
    case 3:
        return {{1, Column(0), Row(0), true},
                {2, Column(1), Row(0), true},
                {3, RoundTwips(kLeft + kThirdCentred * kFigureWidth), Row(1), false}};
    // The lower row runs D then C from left to right.
    case 4:
        return {{1, Column(0), Row(0), true},
                {2, Column(1), Row(0), true},
                {4, Column(0), Row(1), false},
                {3, Column(1), Row(1), false}};
    // The upper row is A B E F and the lower row is C D G H; up is set for switches 1 to 4 only.
    case 8:
        return {{1, Column(0), Row(0), true},  {2, Column(1), Row(0), true}, {5, Column(2), Row(0), false},
                {6, Column(3), Row(0), false}, {3, Column(0), Row(1), true}, {4, Column(1), Row(1), true},
                {7, Column(2), Row(1), false}, {8, Column(3), Row(1), false}};
    default:
        return {};
    }
}
} // namespace

QChar SwitchLetter(int number)
{
    // 1 + 64 gives code 65, which is "A"; 8 gives "H".
    return QChar(char16_t(number + 64));
}

ViewLayout LayoutFor(int noOfSwitch)
{
    constexpr double w = kFigureWidth;
    constexpr double h = kFigureHeight;
    ViewLayout layout;
    // Counts of zero or below get the one-switch width, and 5 to 7 get the eight-switch size, but
    // PlacesFor gives them no figures.
    if (noOfSwitch <= 1)
        layout.W = RoundTwips(w + 0.4 * w);
    else if (noOfSwitch <= 4)
        layout.W = RoundTwips(2 * w + 0.6 * w);
    else
        layout.W = RoundTwips(4 * w + 0.8 * w);
    layout.H = noOfSwitch <= 2 ? RoundTwips(h + 0.7 * h) : RoundTwips(2 * h + 0.8 * h);
    layout.windowWidth = RoundTwips(layout.W + 0.01 * layout.W);
    layout.windowHeight = RoundTwips(layout.H + 0.2 * layout.H);
    layout.figures = PlacesFor(noOfSwitch);
    return layout;
}

QString CenteredTitle(const QString &modelName, int windowWidth,
                      const std::function<double(const QString &)> &textWidth)
{
    const int t = RoundTwips(textWidth(modelName));
    // n is half the width left beside the name. For a window 4000 wide and a name 1000 wide, n is
    // 1500, and the spaces grow until they are wider than 1500. A name wider than the window makes
    // n negative, so the three spaces stay.
    const int n = RoundTwips((windowWidth - t) / 2.0);
    // A font that gives blanks no width must not keep the loop going.
    constexpr qsizetype kMostSpaces = 1000;
    QString spaces(3, QLatin1Char(' '));
    while (textWidth(spaces) <= n && spaces.size() < kMostSpaces)
        spaces += QStringLiteral("  ");
    return spaces + modelName;
}
