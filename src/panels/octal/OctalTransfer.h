#pragma once
// A transfer switch of four relays as the eight-relay configuration panels cable it: IN1 at the
// first relay's COM, IN2 at the fourth's, OUT1 at the third's and OUT2 at the second's; the
// first relay's port 2 to the second's port 1, the third's port 2 to the fourth's port 1, the
// first's port 1 to the third's port 1 and the second's port 2 to the fourth's port 2. Straight
// (IN1 - OUT1, IN2 - OUT2) is the second and fourth relay energized, crossed the first and
// third. A press sets all four, in letter order, with no reset. Both outputs carry a signal in
// either position: the labels are coloured by path (OctalTwoRows' PathTerminal) and a press
// marks only its button.
#include "ChoiceTable.h"

// The group of `relays` (four letters). `crossedFirst`: the crossed button comes first.
ButtonGroup TransferGroup(const char (&relays)[5], bool crossedFirst);

inline constexpr char kTransferStraight[] = "IN1 - OUT1 , IN2 - OUT2";
inline constexpr char kTransferCrossed[] = "IN1 - OUT2 , IN2 - OUT1";
