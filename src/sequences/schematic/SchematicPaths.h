#pragma once
// The signal paths of the schematic: which free ports (ports without a line) the switches and
// the lines join, and the background colour each port's label box takes. Built on the shared
// relay-network model, so the schematic traces exactly as the configuration panels do.
#include <QColor>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kMostSchematicSwitches = 8;
inline constexpr int kLabelBoxes = 3 * kMostSchematicSwitches;

// The pair colours, in the order the pairs are found; later pairs are not coloured.
inline constexpr std::array<uint32_t, 5> kPairColorsBgr{0xC0FFC0, 0xC0E0FF, 0xFFFFC0, 0xFFC0C0, 0xC0C0FF};
inline constexpr uint32_t kFreeLabelBgr = 0xFFFFFF;

struct SchematicState {
    int noOfSwitch = 0;
    // states[s] for switch s = 1 to 8: 1 energized (IN to J2); any other value at rest (IN to J1),
    // as the figure draws it.
    std::array<int16_t, kMostSchematicSwitches + 1> states{};
    QStringList lines; // checked line texts ("AJ1-BIN")
};

// The pairs of free ports the signal joins, each "start-far end" ("AJ1-BJ1"): the switches from
// "A" on, within a switch the free ports in the order J1, IN, J2; a pair is not found again from
// its far end.
QStringList FreePortPairs(const SchematicState &state);

// The label box of a port: 3 (s - 1) for J1 of switch s, + 1 for J2, + 2 for IN; -1 for a text
// that is no port identifier of switches 1 to 8.
int LabelBoxOf(const QString &portId);

// The back colour of every label box: white, and the two boxes of each of the first five pairs
// in that pair's colour; with no line at all nothing is coloured.
std::array<QColor, kLabelBoxes> LabelBoxColors(const QStringList &pairs, bool anyLine);
