// Every choice of every configuration panel of the two- and three-relay boxes, on the box's
// command log: the exact commands (order included) and the box's state word afterwards, on USB,
// HTTP, Telnet and in demonstration. After each row, the cabling check: the relay states the
// box holds lead the panel's input, through the drawn cables, to exactly the output whose label
// is shown green, and the green cables are exactly the traced ones.
#include "ConfigurationChoiceRows.h"
#include "WindowNames.h"

namespace {

using namespace paneltest;

const std::vector<ChoiceRow> kRows = {
    // SP3T of two relays: IN at B's COM, B.1 cabled to A's COM.
    {WindowNames::kTestForm_2, "Out1", {Press(0, 0)}, {"B=0", "A=0"}, 0},
    {WindowNames::kTestForm_2, "Out2", {Press(0, 1)}, {"B=0", "A=1"}, 1},
    {WindowNames::kTestForm_2, "Out3", {Press(0, 2)}, {"B=1", "A=0"}, 2},
    {WindowNames::kTestForm_2, "Out2Twice", {Press(0, 1), Press(0, 1)}, {"B=0", "A=1", "B=0", "A=1"}, 1},
    // DPDT of two relays.
    {WindowNames::kTestForm_21, "Check", {Master(0)}, {"A=1", "B=1"}, 3},
    {WindowNames::kTestForm_21, "CheckUncheck", {Master(0), Master(0)}, {"A=1", "B=1", "A=0", "B=0"}, 0},
    // 3PDT.
    {WindowNames::kTestForm_31, "Check", {Master(0)}, {"A=1", "B=1", "C=1"}, 7},
    {WindowNames::kTestForm_31,
     "CheckUncheck",
     {Master(0), Master(0)},
     {"A=1", "B=1", "C=1", "A=0", "B=0", "C=0"},
     0},
    // DPDT beside SPDT.
    {WindowNames::kTestForm_32, "DpdtCheck", {Master(0)}, {"A=1", "B=1"}, 3},
    {WindowNames::kTestForm_32, "SpdtCheck", {Master(1)}, {"C=1"}, 4},
    {WindowNames::kTestForm_32, "DpdtCheckUncheck", {Master(0), Master(0)}, {"A=1", "B=1", "A=0", "B=0"}, 0},
    {WindowNames::kTestForm_32,
     "BothThenSpdtOff",
     {Master(0), Master(1), Master(1)},
     {"A=1", "B=1", "C=1", "C=0"},
     3},
    // SP4T: IN at C's COM, C.1 to A's COM, C.2 to B's COM.
    {WindowNames::kC_IN, "Out1", {Press(0, 0)}, {"C=0", "A=0", "B=0"}, 0},
    {WindowNames::kC_IN, "Out2", {Press(0, 1)}, {"C=0", "A=1", "B=0"}, 1},
    {WindowNames::kC_IN, "Out3", {Press(0, 2)}, {"C=1", "A=0", "B=0"}, 4},
    {WindowNames::kC_IN, "Out4", {Press(0, 3)}, {"C=1", "A=0", "B=1"}, 6},
    {WindowNames::kC_IN,
     "Out3ThenOut4",
     {Press(0, 2), Press(0, 3)},
     {"C=1", "A=0", "B=0", "C=1", "A=0", "B=1"},
     6},
    // SP3T of B and C (IN at C's COM, C.2 to B's COM) beside relay A alone.
    {WindowNames::kAalone_B_IN, "Sp3tOut1", {Press(0, 0)}, {"B=0", "C=0"}, 0},
    {WindowNames::kAalone_B_IN, "Sp3tOut2", {Press(0, 1)}, {"B=0", "C=1"}, 4},
    {WindowNames::kAalone_B_IN, "Sp3tOut3", {Press(0, 2)}, {"B=1", "C=1"}, 6},
    {WindowNames::kAalone_B_IN, "SpdtOut1", {Press(1, 0)}, {"A=0"}, 0},
    {WindowNames::kAalone_B_IN, "SpdtOut2", {Press(1, 1)}, {"A=1"}, 1},
    {WindowNames::kAalone_B_IN, "Sp3tOut2ThenSpdtOut2", {Press(0, 1), Press(1, 1)}, {"B=0", "C=1", "A=1"}, 5},
    {WindowNames::kAalone_B_IN,
     "Sp3tOut3ThenOut1",
     {Press(0, 2), Press(0, 0)},
     {"B=1", "C=1", "B=0", "C=0"},
     0},
    // The one-to-two assembly: the whole state word.
    {WindowNames::kTestForm_1to2, "Out2", {Toggle()}, {"P=1"}, 1},
    {WindowNames::kTestForm_1to2, "Out2ThenOut1", {Toggle(), Toggle()}, {"P=1", "P=0"}, 0},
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
        (std::string(row.panel) == WindowNames::kTestForm_1to2 ? assembly : others).push_back(row);
    std::vector<ChoiceOnRoad> rows = OnRoads(others);
    for (const ChoiceOnRoad &row : OnRoads(assembly, {Road::Usb}))
        rows.push_back(row);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Panels, ConfigurationChoice, ::testing::ValuesIn(Rows()), ChoiceRowName);

} // namespace
