// Every choice of the configuration panels of the four-relay box, on the box's command log: the
// exact commands (order included), the box's state word afterwards, what the panel shows and
// where the signal goes, on USB, HTTP, Telnet and in demonstration. A master sends only the
// members whose value changes, so a master that changes nothing sends nothing.
#include "CheckBoxControl.h"
#include "ConfigurationChoiceRows.h"

namespace {

using namespace paneltest;

const std::vector<ChoiceRow> kRows = {
    // 4PDT.
    {"TestForm_41", "Check", {Master(0)}, {"A=1", "B=1", "C=1", "D=1"}, 15},
    {"TestForm_41",
     "CheckUncheck",
     {Master(0), Master(0)},
     {"A=1", "B=1", "C=1", "D=1", "A=0", "B=0", "C=0", "D=0"},
     0},
    // 3PDT beside SPDT.
    {"TestForm_42", "3pdtCheck", {Master(0)}, {"A=1", "B=1", "C=1"}, 7},
    {"TestForm_42", "SpdtCheck", {Master(1)}, {"D=1"}, 8},
    {"TestForm_42",
     "BothThen3pdtOff",
     {Master(0), Master(1), Master(0)},
     {"A=1", "B=1", "C=1", "D=1", "A=0", "B=0", "C=0"},
     8},
    {"TestForm_42", "SpdtOnOff", {Master(1), Master(1)}, {"D=1", "D=0"}, 0},
    // Two DPDT.
    {"TestForm_43", "FirstCheck", {Master(0)}, {"A=1", "B=1"}, 3},
    {"TestForm_43", "SecondCheck", {Master(1)}, {"C=1", "D=1"}, 12},
    {"TestForm_43", "FirstThenSecond", {Master(0), Master(1)}, {"A=1", "B=1", "C=1", "D=1"}, 15},
    {"TestForm_43",
     "BothThenFirstOff",
     {Master(0), Master(1), Master(0)},
     {"A=1", "B=1", "C=1", "D=1", "A=0", "B=0"},
     12},
    // SP5T: C, then D, A, B.
    {"Sp_1_5", "Out1", {Press(0, 0)}, {"C=0", "D=0", "A=0", "B=0"}, 0},
    {"Sp_1_5", "Out2", {Press(0, 1)}, {"C=0", "D=1", "A=0", "B=0"}, 8},
    {"Sp_1_5", "Out3", {Press(0, 2)}, {"C=0", "D=0", "A=1", "B=0"}, 1},
    {"Sp_1_5", "Out4", {Press(0, 3)}, {"C=1", "D=0", "A=0", "B=0"}, 4},
    {"Sp_1_5", "Out5", {Press(0, 4)}, {"C=1", "D=0", "A=0", "B=1"}, 6},
    {"Sp_1_5",
     "Out5Twice",
     {Press(0, 4), Press(0, 4)},
     {"C=1", "D=0", "A=0", "B=1", "C=1", "D=0", "A=0", "B=1"},
     6},
    {"Sp_1_5",
     "Out2ThenOut3",
     {Press(0, 1), Press(0, 2)},
     {"C=0", "D=1", "A=0", "B=0", "C=0", "D=0", "A=1", "B=0"},
     1},
    // SP4T: C, then B, A; beside it D alone. A press of one group leaves the other alone.
    {"Sp1_1_4", "Out1", {Press(0, 0)}, {"C=0", "B=0", "A=0"}, 0},
    {"Sp1_1_4", "Out2", {Press(0, 1)}, {"C=0", "B=0", "A=1"}, 1},
    {"Sp1_1_4", "Out3", {Press(0, 2)}, {"C=1", "B=0", "A=0"}, 4},
    {"Sp1_1_4", "Out4", {Press(0, 3)}, {"C=1", "B=1", "A=0"}, 6},
    {"Sp1_1_4", "SpdtOut1", {Press(1, 0)}, {"D=0"}, 0},
    {"Sp1_1_4", "SpdtOut2", {Press(1, 1)}, {"D=1"}, 8},
    {"Sp1_1_4", "SpdtOut2ThenOut4", {Press(1, 1), Press(0, 3)}, {"D=1", "C=1", "B=1", "A=0"}, 14},
    {"Sp1_1_4", "Out2ThenSpdtOut1", {Press(0, 1), Press(1, 0)}, {"C=0", "B=0", "A=1", "D=0"}, 1},
};

class QuadChoice : public ConfigurationChoiceTest {};

TEST_P(QuadChoice, SendsTheRowInOrderAndShowsWhereTheSignalGoes)
{
    checkRow();
}

INSTANTIATE_TEST_SUITE_P(Panels, QuadChoice, ::testing::ValuesIn(OnRoads(kRows)), ChoiceRowName);

// The 4PDT's activation sets its master unchecked: after the load's reset nothing changes, so
// no relay command follows it.
class GangedOpening : public ConfigurationRoadTest, public ::testing::WithParamInterface<Road> {};

TEST_P(GangedOpening, The4pdtActivationSendsNoRelay)
{
    ASSERT_TRUE(openConfiguration(GetParam(), Config("TestForm_41")));
    for (const std::string &token : commands())
        EXPECT_TRUE(token.size() < 2 || token[1] != '=' || token[0] < 'A' || token[0] > 'D') << token;
    EXPECT_EQ(config()->master(0)->text(), "COM -> 1");
    EXPECT_EQ(boxWord(), 0);
}

INSTANTIATE_TEST_SUITE_P(Roads, GangedOpening, ::testing::Values(Road::Usb, Road::Http, Road::Telnet));

} // namespace
