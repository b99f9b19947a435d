#pragma once
// The drawing shared by the eight-relay configuration panels whose relays stand in two rows,
// A, B, E, F above and C, D, G, H below, with the button frames in a column on the right: where
// each figure stands, the labels under its ports, the runs of the cables between them, and the
// frame's own controls (identity, 24 V frame, legend, back button) around them. In twips.
//
// A cable leaves a port downwards from its connector and runs along levels between the rows or
// below the lower row, climbing between the rows in the lanes beside the columns.
#include "ConfigurationLayout.h"

#include <initializer_list>

namespace octal_rows {

// The lanes: left of the first column, between columns (1 to 3) and right of the last.
enum Lane { kLeftLane = 0, kLastLane = 4 };
// Two cables in one lane keep apart by this much on either side of its middle.
inline constexpr int kLaneShift = 98;
inline constexpr int kBetweenRows[] = {4500, 4680, 4860};
inline constexpr int kBelowRows[] = {8520, 8700, 8880};

// The x of a port's connector, and the lower end of the connector, where its cable leaves.
int PortX(const RelayPort &port);
QPoint PortEnd(const RelayPort &port);
int LaneX(int lane, int shift = 0);

// One relay figure in its place, captioned "RF Switch X", with its state label's name.
FigureSpec Figure(char relay, const char *stateLabelName);
// A cable from `from` to `to` through the corners of its run (from's end and to's end added).
CableSpec Cable(int id, const RelayPort &from, const RelayPort &to, std::initializer_list<QPoint> corners);
// The corner where a port's cable turns at `level`.
QPoint Turn(const RelayPort &port, int level);
// An input or output label under a port.
TerminalSpec Terminal(const char *name, const char *text, const RelayPort &port, bool input = false);
// The same, coloured by path (a transfer switch's): an input green, an output green while an
// input's path comes out under it.
TerminalSpec PathTerminal(const char *name, const char *text, const RelayPort &port, bool input = false);
// A title centred over the columns `first` to `last`, at `top`.
TextSpec Title(const char *name, const char *text, int first, int last, int top = 480);

// The frame's controls and the window's size; the button frames go in the right-hand column,
// from kFramesTop down to the back button.
void PlaceFrameControls(ConfigurationPanelSpec &design);
inline constexpr int kFramesLeft = 15600;
inline constexpr int kFramesTop = 1800;
inline constexpr int kFrameWidth = 3240;
// Where a frame's buttons stand: the usual ones centred, the long transfer captions across it.
inline constexpr int kButtonLeft = 532;
inline constexpr int kWideButtonLeft = 120;
inline constexpr int kWideButtonWidth = kFrameWidth - 2 * kWideButtonLeft;
// The note's place on the bottom strip beside the legend and the 24 V frame.
inline constexpr TwipsBox kNoteBox{9840, 9360, 6000, 600};

} // namespace octal_rows
