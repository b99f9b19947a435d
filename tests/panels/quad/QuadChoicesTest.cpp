// Every choice of the configuration panels of the four-relay box, on the box's command log: the
// exact commands (order included), the box's state word afterwards, what the panel shows and
// where the signal goes, on USB, HTTP, Telnet and in demonstration. A master sends only the
// members whose value changes, so a master that changes nothing sends nothing. The transfer
// switch's terminals are drawn in the colour of the input that reaches them.
#include "CheckBoxControl.h"
#include "Colors.h"
#include "ConfigurationChoiceRows.h"
#include "WindowNames.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace paneltest;

const std::vector<ChoiceRow> kRows = {
    // 4PDT.
    {WindowNames::kTestForm_41, "Check", {Master(0)}, {"A=1", "B=1", "C=1", "D=1"}, 15},
    {WindowNames::kTestForm_41,
     "CheckUncheck",
     {Master(0), Master(0)},
     {"A=1", "B=1", "C=1", "D=1", "A=0", "B=0", "C=0", "D=0"},
     0},
    // 3PDT beside SPDT.
    {WindowNames::kTestForm_42, "3pdtCheck", {Master(0)}, {"A=1", "B=1", "C=1"}, 7},
    {WindowNames::kTestForm_42, "SpdtCheck", {Master(1)}, {"D=1"}, 8},
    {WindowNames::kTestForm_42,
     "BothThen3pdtOff",
     {Master(0), Master(1), Master(0)},
     {"A=1", "B=1", "C=1", "D=1", "A=0", "B=0", "C=0"},
     8},
    {WindowNames::kTestForm_42, "SpdtOnOff", {Master(1), Master(1)}, {"D=1", "D=0"}, 0},
    // Two DPDT.
    {WindowNames::kTestForm_43, "FirstCheck", {Master(0)}, {"A=1", "B=1"}, 3},
    {WindowNames::kTestForm_43, "SecondCheck", {Master(1)}, {"C=1", "D=1"}, 12},
    {WindowNames::kTestForm_43, "FirstThenSecond", {Master(0), Master(1)}, {"A=1", "B=1", "C=1", "D=1"}, 15},
    {WindowNames::kTestForm_43,
     "BothThenFirstOff",
     {Master(0), Master(1), Master(0)},
     {"A=1", "B=1", "C=1", "D=1", "A=0", "B=0"},
     12},
    // SP5T: C, then D, A, B.
    {WindowNames::kSp_1_5, "Out1", {Press(0, 0)}, {"C=0", "D=0", "A=0", "B=0"}, 0},
    {WindowNames::kSp_1_5, "Out2", {Press(0, 1)}, {"C=0", "D=1", "A=0", "B=0"}, 8},
    {WindowNames::kSp_1_5, "Out3", {Press(0, 2)}, {"C=0", "D=0", "A=1", "B=0"}, 1},
    {WindowNames::kSp_1_5, "Out4", {Press(0, 3)}, {"C=1", "D=0", "A=0", "B=0"}, 4},
    {WindowNames::kSp_1_5, "Out5", {Press(0, 4)}, {"C=1", "D=0", "A=0", "B=1"}, 6},
    {WindowNames::kSp_1_5,
     "Out5Twice",
     {Press(0, 4), Press(0, 4)},
     {"C=1", "D=0", "A=0", "B=1", "C=1", "D=0", "A=0", "B=1"},
     6},
    {WindowNames::kSp_1_5,
     "Out2ThenOut3",
     {Press(0, 1), Press(0, 2)},
     {"C=0", "D=1", "A=0", "B=0", "C=0", "D=0", "A=1", "B=0"},
     1},
    // SP4T: C, then B, A; beside it D alone. A press of one group leaves the other alone.
    {WindowNames::kSp1_1_4, "Out1", {Press(0, 0)}, {"C=0", "B=0", "A=0"}, 0},
    {WindowNames::kSp1_1_4, "Out2", {Press(0, 1)}, {"C=0", "B=0", "A=1"}, 1},
    {WindowNames::kSp1_1_4, "Out3", {Press(0, 2)}, {"C=1", "B=0", "A=0"}, 4},
    {WindowNames::kSp1_1_4, "Out4", {Press(0, 3)}, {"C=1", "B=1", "A=0"}, 6},
    {WindowNames::kSp1_1_4, "SpdtOut1", {Press(1, 0)}, {"D=0"}, 0},
    {WindowNames::kSp1_1_4, "SpdtOut2", {Press(1, 1)}, {"D=1"}, 8},
    {WindowNames::kSp1_1_4, "SpdtOut2ThenOut4", {Press(1, 1), Press(0, 3)}, {"D=1", "C=1", "B=1", "A=0"}, 14},
    {WindowNames::kSp1_1_4, "Out2ThenSpdtOut1", {Press(0, 1), Press(1, 0)}, {"C=0", "B=0", "A=1", "D=0"}, 1},
    // Two SP3T: B then C, and A then D; a press leaves the other switch alone.
    {WindowNames::kSp2_1_3, "BcOut1", {Press(0, 0)}, {"B=0", "C=0"}, 0},
    {WindowNames::kSp2_1_3, "BcOut2", {Press(0, 1)}, {"B=1", "C=0"}, 2},
    {WindowNames::kSp2_1_3, "BcOut3", {Press(0, 2)}, {"B=1", "C=1"}, 6},
    {WindowNames::kSp2_1_3, "AdOut1", {Press(1, 0)}, {"A=0", "D=0"}, 0},
    {WindowNames::kSp2_1_3, "AdOut2", {Press(1, 1)}, {"A=1", "D=0"}, 1},
    {WindowNames::kSp2_1_3, "AdOut3", {Press(1, 2)}, {"A=1", "D=1"}, 9},
    {WindowNames::kSp2_1_3, "BcOut3ThenOut1", {Press(0, 2), Press(0, 0)}, {"B=1", "C=1", "B=0", "C=0"}, 0},
    {WindowNames::kSp2_1_3, "BcOut3ThenAdOut2", {Press(0, 2), Press(1, 1)}, {"B=1", "C=1", "A=1", "D=0"}, 7},
    {WindowNames::kSp2_1_3, "AdOut3Twice", {Press(1, 2), Press(1, 2)}, {"A=1", "D=1", "A=1", "D=1"}, 9},
    // Transfer switch: C, then D, A, B.
    {WindowNames::kTRANSFER_SW, "In1Out2", {Press(0, 0)}, {"C=0", "D=1", "A=1", "B=0"}, 9},
    {WindowNames::kTRANSFER_SW, "In1Out1", {Press(0, 1)}, {"C=1", "D=0", "A=0", "B=1"}, 6},
    {WindowNames::kTRANSFER_SW,
     "In1Out2ThenIn1Out1",
     {Press(0, 0), Press(0, 1)},
     {"C=0", "D=1", "A=1", "B=0", "C=1", "D=0", "A=0", "B=1"},
     6},
    {WindowNames::kTRANSFER_SW,
     "In1Out2Twice",
     {Press(0, 0), Press(0, 0)},
     {"C=0", "D=1", "A=1", "B=0", "C=0", "D=1", "A=1", "B=0"},
     9},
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
    ASSERT_TRUE(openConfiguration(GetParam(), Config(WindowNames::kTestForm_41)));
    for (const std::string &token : commands())
        EXPECT_TRUE(token.size() < 2 || token[1] != '=' || token[0] < 'A' || token[0] > 'D') << token;
    EXPECT_EQ(config()->master(0)->text(), "COM -> 1");
    EXPECT_EQ(boxWord(), 0);
}

INSTANTIATE_TEST_SUITE_P(Roads, GangedOpening, ::testing::Values(Road::Usb, Road::Http, Road::Telnet));

// The transfer switch's terminals after each choice, as drawn: the two joined to IN2 green
// (&HC000), the two joined to IN1 dark green (&H8000). A press marks its button and no label.
const QColor kIn2Green = ColorFromBgr(0x00C000);
const QColor kIn1DarkGreen = ColorFromBgr(0x008000);

struct TerminalsAfter {
    const char *after;
    int press;     // -1: the opening's own choice
    bool straight; // IN1 to OUT1 and IN2 to OUT2
};
const TerminalsAfter kTransferTerminals[] = {
    {"the opening", -1, true},
    {"IN1 - OUT2 , IN2 - OUT1", 0, false},
    {"IN1 - OUT2 , IN2 - OUT1 again", 0, false},
    {"IN1 - OUT1 , IN2 - OUT2", 1, true},
};

class TransferTerminals : public ConfigurationRoadTest, public ::testing::WithParamInterface<Road> {
protected:
    // The one label with this text; its text colour, and whether the drawn text has it.
    void expectDrawnIn(const char *text, const QColor &color)
    {
        QList<QLabel *> found;
        for (QLabel *label : config()->findChildren<QLabel *>())
            if (label->text() == QLatin1String(text))
                found.append(label);
        ASSERT_EQ(found.size(), 1) << text;
        EXPECT_EQ(found.front()->palette().color(QPalette::WindowText), color) << text;
        const QImage drawn = found.front()->grab().toImage();
        bool inColor = false;
        for (int y = 0; y < drawn.height() && !inColor; ++y)
            for (int x = 0; x < drawn.width() && !inColor; ++x)
                inColor = drawn.pixelColor(x, y) == color;
        EXPECT_TRUE(inColor) << text << " is not drawn in " << color.name().toStdString();
    }
};

TEST_P(TransferTerminals, ShowWhichInputReachesWhichOutputAfterEveryChoice)
{
    ASSERT_TRUE(openConfiguration(GetParam(), Config(WindowNames::kTRANSFER_SW)));
    for (const TerminalsAfter &step : kTransferTerminals) {
        SCOPED_TRACE(step.after);
        if (step.press >= 0)
            press(0, step.press);
        ASSERT_TRUE(config());
        expectDrawnIn("IN1", kIn1DarkGreen);
        expectDrawnIn("IN2", kIn2Green);
        expectDrawnIn("OUT1", step.straight ? kIn1DarkGreen : kIn2Green);
        expectDrawnIn("OUT2", step.straight ? kIn2Green : kIn1DarkGreen);
        const int marked = step.straight ? 1 : 0;
        EXPECT_EQ(config()->button(0, marked)->palette().color(QPalette::Button), ColorFromBgr(0xC0FFC0));
        EXPECT_EQ(config()->button(0, 1 - marked)->palette().color(QPalette::Button), ColorFromBgr(0xFFFFFF));
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, TransferTerminals, ::testing::Values(Road::Usb, Road::Http, Road::Demo),
                         [](const ::testing::TestParamInfo<Road> &info) {
                             return std::string(RoadName(info.param));
                         });

} // namespace
