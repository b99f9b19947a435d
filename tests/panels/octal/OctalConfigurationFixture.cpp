/*
 * Supplies the eight-relay panel tests with helpers and one fixed starting point per panel: Sent
 * turns compact relay words into the command tokens the log is compared with, Relays turns a state
 * word into the relay string the panel shows, and Openings holds each panel's expected state right
 * after it opens. OpeningOf finds that entry by panel name, and checkStart checks a freshly opened
 * configuration against it using highlighted and the fixture's option and cabling checks.
 */
#include "OctalConfigurationFixture.h"

#include "OctalPanels.h"
#include "OptionButtonControl.h"
#include "PathColors.h"
#include "WindowNames.h"

#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace octaltest {

// Each whitespace-separated word becomes letter, "=", rest, so "D0 A1" gives {"D=0", "A=1"}. An
// empty string gives no tokens, and that is how a row expecting no commands is written.
Tokens Sent(const std::string &compact)
{
    Tokens tokens;
    std::istringstream words(compact);
    for (std::string word; words >> word;)
        tokens.push_back(word.substr(0, 1) + "=" + word.substr(1));
    return tokens;
}

// Bit 0 is the leftmost character, so 0x0A gives "01010000". Only the low eight bits are read.
std::string Relays(int word)
{
    std::string relays;
    for (int bit = 0; bit < 8; ++bit)
        relays += (word >> bit) & 1 ? '1' : '0';
    return relays;
}

std::string CaseName(std::string name)
{
    // Every character that is not a letter or digit becomes '_', so " - DP8T" gives "___DP8T". The
    // cast to unsigned char keeps std::isalnum defined for bytes above 127.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

const std::vector<Opening> &Openings()
{
    // Built once, on first call. Each entry pairs a panel with the state word, highlighted names
    // and other values it is expected to open with. A panel with no entry here makes OpeningOf
    // throw.
    static const std::vector<Opening> openings = {
        {WindowNames::kTestForm8_4dual,
         " - Two DP4T Configuration",
         "P0 A0 B0 D0 C0 E0 F0 H0 G0",
         0x00,
         {"Command1_0", "Command2_0", "Option1_0", "Option3"},
         "01452367"},
        {WindowNames::kTestForm8_5_and_trans,
         " - Transfer & SP5T Configuration",
         "P0 A0 B1 C0 D1 H0 E0 F0 G0",
         0x0A,
         {"Command1_1", "Command2_0"},
         "01234567"},
        {WindowNames::kTestForm8_DualTransfer,
         " - Dual Transfer Configuration",
         "P0 A0 B1 C0 D1 E0 F1 G0 H1",
         0xAA,
         {"Command1_1", "Command1_5"},
         "01234567"},
        {WindowNames::kTestForm8_6_4,
         " - SP6T & SP4T Configuration",
         "P0 A0 B0 C0 E0 F0 D0 G0 H0",
         0x00,
         {"Command1_0", "Command2_0"},
         "01234567"},
        {WindowNames::kTestForm8_dual6_3,
         " - DP6T & SP3T Configuration",
         "P0 A0 B0 C0 E0 F0 G0 H0 D0",
         0x00,
         {"Command1_0", "Command2_0", "Option1"},
         "01234567"},
        {WindowNames::kTestForm8_7_3,
         " - SP7T & SP3T Configuration",
         "P0 A0 B0 E0 C0 D0 G0 F0 H0",
         0x00,
         {"Command1_0", "Command2_0"},
         "01234567"},
        // The one suffix without a dash.
        {WindowNames::kTestForm8_9,
         " SP9T Configuration",
         "P0 A0 B0 C0 D0 E0 F0 G0 H0",
         0x00,
         {"Command1_0"},
         "01234567"},
        {WindowNames::kTestForm8_82,
         " - SP8T & SPDT Configuration",
         "P0 A0 B0 D0 E0 F0 G0 H0 C0",
         0x00,
         {"Command1_0", "Command2_0"},
         "01234567"},
        {WindowNames::kTestForm8_82_dual,
         " - DP8T Configuration",
         "P0 A0 B0 D0 E0 F0 G0 H0 C0",
         0x00,
         {"Command1_0", "Option1"},
         "01234567"},
    };
    return openings;
}

const Opening &OpeningOf(const std::string &panel)
{
    const std::vector<Opening> &openings = Openings();
    const auto found = std::find_if(openings.begin(), openings.end(),
                                    [&panel](const Opening &opening) { return panel == opening.panel; });
    // Throwing, rather than returning a reference to a missing entry, makes an unlisted panel fail
    // its test with its name in the message.
    if (found == openings.end())
        throw std::logic_error("no opening for " + panel);
    return *found;
}

void PrintTo(const Opening &opening, std::ostream *out)
{
    *out << opening.panel;
}

void PrintTo(const std::pair<Opening, Road> &row, std::ostream *out)
{
    *out << row.first.panel << " on " << RoadName(row.second);
}

void OctalConfigurationTest::registerPanels()
{
    RegisterOctalPanels();
}

std::set<std::string> OctalConfigurationTest::highlighted() const
{
    std::set<std::string> names;
    // The button and option counts come from the panel's design table, so the loops cover exactly
    // the widgets that design declares.
    const ChoiceTable &choices = config()->design().choices;
    for (std::size_t g = 0; g < choices.groups.size(); ++g)
        for (std::size_t b = 0; b < choices.groups[g].buttons.size(); ++b) {
            QPushButton *button = config()->button(int(g), int(b));
            // A button counts as highlighted only if its Button palette colour equals the chosen
            // colour exactly. Options count as highlighted when checked.
            if (button->palette().color(QPalette::Button) == PathColors::ChosenButton())
                names.insert(button->objectName().toStdString());
        }
    for (std::size_t o = 0; o < choices.options.size(); ++o)
        if (config()->option(int(o))->isChecked())
            names.insert(config()->option(int(o))->objectName().toStdString());
    return names;
}

void OctalConfigurationTest::checkStart(const Opening &start)
{
    EXPECT_EQ(config()->engine().stateWord(), start.word);
    EXPECT_EQ(relaysShown(), Relays(start.word));
    EXPECT_EQ(highlighted(), start.chosen);
    const ChoiceTable &choices = config()->design().choices;
    for (std::size_t g = 0; g < choices.groups.size(); ++g)
        for (std::size_t b = 0; b < choices.groups[g].buttons.size(); ++b) {
            QPushButton *button = config()->button(int(g), int(b));
            const std::string name = button->objectName().toStdString();
            // Every button, not only the highlighted ones, is checked: a name listed in
            // start.chosen must have the chosen colour, and any other button must have the
            // ordinary colour.
            EXPECT_EQ(button->palette().color(QPalette::Button),
                      start.chosen.count(name) ? PathColors::ChosenButton() : PathColors::OtherButton())
                << name;
            EXPECT_EQ(button->text().toStdString(), choices.groups[g].buttons[b].caption) << name;
        }
    // The option and cabling checks take the expected word, not the engine's, so a wrong engine
    // state is reported above and not hidden here.
    checkOptions(start.word);
    checkCabling(start.word);
    EXPECT_TRUE(config()->failureText().isEmpty()) << config()->failureText().toStdString();
}

} // namespace octaltest
