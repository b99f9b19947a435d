// Five configuration panels of the eight-relay box, opened from TestForm_8 on USB, HTTP, Telnet
// and in demonstration: DP6T and SP3T, SP7T and SP3T, SP9T, SP8T and SPDT, DP8T.
//   - OctalOpening: the box's reset and the starting positions, one relay at a time in the panel's
//     order; the title; the design's highlights, captions and input.
//   - Every button and option, as rows of the shared choice test: the exact commands (each
//     group's reset first), the box's state word afterwards, the chosen input, and the cabling
//     check (the states lead each input to exactly the output that is green and highlighted,
//     and only the traced cables are green).
//   - The way back (button and close box) to TestForm_8, and a second opening that resets again.
#include "ConfigRelayFigure.h"
#include "ConfigurationChoiceRows.h"
#include "ConfigurationRoadFixture.h"
#include "FormRegistry.h"
#include "OctalPanels.h"
#include "PathColors.h"
#include "SharedState.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <functional>
#include <sstream>
#include <string>

namespace {

using namespace paneltest;

// "A0 B1" -> {"A=0", "B=1"}: the box's log, compactly.
Tokens Sent(const std::string &compact)
{
    Tokens tokens;
    std::istringstream words(compact);
    for (std::string word; words >> word;)
        tokens.push_back(word.substr(0, 1) + "=" + word.substr(1));
    return tokens;
}

template <class Case> std::string CaseName(const ::testing::TestParamInfo<std::pair<Case, Road>> &info)
{
    std::string name = std::string(info.param.first.panel) + "_" + RoadName(info.param.second);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

template <class Case, std::size_t N> std::vector<std::pair<Case, Road>> OnEveryRoad(const Case (&cases)[N])
{
    std::vector<std::pair<Case, Road>> rows;
    for (const Case &c : cases)
        for (Road road : kChoiceRoads)
            rows.push_back({c, road});
    return rows;
}

class OctalConfiguration : public ConfigurationRoadTest {
protected:
    void registerPanels() override { RegisterOctalPanels(); }

    // What the panel shows for the box's `word`: the relays, the chosen input and the cabling.
    void expectShows(int word)
    {
        std::string relays;
        for (char relay = 'A'; relay <= 'H'; ++relay)
            relays += ((word >> (relay - 'A')) & 1) ? '1' : '0';
        EXPECT_EQ(relaysShown(), relays);
        EXPECT_EQ(config()->engine().stateWord(), word);
        checkOptions(word);
        checkCabling(word);
    }

    // As the panel opens: every relay at rest, the first button of each group highlighted, IN1.
    void expectAsDesigned()
    {
        const ChoiceTable &choices = config()->design().choices;
        for (std::size_t g = 0; g < choices.groups.size(); ++g)
            for (std::size_t b = 0; b < choices.groups[g].buttons.size(); ++b) {
                QPushButton *button = config()->button(int(g), int(b));
                EXPECT_EQ(button->palette().color(QPalette::Button),
                          b == 0 ? PathColors::ChosenButton() : PathColors::OtherButton())
                    << button->objectName().toStdString();
                EXPECT_EQ(button->text().toStdString(), choices.groups[g].buttons[b].caption);
            }
        expectShows(0);
    }
};

// ---- OctalOpening -----------------------------------------------------------------------------------

struct OpeningCase {
    const char *panel;
    const char *titleSuffix;
    const char *sent; // the reset ("P0") and the starting positions
};

void PrintTo(const OpeningCase &c, std::ostream *out)
{
    *out << c.panel;
}

const OpeningCase kOpenings[] = {
    {"TestForm8_dual6_3", " - DP6T & SP3T Configuration", "P0 A0 B0 C0 E0 F0 G0 H0 D0"},
    {"TestForm8_7_3", " - SP7T & SP3T Configuration", "P0 A0 B0 E0 C0 D0 G0 F0 H0"},
    {"TestForm8_9", " SP9T Configuration", "P0 A0 B0 C0 D0 E0 F0 G0 H0"},
    {"TestForm8_82", " - SP8T & SPDT Configuration", "P0 A0 B0 D0 E0 F0 G0 H0 C0"},
    {"TestForm8_82_dual", " - DP8T Configuration", "P0 A0 B0 D0 E0 F0 G0 H0 C0"},
};

class OctalOpening : public OctalConfiguration,
                public ::testing::WithParamInterface<std::pair<OpeningCase, Road>> {};

TEST_P(OctalOpening, ResetsTheBoxThenSetsEachRelayInTurnAndShowsTheDesign)
{
    const auto &[c, road] = GetParam();
    boxsim::BoxState state = BoxFor(Config(c.panel).model);
    state.stateWord = 0x5A; // the free-control panel left relays energized
    ASSERT_TRUE(openConfiguration(road, Config(c.panel), state));
    const bool demo = road == Road::Demo;
    EXPECT_EQ(commands(), demo ? Tokens{} : Sent(c.sent));
    if (!demo) {
        EXPECT_EQ(boxWord(), 0);
    }
    EXPECT_FALSE(Forms().isLoaded(QStringLiteral("TestForm_8"))) << "TestForm_8 unloads itself by code";
    EXPECT_EQ(config()->windowTitle(), QString::fromStdString(Module1().MainCaption) + c.titleSuffix);
    EXPECT_EQ(config()->windowTitle().contains(QLatin1String("DEMO")), demo);
    expectAsDesigned();
    EXPECT_TRUE(config()->failureText().isEmpty()) << config()->failureText().toStdString();
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_FALSE(ends.ended());
}

INSTANTIATE_TEST_SUITE_P(Panels, OctalOpening, ::testing::ValuesIn(OnEveryRoad(kOpenings)), CaseName<OpeningCase>);

// Only "A" to "H", exactly, are relays.
TEST_F(OctalConfiguration, SetPortStatusTakesOnlyTheLettersAToH)
{
    ASSERT_TRUE(openConfiguration(Road::Usb, Config("TestForm8_9")));
    mark();
    for (const char *name : {"a", "I", "", "AB", " A"})
        config()->SetPortStatus(QString::fromLatin1(name), true);
    EXPECT_EQ(commands(), Tokens{});
    EXPECT_EQ(relaysShown(), "00000000");
    config()->SetPortStatus(QStringLiteral("H"), true);
    EXPECT_EQ(commands(), Sent("H1"));
    EXPECT_EQ(relaysShown(), "00000001");
    EXPECT_EQ(config()->figure('H')->StateLabel->objectName(), "Label1_7");
}

// ---- Every choice ------------------------------------------------------------------------------

// The resets that go before every press of a group's buttons.
const std::string kDp6t = "A0 B0 C0 E0 F0 ";
const std::string kSp3tGH = "G0 H0 ";
const std::string kSp7t = "A0 B0 E0 C0 D0 G0 ";
const std::string kSp3tFH = "F0 H0 ";
const std::string kSp9t = "A0 B0 C0 D0 E0 F0 G0 H0 ";
const std::string kTree = "A0 B0 D0 E0 F0 G0 H0 ";

const std::vector<ChoiceRow> kRows = {
    // 2 x 6: D chooses the input, its COM to C; C to A and E; A.2 to B, E.2 to F. Each row's
    // relays go out in the row's own order.
    {"TestForm8_dual6_3", "Out1", {Press(0, 0)}, Sent(kDp6t + "C0 A0"), 0x00},
    {"TestForm8_dual6_3", "Out2", {Press(0, 1)}, Sent(kDp6t + "C0 A1 B0"), 0x01},
    {"TestForm8_dual6_3", "Out3", {Press(0, 2)}, Sent(kDp6t + "A1 C0 B1"), 0x03},
    {"TestForm8_dual6_3", "Out4", {Press(0, 3)}, Sent(kDp6t + "E0 C1"), 0x04},
    {"TestForm8_dual6_3", "Out5", {Press(0, 4)}, Sent(kDp6t + "E1 C1 F0"), 0x14},
    {"TestForm8_dual6_3", "Out6", {Press(0, 5)}, Sent(kDp6t + "E1 C1 F1"), 0x34},
    {"TestForm8_dual6_3",
     "Out3Twice",
     {Press(0, 2), Press(0, 2)},
     Sent(kDp6t + "A1 C0 B1 " + kDp6t + "A1 C0 B1"),
     0x03},
    {"TestForm8_dual6_3", "In2", {Option(1)}, Sent("D1"), 0x08},
    {"TestForm8_dual6_3", "In2ThenIn1", {Option(1), Option(0)}, Sent("D1 D0"), 0x00},
    {"TestForm8_dual6_3", "Out4ThenIn2", {Press(0, 3), Option(1)}, Sent(kDp6t + "E0 C1 D1"), 0x0C},
    {"TestForm8_dual6_3", "In2ThenOut6", {Option(1), Press(0, 5)}, Sent("D1 " + kDp6t + "E1 C1 F1"), 0x3C},
    // SP3T: IN at G's COM, G.2 to H.
    {"TestForm8_dual6_3", "Sp3tOut1", {Press(1, 0)}, Sent(kSp3tGH + "G0"), 0x00},
    {"TestForm8_dual6_3", "Sp3tOut2", {Press(1, 1)}, Sent(kSp3tGH + "H0 G1"), 0x40},
    {"TestForm8_dual6_3", "Sp3tOut3", {Press(1, 2)}, Sent(kSp3tGH + "H1 G1"), 0xC0},
    {"TestForm8_dual6_3",
     "Out6ThenSp3tOut3",
     {Press(0, 5), Press(1, 2)},
     Sent(kDp6t + "E1 C1 F1 " + kSp3tGH + "H1 G1"),
     0xF4},
    {"TestForm8_dual6_3",
     "Sp3tOut2ThenOut2",
     {Press(1, 1), Press(0, 1)},
     Sent(kSp3tGH + "H0 G1 " + kDp6t + "C0 A1 B0"),
     0x41},

    // SP7T: IN at D's COM; D to C and G, C to A and B, G.1 to E. SP3T: IN at H's COM, H.1 to F.
    {"TestForm8_7_3", "Out1", {Press(0, 0)}, Sent(kSp7t + "D0 C0 A0"), 0x00},
    {"TestForm8_7_3", "Out2", {Press(0, 1)}, Sent(kSp7t + "D0 C0 A1"), 0x01},
    {"TestForm8_7_3", "Out3", {Press(0, 2)}, Sent(kSp7t + "D0 C1 B0"), 0x04},
    {"TestForm8_7_3", "Out4", {Press(0, 3)}, Sent(kSp7t + "D0 C1 B1"), 0x06},
    {"TestForm8_7_3", "Out5", {Press(0, 4)}, Sent(kSp7t + "D1 G0 E0"), 0x08},
    {"TestForm8_7_3", "Out6", {Press(0, 5)}, Sent(kSp7t + "D1 G0 E1"), 0x18},
    {"TestForm8_7_3", "Out7", {Press(0, 6)}, Sent(kSp7t + "D1 G1"), 0x48},
    {"TestForm8_7_3",
     "Out7Twice",
     {Press(0, 6), Press(0, 6)},
     Sent(kSp7t + "D1 G1 " + kSp7t + "D1 G1"),
     0x48},
    {"TestForm8_7_3",
     "Out5ThenOut2",
     {Press(0, 4), Press(0, 1)},
     Sent(kSp7t + "D1 G0 E0 " + kSp7t + "D0 C0 A1"),
     0x01},
    {"TestForm8_7_3", "Sp3tOut1", {Press(1, 0)}, Sent(kSp3tFH + "H0 F0"), 0x00},
    {"TestForm8_7_3", "Sp3tOut2", {Press(1, 1)}, Sent(kSp3tFH + "H0 F1"), 0x20},
    {"TestForm8_7_3", "Sp3tOut3", {Press(1, 2)}, Sent(kSp3tFH + "H1"), 0x80},
    {"TestForm8_7_3",
     "Sp3tOut2ThenOut4",
     {Press(1, 1), Press(0, 3)},
     Sent(kSp3tFH + "H0 F1 " + kSp7t + "D0 C1 B1"),
     0x26},
    {"TestForm8_7_3",
     "Out6ThenSp3tOut3",
     {Press(0, 5), Press(1, 2)},
     Sent(kSp7t + "D1 G0 E1 " + kSp3tFH + "H1"),
     0x98},

    // SP9T: IN at G's COM; G to D and H, D to C and B, B to A and E, H.1 to F.
    {"TestForm8_9", "Out1", {Press(0, 0)}, Sent(kSp9t + "G0 D0 C0"), 0x00},
    {"TestForm8_9", "Out2", {Press(0, 1)}, Sent(kSp9t + "G0 D0 C1"), 0x04},
    {"TestForm8_9", "Out3", {Press(0, 2)}, Sent(kSp9t + "G0 D1 B0 A0"), 0x08},
    {"TestForm8_9", "Out4", {Press(0, 3)}, Sent(kSp9t + "G0 D1 B0 A1"), 0x09},
    {"TestForm8_9", "Out5", {Press(0, 4)}, Sent(kSp9t + "G0 D1 B1 E0"), 0x0A},
    {"TestForm8_9", "Out6", {Press(0, 5)}, Sent(kSp9t + "G0 D1 B1 E1"), 0x1A},
    {"TestForm8_9", "Out7", {Press(0, 6)}, Sent(kSp9t + "G1 H0 F0"), 0x40},
    {"TestForm8_9", "Out8", {Press(0, 7)}, Sent(kSp9t + "G1 H0 F1"), 0x60},
    {"TestForm8_9", "Out9", {Press(0, 8)}, Sent(kSp9t + "G1 H1"), 0xC0},
    {"TestForm8_9",
     "Out1Twice",
     {Press(0, 0), Press(0, 0)},
     Sent(kSp9t + "G0 D0 C0 " + kSp9t + "G0 D0 C0"),
     0x00},
    {"TestForm8_9",
     "Out4ThenOut8",
     {Press(0, 3), Press(0, 7)},
     Sent(kSp9t + "G0 D1 B0 A1 " + kSp9t + "G1 H0 F1"),
     0x60},

    // SP8T: IN at G's COM; G to D and H, D to A and B, H to E and F; the leaf goes first. SPDT:
    // relay C alone, no reset.
    {"TestForm8_82", "Out1", {Press(0, 0)}, Sent(kTree + "A0 D0 G0"), 0x00},
    {"TestForm8_82", "Out2", {Press(0, 1)}, Sent(kTree + "A1 D0 G0"), 0x01},
    {"TestForm8_82", "Out3", {Press(0, 2)}, Sent(kTree + "B0 D1 G0"), 0x08},
    {"TestForm8_82", "Out4", {Press(0, 3)}, Sent(kTree + "B1 D1 G0"), 0x0A},
    {"TestForm8_82", "Out5", {Press(0, 4)}, Sent(kTree + "E0 H0 G1"), 0x40},
    {"TestForm8_82", "Out6", {Press(0, 5)}, Sent(kTree + "E1 H0 G1"), 0x50},
    {"TestForm8_82", "Out7", {Press(0, 6)}, Sent(kTree + "F0 H1 G1"), 0xC0},
    {"TestForm8_82", "Out8", {Press(0, 7)}, Sent(kTree + "F1 H1 G1"), 0xE0},
    {"TestForm8_82",
     "Out8ThenOut1",
     {Press(0, 7), Press(0, 0)},
     Sent(kTree + "F1 H1 G1 " + kTree + "A0 D0 G0"),
     0x00},
    {"TestForm8_82", "SpdtOut1", {Press(1, 0)}, Sent("C0"), 0x00},
    {"TestForm8_82", "SpdtOut2", {Press(1, 1)}, Sent("C1"), 0x04},
    {"TestForm8_82", "SpdtOut2Twice", {Press(1, 1), Press(1, 1)}, Sent("C1 C1"), 0x04},
    {"TestForm8_82", "Out8ThenSpdtOut2", {Press(0, 7), Press(1, 1)}, Sent(kTree + "F1 H1 G1 C1"), 0xE4},
    {"TestForm8_82", "SpdtOut2ThenOut3", {Press(1, 1), Press(0, 2)}, Sent("C1 " + kTree + "B0 D1 G0"), 0x0C},

    // DP8T: C chooses the input, its COM to G's; the same tree, G first and the leaf last.
    {"TestForm8_82_dual", "Out1", {Press(0, 0)}, Sent(kTree + "G0 D0 A0"), 0x00},
    {"TestForm8_82_dual", "Out2", {Press(0, 1)}, Sent(kTree + "G0 D0 A1"), 0x01},
    {"TestForm8_82_dual", "Out3", {Press(0, 2)}, Sent(kTree + "G0 D1 B0"), 0x08},
    {"TestForm8_82_dual", "Out4", {Press(0, 3)}, Sent(kTree + "G0 D1 B1"), 0x0A},
    {"TestForm8_82_dual", "Out5", {Press(0, 4)}, Sent(kTree + "G1 H0 E0"), 0x40},
    {"TestForm8_82_dual", "Out6", {Press(0, 5)}, Sent(kTree + "G1 H0 E1"), 0x50},
    {"TestForm8_82_dual", "Out7", {Press(0, 6)}, Sent(kTree + "G1 H1 F0"), 0xC0},
    {"TestForm8_82_dual", "Out8", {Press(0, 7)}, Sent(kTree + "G1 H1 F1"), 0xE0},
    {"TestForm8_82_dual",
     "Out2Twice",
     {Press(0, 1), Press(0, 1)},
     Sent(kTree + "G0 D0 A1 " + kTree + "G0 D0 A1"),
     0x01},
    {"TestForm8_82_dual", "In2", {Option(1)}, Sent("C1"), 0x04},
    {"TestForm8_82_dual", "In2ThenOut5", {Option(1), Press(0, 4)}, Sent("C1 " + kTree + "G1 H0 E0"), 0x44},
    {"TestForm8_82_dual",
     "In2Out8ThenIn1",
     {Option(1), Press(0, 7), Option(0)},
     Sent("C1 " + kTree + "G1 H1 F1 C0"),
     0xE0},
    {"TestForm8_82_dual",
     "In2ThenOut8ThenOut3",
     {Option(1), Press(0, 7), Press(0, 2)},
     Sent("C1 " + kTree + "G1 H1 F1 " + kTree + "G0 D1 B0"),
     0x0C},
};

class OctalChoiceB : public ConfigurationChoiceTest {
protected:
    void registerPanels() override { RegisterOctalPanels(); }
};

TEST_P(OctalChoiceB, SendsTheRowInOrderAndShowsWhereTheSignalGoes)
{
    checkRow();
}

INSTANTIATE_TEST_SUITE_P(Panels, OctalChoiceB, ::testing::ValuesIn(OnRoads(kRows)), ChoiceRowName);

// ---- The way back ------------------------------------------------------------------------------

struct BackCase {
    const char *panel;
    const char *sentAtOpening;
};

void PrintTo(const BackCase &c, std::ostream *out)
{
    *out << c.panel;
}

const BackCase kBacks[] = {
    {"TestForm8_dual6_3", "P0 A0 B0 C0 E0 F0 G0 H0 D0"}, {"TestForm8_7_3", "P0 A0 B0 E0 C0 D0 G0 F0 H0"},
    {"TestForm8_9", "P0 A0 B0 C0 D0 E0 F0 G0 H0"},       {"TestForm8_82", "P0 A0 B0 D0 E0 F0 G0 H0 C0"},
    {"TestForm8_82_dual", "P0 A0 B0 D0 E0 F0 G0 H0 C0"},
};

class OctalWayBack : public OctalConfiguration, public ::testing::WithParamInterface<std::pair<BackCase, Road>> {
protected:
    // Away from the design: IN2 where there is a choice, the last button of every group.
    void chooseAwayFromRest()
    {
        const ChoiceTable &choices = config()->design().choices;
        if (!choices.options.empty())
            chooseOption(1);
        for (std::size_t g = 0; g < choices.groups.size(); ++g)
            press(int(g), int(choices.groups[g].buttons.size()) - 1);
    }

    // Leaves the panel, which shows TestForm_8 again and sends nothing; then TestForm_8's button
    // opens the panel once more, which resets the box and shows the design again.
    void leaveAndReopen(const std::function<void()> &how)
    {
        const auto &[c, road] = GetParam();
        chooseAwayFromRest();
        const int word = config()->engine().stateWord();
        ASSERT_NE(word, 0);
        mark();
        how();
        EXPECT_FALSE(config());
        QWidget *parent = Forms().loaded(QStringLiteral("TestForm_8"));
        ASSERT_TRUE(parent);
        EXPECT_TRUE(parent->isVisible());
        const bool demo = road == Road::Demo;
        if (!demo) {
            EXPECT_EQ(boxWord(), word) << "the relays stay where the panel left them";
        }
        EXPECT_FALSE(ends.ended());

        ASSERT_TRUE(reopenConfiguration(Config(c.panel)));
        EXPECT_EQ(commands(), demo ? Tokens{} : Sent(c.sentAtOpening));
        if (!demo) {
            EXPECT_EQ(boxWord(), 0);
        }
        expectAsDesigned();
    }
};

TEST_P(OctalWayBack, TheBackButtonShowsTestForm8)
{
    const auto &[c, road] = GetParam();
    ASSERT_TRUE(openConfiguration(road, Config(c.panel)));
    ASSERT_TRUE(config()->BackButton);
    EXPECT_EQ(config()->BackButton->objectName(), "Command3");
    EXPECT_EQ(config()->BackButton->text(), "Back to Main  ('Free-Control')");
    leaveAndReopen([this] { clickBack(); });
}

TEST_P(OctalWayBack, TheCloseBoxShowsTestForm8)
{
    const auto &[c, road] = GetParam();
    ASSERT_TRUE(openConfiguration(road, Config(c.panel)));
    leaveAndReopen([this] {
        config()->close();
        settle();
    });
}

INSTANTIATE_TEST_SUITE_P(Panels, OctalWayBack, ::testing::ValuesIn(OnEveryRoad(kBacks)), CaseName<BackCase>);

} // namespace
