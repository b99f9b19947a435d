#pragma once
// The table-driven test of a configuration panel's choices: a row is a panel, the operator's
// steps from the panel as it opens, the exact commands the box receives for them (order
// included) and the box's state word afterwards. Each row runs on every road it is given; in
// demonstration nothing reaches the box and the panel shows the choice all the same. After the
// steps come the shown relays, the masters, the input options (checkOptions) and the cabling
// check (checkCabling).
//
// A family's test file holds its rows and one line:
//   TEST_P(ConfigurationChoiceTest, ...) { checkRow(); }  (with its own suite name, see below)
#include "ConfigurationRoadFixture.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace paneltest {

enum class Act { Button, Master, Toggle, Option };
struct Step {
    Act act;
    int index = 0; // group, master, toggle or option
    int value = 0; // the button of the group
};
inline Step Press(int group, int button)
{
    return {Act::Button, group, button};
}
inline Step Master(int master)
{
    return {Act::Master, master, 0};
}
inline Step Option(int option)
{
    return {Act::Option, option, 0};
}
// The one-to-two assembly's check box ("Check1_0").
inline Step Toggle()
{
    return {Act::Toggle, 0, 0};
}

struct ChoiceRow {
    const char *panel; // opened through Config(panel)
    const char *name;
    std::vector<Step> steps;
    Tokens sent;
    int word;
};

struct ChoiceOnRoad {
    ChoiceRow c;
    Road road;
};
void PrintTo(const ChoiceOnRoad &row, std::ostream *out);
std::string ChoiceRowName(const ::testing::TestParamInfo<ChoiceOnRoad> &info);

inline constexpr std::initializer_list<Road> kChoiceRoads = {Road::Usb, Road::Http, Road::Telnet, Road::Demo};
std::vector<ChoiceOnRoad> OnRoads(const std::vector<ChoiceRow> &rows,
                                  std::initializer_list<Road> roads = kChoiceRoads);

class ConfigurationChoiceTest : public ConfigurationRoadTest,
                                public ::testing::WithParamInterface<ChoiceOnRoad> {
protected:
    void act(const Step &step);
    // Opens the row's panel on its road, takes its steps and checks what the box received,
    // its state word, the relays and masters shown, and the cabling.
    void checkRow();
};

} // namespace paneltest
