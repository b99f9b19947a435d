#include "OctalGrid.h"

#include "ConfigRelayFigure.h"

#include <algorithm>
#include <stdexcept>

namespace octalgrid {

namespace {
constexpr int kWindowWidth = 18975;
constexpr int kWindowHeight = 12240;
constexpr int kRightColumn = 15360;
constexpr int kRightColumnWidth = 3375; // wide enough for the frames' captions
constexpr int kTerminalWidth = 855;
constexpr int kTerminalGap = 60; // between a figure's connectors and the labels under them
constexpr int kButtonPitch = 540;
constexpr int kButtonWidth = 2175;
constexpr int kButtonHeight = 435;
constexpr int kButtonLeft = (kRightColumnWidth - kButtonWidth) / 2;
constexpr int kFirstButton = 360;
constexpr int kFirstButtonUnderOptions = 840;

// The design's names of the relay captions, A to H.
constexpr const char *kCaptionNames[] = {"Label44", "Label3", "Label4",  "Label6",
                                         "Label8",  "Label9", "Label10", "Label11"};
constexpr const char *kStateLabelNames[] = {"Label1_0", "Label1_1", "Label1_2", "Label1_3",
                                            "Label1_4", "Label1_5", "Label1_6", "Label1_7"};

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
    return {PortX(port, figures), FigureOf(port.relay, figures).top + ConfigRelayFigure::kHeightTwips};
}

TerminalSpec Terminal(const char *name, const char *text, const RelayPort &port,
                      const std::vector<FigureSpec> &figures, bool input)
{
    const QPoint end = PortEnd(port, figures);
    return {name, text, end.x() - kTerminalWidth / 2, end.y() + kTerminalGap, input};
}
} // namespace

void PlaceFrame(ConfigurationLayout &layout, ConfigurationFramePolicy &policy, const char *noteName,
                const char *note)
{
    policy.widthTwips = kWindowWidth;
    policy.heightTwips = kWindowHeight;
    layout.modelCaption = {kRightColumn, 120, kRightColumnWidth, 255};
    layout.modelLabel = {kRightColumn, 375, kRightColumnWidth, 375};
    layout.serialCaption = {kRightColumn, 840, kRightColumnWidth, 255};
    layout.serialLabel = {kRightColumn, 1095, kRightColumnWidth, 375};
    layout.supplyFrame = {240, 120};
    layout.legend = QPoint(240, 10080);
    layout.back.box = {kRightColumn + (kRightColumnWidth - 2415) / 2, 9840, 2415, 915};
    layout.note = {noteName, note, {6000, 10320, 8400, 600}}; // the notes on one line
}

FigureSpec Figure(char relay, int column, bool lowerRow)
{
    const int k = relay - 'A';
    return {relay, kColumnLeft[column], lowerRow ? kLowerRow : kUpperRow, kCaptionNames[k],
            kStateLabelNames[k]};
}

CableSpec Cable(int id, const RelayPort &from, const RelayPort &to, const std::vector<FigureSpec> &figures,
                int lane)
{
    const QPoint start = PortEnd(from, figures);
    const QPoint end = PortEnd(to, figures);
    return {id, from, to, {start, {start.x(), lane}, {end.x(), lane}, end}};
}

CableSpec Climb(int id, const RelayPort &from, const RelayPort &to, const std::vector<FigureSpec> &figures,
                int lowerLane, int gap, int upperLane)
{
    const QPoint start = PortEnd(from, figures);
    const QPoint end = PortEnd(to, figures);
    return {id,
            from,
            to,
            {start, {start.x(), lowerLane}, {gap, lowerLane}, {gap, upperLane}, {end.x(), upperLane}, end}};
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

GroupSpec Group(const char *frameName, const char *caption, int top, const char *buttonArray, int buttons,
                bool options)
{
    std::vector<int> tops;
    const int first = options ? kFirstButtonUnderOptions : kFirstButton;
    for (int b = 0; b < buttons; ++b)
        tops.push_back(first + b * kButtonPitch);
    const int height = tops.empty() ? first : tops.back() + kButtonHeight + 240;
    return {frameName,   caption, {kRightColumn, top, kRightColumnWidth, height}, buttonArray, 0,
            kButtonLeft, tops};
}

int GroupBottom(const GroupSpec &group)
{
    return group.frame.top + group.frame.height;
}

std::vector<OptionSpec> InputOptions()
{
    return {{"Option1", "IN1", {kButtonLeft, 360, 1000, 300}},
            {"Option2", "IN2", {kButtonLeft + 1200, 360, 1000, 300}}};
}

} // namespace octalgrid
