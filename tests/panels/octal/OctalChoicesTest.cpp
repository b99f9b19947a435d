// Every button and input option of the nine configuration panels of the eight-relay box, as rows
// of the shared choice test (ConfigurationChoiceRows.h), on USB, HTTP, Telnet and in
// demonstration: the exact commands (each group's reset first, order included), the box's state
// word afterwards, the relays and input options shown, the captions of the chosen input, and the
// cabling check (the states lead each input to exactly the output that is green and
// highlighted, and only the traced cables are green).
#include "OctalConfigurationFixture.h"
#include "OctalPanels.h"
#include "WindowNames.h"

#include <QPushButton>

namespace {

using namespace octaltest;

// The resets that go before every press of a group's buttons, by switch.
const std::string kFirst2x4 = "A0 B0 D0 ";
const std::string kSecond2x4 = "E0 F0 H0 ";
const std::string kSp5t = "E0 F0 G0 H0 ";
const std::string kSp6t = "A0 B0 C0 E0 F0 ";
const std::string kSp4t = "D0 G0 H0 ";
const std::string kDp6t = "A0 B0 C0 E0 F0 ";
const std::string kSp3tGH = "G0 H0 ";
const std::string kSp7t = "A0 B0 E0 C0 D0 G0 ";
const std::string kSp3tFH = "F0 H0 ";
const std::string kSp9t = "A0 B0 C0 D0 E0 F0 G0 H0 ";
const std::string kTree = "A0 B0 D0 E0 F0 G0 H0 ";

const std::vector<ChoiceRow> kRows = {
    // Two 2 x 4 switches. Options: 0 IN1 and 1 IN2 of the first (relay C), 2 and 3 of the second (G).
    {WindowNames::kTestForm8_4dual, "Out1", {Press(0, 0)}, Sent(kFirst2x4 + "D0 A0"), 0x00},
    {WindowNames::kTestForm8_4dual, "Out2", {Press(0, 1)}, Sent(kFirst2x4 + "D0 A1"), 0x01},
    {WindowNames::kTestForm8_4dual, "Out3", {Press(0, 2)}, Sent(kFirst2x4 + "D1 B0"), 0x08},
    {WindowNames::kTestForm8_4dual, "Out4", {Press(0, 3)}, Sent(kFirst2x4 + "D1 B1"), 0x0A},
    {WindowNames::kTestForm8_4dual,
     "Out4ThenOut1",
     {Press(0, 3), Press(0, 0)},
     Sent(kFirst2x4 + "D1 B1 " + kFirst2x4 + "D0 A0"),
     0x00},
    {WindowNames::kTestForm8_4dual, "In2", {Option(1)}, Sent("C1"), 0x04},
    {WindowNames::kTestForm8_4dual,
     "In2ThenOut4",
     {Option(1), Press(0, 3)},
     Sent("C1 " + kFirst2x4 + "D1 B1"),
     0x0E},
    {WindowNames::kTestForm8_4dual,
     "Out2ThenIn2",
     {Press(0, 1), Option(1)},
     Sent(kFirst2x4 + "D0 A1 C1"),
     0x05},
    {WindowNames::kTestForm8_4dual, "In2ThenIn1", {Option(1), Option(0)}, Sent("C1 C0"), 0x00},
    {WindowNames::kTestForm8_4dual, "In1AlreadyChosen", {Option(0)}, {}, 0x00},
    {WindowNames::kTestForm8_4dual, "SecondOut2", {Press(1, 1)}, Sent(kSecond2x4 + "H0 E1"), 0x10},
    {WindowNames::kTestForm8_4dual, "SecondOut3", {Press(1, 2)}, Sent(kSecond2x4 + "H1 F0"), 0x80},
    {WindowNames::kTestForm8_4dual, "SecondOut4", {Press(1, 3)}, Sent(kSecond2x4 + "H1 F1"), 0xA0},
    {WindowNames::kTestForm8_4dual, "SecondIn2", {Option(3)}, Sent("G1"), 0x40},
    {WindowNames::kTestForm8_4dual,
     "SecondIn2ThenOut4",
     {Option(3), Press(1, 3)},
     Sent("G1 " + kSecond2x4 + "H1 F1"),
     0xE0},
    {WindowNames::kTestForm8_4dual,
     "BothSwitches",
     {Press(0, 3), Option(3), Press(1, 1)},
     Sent(kFirst2x4 + "D1 B1 G1 " + kSecond2x4 + "H0 E1"),
     0x5A},

    // Transfer (0: crossed, 1: straight) beside the SP5T.
    {WindowNames::kTestForm8_5_and_trans, "Crossed", {Press(0, 0)}, Sent("A1 B0 C1 D0"), 0x05},
    {WindowNames::kTestForm8_5_and_trans, "StraightAgain", {Press(0, 1)}, Sent("A0 B1 C0 D1"), 0x0A},
    {WindowNames::kTestForm8_5_and_trans,
     "CrossedThenStraight",
     {Press(0, 0), Press(0, 1)},
     Sent("A1 B0 C1 D0 A0 B1 C0 D1"),
     0x0A},
    {WindowNames::kTestForm8_5_and_trans, "Out1", {Press(1, 0)}, Sent(kSp5t + "H0 E0 G0"), 0x0A},
    {WindowNames::kTestForm8_5_and_trans, "Out2", {Press(1, 1)}, Sent(kSp5t + "H0 E0 G1"), 0x4A},
    {WindowNames::kTestForm8_5_and_trans, "Out3", {Press(1, 2)}, Sent(kSp5t + "H0 E1"), 0x1A},
    {WindowNames::kTestForm8_5_and_trans, "Out4", {Press(1, 3)}, Sent(kSp5t + "H1 F0"), 0x8A},
    {WindowNames::kTestForm8_5_and_trans, "Out5", {Press(1, 4)}, Sent(kSp5t + "H1 F1"), 0xAA},
    {WindowNames::kTestForm8_5_and_trans,
     "Out2ThenOut3",
     {Press(1, 1), Press(1, 2)},
     Sent(kSp5t + "H0 E0 G1 " + kSp5t + "H0 E1"),
     0x1A},
    {WindowNames::kTestForm8_5_and_trans,
     "Out5ThenOut4",
     {Press(1, 4), Press(1, 3)},
     Sent(kSp5t + "H1 F1 " + kSp5t + "H1 F0"),
     0x8A},
    {WindowNames::kTestForm8_5_and_trans,
     "CrossedThenOut5",
     {Press(0, 0), Press(1, 4)},
     Sent("A1 B0 C1 D0 " + kSp5t + "H1 F1"),
     0xA5},

    // Two transfer switches: Command1(0) crossed, (1) straight; (5) straight, (6) crossed.
    {WindowNames::kTestForm8_DualTransfer, "FirstCrossed", {Press(0, 0)}, Sent("A1 B0 C1 D0"), 0xA5},
    {WindowNames::kTestForm8_DualTransfer, "FirstStraightAgain", {Press(0, 1)}, Sent("A0 B1 C0 D1"), 0xAA},
    {WindowNames::kTestForm8_DualTransfer, "SecondCrossed", {Press(1, 1)}, Sent("E1 F0 G1 H0"), 0x5A},
    {WindowNames::kTestForm8_DualTransfer, "SecondStraightAgain", {Press(1, 0)}, Sent("E0 F1 G0 H1"), 0xAA},
    {WindowNames::kTestForm8_DualTransfer,
     "BothCrossed",
     {Press(0, 0), Press(1, 1)},
     Sent("A1 B0 C1 D0 E1 F0 G1 H0"),
     0x55},
    {WindowNames::kTestForm8_DualTransfer,
     "SecondCrossedThenStraight",
     {Press(1, 1), Press(1, 0)},
     Sent("E1 F0 G1 H0 E0 F1 G0 H1"),
     0xAA},

    // SP4T (group 0, Command1) beside the SP6T (group 1, Command2).
    {WindowNames::kTestForm8_6_4, "Sp6tOut1", {Press(1, 0)}, Sent(kSp6t + "A0 C0"), 0x00},
    {WindowNames::kTestForm8_6_4, "Sp6tOut2", {Press(1, 1)}, Sent(kSp6t + "A1 C0 B0"), 0x01},
    {WindowNames::kTestForm8_6_4, "Sp6tOut3", {Press(1, 2)}, Sent(kSp6t + "A1 C0 B1"), 0x03},
    {WindowNames::kTestForm8_6_4, "Sp6tOut4", {Press(1, 3)}, Sent(kSp6t + "C1 E0"), 0x04},
    {WindowNames::kTestForm8_6_4, "Sp6tOut5", {Press(1, 4)}, Sent(kSp6t + "C1 E1 F0"), 0x14},
    {WindowNames::kTestForm8_6_4, "Sp6tOut6", {Press(1, 5)}, Sent(kSp6t + "C1 E1 F1"), 0x34},
    {WindowNames::kTestForm8_6_4,
     "Sp6tOut3ThenOut2",
     {Press(1, 2), Press(1, 1)},
     Sent(kSp6t + "A1 C0 B1 " + kSp6t + "A1 C0 B0"),
     0x01},
    {WindowNames::kTestForm8_6_4, "Sp4tOut1", {Press(0, 0)}, Sent(kSp4t + "G0 D0"), 0x00},
    {WindowNames::kTestForm8_6_4, "Sp4tOut2", {Press(0, 1)}, Sent(kSp4t + "G0 D1"), 0x08},
    {WindowNames::kTestForm8_6_4, "Sp4tOut3", {Press(0, 2)}, Sent(kSp4t + "G1 H0"), 0x40},
    {WindowNames::kTestForm8_6_4, "Sp4tOut4", {Press(0, 3)}, Sent(kSp4t + "G1 H1"), 0xC0},
    {WindowNames::kTestForm8_6_4,
     "Sp6tOut6ThenSp4tOut4",
     {Press(1, 5), Press(0, 3)},
     Sent(kSp6t + "C1 E1 F1 " + kSp4t + "G1 H1"),
     0xF4},

    // 2 x 6: D chooses the input, its COM to C; C to A and E; A.2 to B, E.2 to F. Each row's
    // relays go out in the row's own order.
    {WindowNames::kTestForm8_dual6_3, "Out1", {Press(0, 0)}, Sent(kDp6t + "C0 A0"), 0x00},
    {WindowNames::kTestForm8_dual6_3, "Out2", {Press(0, 1)}, Sent(kDp6t + "C0 A1 B0"), 0x01},
    {WindowNames::kTestForm8_dual6_3, "Out3", {Press(0, 2)}, Sent(kDp6t + "A1 C0 B1"), 0x03},
    {WindowNames::kTestForm8_dual6_3, "Out4", {Press(0, 3)}, Sent(kDp6t + "E0 C1"), 0x04},
    {WindowNames::kTestForm8_dual6_3, "Out5", {Press(0, 4)}, Sent(kDp6t + "E1 C1 F0"), 0x14},
    {WindowNames::kTestForm8_dual6_3, "Out6", {Press(0, 5)}, Sent(kDp6t + "E1 C1 F1"), 0x34},
    {WindowNames::kTestForm8_dual6_3,
     "Out3Twice",
     {Press(0, 2), Press(0, 2)},
     Sent(kDp6t + "A1 C0 B1 " + kDp6t + "A1 C0 B1"),
     0x03},
    {WindowNames::kTestForm8_dual6_3, "In2", {Option(1)}, Sent("D1"), 0x08},
    {WindowNames::kTestForm8_dual6_3, "In2ThenIn1", {Option(1), Option(0)}, Sent("D1 D0"), 0x00},
    {WindowNames::kTestForm8_dual6_3,
     "Out4ThenIn2",
     {Press(0, 3), Option(1)},
     Sent(kDp6t + "E0 C1 D1"),
     0x0C},
    {WindowNames::kTestForm8_dual6_3,
     "In2ThenOut6",
     {Option(1), Press(0, 5)},
     Sent("D1 " + kDp6t + "E1 C1 F1"),
     0x3C},
    // SP3T: IN at G's COM, G.2 to H.
    {WindowNames::kTestForm8_dual6_3, "Sp3tOut1", {Press(1, 0)}, Sent(kSp3tGH + "G0"), 0x00},
    {WindowNames::kTestForm8_dual6_3, "Sp3tOut2", {Press(1, 1)}, Sent(kSp3tGH + "H0 G1"), 0x40},
    {WindowNames::kTestForm8_dual6_3, "Sp3tOut3", {Press(1, 2)}, Sent(kSp3tGH + "H1 G1"), 0xC0},
    {WindowNames::kTestForm8_dual6_3,
     "Out6ThenSp3tOut3",
     {Press(0, 5), Press(1, 2)},
     Sent(kDp6t + "E1 C1 F1 " + kSp3tGH + "H1 G1"),
     0xF4},
    {WindowNames::kTestForm8_dual6_3,
     "Sp3tOut2ThenOut2",
     {Press(1, 1), Press(0, 1)},
     Sent(kSp3tGH + "H0 G1 " + kDp6t + "C0 A1 B0"),
     0x41},

    // SP7T: IN at D's COM; D to C and G, C to A and B, G.1 to E. SP3T: IN at H's COM, H.1 to F.
    {WindowNames::kTestForm8_7_3, "Out1", {Press(0, 0)}, Sent(kSp7t + "D0 C0 A0"), 0x00},
    {WindowNames::kTestForm8_7_3, "Out2", {Press(0, 1)}, Sent(kSp7t + "D0 C0 A1"), 0x01},
    {WindowNames::kTestForm8_7_3, "Out3", {Press(0, 2)}, Sent(kSp7t + "D0 C1 B0"), 0x04},
    {WindowNames::kTestForm8_7_3, "Out4", {Press(0, 3)}, Sent(kSp7t + "D0 C1 B1"), 0x06},
    {WindowNames::kTestForm8_7_3, "Out5", {Press(0, 4)}, Sent(kSp7t + "D1 G0 E0"), 0x08},
    {WindowNames::kTestForm8_7_3, "Out6", {Press(0, 5)}, Sent(kSp7t + "D1 G0 E1"), 0x18},
    {WindowNames::kTestForm8_7_3, "Out7", {Press(0, 6)}, Sent(kSp7t + "D1 G1"), 0x48},
    {WindowNames::kTestForm8_7_3,
     "Out7Twice",
     {Press(0, 6), Press(0, 6)},
     Sent(kSp7t + "D1 G1 " + kSp7t + "D1 G1"),
     0x48},
    {WindowNames::kTestForm8_7_3,
     "Out5ThenOut2",
     {Press(0, 4), Press(0, 1)},
     Sent(kSp7t + "D1 G0 E0 " + kSp7t + "D0 C0 A1"),
     0x01},
    {WindowNames::kTestForm8_7_3, "Sp3tOut1", {Press(1, 0)}, Sent(kSp3tFH + "H0 F0"), 0x00},
    {WindowNames::kTestForm8_7_3, "Sp3tOut2", {Press(1, 1)}, Sent(kSp3tFH + "H0 F1"), 0x20},
    {WindowNames::kTestForm8_7_3, "Sp3tOut3", {Press(1, 2)}, Sent(kSp3tFH + "H1"), 0x80},
    {WindowNames::kTestForm8_7_3,
     "Sp3tOut2ThenOut4",
     {Press(1, 1), Press(0, 3)},
     Sent(kSp3tFH + "H0 F1 " + kSp7t + "D0 C1 B1"),
     0x26},
    {WindowNames::kTestForm8_7_3,
     "Out6ThenSp3tOut3",
     {Press(0, 5), Press(1, 2)},
     Sent(kSp7t + "D1 G0 E1 " + kSp3tFH + "H1"),
     0x98},

    // SP9T: IN at G's COM; G to D and H, D to C and B, B to A and E, H.1 to F.
    {WindowNames::kTestForm8_9, "Out1", {Press(0, 0)}, Sent(kSp9t + "G0 D0 C0"), 0x00},
    {WindowNames::kTestForm8_9, "Out2", {Press(0, 1)}, Sent(kSp9t + "G0 D0 C1"), 0x04},
    {WindowNames::kTestForm8_9, "Out3", {Press(0, 2)}, Sent(kSp9t + "G0 D1 B0 A0"), 0x08},
    {WindowNames::kTestForm8_9, "Out4", {Press(0, 3)}, Sent(kSp9t + "G0 D1 B0 A1"), 0x09},
    {WindowNames::kTestForm8_9, "Out5", {Press(0, 4)}, Sent(kSp9t + "G0 D1 B1 E0"), 0x0A},
    {WindowNames::kTestForm8_9, "Out6", {Press(0, 5)}, Sent(kSp9t + "G0 D1 B1 E1"), 0x1A},
    {WindowNames::kTestForm8_9, "Out7", {Press(0, 6)}, Sent(kSp9t + "G1 H0 F0"), 0x40},
    {WindowNames::kTestForm8_9, "Out8", {Press(0, 7)}, Sent(kSp9t + "G1 H0 F1"), 0x60},
    {WindowNames::kTestForm8_9, "Out9", {Press(0, 8)}, Sent(kSp9t + "G1 H1"), 0xC0},
    {WindowNames::kTestForm8_9,
     "Out1Twice",
     {Press(0, 0), Press(0, 0)},
     Sent(kSp9t + "G0 D0 C0 " + kSp9t + "G0 D0 C0"),
     0x00},
    {WindowNames::kTestForm8_9,
     "Out4ThenOut8",
     {Press(0, 3), Press(0, 7)},
     Sent(kSp9t + "G0 D1 B0 A1 " + kSp9t + "G1 H0 F1"),
     0x60},

    // SP8T: IN at G's COM; G to D and H, D to A and B, H to E and F; the leaf goes first. SPDT:
    // relay C alone, no reset.
    {WindowNames::kTestForm8_82, "Out1", {Press(0, 0)}, Sent(kTree + "A0 D0 G0"), 0x00},
    {WindowNames::kTestForm8_82, "Out2", {Press(0, 1)}, Sent(kTree + "A1 D0 G0"), 0x01},
    {WindowNames::kTestForm8_82, "Out3", {Press(0, 2)}, Sent(kTree + "B0 D1 G0"), 0x08},
    {WindowNames::kTestForm8_82, "Out4", {Press(0, 3)}, Sent(kTree + "B1 D1 G0"), 0x0A},
    {WindowNames::kTestForm8_82, "Out5", {Press(0, 4)}, Sent(kTree + "E0 H0 G1"), 0x40},
    {WindowNames::kTestForm8_82, "Out6", {Press(0, 5)}, Sent(kTree + "E1 H0 G1"), 0x50},
    {WindowNames::kTestForm8_82, "Out7", {Press(0, 6)}, Sent(kTree + "F0 H1 G1"), 0xC0},
    {WindowNames::kTestForm8_82, "Out8", {Press(0, 7)}, Sent(kTree + "F1 H1 G1"), 0xE0},
    {WindowNames::kTestForm8_82,
     "Out8ThenOut1",
     {Press(0, 7), Press(0, 0)},
     Sent(kTree + "F1 H1 G1 " + kTree + "A0 D0 G0"),
     0x00},
    {WindowNames::kTestForm8_82, "SpdtOut1", {Press(1, 0)}, Sent("C0"), 0x00},
    {WindowNames::kTestForm8_82, "SpdtOut2", {Press(1, 1)}, Sent("C1"), 0x04},
    {WindowNames::kTestForm8_82, "SpdtOut2Twice", {Press(1, 1), Press(1, 1)}, Sent("C1 C1"), 0x04},
    {WindowNames::kTestForm8_82,
     "Out8ThenSpdtOut2",
     {Press(0, 7), Press(1, 1)},
     Sent(kTree + "F1 H1 G1 C1"),
     0xE4},
    {WindowNames::kTestForm8_82,
     "SpdtOut2ThenOut3",
     {Press(1, 1), Press(0, 2)},
     Sent("C1 " + kTree + "B0 D1 G0"),
     0x0C},

    // DP8T: C chooses the input, its COM to G's; the same tree, G first and the leaf last.
    {WindowNames::kTestForm8_82_dual, "Out1", {Press(0, 0)}, Sent(kTree + "G0 D0 A0"), 0x00},
    {WindowNames::kTestForm8_82_dual, "Out2", {Press(0, 1)}, Sent(kTree + "G0 D0 A1"), 0x01},
    {WindowNames::kTestForm8_82_dual, "Out3", {Press(0, 2)}, Sent(kTree + "G0 D1 B0"), 0x08},
    {WindowNames::kTestForm8_82_dual, "Out4", {Press(0, 3)}, Sent(kTree + "G0 D1 B1"), 0x0A},
    {WindowNames::kTestForm8_82_dual, "Out5", {Press(0, 4)}, Sent(kTree + "G1 H0 E0"), 0x40},
    {WindowNames::kTestForm8_82_dual, "Out6", {Press(0, 5)}, Sent(kTree + "G1 H0 E1"), 0x50},
    {WindowNames::kTestForm8_82_dual, "Out7", {Press(0, 6)}, Sent(kTree + "G1 H1 F0"), 0xC0},
    {WindowNames::kTestForm8_82_dual, "Out8", {Press(0, 7)}, Sent(kTree + "G1 H1 F1"), 0xE0},
    {WindowNames::kTestForm8_82_dual,
     "Out2Twice",
     {Press(0, 1), Press(0, 1)},
     Sent(kTree + "G0 D0 A1 " + kTree + "G0 D0 A1"),
     0x01},
    {WindowNames::kTestForm8_82_dual, "In2", {Option(1)}, Sent("C1"), 0x04},
    {WindowNames::kTestForm8_82_dual,
     "In2ThenOut5",
     {Option(1), Press(0, 4)},
     Sent("C1 " + kTree + "G1 H0 E0"),
     0x44},
    {WindowNames::kTestForm8_82_dual,
     "In2Out8ThenIn1",
     {Option(1), Press(0, 7), Option(0)},
     Sent("C1 " + kTree + "G1 H1 F1 C0"),
     0xE0},
    {WindowNames::kTestForm8_82_dual,
     "In2ThenOut8ThenOut3",
     {Option(1), Press(0, 7), Press(0, 2)},
     Sent("C1 " + kTree + "G1 H1 F1 " + kTree + "G0 D1 B0"),
     0x0C},
};

class OctalChoice : public ConfigurationChoiceTest {
protected:
    void registerPanels() override { RegisterOctalPanels(); }
};

TEST_P(OctalChoice, SendsTheRowInOrderAndShowsWhereTheSignalGoes)
{
    checkRow();
}

INSTANTIATE_TEST_SUITE_P(Panels, OctalChoice, ::testing::ValuesIn(OnRoads(kRows)), ChoiceRowName);

// An input option of the two 2 x 4 switches re-captions its own switch's buttons only, and
// leaves the highlight.
TEST_F(OctalConfigurationTest, AnInputOptionRecaptionsItsSwitchsButtons)
{
    ASSERT_TRUE(openConfiguration(Road::Usb, Config(WindowNames::kTestForm8_4dual)));
    const auto captions = [this](int group) {
        std::vector<std::string> texts;
        for (int b = 0; b < 4; ++b)
            texts.push_back(config()->button(group, b)->text().toStdString());
        return texts;
    };
    const std::vector<std::string> in1 = {"IN1 - OUT1", "IN1 - OUT2", "IN1 - OUT3", "IN1 - OUT4"};
    const std::vector<std::string> in2 = {"IN2 - OUT1", "IN2 - OUT2", "IN2 - OUT3", "IN2 - OUT4"};
    EXPECT_EQ(captions(0), in1);
    EXPECT_EQ(captions(1), in1);
    press(0, 2);
    chooseOption(1);
    EXPECT_EQ(captions(0), in2);
    EXPECT_EQ(captions(1), in1);
    EXPECT_EQ(highlighted(), (std::set<std::string>{"Command1_2", "Command2_0", "Option2", "Option3"}));
    chooseOption(3);
    chooseOption(0);
    EXPECT_EQ(captions(0), in1);
    EXPECT_EQ(captions(1), in2);
    EXPECT_EQ(highlighted(), (std::set<std::string>{"Command1_2", "Command2_0", "Option1_0", "Option4"}));
}

} // namespace
