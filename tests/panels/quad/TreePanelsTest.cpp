// Every button of the tree configuration panels of the four-relay box, on the box's command log:
// the exact commands (order included) and the box's state word afterwards, on USB, HTTP, Telnet
// and in demonstration. After each row, the cabling: the relay states lead the panel's input,
// through its cables, to the port of the chosen output, and only that output's label is green.
#include "ConfigurationRoadFixture.h"
#include "PathColors.h"
#include "RelayNetwork.h"
#include "TestForm_4.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cctype>

namespace {

using namespace paneltest;

ConfigKind Tree(const char *name, QPushButton *TestForm_4::*button)
{
    return {name, "TestForm_4", "VK-4SPDT-A18", [button](FreeControlPanel &parent) {
                auto *panel = qobject_cast<TestForm_4 *>(&parent);
                ASSERT_TRUE(panel);
                QTest::mouseClick(panel->*button, Qt::LeftButton);
            }};
}

const ConfigKind &Kind(const std::string &name)
{
    static const ConfigKind sp5t = Tree("Sp_1_5", &TestForm_4::Command2);
    static const ConfigKind sp4tAndSpdt = Tree("Sp1_1_4", &TestForm_4::Command8);
    return name == "Sp_1_5" ? sp5t : sp4tAndSpdt;
}

struct TreeRow {
    const char *panel;
    const char *name;
    std::vector<std::pair<int, int>> presses; // (group, button) in turn
    Tokens sent;
    int word;
};

const TreeRow kRows[] = {
    // SP5T: C, then D, A, B.
    {"Sp_1_5", "Out1", {{0, 0}}, {"C=0", "D=0", "A=0", "B=0"}, 0},
    {"Sp_1_5", "Out2", {{0, 1}}, {"C=0", "D=1", "A=0", "B=0"}, 8},
    {"Sp_1_5", "Out3", {{0, 2}}, {"C=0", "D=0", "A=1", "B=0"}, 1},
    {"Sp_1_5", "Out4", {{0, 3}}, {"C=1", "D=0", "A=0", "B=0"}, 4},
    {"Sp_1_5", "Out5", {{0, 4}}, {"C=1", "D=0", "A=0", "B=1"}, 6},
    {"Sp_1_5", "Out5Twice", {{0, 4}, {0, 4}}, {"C=1", "D=0", "A=0", "B=1", "C=1", "D=0", "A=0", "B=1"}, 6},
    {"Sp_1_5", "Out2ThenOut3", {{0, 1}, {0, 2}}, {"C=0", "D=1", "A=0", "B=0", "C=0", "D=0", "A=1", "B=0"}, 1},
    // SP4T: C, then B, A; beside it D alone. A press of one group leaves the other alone.
    {"Sp1_1_4", "Out1", {{0, 0}}, {"C=0", "B=0", "A=0"}, 0},
    {"Sp1_1_4", "Out2", {{0, 1}}, {"C=0", "B=0", "A=1"}, 1},
    {"Sp1_1_4", "Out3", {{0, 2}}, {"C=1", "B=0", "A=0"}, 4},
    {"Sp1_1_4", "Out4", {{0, 3}}, {"C=1", "B=1", "A=0"}, 6},
    {"Sp1_1_4", "SpdtOut1", {{1, 0}}, {"D=0"}, 0},
    {"Sp1_1_4", "SpdtOut2", {{1, 1}}, {"D=1"}, 8},
    {"Sp1_1_4", "SpdtOut2ThenOut4", {{1, 1}, {0, 3}}, {"D=1", "C=1", "B=1", "A=0"}, 14},
    {"Sp1_1_4", "Out2ThenSpdtOut1", {{0, 1}, {1, 0}}, {"C=0", "B=0", "A=1", "D=0"}, 1},
};

struct Row {
    TreeRow c;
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
    for (const TreeRow &c : kRows)
        for (Road road : {Road::Usb, Road::Http, Road::Telnet, Road::Demo})
            rows.push_back({c, road});
    return rows;
}

class TreeChoice : public ConfigurationRoadTest, public ::testing::WithParamInterface<Row> {};

TEST_P(TreeChoice, SendsTheRowInOrderAndTheSignalReachesTheChosenOutput)
{
    const auto &[c, road] = GetParam();
    ASSERT_TRUE(openConfiguration(road, Kind(c.panel)));
    mark();
    for (const auto &[group, button] : c.presses)
        press(group, button);
    ASSERT_TRUE(config());
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_FALSE(ends.ended());

    const bool demo = road == Road::Demo;
    EXPECT_EQ(commands(), demo ? Tokens{} : c.sent);
    if (!demo) {
        EXPECT_EQ(boxWord(), c.word);
    }
    EXPECT_EQ(config()->engine().stateWord(), c.word);
    std::string expected;
    for (char relay : {'A', 'B', 'C', 'D'})
        expected += ((c.word >> (relay - 'A')) & 1) ? '1' : '0';
    EXPECT_EQ(relaysShown(), expected);

    // The cabling: the states lead IN to exactly the chosen output, whose label alone is green.
    const ConfigurationPanelSpec &design = config()->design();
    RelayNetwork network;
    for (char relay : design.choices.relays) {
        network.addRelay(relay);
        network.setState(relay, (c.word >> (relay - 'A')) & 1);
    }
    for (const CableSpec &cable : design.layout.cables)
        network.addCable(cable.id, cable.from, cable.to);
    const auto &[group, chosen] = c.presses.back();
    const ButtonGroup &buttons = design.choices.groups[group];
    const RelayTrace path = network.trace(buttons.inputs.front());
    ASSERT_EQ(path.end, RelayTrace::End::Open);
    EXPECT_EQ(PortName(path.last), PortName(buttons.buttons[chosen].output));
    for (std::size_t b = 0; b < buttons.buttons.size(); ++b) {
        QLabel *label = config()->label(buttons.buttons[b].outputLabel.c_str());
        ASSERT_TRUE(label);
        EXPECT_EQ(label->palette().color(QPalette::WindowText) == PathColors::ChosenLabel(), int(b) == chosen)
            << label->objectName().toStdString();
    }
    // Every group's live path is green, not only the pressed one's.
    std::vector<int> live;
    for (const ButtonGroup &g : design.choices.groups) {
        const RelayTrace trace = network.trace(g.inputs.front());
        live.insert(live.end(), trace.cables.begin(), trace.cables.end());
    }
    for (const CableSpec &cable : design.layout.cables) {
        const bool traced = std::count(live.begin(), live.end(), cable.id) > 0;
        EXPECT_EQ(config()->cableColor(cable.id) == PathColors::ActiveLine(), traced) << "cable " << cable.id;
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, TreeChoice, ::testing::ValuesIn(Rows()), RowName);

} // namespace
