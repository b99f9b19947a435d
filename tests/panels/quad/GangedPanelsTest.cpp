// Every choice of the ganged configuration panels of the four-relay box, on the box's command
// log: the exact commands (order included), the box's state word afterwards, and what the panel
// shows, on USB, HTTP, Telnet and in demonstration. A master sends only the members whose value
// changes, so a master that changes nothing sends nothing.
#include "CheckBoxControl.h"
#include "ConfigurationRoadFixture.h"
#include "TestForm_4.h"

#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cctype>

namespace {

using namespace paneltest;

// Builds a ConfigKind for one ganged TestForm_4 panel on model VK-4SPDT-A18; the lambda opens it
// by clicking the parent's button chosen through a member pointer.
ConfigKind Ganged(const char *name, QPushButton *TestForm_4::*button)
{
    return {name, "TestForm_4", "VK-4SPDT-A18", [button](FreeControlPanel &parent) {
                auto *panel = qobject_cast<TestForm_4 *>(&parent);
                // A fatal assertion inside this void lambda returns only from the lambda, so a
                // parent of the wrong type fails the test without any click.
                ASSERT_TRUE(panel);
                QTest::mouseClick(panel->*button, Qt::LeftButton);
            }};
}

// The three kinds are built once, on the first call, and any name other than TestForm_41 or
// TestForm_42 yields TestForm_43's kind.
const ConfigKind &Kind(const std::string &name)
{
    static const ConfigKind k41 = Ganged("TestForm_41", &TestForm_4::Command3);
    static const ConfigKind k42 = Ganged("TestForm_42", &TestForm_4::Command4_0);
    static const ConfigKind k43 = Ganged("TestForm_43", &TestForm_4::Command6);
    return name == "TestForm_41" ? k41 : name == "TestForm_42" ? k42 : k43;
}

struct GangRow {
    const char *panel;
    const char *name;
    std::vector<int> masters; // masters clicked in turn
    Tokens sent;
    int word;
};

// word has bit 0 for relay A, so the 3PDT alone gives 1+2+4 = 7, the SPDT alone gives D = 8, and
// both DPDTs followed by the first off leaves 4+8 = 12.
const GangRow kRows[] = {
    // 4PDT.
    {"TestForm_41", "Check", {0}, {"A=1", "B=1", "C=1", "D=1"}, 15},
    {"TestForm_41", "CheckUncheck", {0, 0}, {"A=1", "B=1", "C=1", "D=1", "A=0", "B=0", "C=0", "D=0"}, 0},
    // 3PDT beside SPDT.
    {"TestForm_42", "3pdtCheck", {0}, {"A=1", "B=1", "C=1"}, 7},
    {"TestForm_42", "SpdtCheck", {1}, {"D=1"}, 8},
    {"TestForm_42", "BothThen3pdtOff", {0, 1, 0}, {"A=1", "B=1", "C=1", "D=1", "A=0", "B=0", "C=0"}, 8},
    {"TestForm_42", "SpdtOnOff", {1, 1}, {"D=1", "D=0"}, 0},
    // Two DPDT.
    {"TestForm_43", "FirstCheck", {0}, {"A=1", "B=1"}, 3},
    {"TestForm_43", "SecondCheck", {1}, {"C=1", "D=1"}, 12},
    {"TestForm_43", "FirstThenSecond", {0, 1}, {"A=1", "B=1", "C=1", "D=1"}, 15},
    {"TestForm_43", "BothThenFirstOff", {0, 1, 0}, {"A=1", "B=1", "C=1", "D=1", "A=0", "B=0"}, 12},
};

struct Row {
    GangRow c;
    Road road;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.c.panel << " on " << RoadName(row.road) << ": " << row.c.name;
}

// Every character that is not a letter or digit becomes '_', which keeps the joined panel, road
// and row names usable as test names.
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
    // Each of the ten gang rows runs on four roads, which makes 40 cases.
    std::vector<Row> rows;
    for (const GangRow &c : kRows)
        for (Road road : {Road::Usb, Road::Http, Road::Telnet, Road::Demo})
            rows.push_back({c, road});
    return rows;
}

class GangedChoice : public ConfigurationRoadTest, public ::testing::WithParamInterface<Row> {};

TEST_P(GangedChoice, SendsOnlyTheChangedMembersInOrder)
{
    const auto &[c, road] = GetParam();
    ASSERT_TRUE(openConfiguration(road, Kind(c.panel)));
    // Marking before the masters leaves the opening's reset commands out of commands().
    mark();
    for (int master : c.masters)
        clickMaster(master);
    ASSERT_TRUE(config());
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_FALSE(ends.ended());

    // In demonstration no command is expected, yet the panel's engine must still reach c.word, so
    // the choice is tracked without a box.
    const bool demo = road == Road::Demo;
    EXPECT_EQ(commands(), demo ? Tokens{} : c.sent);
    if (!demo) {
        EXPECT_EQ(boxWord(), c.word);
    }
    EXPECT_EQ(config()->engine().stateWord(), c.word);
    std::string expected;
    // Relay A comes first in the expected string, so word 12 gives "0011".
    for (char relay : {'A', 'B', 'C', 'D'})
        expected += ((c.word >> (relay - 'A')) & 1) ? '1' : '0';
    EXPECT_EQ(relaysShown(), expected);
    // A master is ticked and reads "COM -> 2" when the bit of its first member is set; after
    // BothThen3pdtOff (word 8), the 3PDT master on A is off and the SPDT master on D is on.
    for (std::size_t m = 0; m < config()->design().choices.masters.size(); ++m) {
        const char first = config()->design().choices.masters[m].members.front();
        const bool on = (c.word >> (first - 'A')) & 1;
        EXPECT_EQ(config()->master(int(m))->isTicked(), on);
        EXPECT_EQ(config()->master(int(m))->text(), on ? "COM -> 2" : "COM -> 1");
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, GangedChoice, ::testing::ValuesIn(Rows()), RowName);

// The 4PDT's activation sets its master unchecked: after the load's reset nothing changes, so
// no relay command follows it.
class GangedOpening : public ConfigurationRoadTest, public ::testing::WithParamInterface<Road> {};

TEST_P(GangedOpening, The4pdtActivationSendsNoRelay)
{
    ASSERT_TRUE(openConfiguration(GetParam(), Kind("TestForm_41")));
    // Only tokens shaped like a relay command, a letter A to D followed by '=', fail; any other
    // token the opening sends passes.
    for (const std::string &token : commands())
        EXPECT_TRUE(token.size() < 2 || token[1] != '=' || token[0] < 'A' || token[0] > 'D') << token;
    EXPECT_EQ(config()->master(0)->text(), "COM -> 1");
    EXPECT_EQ(boxWord(), 0);
}

// Demonstration is left out here because boxWord() is read on every case of this test.
INSTANTIATE_TEST_SUITE_P(Roads, GangedOpening, ::testing::Values(Road::Usb, Road::Http, Road::Telnet));

} // namespace
