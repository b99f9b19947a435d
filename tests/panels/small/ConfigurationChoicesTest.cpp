// Every choice of every configuration panel of the two- and three-relay boxes, on the box's
// command log: the exact commands (order included) and the box's state word afterwards, on USB,
// HTTP, Telnet and in demonstration. After each row, the cabling check: the relay states the
// box holds lead the panel's input, through the drawn cables, to exactly the output whose label
// is shown green, and the green cables are exactly the traced ones.
#include "CheckBoxControl.h"
#include "Colors.h"
#include "ConfigRelayFigure.h"
#include "ConfigurationRoadFixture.h"
#include "PathColors.h"
#include "TestForm_1to2.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

namespace {

using namespace paneltest;

enum class Act { Button, Master, Toggle };
struct Step {
    Act act;
    int index = 0; // group, master or toggle
    int value = 0; // the button of the group
};
Step Press(int group, int button)
{
    return {Act::Button, group, button};
}
Step Master(int master)
{
    return {Act::Master, master, 0};
}
Step Toggle()
{
    return {Act::Toggle, 0, 0};
}

struct ChoiceRow {
    const char *panel;
    const char *name;
    std::vector<Step> steps; // from the panel as it opens
    Tokens sent;             // the commands the box receives for them
    int word;                // the box's state word afterwards
};

const ChoiceRow kRows[] = {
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

struct Row {
    ChoiceRow c;
    Road road;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.c.panel << " on " << RoadName(row.road) << ": " << row.c.name;
}

std::string RowName(const ::testing::TestParamInfo<Row> &info)
{
    std::string name =
        std::string(info.param.c.panel) + "_" + RoadName(info.param.road) + "_" + info.param.c.name;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

std::vector<Row> Rows()
{
    std::vector<Row> rows;
    for (const ChoiceRow &c : kRows) {
        // The one-to-two assembly is reached through the hub, on USB only.
        const bool usbOnly = std::string(c.panel) == "TestForm_1to2";
        for (Road road : {Road::Usb, Road::Http, Road::Telnet, Road::Demo})
            if (!usbOnly || road == Road::Usb)
                rows.push_back({c, road});
    }
    return rows;
}

class ConfigurationChoice : public ConfigurationRoadTest, public ::testing::WithParamInterface<Row> {
protected:
    void act(const Step &step)
    {
        switch (step.act) {
        case Act::Button:
            press(step.index, step.value);
            break;
        case Act::Master:
            clickMaster(step.index);
            break;
        case Act::Toggle: {
            auto *assembly = qobject_cast<TestForm_1to2 *>(config());
            ASSERT_TRUE(assembly);
            QTest::mouseClick(assembly->Check1_0, Qt::LeftButton);
            settle(10);
            break;
        }
        }
    }
};

TEST_P(ConfigurationChoice, SendsTheRowInOrderAndShowsWhereTheSignalGoes)
{
    const auto &[c, road] = GetParam();
    ASSERT_TRUE(openConfiguration(road, Config(c.panel)));
    mark();
    for (const Step &step : c.steps)
        act(step);
    ASSERT_TRUE(config());
    EXPECT_TRUE(config()->failureText().isEmpty()) << config()->failureText().toStdString();
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_FALSE(ends.ended());

    // In demonstration nothing reaches the box; the panel shows the choice all the same.
    const bool demo = road == Road::Demo;
    EXPECT_EQ(commands(), demo ? Tokens{} : c.sent);
    if (!demo) {
        EXPECT_EQ(boxWord(), c.word);
    }
    EXPECT_EQ(config()->engine().stateWord(), c.word);

    std::string expected;
    for (char relay : config()->design().choices.relays)
        expected += config()->figure(relay) ? (((c.word >> (relay - 'A')) & 1) ? '1' : '0') : '-';
    EXPECT_EQ(relaysShown(), expected);
    checkCabling(c.word);
    for (std::size_t m = 0; m < config()->design().choices.masters.size(); ++m) {
        const char first = config()->design().choices.masters[m].members.front();
        const bool on = (c.word >> (first - 'A')) & 1;
        EXPECT_EQ(config()->master(int(m))->isTicked(), on);
        EXPECT_EQ(config()->master(int(m))->text(), on ? "COM -> 2" : "COM -> 1");
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, ConfigurationChoice, ::testing::ValuesIn(Rows()), RowName);

} // namespace
