// Every choice of every configuration panel of the two- and three-relay boxes, on the box's
// command log: the exact commands (order included) and the box's state word afterwards, on USB,
// HTTP, Telnet and in demonstration. After each row, the cabling check: the relay states the
// box holds lead the panel's input, through the drawn cables, to exactly the output whose label
// is shown green, and the green cables are exactly the traced ones.
#include "ConfigurationChoiceRows.h"

namespace {

using namespace paneltest;

const std::vector<ChoiceRow> kRows = {
    // SP3T of two relays: IN at B's COM, B.1 cabled to A's COM.
    {"TestForm_2", "Out1", {Press(0, 0)}, {"B=0", "A=0"}, 0},
    {"TestForm_2", "Out2", {Press(0, 1)}, {"B=0", "A=1"}, 1},
    {"TestForm_2", "Out3", {Press(0, 2)}, {"B=1", "A=0"}, 2},
    {"TestForm_2", "Out2Twice", {Press(0, 1), Press(0, 1)}, {"B=0", "A=1", "B=0", "A=1"}, 1},
    // DPDT of two relays.
    {"TestForm_21", "Check", {Master(0)}, {"A=1", "B=1"}, 3},
    {"TestForm_21", "CheckUncheck", {Master(0), Master(0)}, {"A=1", "B=1", "A=0", "B=0"}, 0},
    // 3PDT.
    {"TestForm_31", "Check", {Master(0)}, {"A=1", "B=1", "C=1"}, 7},
    {"TestForm_31", "CheckUncheck", {Master(0), Master(0)}, {"A=1", "B=1", "C=1", "A=0", "B=0", "C=0"}, 0},
    // DPDT beside SPDT.
    {"TestForm_32", "DpdtCheck", {Master(0)}, {"A=1", "B=1"}, 3},
    {"TestForm_32", "SpdtCheck", {Master(1)}, {"C=1"}, 4},
    {"TestForm_32", "DpdtCheckUncheck", {Master(0), Master(0)}, {"A=1", "B=1", "A=0", "B=0"}, 0},
    {"TestForm_32", "BothThenSpdtOff", {Master(0), Master(1), Master(1)}, {"A=1", "B=1", "C=1", "C=0"}, 3},
    // SP4T: IN at C's COM, C.1 to A's COM, C.2 to B's COM.
    {"C_IN", "Out1", {Press(0, 0)}, {"C=0", "A=0", "B=0"}, 0},
    {"C_IN", "Out2", {Press(0, 1)}, {"C=0", "A=1", "B=0"}, 1},
    {"C_IN", "Out3", {Press(0, 2)}, {"C=1", "A=0", "B=0"}, 4},
    {"C_IN", "Out4", {Press(0, 3)}, {"C=1", "A=0", "B=1"}, 6},
    {"C_IN", "Out3ThenOut4", {Press(0, 2), Press(0, 3)}, {"C=1", "A=0", "B=0", "C=1", "A=0", "B=1"}, 6},
    // SP3T of B and C (IN at C's COM, C.2 to B's COM) beside relay A alone.
    {"Aalone_B_IN", "Sp3tOut1", {Press(0, 0)}, {"B=0", "C=0"}, 0},
    {"Aalone_B_IN", "Sp3tOut2", {Press(0, 1)}, {"B=0", "C=1"}, 4},
    {"Aalone_B_IN", "Sp3tOut3", {Press(0, 2)}, {"B=1", "C=1"}, 6},
    {"Aalone_B_IN", "SpdtOut1", {Press(1, 0)}, {"A=0"}, 0},
    {"Aalone_B_IN", "SpdtOut2", {Press(1, 1)}, {"A=1"}, 1},
    {"Aalone_B_IN", "Sp3tOut2ThenSpdtOut2", {Press(0, 1), Press(1, 1)}, {"B=0", "C=1", "A=1"}, 5},
    {"Aalone_B_IN", "Sp3tOut3ThenOut1", {Press(0, 2), Press(0, 0)}, {"B=1", "C=1", "B=0", "C=0"}, 0},
    // The one-to-two assembly: the whole state word.
    {"TestForm_1to2", "Out2", {Toggle()}, {"P=1"}, 1},
    {"TestForm_1to2", "Out2ThenOut1", {Toggle(), Toggle()}, {"P=1", "P=0"}, 0},
};

class ConfigurationChoice : public ConfigurationChoiceTest {};

TEST_P(ConfigurationChoice, SendsTheRowInOrderAndShowsWhereTheSignalGoes)
{
    checkRow();
}

// The one-to-two assembly is reached through the hub, on USB only.
std::vector<ChoiceOnRoad> Rows()
{
    std::vector<ChoiceRow> assembly;
    std::vector<ChoiceRow> others;
    for (const ChoiceRow &row : kRows)
        (std::string(row.panel) == "TestForm_1to2" ? assembly : others).push_back(row);
    std::vector<ChoiceOnRoad> rows = OnRoads(others);
    for (const ChoiceOnRoad &row : OnRoads(assembly, {Road::Usb}))
        rows.push_back(row);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Panels, ConfigurationChoice, ::testing::ValuesIn(Rows()), ChoiceRowName);

} // namespace
