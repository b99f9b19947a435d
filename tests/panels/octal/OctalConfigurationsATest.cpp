// Four configuration panels of the eight-relay box, opened from TestForm_8's buttons on USB,
// HTTP, Telnet and in demonstration: the two 2 x 4 switches, the transfer switch beside the
// SP5T, the two transfer switches, and the SP6T beside the SP4T. What the box receives at load
// and for every button and input option (order included), the box's state word afterwards, and
// after each row the cabling check: the relay states lead every input, through the drawn
// cables, to the outputs shown green and the button shown chosen. Then the way back to
// TestForm_8, and a new opening that starts over.
#include "ConfigRelayFigure.h"
#include "ConfigurationRoadFixture.h"
#include "FormRegistry.h"
#include "OctalPanels.h"
#include "OptionButtonControl.h"
#include "PathColors.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace paneltest;

// Each table row below runs once on each of these four roads. On Road::Demo the box receives
// nothing, so the tests expect an empty log there and skip the box's word, but still check the
// panel.
constexpr Road kRoads[] = {Road::Usb, Road::Http, Road::Telnet, Road::Demo};

// Turns a parameter description into a gtest case name, which may hold only letters, digits and
// underscores. Every other character becomes '_', so "a b-c" gives "a_b_c". The cast to unsigned
// char keeps std::isalnum defined for characters with the high bit set.
std::string CaseName(std::string name)
{
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// '1' for each energized relay of `word`, '0' for each at rest, "A" to "H".
std::string Relays(int word)
{
    // Bit 0 is relay A and bit 7 is relay H, so the string reads in relay order. For example, 0x0A
    // has bits 1 and 3 set, which gives "01010000" (B and D energized). This is the form
    // relaysShown() is compared against.
    std::string relays;
    for (int bit = 0; bit < 8; ++bit)
        relays += (word >> bit) & 1 ? '1' : '0';
    return relays;
}

// The base fixture calls registerPanels() so the octal panels can be opened by name through
// Config().
class OctalConfigurationTest : public ConfigurationRoadTest {
protected:
    void registerPanels() override { RegisterOctalPanels(); }

    // The objectNames of the highlighted buttons and of the chosen options.
    std::set<std::string> highlighted() const
    {
        // A button counts as highlighted only when its Button palette colour equals
        // PathColors::ChosenButton(). An option counts when it is checked. The set is compared
        // against OpeningCase::chosen, so a highlighted button missing from that set fails the
        // check, and so does an expected one that is not highlighted.
        std::set<std::string> names;
        const ChoiceTable &choices = config()->design().choices;
        for (std::size_t g = 0; g < choices.groups.size(); ++g)
            for (std::size_t b = 0; b < choices.groups[g].buttons.size(); ++b) {
                QPushButton *button = config()->button(int(g), int(b));
                if (button->palette().color(QPalette::Button) == PathColors::ChosenButton())
                    names.insert(button->objectName().toStdString());
            }
        for (std::size_t o = 0; o < choices.options.size(); ++o)
            if (config()->option(int(o))->isChecked())
                names.insert(config()->option(int(o))->objectName().toStdString());
        return names;
    }

    // The buttons of a group with an input option carry the captions of the chosen input.
    void checkCaptions() const
    {
        // Only checked options are looked at. For each one, the buttons of option.group, in order,
        // must carry option.captions. A group whose options are all unchecked has its captions
        // left unchecked here.
        const ChoiceTable &choices = config()->design().choices;
        for (std::size_t o = 0; o < choices.options.size(); ++o) {
            if (!config()->option(int(o))->isChecked())
                continue;
            const InputOption &option = choices.options[o];
            for (std::size_t b = 0; b < option.captions.size(); ++b)
                EXPECT_EQ(config()->button(option.group, int(b))->text().toStdString(), option.captions[b])
                    << "button " << b << " of group " << option.group;
        }
    }

    // What a fresh opening shows: the starting word, the design's highlights, IN1 captions.
    void checkStart(int word, const std::set<std::string> &chosen)
    {
        // The engine's word, the relay figures, the highlights, the captions and the cabling must
        // all agree with the given starting word. No failure text may be shown.
        EXPECT_EQ(config()->engine().stateWord(), word);
        EXPECT_EQ(relaysShown(), Relays(word));
        EXPECT_EQ(highlighted(), chosen);
        checkCaptions();
        checkCabling(word);
        EXPECT_TRUE(config()->failureText().isEmpty()) << config()->failureText().toStdString();
    }
};

// ---- Opening --------------------------------------------------------------------------------------

struct OpeningCase {
    // Exact objectName of the configuration panel, passed to Config() to open it.
    const char *panel;
    // The window title must end with this text, whatever the road.
    const char *titleSuffix;
    // Compared with the whole log after opening. Example: the panel with starting word 0x0A sends
    // P=0, then sets B and D to 1 among the others.
    Tokens sent; // the reset of every relay, then one command per relay in the panel's order
    // B=1 and D=1 set bits 1 and 3, which gives 0x0A. DualTransfer also sets F and H, which gives
    // 0xAA.
    int word;
    std::set<std::string> chosen; // highlighted buttons and chosen options
    // One digit per relay, appended to "Label1_". In "01452367", relay C (index 2) uses Label1_4.
    const char *stateLabels;      // the Label1 element of each relay, "A" to "H"
};

// Four panels. Each row's word follows from its sent list by the bit rule of Relays().
const OpeningCase kOpenings[] = {
    {"TestForm8_4dual",
     " - Two DP4T Configuration",
     {"P=0", "A=0", "B=0", "D=0", "C=0", "E=0", "F=0", "H=0", "G=0"},
     0x00,
     {"Command1_0", "Command2_0", "Option1_0", "Option3"},
     "01452367"},
    {"TestForm8_5_and_trans",
     " - Transfer & SP5T Configuration",
     {"P=0", "A=0", "B=1", "C=0", "D=1", "H=0", "E=0", "F=0", "G=0"},
     0x0A,
     {"Command1_1", "Command2_0"},
     "01234567"},
    {"TestForm8_DualTransfer",
     " - Dual Transfer Configuration",
     {"P=0", "A=0", "B=1", "C=0", "D=1", "E=0", "F=1", "G=0", "H=1"},
     0xAA,
     {"Command1_1", "Command1_5"},
     "01234567"},
    {"TestForm8_6_4",
     " - SP6T & SP4T Configuration",
     {"P=0", "A=0", "B=0", "C=0", "E=0", "F=0", "D=0", "G=0", "H=0"},
     0x00,
     {"Command1_0", "Command2_0"},
     "01234567"},
};

// gtest calls this to describe a parameter in failure output: the panel name and the road.
void PrintTo(const std::pair<OpeningCase, Road> &row, std::ostream *out)
{
    *out << row.first.panel << " on " << RoadName(row.second);
}

// A linear search by panel name. It is called only from WayBack, whose panel names come from
// kOpenings through BackRows.
const OpeningCase &OpeningOf(const std::string &panel)
{
    return *std::find_if(std::begin(kOpenings), std::end(kOpenings),
                         [&panel](const OpeningCase &c) { return panel == c.panel; });
}

// Four cases times four roads gives sixteen rows, grouped by case.
std::vector<std::pair<OpeningCase, Road>> OpeningRows()
{
    std::vector<std::pair<OpeningCase, Road>> rows;
    for (const OpeningCase &c : kOpenings)
        for (Road road : kRoads)
            rows.push_back({c, road});
    return rows;
}

class Opening : public OctalConfigurationTest,
                public ::testing::WithParamInterface<std::pair<OpeningCase, Road>> {};

TEST_P(Opening, ResetsTheBoxThenSetsEachRelayAndShowsTheDesignsChoice)
{
    const auto &[c, road] = GetParam();
    // ASSERT stops the test here if the panel did not open, because every later line dereferences
    // config().
    ASSERT_TRUE(openConfiguration(road, Config(c.panel)));
    const bool demo = road == Road::Demo;
    // Nothing is marked yet, so the log holds everything the opening sent: P=0 first, then each
    // relay.
    EXPECT_EQ(commands(), demo ? Tokens{} : c.sent);
    if (!demo) {
        // boxWord() is the simulated box's own word, so it is compared only when commands actually
        // reach the box.
        EXPECT_EQ(boxWord(), c.word);
        EXPECT_EQ(config()->ModelLabel->text(), "VK-8SPDT-A18");
        EXPECT_EQ(config()->SerialLabel->text(), "11501010001");
    }
    EXPECT_FALSE(Forms().isLoaded("TestForm_8")) << "TestForm_8 unloads itself by code";
    EXPECT_TRUE(config()->windowTitle().endsWith(QString::fromLatin1(c.titleSuffix)))
        << config()->windowTitle().toStdString();
    // "DEMO" appears in the title exactly when the road is Demo.
    EXPECT_EQ(config()->windowTitle().contains("DEMO"), demo);
    // Relay chars 'A' to 'H' index stateLabels from 0 to 7.
    for (char relay = 'A'; relay <= 'H'; ++relay)
        EXPECT_EQ(config()->figure(relay)->StateLabel->objectName().toStdString(),
                  std::string("Label1_") + c.stateLabels[relay - 'A'])
            << relay;
    checkStart(c.word, c.chosen);
    // A correct opening raises no dialog and does not end the program.
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_FALSE(ends.ended());
}

INSTANTIATE_TEST_SUITE_P(Panels, Opening, ::testing::ValuesIn(OpeningRows()), [](const auto &info) {
    // Example name: the panel, an underscore and the road name, passed through CaseName.
    return CaseName(std::string(info.param.first.panel) + "_" + RoadName(info.param.second));
});

// ---- Every button and option ------------------------------------------------------------------

struct Step {
    // When true, index is an option number and value is unused.
    bool option = false;
    int index = 0; // group, or option
    int value = 0; // the button of the group
};
// Builds a step that presses the given button of the given group.
Step Press(int group, int button)
{
    return {false, group, button};
}
// Builds a step that chooses the given input option.
Step Option(int option)
{
    return {true, option, 0};
}

// One scenario, started from the panel as it opens, with its expected log and final word.
struct ChoiceRow {
    const char *panel;
    // Appended to the test name, so it must be unique per panel.
    const char *name;
    std::vector<Step> steps; // from the panel as it opens
    // Only the commands after the opening; the opening's P=0 and relay settings are not part of
    // it.
    Tokens sent;
    // The word counts relays the opening left energized. For example, 5_and_trans starts at 0x0A,
    // so setting G gives 0x4A.
    int word; // the box's state word afterwards
};

// The resets a press sends first.
const Tokens kResetAbd = {"A=0", "B=0", "D=0"};
// The second 2 x 4 switch's relays, sent before each of its presses.
const Tokens kResetEfh = {"E=0", "F=0", "H=0"};
const Tokens kResetEfgh = {"E=0", "F=0", "G=0", "H=0"};
// The reset sent before each SP6T press; A and B are included.
const Tokens kResetSp6t = {"A=0", "B=0", "C=0", "E=0", "F=0"};
const Tokens kResetSp4t = {"D=0", "G=0", "H=0"};

// Concatenates the parts in the order given. Join({kResetAbd, {"D=0", "A=0"}}) gives A=0 B=0 D=0
// D=0 A=0, with the duplicate D=0 kept.
Tokens Join(std::initializer_list<Tokens> parts)
{
    Tokens all;
    for (const Tokens &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Worked word: BothSwitches leaves B and D (0x0A), G (0x40) and E (0x10), which is 0x5A.
// In1AlreadyChosen sends nothing, because option 0 is already chosen as the panel opens.
// DualTransfer rows start from 0xAA, so FirstCrossed gives A, C, F and H: 0xA5.
const ChoiceRow kRows[] = {
    // Two 2 x 4 switches. Options: 0 IN1 and 1 IN2 of the first (relay C), 2 and 3 of the second (G).
    {"TestForm8_4dual", "Out1", {Press(0, 0)}, Join({kResetAbd, {"D=0", "A=0"}}), 0x00},
    {"TestForm8_4dual", "Out2", {Press(0, 1)}, Join({kResetAbd, {"D=0", "A=1"}}), 0x01},
    {"TestForm8_4dual", "Out3", {Press(0, 2)}, Join({kResetAbd, {"D=1", "B=0"}}), 0x08},
    {"TestForm8_4dual", "Out4", {Press(0, 3)}, Join({kResetAbd, {"D=1", "B=1"}}), 0x0A},
    {"TestForm8_4dual",
     "Out4ThenOut1",
     {Press(0, 3), Press(0, 0)},
     Join({kResetAbd, {"D=1", "B=1"}, kResetAbd, {"D=0", "A=0"}}),
     0x00},
    {"TestForm8_4dual", "In2", {Option(1)}, {"C=1"}, 0x04},
    {"TestForm8_4dual",
     "In2ThenOut4",
     {Option(1), Press(0, 3)},
     Join({{"C=1"}, kResetAbd, {"D=1", "B=1"}}),
     0x0E},
    {"TestForm8_4dual",
     "Out2ThenIn2",
     {Press(0, 1), Option(1)},
     Join({kResetAbd, {"D=0", "A=1"}, {"C=1"}}),
     0x05},
    {"TestForm8_4dual", "In2ThenIn1", {Option(1), Option(0)}, {"C=1", "C=0"}, 0x00},
    {"TestForm8_4dual", "In1AlreadyChosen", {Option(0)}, {}, 0x00},
    {"TestForm8_4dual", "SecondOut2", {Press(1, 1)}, Join({kResetEfh, {"H=0", "E=1"}}), 0x10},
    {"TestForm8_4dual", "SecondOut3", {Press(1, 2)}, Join({kResetEfh, {"H=1", "F=0"}}), 0x80},
    {"TestForm8_4dual", "SecondOut4", {Press(1, 3)}, Join({kResetEfh, {"H=1", "F=1"}}), 0xA0},
    {"TestForm8_4dual", "SecondIn2", {Option(3)}, {"G=1"}, 0x40},
    {"TestForm8_4dual",
     "SecondIn2ThenOut4",
     {Option(3), Press(1, 3)},
     Join({{"G=1"}, kResetEfh, {"H=1", "F=1"}}),
     0xE0},
    {"TestForm8_4dual",
     "BothSwitches",
     {Press(0, 3), Option(3), Press(1, 1)},
     Join({kResetAbd, {"D=1", "B=1"}, {"G=1"}, kResetEfh, {"H=0", "E=1"}}),
     0x5A},
    // Transfer (0: crossed, 1: straight) beside the SP5T.
    {"TestForm8_5_and_trans", "Crossed", {Press(0, 0)}, {"A=1", "B=0", "C=1", "D=0"}, 0x05},
    {"TestForm8_5_and_trans", "StraightAgain", {Press(0, 1)}, {"A=0", "B=1", "C=0", "D=1"}, 0x0A},
    {"TestForm8_5_and_trans",
     "CrossedThenStraight",
     {Press(0, 0), Press(0, 1)},
     {"A=1", "B=0", "C=1", "D=0", "A=0", "B=1", "C=0", "D=1"},
     0x0A},
    {"TestForm8_5_and_trans", "Out1", {Press(1, 0)}, Join({kResetEfgh, {"H=0", "E=0", "G=0"}}), 0x0A},
    {"TestForm8_5_and_trans", "Out2", {Press(1, 1)}, Join({kResetEfgh, {"H=0", "E=0", "G=1"}}), 0x4A},
    {"TestForm8_5_and_trans", "Out3", {Press(1, 2)}, Join({kResetEfgh, {"H=0", "E=1"}}), 0x1A},
    {"TestForm8_5_and_trans", "Out4", {Press(1, 3)}, Join({kResetEfgh, {"H=1", "F=0"}}), 0x8A},
    {"TestForm8_5_and_trans", "Out5", {Press(1, 4)}, Join({kResetEfgh, {"H=1", "F=1"}}), 0xAA},
    {"TestForm8_5_and_trans",
     "Out2ThenOut3",
     {Press(1, 1), Press(1, 2)},
     Join({kResetEfgh, {"H=0", "E=0", "G=1"}, kResetEfgh, {"H=0", "E=1"}}),
     0x1A},
    {"TestForm8_5_and_trans",
     "Out5ThenOut4",
     {Press(1, 4), Press(1, 3)},
     Join({kResetEfgh, {"H=1", "F=1"}, kResetEfgh, {"H=1", "F=0"}}),
     0x8A},
    {"TestForm8_5_and_trans",
     "CrossedThenOut5",
     {Press(0, 0), Press(1, 4)},
     Join({{"A=1", "B=0", "C=1", "D=0"}, kResetEfgh, {"H=1", "F=1"}}),
     0xA5},
    // Two transfer switches: Command1(0) crossed, (1) straight; (5) straight, (6) crossed.
    {"TestForm8_DualTransfer", "FirstCrossed", {Press(0, 0)}, {"A=1", "B=0", "C=1", "D=0"}, 0xA5},
    {"TestForm8_DualTransfer", "FirstStraightAgain", {Press(0, 1)}, {"A=0", "B=1", "C=0", "D=1"}, 0xAA},
    {"TestForm8_DualTransfer", "SecondCrossed", {Press(1, 1)}, {"E=1", "F=0", "G=1", "H=0"}, 0x5A},
    {"TestForm8_DualTransfer", "SecondStraightAgain", {Press(1, 0)}, {"E=0", "F=1", "G=0", "H=1"}, 0xAA},
    {"TestForm8_DualTransfer",
     "BothCrossed",
     {Press(0, 0), Press(1, 1)},
     {"A=1", "B=0", "C=1", "D=0", "E=1", "F=0", "G=1", "H=0"},
     0x55},
    {"TestForm8_DualTransfer",
     "SecondCrossedThenStraight",
     {Press(1, 1), Press(1, 0)},
     {"E=1", "F=0", "G=1", "H=0", "E=0", "F=1", "G=0", "H=1"},
     0xAA},
    // SP4T (group 0, Command1) beside the SP6T (group 1, Command2).
    {"TestForm8_6_4", "Sp6tOut1", {Press(1, 0)}, Join({kResetSp6t, {"A=0", "C=0"}}), 0x00},
    {"TestForm8_6_4", "Sp6tOut2", {Press(1, 1)}, Join({kResetSp6t, {"A=1", "C=0", "B=0"}}), 0x01},
    {"TestForm8_6_4", "Sp6tOut3", {Press(1, 2)}, Join({kResetSp6t, {"A=1", "C=0", "B=1"}}), 0x03},
    {"TestForm8_6_4", "Sp6tOut4", {Press(1, 3)}, Join({kResetSp6t, {"C=1", "E=0"}}), 0x04},
    {"TestForm8_6_4", "Sp6tOut5", {Press(1, 4)}, Join({kResetSp6t, {"C=1", "E=1", "F=0"}}), 0x14},
    {"TestForm8_6_4", "Sp6tOut6", {Press(1, 5)}, Join({kResetSp6t, {"C=1", "E=1", "F=1"}}), 0x34},
    {"TestForm8_6_4",
     "Sp6tOut3ThenOut2",
     {Press(1, 2), Press(1, 1)},
     Join({kResetSp6t, {"A=1", "C=0", "B=1"}, kResetSp6t, {"A=1", "C=0", "B=0"}}),
     0x01},
    {"TestForm8_6_4", "Sp4tOut1", {Press(0, 0)}, Join({kResetSp4t, {"G=0", "D=0"}}), 0x00},
    {"TestForm8_6_4", "Sp4tOut2", {Press(0, 1)}, Join({kResetSp4t, {"G=0", "D=1"}}), 0x08},
    {"TestForm8_6_4", "Sp4tOut3", {Press(0, 2)}, Join({kResetSp4t, {"G=1", "H=0"}}), 0x40},
    {"TestForm8_6_4", "Sp4tOut4", {Press(0, 3)}, Join({kResetSp4t, {"G=1", "H=1"}}), 0xC0},
    {"TestForm8_6_4",
     "Sp6tOut6ThenSp4tOut4",
     {Press(1, 5), Press(0, 3)},
     Join({kResetSp6t, {"C=1", "E=1", "F=1"}, kResetSp4t, {"G=1", "H=1"}}),
     0xF4},
};

// One choice row paired with one road.
struct Row {
    ChoiceRow c;
    Road road;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.c.panel << " on " << RoadName(row.road) << ": " << row.c.name;
}

// Every row of kRows on every road, grouped by row.
std::vector<Row> Rows()
{
    std::vector<Row> rows;
    for (const ChoiceRow &c : kRows)
        for (Road road : kRoads)
            rows.push_back({c, road});
    return rows;
}

class OctalChoice : public OctalConfigurationTest, public ::testing::WithParamInterface<Row> {};

TEST_P(OctalChoice, SendsTheRowInOrderAndShowsWhereTheSignalGoes)
{
    const auto &[c, road] = GetParam();
    ASSERT_TRUE(openConfiguration(road, Config(c.panel)));
    // The expected logs leave out the opening, so the mark is set here, between opening and the
    // first step.
    mark();
    // Steps run in row order, because the expected log depends on that order.
    for (const Step &step : c.steps) {
        if (step.option)
            chooseOption(step.index);
        else
            press(step.index, step.value);
    }
    // The panel must still be open before its failure text and engine are read.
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
    // The engine's word is checked on every road, Demo included, since the panel tracks the choice
    // even when nothing is sent.
    EXPECT_EQ(config()->engine().stateWord(), c.word);
    EXPECT_EQ(relaysShown(), Relays(c.word));
    checkCabling(c.word);
    checkCaptions();
}

INSTANTIATE_TEST_SUITE_P(Panels, OctalChoice, ::testing::ValuesIn(Rows()), [](const auto &info) {
    return CaseName(std::string(info.param.c.panel) + "_" + RoadName(info.param.road) + "_" +
                    info.param.c.name);
});

// ---- The way back and a new opening --------------------------------------------------------------

enum class Leave { BackButton, CloseBox };

// One leaving case: a panel, a road, and whether it is left by the back button or the window's
// close box.
struct BackRow {
    const char *panel;
    Road road;
    Leave how;
};

void PrintTo(const BackRow &row, std::ostream *out)
{
    *out << row.panel << " on " << RoadName(row.road)
         << (row.how == Leave::BackButton ? ", back" : ", close box");
}

// Four panels times four roads times two ways of leaving gives thirty-two rows.
std::vector<BackRow> BackRows()
{
    std::vector<BackRow> rows;
    for (const OpeningCase &c : kOpenings)
        for (Road road : kRoads)
            for (Leave how : {Leave::BackButton, Leave::CloseBox})
                rows.push_back({c.panel, road, how});
    return rows;
}

class WayBack : public OctalConfigurationTest, public ::testing::WithParamInterface<BackRow> {
protected:
    // Every input to its last option, every group to its last button (the first, where the
    // design shows the last chosen).
    void chooseAwayFromTheStart()
    {
        // Choosing each option in turn leaves the last one chosen.
        const ChoiceTable &choices = config()->design().choices;
        for (std::size_t o = 0; o < choices.options.size(); ++o)
            chooseOption(int(o));
        for (std::size_t g = 0; g < choices.groups.size(); ++g) {
            const int last = int(choices.groups[g].buttons.size()) - 1;
            // A group whose starting choice is already its last button gets button 0 instead, so
            // every group moves away from the start.
            press(int(g), choices.groups[g].chosenAtStart == last ? 0 : last);
        }
    }
};

TEST_P(WayBack, ShowsTestForm8SendsNothingAndANewOpeningStartsOver)
{
    const auto &[panel, road, how] = GetParam();
    const OpeningCase &start = OpeningOf(panel);
    ASSERT_TRUE(openConfiguration(road, Config(panel)));
    if (how == Leave::BackButton) {
        EXPECT_EQ(config()->BackButton->objectName(), "Command3");
        EXPECT_EQ(config()->BackButton->text(), "Back to Main  ('Free-Control')");
    }
    chooseAwayFromTheStart();
    const int word = config()->engine().stateWord();
    // The word must differ from the starting one, or the reset on reopening could not be observed.
    ASSERT_NE(word, start.word);
    // Marking before leaving means commands() then holds only what leaving sent, which must be
    // nothing.
    mark();
    if (how == Leave::BackButton) {
        clickBack();
    } else {
        // The close-box path calls settle() after close(); the back-button path does not.
        config()->close();
        settle();
    }
    // Either way of leaving destroys the panel, and TestForm_8 must be loaded and visible again.
    EXPECT_FALSE(config());
    QWidget *parent = Forms().loaded("TestForm_8");
    ASSERT_TRUE(parent);
    EXPECT_TRUE(parent->isVisible());
    EXPECT_EQ(commands(), Tokens{}) << "nothing is sent on leaving";
    const bool demo = road == Road::Demo;
    if (!demo) {
        // Leaving sends no reset, so the box keeps the word chosen above.
        EXPECT_EQ(boxWord(), word) << "the relays stay where the panel left them";
    }
    EXPECT_FALSE(ends.ended());
    EXPECT_TRUE(dialogs.calls().empty());

    // The reopened panel must reset the box and show its design again, as a first opening does.
    ASSERT_TRUE(reopenConfiguration(Config(panel)));
    EXPECT_EQ(commands(), demo ? Tokens{} : start.sent);
    if (!demo) {
        EXPECT_EQ(boxWord(), start.word);
    }
    checkStart(start.word, start.chosen);
}

INSTANTIATE_TEST_SUITE_P(Panels, WayBack, ::testing::ValuesIn(BackRows()), [](const auto &info) {
    return CaseName(std::string(info.param.panel) + "_" + RoadName(info.param.road) +
                    (info.param.how == Leave::BackButton ? "_Back" : "_CloseBox"));
});

// ---- Input options ------------------------------------------------------------------------------

// An input option re-captions its own switch's buttons only, and leaves the highlight.
TEST_F(OctalConfigurationTest, AnInputOptionRecaptionsItsSwitchsButtons)
{
    ASSERT_TRUE(openConfiguration(Road::Usb, Config("TestForm8_4dual")));
    // Reads the four captions of a group; both groups of TestForm8_4dual have four buttons.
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
    // Pressing first shows that the later option keeps Command1_2 highlighted. Choosing option 1
    // (IN2 of the first switch) re-captions only group 0, and Option2 replaces Option1_0 in the
    // highlighted set.
    press(0, 2);
    chooseOption(1);
    EXPECT_EQ(captions(0), in2);
    EXPECT_EQ(captions(1), in1);
    EXPECT_EQ(highlighted(), (std::set<std::string>{"Command1_2", "Command2_0", "Option2", "Option3"}));
    // Option 3 moves the second switch to IN2, and option 0 moves the first switch back to IN1.
    // The highlight on Command1_2 survives both.
    chooseOption(3);
    chooseOption(0);
    EXPECT_EQ(captions(0), in1);
    EXPECT_EQ(captions(1), in2);
    EXPECT_EQ(highlighted(), (std::set<std::string>{"Command1_2", "Command2_0", "Option1_0", "Option4"}));
}

// ---- SetPortStatus -------------------------------------------------------------------------------

TEST_F(OctalConfigurationTest, SetPortStatusTakesTheLettersAToHAlone)
{
    // TestForm8_4dual opens with word 0x00, so any change to the relays would show.
    ASSERT_TRUE(openConfiguration(Road::Usb, Config("TestForm8_4dual")));
    mark();
    // Lowercase, out of range, empty, two letters, a leading space and '@' are all ignored: no
    // command is sent and no relay changes.
    for (const char *name : {"a", "I", "", "AB", " C", "@"})
        config()->SetPortStatus(QString::fromLatin1(name), true);
    EXPECT_EQ(commands(), Tokens{});
    EXPECT_EQ(relaysShown(), "00000000");

    // Commands go out in call order. G is set and then cleared, so only B stays energized, and B's
    // state label shows "COM -> 2".
    config()->SetPortStatus("G", true);
    config()->SetPortStatus("B", true);
    config()->SetPortStatus("G", false);
    EXPECT_EQ(commands(), (Tokens{"G=1", "B=1", "G=0"}));
    EXPECT_EQ(relaysShown(), "01000000");
    EXPECT_EQ(config()->figure('B')->StateLabel->text(), "COM -> 2");
}

} // namespace
