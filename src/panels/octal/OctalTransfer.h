#pragma once
// A transfer switch of four relays as the eight-relay configuration panels cable it: IN1 at the
// first relay's COM, IN2 at the fourth's, OUT1 at the third's and OUT2 at the second's; the
// first relay's port 2 to the second's port 1, the third's port 2 to the fourth's port 1, the
// first's port 1 to the third's port 1 and the second's port 2 to the fourth's port 2. Straight
// (IN1 - OUT1, IN2 - OUT2) is the second and fourth relay energized, crossed the first and
// third. A press sets all four, in letter order, with no reset. Both outputs carry a signal in
// either position: the labels are coloured by path and a press marks only its button.
#include "ChoiceTable.h"
#include "ConfigurationLayout.h"
#include "OctalGrid.h"

#include <vector>

// The group of `relays` (four letters). `crossedFirst`: the crossed button comes first.
ButtonGroup TransferGroup(const char (&relays)[5], bool crossedFirst);

inline constexpr char kTransferStraight[] = "IN1 - OUT1 , IN2 - OUT2";
inline constexpr char kTransferCrossed[] = "IN1 - OUT2 , IN2 - OUT1";

// The drawing of a transfer switch whose first two relays stand above the other two, on the
// letter-order page (OctalGrid.h).
struct TransferDrawing {
    const char *relays; // four letters
    // The cables, named after the first of the design's lines that draw them: first to second,
    // third to fourth, and the two that change rows: first to third, second to fourth.
    int firstToSecond;
    int thirdToFourth;
    int firstToThird;
    int secondToFourth;
    // The lanes where the two that change rows go down.
    int firstToThirdLaneX;
    int secondToFourthLaneX;
    // The labels IN1, OUT2, OUT1 and IN2, at the COMs of the four relays.
    const char *labels[4];
};
std::vector<CableSpec> TransferCables(const TransferDrawing &drawing, const std::vector<FigureSpec> &figures);
std::vector<TerminalSpec> TransferTerminals(const TransferDrawing &drawing,
                                            const std::vector<FigureSpec> &figures);

// The transfer switch of A to D, in the left half of the page.
inline constexpr TransferDrawing kTransferAToD{
    .relays = "ABCD",
    .firstToSecond = 33,
    .thirdToFourth = 36,
    .firstToThird = 39,
    .secondToFourth = 44,
    .firstToThirdLaneX = octalgrid::LaneX(octalgrid::kLeftLane),
    .secondToFourthLaneX = octalgrid::LaneX(2, -octalgrid::kLaneShift),
    .labels = {"Label5", "Label18", "Label7", "Label26"},
};
