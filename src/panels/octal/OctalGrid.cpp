/*
 * Computes twips positions for the eight-relay panels. Each Page table fixes where the columns,
 * rows and frame controls stand. Figures places the relay figures on a page. Every port, cable and
 * label position is then derived from that figure list, so cables and labels follow the figures
 * when a page moves them. Cables are polylines that drop from a port to a horizontal level and
 * rise into the other port; CableByLane adds a change of level in a vertical lane. The remaining
 * helpers build the title-strip page's right-hand button column and centre titles on the
 * letter-order page.
 */
#include "OctalGrid.h"

#include "ConfigRelayFigure.h"
#include "PathColors.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace octalgrid {

namespace {
// kTitleStripPage's right-hand column, wide enough for the frames' captions.
constexpr int kRightColumn = 15360;
constexpr int kRightColumnWidth = 3375;
constexpr int kBackWidth = 2415;
constexpr int kBackHeight = 915;
} // namespace

// Field order follows Page. The back button is centred in the right column: (3375 - 2415) / 2 =
// 480, so its left edge is 15840.
const Page kTitleStripPage{
    {240, 3960, 7680, 11400},
    {1320, 5880},
    18975,
    12240,
    {kRightColumn, 120, kRightColumnWidth, 255},
    {kRightColumn, 375, kRightColumnWidth, 375},
    {kRightColumn, 840, kRightColumnWidth, 255},
    {kRightColumn, 1095, kRightColumnWidth, 375},
    {kRightColumn + (kRightColumnWidth - kBackWidth) / 2, 9840, kBackWidth, kBackHeight},
    {240, 120},
    {240, 10080},
};

// Width is 15600 + 3240 + 240 = 19080. The back button's left edge is 15600 + 825 / 2 = 16012,
// with integer division.
const Page kLetterOrderPage{
    {240, 4080, 7920, 11760},
    {1080, 5160},
    kFramesLeft + kFrameWidth + 240,
    11280,
    {kFramesLeft, 240, kFrameWidth, 255},
    {kFramesLeft, 480, kFrameWidth, 375},
    {kFramesLeft, 960, kFrameWidth, 255},
    {kFramesLeft, 1200, kFrameWidth, 375},
    {kFramesLeft + (kFrameWidth - kBackWidth) / 2, 7920, kBackWidth, kBackHeight},
    {5160, 9240},
    {240, 9240},
};

namespace {
constexpr int kTerminalWidth = 855;
constexpr int kTerminalGap = 60; // between a figure's connectors and the labels under them

// The design's names of the relay captions, A to H.
constexpr const char *kCaptionNames[] = {"Label44", "Label3", "Label4",  "Label6",
                                         "Label8",  "Label9", "Label10", "Label11"};
constexpr const char *kStateLabelNames[] = {"Label1_0", "Label1_1", "Label1_2", "Label1_3",
                                            "Label1_4", "Label1_5", "Label1_6", "Label1_7"};

// A relay letter missing from the figure list is a layout error and throws logic_error. The
// returned reference stays valid only while `figures` is unchanged.
const FigureSpec &FigureOf(char relay, const std::vector<FigureSpec> &figures)
{
    const auto found = std::find_if(figures.begin(), figures.end(),
                                    [relay](const FigureSpec &f) { return f.relay == relay; });
    if (found == figures.end())
        throw std::logic_error(std::string("no figure for relay ") + relay);
    return *found;
}

int PortX(const RelayPort &port, const std::vector<FigureSpec> &figures)
{
    const int left = FigureOf(port.relay, figures).left;
    // Com, and any value outside the three kinds, falls through to the COM position below.
    switch (port.kind) {
    case RelayPortKind::One:
        return left + ConfigRelayFigure::kPort1X;
    case RelayPortKind::Two:
        return left + ConfigRelayFigure::kPort2X;
    case RelayPortKind::Com:
        break;
    }
    return left + ConfigRelayFigure::kComX;
}

// Where the port's connector block ends and its cable begins.
QPoint PortEnd(const RelayPort &port, const std::vector<FigureSpec> &figures)
{
    // A port ends at its figure's bottom edge, the figure's top plus its height.
    return {PortX(port, figures), FigureOf(port.relay, figures).top + ConfigRelayFigure::kHeightTwips};
}

TerminalSpec Terminal(const char *name, const char *text, const RelayPort &port,
                      const std::vector<FigureSpec> &figures, bool input)
{
    const QPoint end = PortEnd(port, figures);
    // The label is centred on the port (855 / 2 = 427 to the left) and stands 60 twips below its
    // end.
    return {name, text, end.x() - kTerminalWidth / 2, end.y() + kTerminalGap, input};
}

TerminalSpec PathTerminal(const char *name, const char *text, const RelayPort &port,
                          const std::vector<FigureSpec> &figures, bool input)
{
    TerminalSpec terminal = Terminal(name, text, port, figures, input);
    terminal.port = port;
    // Only inputs start coloured; an output gets no colour here.
    if (input)
        terminal.pathColor = PathColors::ChosenLabel();
    return terminal;
}
} // namespace

void PlaceFrame(ConfigurationPanelSpec &design, const Page &page, const char *noteName, const char *note,
                const TwipsBox &noteBox)
{
    design.policy.widthTwips = page.width;
    design.policy.heightTwips = page.height;
    ConfigurationLayout &layout = design.layout;
    layout.modelCaption = page.modelCaption;
    layout.modelLabel = page.modelLabel;
    layout.serialCaption = page.serialCaption;
    layout.serialLabel = page.serialLabel;
    layout.supplyFrame = page.supplyFrame;
    layout.legend = page.legend;
    // Only the back button's box comes from the page; its name and caption stay as
    // OctalConfigurationDesign set them.
    layout.back.box = page.back;
    layout.note = {noteName, note, noteBox};
}

std::vector<FigureSpec> Figures(const Page &page, const char *upper, const char *lower,
                                const char *stateLabels)
{
    std::vector<FigureSpec> figures;
    // Row 0 takes `upper` and row 1 takes `lower`. A row stops at four columns or at the end of
    // its string. The letter indexes the caption names and `stateLabels`: with the default
    // "01234567", relay E (k = 4) gets Label1_4. Letters must be A to H and digits 0 to 7.
    for (int row = 0; row < 2; ++row) {
        const char *relays = row == 0 ? upper : lower;
        for (int column = 0; column < kColumns && relays[column]; ++column) {
            const char relay = relays[column];
            const int k = relay - 'A';
            figures.push_back({relay, page.columnLeft[column], page.rowTop[row], kCaptionNames[k],
                               kStateLabelNames[stateLabels[k] - '0']});
        }
    }
    return figures;
}

CableSpec Cable(int id, const RelayPort &from, const RelayPort &to, const std::vector<FigureSpec> &figures,
                int level)
{
    const QPoint start = PortEnd(from, figures);
    const QPoint end = PortEnd(to, figures);
    // Four points: port end, straight down to `level`, across to below the target, then up into
    // it.
    return {id, from, to, {start, {start.x(), level}, {end.x(), level}, end}};
}

CableSpec CableByLane(int id, const RelayPort &from, const RelayPort &to,
                      const std::vector<FigureSpec> &figures, int level, int laneX, int otherLevel)
{
    const QPoint start = PortEnd(from, figures);
    const QPoint end = PortEnd(to, figures);
    // Six points: the lane at `laneX` carries the cable from `level` to `otherLevel` before it
    // turns toward the target.
    return {id,
            from,
            to,
            {start, {start.x(), level}, {laneX, level}, {laneX, otherLevel}, {end.x(), otherLevel}, end}};
}

TerminalSpec Output(const char *name, const char *text, const RelayPort &port,
                    const std::vector<FigureSpec> &figures)
{
    return Terminal(name, text, port, figures, false);
}

TerminalSpec Input(const char *name, const char *text, const RelayPort &port,
                   const std::vector<FigureSpec> &figures)
{
    return Terminal(name, text, port, figures, true);
}

TerminalSpec PathOutput(const char *name, const char *text, const RelayPort &port,
                        const std::vector<FigureSpec> &figures)
{
    return PathTerminal(name, text, port, figures, false);
}

TerminalSpec PathInput(const char *name, const char *text, const RelayPort &port,
                       const std::vector<FigureSpec> &figures)
{
    return PathTerminal(name, text, port, figures, true);
}

// ---- kTitleStripPage ----------------------------------------------------------------------------

namespace {
constexpr int kButtonPitch = 540;
constexpr int kButtonWidth = 2175;
constexpr int kButtonHeight = 435;
// (3375 - 2175) / 2 = 600 centres the buttons in their frame.
constexpr int kGroupButtonLeft = (kRightColumnWidth - kButtonWidth) / 2;
constexpr int kFirstButton = 360;
constexpr int kFirstButtonUnderOptions = 840;
} // namespace

void PlaceFrame(ConfigurationPanelSpec &design, const char *noteName, const char *note)
{
    PlaceFrame(design, kTitleStripPage, noteName, note, {6000, 10320, 8400, 600});
}

GroupSpec Group(const char *frameName, const char *caption, int top, const char *buttonArray, int buttons,
                bool options)
{
    std::vector<int> tops;
    // With options the first button moves down to 840, below the option row at 360 (300 high).
    const int first = options ? kFirstButtonUnderOptions : kFirstButton;
    for (int b = 0; b < buttons; ++b)
        tops.push_back(first + b * kButtonPitch);
    // Three buttons without options have tops 360, 900 and 1440, giving a height of 1440 + 435 +
    // 240 = 2115. With no buttons the height is just the first top.
    const int height = tops.empty() ? first : tops.back() + kButtonHeight + 240;
    return {frameName,        caption, {kRightColumn, top, kRightColumnWidth, height}, buttonArray, 0,
            kGroupButtonLeft, tops};
}

int GroupBottom(const GroupSpec &group)
{
    // The y where the next group below can start.
    return group.frame.top + group.frame.height;
}

std::vector<OptionSpec> InputOptions()
{
    // Both options share the first-button top of 360; IN2 stands 1200 twips right of IN1.
    return {{"Option1", "IN1", {kGroupButtonLeft, 360, 1000, 300}},
            {"Option2", "IN2", {kGroupButtonLeft + 1200, 360, 1000, 300}}};
}

// ---- kLetterOrderPage ---------------------------------------------------------------------------

TextSpec Title(const char *name, const char *text, int first, int last, int top)
{
    constexpr int kTitleWidth = 3300;
    constexpr int kTitleHeight = 420;
    const int *columns = kLetterOrderPage.columnLeft;
    // Averaging the left edges of the first and last columns, plus one figure width, gives the
    // midpoint of the span. The 3300-wide title is centred on it.
    const int middle = (columns[first] + columns[last] + ConfigRelayFigure::kWidthTwips) / 2;
    return {name, text, {middle - kTitleWidth / 2, top, kTitleWidth, kTitleHeight}};
}

} // namespace octalgrid
