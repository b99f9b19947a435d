#pragma once
// The drawing of the eight-relay configuration panels: the relay figures in two rows of four
// columns, the labels under their ports, the cables between ports, and the frame's own controls
// (identity, 24 V frame, legend, back button) beside them, with the button frames in a column on
// the right. In twips.
//
// A cable leaves a port downwards from its connector and runs along horizontal levels, between
// the rows or under the lower row; it changes level in a vertical lane beside a column.
//
// The panels come on two pages, which differ only in their numbers:
//   - kTitleStripPage: each panel stands its relays where its switches want them and puts its
//     titles on the strip above the upper row or in the band above a relay of the lower row;
//   - kLetterOrderPage: the relays stand A, B, E, F above and C, D, G, H below, the titles are
//     centred over their columns (Title).
#include "ConfigurationLayout.h"

#include <vector>

namespace octalgrid {

inline constexpr int kColumns = 4;

// Where a page stands the relay figures and the frame's controls.
struct Page {
    int columnLeft[kColumns];
    int rowTop[2]; // the upper row, the lower row
    int width;     // the window
    int height;
    TwipsBox modelCaption;
    TwipsBox modelLabel;
    TwipsBox serialCaption;
    TwipsBox serialLabel;
    TwipsBox back;
    QPoint supplyFrame;
    QPoint legend;
};

extern const Page kTitleStripPage;
extern const Page kLetterOrderPage;

// Window size, identity, 24 V frame, legend and back button as the page has them; the note
// `note` (named `noteName`) in `noteBox`.
void PlaceFrame(ConfigurationPanelSpec &design, const Page &page, const char *noteName, const char *note,
                const TwipsBox &noteBox);

// The eight figures: `upper` and `lower` name the relays of each row from the left ("ABEF");
// `stateLabels` the element of the state label array Label1 of each relay, A to H.
std::vector<FigureSpec> Figures(const Page &page, const char *upper, const char *lower,
                                const char *stateLabels = "01234567");

// A cable down from `from` to `level`, along it, and up into `to`.
CableSpec Cable(int id, const RelayPort &from, const RelayPort &to, const std::vector<FigureSpec> &figures,
                int level);
// A cable down from `from` to `level`, along it to the lane at `laneX`, along the lane to
// `otherLevel`, along that and up into `to`.
CableSpec CableByLane(int id, const RelayPort &from, const RelayPort &to,
                      const std::vector<FigureSpec> &figures, int level, int laneX, int otherLevel);

// An output label ("OUT1") or an input label ("IN", green) under a port.
TerminalSpec Output(const char *name, const char *text, const RelayPort &port,
                    const std::vector<FigureSpec> &figures);
TerminalSpec Input(const char *name, const char *text, const RelayPort &port,
                   const std::vector<FigureSpec> &figures);
// The same, coloured by path (a transfer switch's): an input green, an output green while an
// input's path comes out under it.
TerminalSpec PathOutput(const char *name, const char *text, const RelayPort &port,
                        const std::vector<FigureSpec> &figures);
TerminalSpec PathInput(const char *name, const char *text, const RelayPort &port,
                       const std::vector<FigureSpec> &figures);

// ---- kTitleStripPage ----------------------------------------------------------------------------

// The levels between the rows and under the lower row.
inline constexpr int kUpperLane1 = 4800;
inline constexpr int kUpperLane2 = 5040;
inline constexpr int kLowerLane1 = 9240;
inline constexpr int kLowerLane2 = 9480;
inline constexpr int kLowerLane3 = 9720;

// The lanes beside and between the columns.
inline constexpr int kLeftMargin = 120;
inline constexpr int kGap01 = 3847;
inline constexpr int kGap12 = 7567;
inline constexpr int kGap23 = 11287;
inline constexpr int kRightMargin = 15127;

// The titles' tops (yellow on dark blue): on the strip above the upper row, or in the band
// above a relay of the lower row.
inline constexpr int kTitleTop = 360;
inline constexpr int kLowerTitleTop = 5400;

// The page's frame with its note on one line.
void PlaceFrame(ConfigurationPanelSpec &design, const char *noteName, const char *note);

// A frame of `buttons` buttons in the right-hand column from `top`; with `options`, the two
// input options stand in a row above the buttons.
GroupSpec Group(const char *frameName, const char *caption, int top, const char *buttonArray, int buttons,
                bool options = false);
int GroupBottom(const GroupSpec &group);
// The two input options of a group, in its frame above the buttons: "IN1" (Option1) and "IN2"
// (Option2).
std::vector<OptionSpec> InputOptions();

// ---- kLetterOrderPage ---------------------------------------------------------------------------

// The lanes: left of the first column, between columns (1 to 3) and right of the last.
enum Lane { kLeftLane = 0, kLastLane = 4 };
inline constexpr int kLaneMiddle[] = {120, 3907, 7747, 11587, 15427};
constexpr int LaneX(int lane, int shift = 0)
{
    return kLaneMiddle[lane] + shift;
}
// Two cables in one lane keep apart by this much on either side of its middle.
inline constexpr int kLaneShift = 98;
// The levels between the rows and under the lower row.
inline constexpr int kBetweenRows[] = {4500, 4680, 4860};
inline constexpr int kBelowRows[] = {8520, 8700, 8880};

// A title centred over the columns `first` to `last`, at `top`.
TextSpec Title(const char *name, const char *text, int first, int last, int top = 480);

// The button frames stand in the right-hand column, from kFramesTop down to the back button.
inline constexpr int kFramesLeft = 15600;
inline constexpr int kFramesTop = 1800;
inline constexpr int kFrameWidth = 3240;
// Where a frame's buttons stand: the usual ones centred, the long transfer captions across it.
inline constexpr int kButtonLeft = 532;
inline constexpr int kWideButtonLeft = 120;
inline constexpr int kWideButtonWidth = kFrameWidth - 2 * kWideButtonLeft;
// The note's place on the bottom strip beside the legend and the 24 V frame. Each note is two
// sentences parted by a run of blanks: the box is as wide as the longer sentence and narrower
// than the first with the next word, so the note wraps where the first sentence ends.
inline constexpr TwipsBox kNoteBox{9840, 9360, 3750, 600};

} // namespace octalgrid
