// The free-control panels of this folder on every road (USB through the hub, HTTP, Telnet, SSH,
// demonstration), read through the box's command log: what a relay click sends, what a poll
// tick asks and shows, the supply and firmware display, and the termination pictures by model.
//
// A panel is one row of kPanels (and its models in kTerminations); the cases apply to each.
#include "FormRegistry.h"
#include "OctalPanels.h"
#include "PanelRoadFixture.h"
#include "StartRouting.h"
#include "WindowNames.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace paneltest;

const PanelKind kPanels[] = {
    {WindowNames::kHubPanel, 2, "VK-2SPDT-A18"},   {WindowNames::kTestForm1, 1, "VK-1SPDT-A18"},
    {WindowNames::kTestForm_3, 3, "VK-3SPDT-A18"}, {WindowNames::kTestForm_4, 4, "VK-4SPDT-A18"},
    {WindowNames::kTestForm_8, 8, "VK-8SPDT-A18"},
};

// The road to every panel of the table: the eight-relay panel is registered beside the small ones.
class RoadTest : public PanelRoadTest {
protected:
    void registerPanels() override { RegisterOctalPanels(); }
};

// Which models show the termination pictures beside each relay.
struct TerminationRow {
    PanelKind panel;
    bool shown;
};
const TerminationRow kTerminations[] = {
    {{WindowNames::kHubPanel, 2, "VK-2SPDT-A18"}, true},  {{WindowNames::kHubPanel, 2, "VK-2SPDT-A26"}, true},
    {{WindowNames::kHubPanel, 2, "VK-2SPDT-50"}, false},  {{WindowNames::kHubPanel, 2, "VK-2SPDT-40"}, false},
    {{WindowNames::kHubPanel, 2, "HNX-2SPDT-A18"}, true},
};

bool OfferedForDemonstration(const std::string &model)
{
    return std::find(kDemoModels.begin(), kDemoModels.end(), model) != kDemoModels.end();
}

// "10" for a two-relay panel from "1": one character per relay, relays past the text at rest.
std::string Relays(const std::string &first, int relays)
{
    std::string shown = first.substr(0, std::min<std::size_t>(first.size(), relays));
    shown.resize(static_cast<std::size_t>(relays), '0');
    return shown;
}

template <class Case> struct Row {
    PanelKind panel;
    Road road;
    Case c;
};

template <class Case> void PrintTo(const Row<Case> &row, std::ostream *out)
{
    *out << row.panel.name << " (" << row.panel.model << ") on " << RoadName(row.road) << ": " << row.c.name;
}

template <class Case> std::string RowName(const ::testing::TestParamInfo<Row<Case>> &info)
{
    std::string name =
        std::string(info.param.panel.name) + "_" + RoadName(info.param.road) + "_" + info.param.c.name;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// Every panel on every road of `roads` with every case that fits its relays.
template <class Case, std::size_t N, class Roads>
std::vector<Row<Case>> Rows(const Case (&cases)[N], const Roads &roads)
{
    std::vector<Row<Case>> rows;
    for (const PanelKind &panel : kPanels)
        for (Road road : roads)
            for (const Case &c : cases)
                if (c.relaysNeeded <= panel.relays)
                    rows.push_back({panel, road, c});
    return rows;
}

// ---- Relay clicks ----------------------------------------------------------------------------

struct ClickCase {
    const char *name;
    int relaysNeeded;
    std::vector<int> clicks; // relays clicked in turn, all at rest before
    Tokens sent;             // the commands the box receives (none in demonstration)
    const char *relays;      // what the panel shows afterwards
};

const ClickCase kClicks[] = {
    {"A", 1, {0}, {"A=1"}, "1"},
    {"AOnAndOff", 1, {0, 0}, {"A=1", "A=0"}, "0"},
    {"B", 2, {1}, {"B=1"}, "01"},
    {"BThenA", 2, {1, 0}, {"B=1", "A=1"}, "11"},
    {"BOnAOnBOff", 2, {1, 0, 1}, {"B=1", "A=1", "B=0"}, "10"},
    {"C", 3, {2}, {"C=1"}, "001"},
};

class RelayClick : public RoadTest, public ::testing::WithParamInterface<Row<ClickCase>> {};

TEST_P(RelayClick, SendsExactlyTheClickedRelaysAndShowsThem)
{
    const auto &[panel, road, c] = GetParam();
    ASSERT_TRUE(open(road, panel));
    for (int relay : c.clicks)
        clickRelay(relay);
    const Tokens expected = road == Road::Demo ? Tokens{} : c.sent;
    EXPECT_EQ(commands(), expected);
    const std::string relays = Relays(c.relays, panel.relays);
    EXPECT_EQ(display().relays, relays);

    // The next poll shows the same and sends nothing.
    tick();
    EXPECT_EQ(commands(), expected) << "the poll sends no command";
    EXPECT_EQ(display().relays, relays);
    if (road != Road::Demo) {
        uint8_t word = 0;
        for (std::size_t i = 0; i < relays.size(); ++i)
            word |= relays[i] == '1' ? uint8_t(1u << i) : 0;
        EXPECT_EQ(box().snapshot().stateWord, word);
    }
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_FALSE(ends.ended());
}

INSTANTIATE_TEST_SUITE_P(Panels, RelayClick, ::testing::ValuesIn(Rows(kClicks, kAllRoads)),
                         RowName<ClickCase>);

// ---- The other commands of the panel ---------------------------------------------------------

enum class Action { SetAddress7, TickPowerUp, CloseByOperator };

struct ActionCase {
    const char *name;
    int relaysNeeded;
    Action action;
    Tokens sent;         // what a box receives (nothing reaches it in demonstration)
    const char *message; // the message box over a box road, "" none
};

const ActionCase kActions[] = {
    {"SetAddress", 1, Action::SetAddress7, {"ADDR=7"}, "Address successfully changed"},
    {"TickPowerUp", 1, Action::TickPowerUp, {"POWERUP=1"}, ""},
    {"Close", 1, Action::CloseByOperator, {"STORECOUNTERS"}, ""},
};

class PanelAction : public RoadTest, public ::testing::WithParamInterface<Row<ActionCase>> {
protected:
    void act(Action action)
    {
        switch (action) {
        case Action::SetAddress7:
            setAddress(QStringLiteral("7"));
            break;
        case Action::TickPowerUp:
            clickPowerUp();
            break;
        case Action::CloseByOperator:
            closeByOperator();
            break;
        }
    }
};

TEST_P(PanelAction, SendsItsOneCommand)
{
    const auto &[panel, road, c] = GetParam();
    ASSERT_TRUE(open(road, panel));
    dialogs.answerOkBoxes(true);
    act(c.action);
    EXPECT_EQ(commands(), road == Road::Demo ? Tokens{} : c.sent);
    const QStringList messages = dialogs.messages();
    if (road == Road::Demo || std::string(c.message).empty())
        EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
    else
        EXPECT_EQ(messages, QStringList{QString::fromLatin1(c.message)});
    switch (c.action) {
    case Action::SetAddress7:
        EXPECT_EQ(display().address, "7");
        if (road != Road::Demo) {
            EXPECT_EQ(box().snapshot().address, 7);
        }
        break;
    case Action::TickPowerUp:
        EXPECT_TRUE(display().powerUpTicked);
        break;
    case Action::CloseByOperator: {
        EXPECT_FALSE(Forms().isLoaded(QString::fromLatin1(panel.name)));
        const QPointer<QWidget> start = Forms().loaded(QString::fromLatin1(WindowNames::kStart));
        EXPECT_TRUE(start && start->isVisible()) << "the start window comes back";
        break;
    }
    }
    EXPECT_FALSE(ends.ended());
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelAction, ::testing::ValuesIn(Rows(kActions, kAllRoads)),
                         RowName<ActionCase>);

// ---- The poll --------------------------------------------------------------------------------

struct StateCase {
    const char *name;
    int relaysNeeded;
    uint8_t word;       // set in the box from outside
    const char *relays; // what the panel shows after one tick
};

const StateCase kStates[] = {
    {"A", 1, 0b001, "1"},
    {"B", 2, 0b010, "01"},
    {"AB", 2, 0b011, "11"},
    {"AC", 1, 0b101, "101"},
};

class PollTick : public RoadTest, public ::testing::WithParamInterface<Row<StateCase>> {};

TEST_P(PollTick, ShowsAStateChangedInTheBoxAndSendsNothing)
{
    const auto &[panel, road, c] = GetParam();
    ASSERT_TRUE(open(road, panel));
    changeBox([word = c.word](boxsim::BoxState &s) { s.stateWord = word; });
    tick();
    EXPECT_EQ(display().relays, Relays(c.relays, panel.relays));
    EXPECT_EQ(commands(), Tokens{});
    EXPECT_EQ(box().snapshot().stateWord, c.word) << "the box keeps its state";
}

INSTANTIATE_TEST_SUITE_P(Panels, PollTick, ::testing::ValuesIn(Rows(kStates, kBoxRoads)), RowName<StateCase>);

// What one tick asks of a box with counters, in order. USB: the state (which asks the supply
// too), the connection check, the firmware before the supply, the firmware before the counters.
// Ethernet: the firmware text was asked at the opening and is kept.
struct TrafficCase {
    const char *name;
    int relaysNeeded;
};
const TrafficCase kTraffic[] = {{"OneTick", 1}};

Tokens TickTraffic(Road road)
{
    if (road == Road::Usb)
        return {"?STATE", "?24V", "?FW", "?FW", "?24V", "?FW", "?COUNTERS"};
    if (road == Road::Demo)
        return {};
    return {"?STATE", "?COUNTERS"};
}

class PollTraffic : public RoadTest, public ::testing::WithParamInterface<Row<TrafficCase>> {};

TEST_P(PollTraffic, OneTickAsksWhatTheRoadNeeds)
{
    const auto &[panel, road, c] = GetParam();
    ASSERT_TRUE(open(road, panel));
    tick();
    EXPECT_EQ(log(), TickTraffic(road));
}

INSTANTIATE_TEST_SUITE_P(Panels, PollTraffic, ::testing::ValuesIn(Rows(kTraffic, kAllRoads)),
                         RowName<TrafficCase>);

// ---- Supply, firmware and counters -----------------------------------------------------------

struct FirmwareCase {
    const char *name;
    int relaysNeeded;
    uint8_t firmwareNumber;       // USB
    uint8_t family;               // USB identity: family 121 names itself in the firmware text
    const char *firmwareLetters;  // USB identity letters
    const char *ethernetFirmware; // Ethernet firmware text
    uint8_t supply24V;
    // Shown after the opening:
    const char *supply;
    const char *counterA; // "" hidden, "*" any
    bool powerUpBox;
    bool networkButton; // USB: a "VK" model; Ethernet: firmware "E9" or later
};

// clang-format off
const FirmwareCase kUsbFirmware[] = {
    {"Fw19",         1, 19, 121, "E9A1", "E9", 1, "ON",     "1,234", true,  true},
    {"Fw19NoSupply", 1, 19, 121, "E9A1", "E9", 0, "OFF",    "1,234", true,  true},
    {"Fw17",         1, 17, 121, "E9A1", "E9", 1, "ON",     "1,234", true,  true},
    {"Fw16",         1, 16, 121, "E9A1", "E9", 1, "ON",     "",      true,  true},
    {"Fw9",          1,  9, 121, "E9A1", "E9", 1, "ON",     "",      true,  true},
    {"Fw8",          1,  8, 121, "E9A1", "E9", 1, "hidden", "",      true,  true},
    {"Family38D1",   1, 19,  38, "D1A1", "E9", 1, "ON",     "1,234", false, true},
    {"Family38D2",   1, 19,  38, "D2A1", "E9", 1, "ON",     "1,234", true,  true},
    {"Family121D1",  1, 19, 121, "D1A1", "E9", 1, "ON",     "1,234", true,  true},
};
// Over Ethernet the supply is not asked: it always shows as present.
const FirmwareCase kEthernetFirmware[] = {
    {"E9",           1, 19, 121, "E9A1", "E9", 1, "ON",     "1,234", true,  true},
    {"E9NoSupply",   1, 19, 121, "E9A1", "E9", 0, "ON",     "1,234", true,  true},
    {"F0",           1, 19, 121, "E9A1", "F0", 1, "ON",     "1,234", true,  true},
    {"D2",           1, 19, 121, "E9A1", "D2", 1, "ON",     "1,234", true,  false},
    {"D1",           1, 19, 121, "E9A1", "D1", 1, "ON",     "1,234", false, false},
    {"C3",           1, 19, 121, "E9A1", "C3", 1, "ON",     "1,234", false, false},
    {"C2",           1, 19, 121, "E9A1", "C2", 1, "ON",     "",      false, false},
    {"B9",           1, 19, 121, "E9A1", "B9", 1, "ON",     "",      false, false},
};
// The demonstration shows its own counters and a present supply.
const FirmwareCase kDemoFirmware[] = {
    {"Demo",         1, 19, 121, "E9A1", "E9", 1, "ON",     "*",     true,  false},
};
// clang-format on

class FirmwareDisplay : public RoadTest, public ::testing::WithParamInterface<Row<FirmwareCase>> {};

TEST_P(FirmwareDisplay, SupplyCountersAndPowerUpFollowTheFirmware)
{
    const auto &[panel, road, c] = GetParam();
    boxsim::BoxState state = BoxFor(panel.model);
    state.firmwareNumber = c.firmwareNumber;
    state.familyId = c.family;
    state.firmwareLetters = c.firmwareLetters;
    state.ethernetFirmware = c.ethernetFirmware;
    state.supply24V = c.supply24V;
    state.counters[0] = 1234;
    ASSERT_TRUE(open(road, QString::fromLatin1(panel.name), state));

    const PanelDisplay shown = display();
    EXPECT_EQ(shown.supply, c.supply);
    ASSERT_FALSE(shown.counters.empty());
    if (std::string(c.counterA) == "*")
        EXPECT_NE(shown.counters[0], "");
    else
        EXPECT_EQ(shown.counters[0], c.counterA);
    EXPECT_EQ(shown.powerUpBox, c.powerUpBox);
    // The four-relay panel shows it over Ethernet by model name alone (TestForm4QuirksTest).
    const bool byModelAlone = IsEthernet(road) && std::string(panel.name) == WindowNames::kTestForm_4;
    EXPECT_EQ(shown.networkButton, c.networkButton && !byModelAlone);
    EXPECT_EQ(shown.firmwareLabel, !IsEthernet(road)) << "\"(fw)\" is for USB boxes";
    EXPECT_EQ(shown.model, panel.model);
    if (road != Road::Demo) {
        EXPECT_EQ(shown.serial, "11501010001");
    }
}

std::vector<Row<FirmwareCase>> FirmwareRows()
{
    std::vector<Row<FirmwareCase>> rows = Rows(kUsbFirmware, std::array{Road::Usb});
    for (const auto &row : Rows(kEthernetFirmware, kEthernetRoads))
        rows.push_back(row);
    for (const auto &row : Rows(kDemoFirmware, std::array{Road::Demo}))
        rows.push_back(row);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Panels, FirmwareDisplay, ::testing::ValuesIn(FirmwareRows()), RowName<FirmwareCase>);

// ---- Termination pictures --------------------------------------------------------------------

struct TerminationCase {
    const char *name;
    bool shown;
};

std::vector<Row<TerminationCase>> TerminationRows()
{
    std::vector<Row<TerminationCase>> rows;
    for (const TerminationRow &row : kTerminations)
        for (Road road : kAllRoads)
            if (road != Road::Demo || OfferedForDemonstration(row.panel.model))
                rows.push_back({row.panel, road, {row.panel.model, row.shown}});
    return rows;
}

class Terminations : public RoadTest, public ::testing::WithParamInterface<Row<TerminationCase>> {};

TEST_P(Terminations, FollowTheModelName)
{
    const auto &[panel, road, c] = GetParam();
    ASSERT_TRUE(open(road, panel));
    EXPECT_EQ(display().terminations,
              std::string(static_cast<std::size_t>(panel.relays), c.shown ? '1' : '0'));
}

INSTANTIATE_TEST_SUITE_P(Panels, Terminations, ::testing::ValuesIn(TerminationRows()),
                         RowName<TerminationCase>);

} // namespace
