#pragma once
// The drawing grid of an eight-relay configuration panel: the relay figures in two rows of four,
// the buttons in a column on the right, the legend and the note along the bottom. Cables leave
// a relay port downwards and run horizontally in lanes: the upper lanes lie in the band between
// the rows, the lower lanes under the lower row. A cable from the lower row to a relay of the
// upper row climbs through a gap between two columns.
#include "ConfigurationLayout.h"

#include <vector>

namespace octalgrid {

inline constexpr int kColumns = 4;
inline constexpr int kColumnLeft[kColumns] = {240, 3960, 7680, 11400};
inline constexpr int kUpperRow = 1320;
inline constexpr int kLowerRow = 5880;

// Horizontal lanes (their heights, in twips).
inline constexpr int kUpperLane1 = 4800;
inline constexpr int kUpperLane2 = 5040;
inline constexpr int kLowerLane1 = 9240;
inline constexpr int kLowerLane2 = 9480;
inline constexpr int kLowerLane3 = 9720;

// Vertical runs beside and between the columns.
inline constexpr int kLeftMargin = 120;
inline constexpr int kGap01 = 3847;
inline constexpr int kGap12 = 7567;
inline constexpr int kGap23 = 11287;
inline constexpr int kRightMargin = 15127;

// Where a panel's titles (yellow on dark blue) stand: on the strip above the upper row, or in
// the band above a relay of the lower row.
inline constexpr int kTitleTop = 360;
inline constexpr int kLowerTitleTop = 5400;

// Window size, identity, 24 V frame, legend, back button and note position: the same on every
// panel of the grid. The note's text is the panel's.
void PlaceFrame(ConfigurationLayout &layout, ConfigurationFramePolicy &policy, const char *noteName,
                const char *note);

// Relay `relay` at `column` (0 to 3) of the upper or lower row, with its caption
// ("RF Switch A") and state label (Label1_k) names.
FigureSpec Figure(char relay, int column, bool lowerRow);

// A cable between two ports of one row: down from `from`, along `lane`, up into `to`.
CableSpec Cable(int id, const RelayPort &from, const RelayPort &to, const std::vector<FigureSpec> &figures,
                int lane);
// A cable from a port of the lower row to a port of the upper row: down from `from` to
// `lowerLane`, along it to the gap `gap`, up the gap to `upperLane`, along it and up into `to`.
CableSpec Climb(int id, const RelayPort &from, const RelayPort &to, const std::vector<FigureSpec> &figures,
                int lowerLane, int gap, int upperLane);

// An output label ("OUT1") or an input label ("IN", green) under a port.
TerminalSpec Output(const char *name, const char *text, const RelayPort &port,
                    const std::vector<FigureSpec> &figures);
TerminalSpec Input(const char *name, const char *text, const RelayPort &port,
                   const std::vector<FigureSpec> &figures);

// A frame of `buttons` buttons in the right-hand column from `top`; with `options`, the two
// input options stand in a row above the buttons.
GroupSpec Group(const char *frameName, const char *caption, int top, const char *buttonArray, int buttons,
                bool options = false);
int GroupBottom(const GroupSpec &group);
// The two input options of a group, in its frame above the buttons: "IN1" (Option1) and "IN2"
// (Option2).
std::vector<OptionSpec> InputOptions();

} // namespace octalgrid
