/*
 * Places relays on a fixed letter-order grid. Each letter's column and row come from tables
 * indexed by letter, so no figure list is needed. Port ends, cable polylines, terminal labels and
 * titles all follow from those tables. PlaceFrameControls sets the window size and the frame's
 * controls to the same numbers as the letter-order page.
 */
#include "OctalTwoRows.h"

#include "ConfigRelayFigure.h"
#include "PathColors.h"

namespace octal_rows {

namespace {
constexpr int kColumnLeft[] = {240, 4080, 7920, 11760};
constexpr int kRowTop[] = {1080, 5160};
constexpr int kLaneMiddle[] = {120, 3907, 7747, 11587, 15427};
constexpr int kLabelGap = 60; // between a connector and the label under it
constexpr int kLabelWidth = 855;
constexpr int kTitleWidth = 3300;
constexpr int kTitleHeight = 420;

// Column and row of each relay, "A" to "H".
constexpr int kColumn[] = {0, 1, 0, 1, 2, 3, 2, 3};
// With kColumn, A, B, E and F stand in the upper row and C, D, G and H in the lower. For example,
// D stands at (4080, 5160).
constexpr int kRow[] = {0, 0, 1, 1, 0, 0, 1, 1};
constexpr const char *kCaptionNames[] = {"RelayCaption_A", "RelayCaption_B", "RelayCaption_C",
                                         "RelayCaption_D", "RelayCaption_E", "RelayCaption_F",
                                         "RelayCaption_G", "RelayCaption_H"};

int Left(char relay)
{
    // Valid only for letters 'A' to 'H'; other letters index outside the tables.
    return kColumnLeft[kColumn[relay - 'A']];
}
int Top(char relay)
{
    return kRowTop[kRow[relay - 'A']];
}
} // namespace

int PortX(const RelayPort &port)
{
    switch (port.kind) {
    case RelayPortKind::One:
        return Left(port.relay) + ConfigRelayFigure::kPort1X;
    case RelayPortKind::Com:
        return Left(port.relay) + ConfigRelayFigure::kComX;
    case RelayPortKind::Two:
        return Left(port.relay) + ConfigRelayFigure::kPort2X;
    }
    // Reached only for a kind outside the three; it gives the figure's left edge.
    return Left(port.relay);
}

QPoint PortEnd(const RelayPort &port)
{
    return {PortX(port), Top(port.relay) + ConfigRelayFigure::kHeightTwips};
}

int LaneX(int lane, int shift)
{
    return kLaneMiddle[lane] + shift;
}

// A corner straight below a port at `level`, for building a cable's corner list.
QPoint Turn(const RelayPort &port, int level)
{
    return {PortX(port), level};
}

FigureSpec Figure(char relay, const char *stateLabelName)
{
    return {relay, Left(relay), Top(relay), kCaptionNames[relay - 'A'], stateLabelName};
}

CableSpec Cable(int id, const RelayPort &from, const RelayPort &to, std::initializer_list<QPoint> corners)
{
    // Points run from the source port end, through the caller's corners in order, to the target
    // port end. Cable(id, f, t, {Turn(f, 4500), Turn(t, 4500)}) drops to 4500 and back up.
    CableSpec cable{id, from, to, {PortEnd(from)}};
    cable.points.insert(cable.points.end(), corners.begin(), corners.end());
    cable.points.push_back(PortEnd(to));
    return cable;
}

TerminalSpec Terminal(const char *name, const char *text, const RelayPort &port, bool input)
{
    const QPoint end = PortEnd(port);
    // Centred on the port, 427 twips to the left, and 60 twips below its connector.
    return {name, text, end.x() - kLabelWidth / 2, end.y() + kLabelGap, input};
}

TerminalSpec PathTerminal(const char *name, const char *text, const RelayPort &port, bool input)
{
    TerminalSpec terminal = Terminal(name, text, port, input);
    terminal.port = port;
    if (input)
        terminal.pathColor = PathColors::ChosenLabel();
    return terminal;
}

TextSpec Title(const char *name, const char *text, int first, int last, int top)
{
    // Centred over the span from column `first` to column `last`, including the last figure's
    // width.
    const int middle = (kColumnLeft[first] + kColumnLeft[last] + ConfigRelayFigure::kWidthTwips) / 2;
    return {name, text, {middle - kTitleWidth / 2, top, kTitleWidth, kTitleHeight}};
}

void PlaceFrameControls(ConfigurationPanelSpec &design)
{
    design.policy.widthTwips = kFramesLeft + kFrameWidth + 240;
    design.policy.heightTwips = 11280;
    ConfigurationLayout &layout = design.layout;
    layout.modelCaption = {kFramesLeft, 240, kFrameWidth, 255};
    layout.modelLabel = {kFramesLeft, 480, kFrameWidth, 375};
    layout.serialCaption = {kFramesLeft, 960, kFrameWidth, 255};
    layout.serialLabel = {kFramesLeft, 1200, kFrameWidth, 375};
    // The back button is centred in the frame column, (3240 - 2415) / 2 = 412 twips in.
    layout.back.box = {kFramesLeft + (kFrameWidth - 2415) / 2, 7920, 2415, 915};
    layout.legend = QPoint(240, 9240);
    layout.supplyFrame = {5160, 9240};
}

} // namespace octal_rows
