#pragma once
// The nine configuration panels of the eight-relay box, opened from TestForm_8's buttons on USB,
// HTTP, Telnet and in demonstration: the fixture and the table of openings that the opening,
// way-back and SetPortStatus tests share.
#include "ConfigurationChoiceRows.h"
#include "ConfigurationRoadFixture.h"

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace octaltest {

using namespace paneltest;

// "P0 A0 B1" -> {"P=0", "A=0", "B=1"}: the box's log, compactly.
Tokens Sent(const std::string &compact);
// '1' for each energized relay of `word`, '0' for each at rest, "A" to "H".
std::string Relays(int word);
// `name` with every character but letters and digits made '_', as a test name.
std::string CaseName(std::string name);

// A panel as it opens.
struct Opening {
    const char *panel;
    const char *titleSuffix;
    const char *sent;             // the reset of every relay ("P0"), then each relay in the panel's order
    int word;                     // the box's state word afterwards
    std::set<std::string> chosen; // the highlighted buttons and the chosen options
    const char *stateLabels;      // the Label1 element of each relay, "A" to "H"
};

// The nine panels.
const std::vector<Opening> &Openings();
const Opening &OpeningOf(const std::string &panel);

template <class Row> std::vector<std::pair<Row, Road>> OnEveryRoad(const std::vector<Row> &rows)
{
    std::vector<std::pair<Row, Road>> onRoads;
    for (const Row &row : rows)
        for (Road road : kChoiceRoads)
            onRoads.push_back({row, road});
    return onRoads;
}
void PrintTo(const Opening &opening, std::ostream *out);
void PrintTo(const std::pair<Opening, Road> &row, std::ostream *out);

class OctalConfigurationTest : public ConfigurationRoadTest {
protected:
    void registerPanels() override;

    // The objectNames of the highlighted buttons and of the chosen options.
    std::set<std::string> highlighted() const;
    // What a fresh opening shows: the starting word on the relays and the cabling, the design's
    // highlights (every other button white) and captions, the input options of the word.
    void checkStart(const Opening &start);
};

} // namespace octaltest
