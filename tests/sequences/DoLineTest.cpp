// What a step sends to the box, by box kind and road (boxsim's command tokens), and what it
// writes on the run-time views.
#include "EditorFixture.h"
#include "RecordingViews.h"
#include "SequenceFile.h"

#include <QPushButton>
#include <map>

namespace seqtest {
namespace {

// One row of the table: the box kind opened, the switch cells typed into row 1 and the exact
// tokens expected from "Current Step".
struct StepCase {
    const char *name;
    int16_t kind;
    QStringList switches; // the row's switch cells, "SW A" first
    Tokens sent;          // the commands the box receives (queries left out)
};
// Lets gtest print a case by its name instead of a byte dump in failure output.
void PrintTo(const StepCase &c, std::ostream *out)
{
    *out << c.name;
}

// Multi-throw kinds send the last switch's command again at every column after it.
const StepCase kStepCases[] = {
    {"one relay energized", 1, {"COM->2"}, {"P=1"}},
    {"two relays, A energized", 2, {"COM->2", "COM->1"}, {"P=1"}},
    {"three relays, B and C", 3, {"COM->1", "COM->2", "COM->2"}, {"P=6"}},
    {"four relays, all", 4, {"COM->2", "COM->2", "COM->2", "COM->2"}, {"P=15"}},
    {"eight relays, A C H",
     8,
     {"COM->2", "COM->1", "COM->2", "COM->1", "COM->1", "COM->1", "COM->1", "COM->2"},
     {"P=133"}},
    {"single SP4T to port 3", 40, {"COM->3"}, {"P=4", "P=4", "P=4", "P=4"}},
    {"single SP4T disconnected", 40, {"DISCONNECT"}, {"P=0", "P=0", "P=0", "P=0"}},
    {"dual SP4T, A 3 and B 2", 44, {"COM->3", "COM->2"}, {"P=4", "P=36", "P=36", "P=36", "P=36"}},
    {"dual SP6T, A 5 and B off",
     46,
     {"COM->5", "DISCONNECT"},
     {"SP6T:A=5", "SP6T:B=0", "SP6T:B=0", "SP6T:B=0", "SP6T:B=0"}},
    {"single SP6T to port 6", 48, {"COM->6"}, {"SP6T:A=6", "SP6T:A=6", "SP6T:A=6", "SP6T:A=6"}},
};

// Each test gets one road paired with one `StepCase`.
class DoLineByKind : public EditorTest, public ::testing::WithParamInterface<std::tuple<Road, StepCase>> {};

TEST_P(DoLineByKind, CurrentStepSendsTheRowsCommands)
{
    // A bit per relay in the relay kinds: "COM->2" sets it and A is the lowest, so B and C give
    // 2+4=6 and A, C and H give 1+4+128=133.
    const auto &[road, c] = GetParam();
    ASSERT_TRUE(open(road, c.kind));
    addSteps(1);
    // The dwell of 5 Sec follows the switch cells, so the step has a real dwell that "Current
    // Step" must skip.
    fillRow(1, c.switches + QStringList{"5", "Sec"});
    mark();
    click(editor()->Command8); // "Current Step": never waits the dwell
    // The Demo road has no box to talk to, so nothing is logged whatever the kind.
    EXPECT_EQ(commands(), road == Road::Demo ? Tokens{} : c.sent) << c.name;
    EXPECT_TRUE(dwells().empty());
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("; ").toStdString();
}

// 4 roads times 10 cases gives 40 tests.
INSTANTIATE_TEST_SUITE_P(Roads, DoLineByKind,
                         ::testing::Combine(::testing::Values(Road::Usb, Road::Http, Road::Telnet,
                                                              Road::Demo),
                                            ::testing::ValuesIn(kStepCases)),
                         [](const auto &info) {
                             // Test names may hold only letters, digits and underscores, so spaces
                             // and commas in a case name become '_'.
                             std::string name = std::string(paneltest::RoadName(std::get<0>(info.param))) +
                                                "_" + std::get<1>(info.param).name;
                             for (char &ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// SSH is left out of the parameter list; this one dual-SP6T case checks it sends the same tokens
// as the other roads.
TEST_F(EditorTest, OverSshAStepSendsTheSameTokens)
{
    ASSERT_TRUE(open(Road::Ssh, 46));
    addSteps(1);
    fillRow(1, {"COM->2", "COM->4"});
    mark();
    click(editor()->Command8);
    EXPECT_EQ(commands(), Tokens({"SP6T:A=2", "SP6T:B=4", "SP6T:B=4", "SP6T:B=4", "SP6T:B=4"}));
}

// On a dual-SP4T box, A at port 2 alone is P=2, and the B cell's fallback to A's port adds 32,
// giving P=34.
TEST_F(EditorTest, ABCellWithoutAStateSendsBThePortReadForA)
{
    ASSERT_TRUE(open(Road::Usb, 44));
    addSteps(1);
    fillRow(1, {"COM->2"});
    // A B cell that holds no state text (a hand-edited file, say).
    SequenceContent content = editor()->content("x");
    // Column 1 of a row is switch A, column 2 is switch B.
    content.rows[0][2] = "none";
    editor()->takeRecalled(content);
    // The current cell is set again after `takeRecalled`, since "Current Step" performs the row
    // that holds it.
    editor()->setCurrentCell(1, 0);
    mark();
    click(editor()->Command8);
    EXPECT_EQ(commands(), Tokens({"P=2", "P=34", "P=34", "P=34", "P=34"}));
}

TEST_F(EditorTest, ADualSp4tStepLabelsBothSwitchesAndConnectsTheirPorts)
{
    // The factory hands back a pointer to the views the editor creates on open, so the test can
    // read what the step wrote.
    RecordingViews *views = nullptr;
    SetSequenceViewsFactory([&views] {
        auto made = std::make_unique<RecordingViews>();
        views = made.get();
        return made;
    });
    ASSERT_TRUE(open(Road::Usb, 44));
    views->shown = true; // the view of the box is up
    addSteps(1);
    fillRow(1, {"COM->3", "COM->2"});
    // `open` and `fillRow` may already have labelled the view; clearing keeps only the labels the
    // step writes.
    views->labels.clear();
    click(editor()->Command8);
    ASSERT_EQ(views->labels.size(), 2u);
    EXPECT_EQ(views->labels[0].caption, "COM->3");
    EXPECT_EQ(views->labels[0].index, 0);
    EXPECT_EQ(views->labels[0].color, QColor(0, 0x80, 0));
    EXPECT_EQ(views->labels[1].caption, "COM->2");
    EXPECT_EQ(views->labels[1].index, 1);
    EXPECT_EQ(views->labels[1].color, QColor(0xC0, 0, 0));
    // Of the eight ports the view shows, only 2 and 5 end up connected for A at port 3 and B at
    // port 2.
    std::map<int, bool> expected;
    for (int port = 0; port < 8; ++port)
        expected[port] = port == 2 || port == 5;
    EXPECT_EQ(views->ports, expected);
}

TEST_F(EditorTest, AnSpdtStepSetsTheSchematicsSwitchesAndRedrawsItBeforeTheDwell)
{
    RecordingViews *views = nullptr;
    SetSequenceViewsFactory([&views] {
        auto made = std::make_unique<RecordingViews>();
        views = made.get();
        return made;
    });
    ASSERT_TRUE(open(Road::Usb, 3));
    views->shown = true;
    addSteps(1);
    fillRow(1, {"COM->2", "COM->1", "COM->2"});
    views->switchStates.clear();
    click(editor()->Command8);
    // Each pair is a switch number and its state, 1 for "COM->2" and 0 for "COM->1", in the row's
    // column order.
    EXPECT_EQ(views->switchStates, (std::vector<std::pair<int, int>>{{1, 1}, {2, 0}, {3, 1}}));
    // One redraw covers all three switches rather than one redraw per switch.
    EXPECT_EQ(views->redraws, 1);
}

} // namespace
} // namespace seqtest
