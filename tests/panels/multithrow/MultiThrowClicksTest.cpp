// The port buttons of every multi-throw panel on USB, HTTP and Telnet: the exact command-token
// log of each press (the check before the send, the reads a send needs, the command), what the
// panel draws and which button it marks; and in demonstration how a press counts.
#include "MultiThrowFixture.h"
#include "MultiThrowRows.h"
#include "WindowNames.h"

#include <QLabel>
#include <QPushButton>

namespace {

using namespace paneltest;

struct ClickCase {
    const char *name;
    PanelKind panel;
    std::vector<int> presses;
    Tokens usb;      // the box's log on USB
    Tokens ethernet; // ... over Ethernet
    std::string drawn;
    std::vector<int> chosen;
};

// clang-format off
const ClickCase kClicks[] = {
    {"APort1", kDualSp6t, {0}, {"?FW", "SP6T:A=1"}, {"?SN", "SP6T:A=1"}, "10", {0}},
    {"APort5", kDualSp6t, {5}, {"?FW", "SP6T:A=5"}, {"?SN", "SP6T:A=5"}, "50", {5}},
    {"BPort3", kDualSp6t, {12}, {"?FW", "SP6T:B=3"}, {"?SN", "SP6T:B=3"}, "03", {12}},
    {"BPort6ThenA2", kDualSp6t, {16, 1},
     {"?FW", "SP6T:B=6", "?FW", "SP6T:A=2"}, {"?SN", "SP6T:B=6", "?SN", "SP6T:A=2"}, "26", {1, 16}},
    {"APort2ThenDisconnect", kDualSp6t, {1, 4},
     {"?FW", "SP6T:A=2", "?FW", "SP6T:A=0"}, {"?SN", "SP6T:A=2", "?SN", "SP6T:A=0"}, "00", {}},
    {"BDisconnect", kDualSp6t, {14}, {"?FW", "SP6T:B=0"}, {"?SN", "SP6T:B=0"}, "00", {}},
    // A dual-SP4T switch keeps the other where the box has it: the word is read first.
    {"APort2", kDualSp4t, {1},
     {"?FW", "?STATE", "?24V", "P=2", "?24V"}, {"?SN", "?STATE", "P=2"}, "20", {1}},
    {"BPort4", kDualSp4t, {13},
     {"?FW", "?STATE", "?24V", "P=128", "?24V"}, {"?SN", "?STATE", "P=128"}, "04", {13}},
    {"APort2ThenBPort3", kDualSp4t, {1, 12},
     {"?FW", "?STATE", "?24V", "P=2", "?24V", "?FW", "?STATE", "?24V", "P=66", "?24V"},
     {"?SN", "?STATE", "P=2", "?SN", "?STATE", "P=66"}, "23", {1, 12}},
    {"ADisconnect", kDualSp4t, {4},
     {"?FW", "?STATE", "?24V", "P=0", "?24V"}, {"?SN", "?STATE", "P=0"}, "00", {}},
    // The single SP4T sends unchecked.
    {"Port3", kSingleSp4t, {2}, {"P=4", "?24V"}, {"P=4"}, "3", {2}},
    {"Port4ThenDisconnect", kSingleSp4t, {3, 4}, {"P=8", "?24V", "P=0", "?24V"}, {"P=8", "P=0"}, "0", {}},
    {"Port5", kSingleSp6t, {5}, {"?FW", "SP6T:A=5"}, {"?SN", "SP6T:A=5"}, "5", {5}},
    {"Port6", kSingleSp6t, {6}, {"?FW", "SP6T:A=6"}, {"?SN", "SP6T:A=6"}, "6", {6}},
    {"Disconnect", kSingleSp6t, {4}, {"?FW", "SP6T:A=0"}, {"?SN", "SP6T:A=0"}, "0", {}},
};
// clang-format on

class PortClick : public MultiThrowRoadTest, public ::testing::WithParamInterface<MtRow<ClickCase>> {};

TEST_P(PortClick, SendsThePositionAfterItsCheckAndDrawsIt)
{
    const auto &[road, c] = GetParam();
    ASSERT_TRUE(open(road, c.panel));
    for (int index : c.presses)
        press(index);
    EXPECT_EQ(log(), road == Road::Usb ? c.usb : c.ethernet);
    EXPECT_EQ(drawn(selector()), c.drawn);
    EXPECT_EQ(chosen(selector()), c.chosen);
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_FALSE(ends.ended());
}

INSTANTIATE_TEST_SUITE_P(Panels, PortClick, ::testing::ValuesIn(MtRows(kClicks, kSelectorRoads)),
                         MtRowName<ClickCase>);

// ---- Every button of every panel ---------------------------------------------------------------

// What a road asks around one send of a panel: before the command (the check, the reads it
// needs) and after it (the USB box's supply answer to a state-word command).
struct SendFrame {
    Tokens before;
    Tokens after;
};

struct EveryButtonCase {
    const char *name;
    PanelKind panel;
    bool ganged; // opened from the dual-SP4T panel's "Dual SP4T"
    SendFrame usb;
    SendFrame ethernet;
    std::vector<std::pair<int, const char *>> buttons; // pressed in this order, with the command each sends
};

// clang-format off
const EveryButtonCase kEveryButton[] = {
    {"DualSp6t", kDualSp6t, false, {{"?FW"}, {}}, {{"?SN"}, {}},
     {{0, "SP6T:A=1"}, {1, "SP6T:A=2"}, {2, "SP6T:A=3"}, {3, "SP6T:A=4"}, {4, "SP6T:A=0"}, {5, "SP6T:A=5"},
      {6, "SP6T:A=6"}, {10, "SP6T:B=1"}, {11, "SP6T:B=2"}, {12, "SP6T:B=3"}, {13, "SP6T:B=4"},
      {14, "SP6T:B=0"}, {15, "SP6T:B=5"}, {16, "SP6T:B=6"}}},
    // Switch A's presses end at Disconnect, so switch B's words carry A at no port.
    {"DualSp4t", kDualSp4t, false, {{"?FW", "?STATE", "?24V"}, {"?24V"}}, {{"?SN", "?STATE"}, {}},
     {{0, "P=1"}, {1, "P=2"}, {2, "P=4"}, {3, "P=8"}, {4, "P=0"}, {10, "P=16"}, {11, "P=32"}, {12, "P=64"},
      {13, "P=128"}, {14, "P=0"}}},
    {"GangedSp4t", kDualSp4t, true, {{"?FW"}, {"?24V"}}, {{"?SN"}, {}},
     {{0, "P=17"}, {1, "P=34"}, {2, "P=68"}, {3, "P=136"}, {4, "P=0"}}},
    {"SingleSp4t", kSingleSp4t, false, {{}, {"?24V"}}, {{}, {}},
     {{0, "P=1"}, {1, "P=2"}, {2, "P=4"}, {3, "P=8"}, {4, "P=0"}}},
    {"SingleSp6t", kSingleSp6t, false, {{"?FW"}, {}}, {{"?SN"}, {}},
     {{0, "SP6T:A=1"}, {1, "SP6T:A=2"}, {2, "SP6T:A=3"}, {3, "SP6T:A=4"}, {4, "SP6T:A=0"}, {5, "SP6T:A=5"},
      {6, "SP6T:A=6"}}},
};
// clang-format on

class EveryButton : public MultiThrowRoadTest,
                    public ::testing::WithParamInterface<MtRow<EveryButtonCase>> {};

TEST_P(EveryButton, SendsItsPositionOnce)
{
    const auto &[road, c] = GetParam();
    ASSERT_TRUE(open(road, c.panel));
    MultiThrowPanel *target = selector();
    if (c.ganged) {
        QTest::mouseClick(panel()->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        settle();
        target = multiThrow(WindowNames::kTestForm_2SP4T_Dual);
        ASSERT_TRUE(target);
    }
    EXPECT_EQ(target->PortButtons().size(), c.buttons.size()) << "every button is in the table";
    const SendFrame &frame = road == Road::Usb ? c.usb : c.ethernet;
    for (const auto &[index, command] : c.buttons) {
        mark();
        press(index, target);
        Tokens expected = frame.before;
        expected.push_back(command);
        expected.insert(expected.end(), frame.after.begin(), frame.after.end());
        EXPECT_EQ(log(), expected) << "button " << index;
    }
    EXPECT_TRUE(dialogs.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Panels, EveryButton,
                         ::testing::ValuesIn(MtRows(kEveryButton, std::array{Road::Usb, Road::Http})),
                         MtRowName<EveryButtonCase>);

// ---- Demonstration -----------------------------------------------------------------------------

struct DemoCase {
    const char *name;
    PanelKind panel;
    std::vector<int> presses;
    // Counter label -> caption afterwards (after one poll tick, which shows the single SP4T's).
    std::vector<std::pair<int, const char *>> counters;
    std::string drawn;
};

// clang-format off
const DemoCase kDemo[] = {
    // A press counts when it chooses a port other than the one chosen last.
    {"A1Twice", kDualSp6t, {0, 0}, {{0, "1"}, {6, "0"}}, "10"},
    {"B6", kDualSp6t, {16}, {{11, "1"}, {5, "0"}}, "06"},
    {"DisconnectCountsNothing", kDualSp6t, {4, 14}, {{0, "0"}, {3, "0"}}, "00"},
    {"AfterDisconnectCountsAgain", kDualSp6t, {2, 4, 2}, {{2, "2"}}, "30"},
    {"B3", kDualSp4t, {12}, {{6, "1"}, {2, "0"}}, "03"},
    {"A2Twice", kDualSp4t, {1, 1}, {{1, "1"}}, "20"},
    {"Port5", kSingleSp6t, {5, 5, 0}, {{4, "1"}, {0, "1"}}, "1"},
    // The single SP4T counts on the shared counters, which its demonstration poll shows.
    {"Port2Twice", kSingleSp4t, {1, 1}, {{1, "10,000,002"}, {2, "9,999,999"}, {3, "10,000,221"}}, "2"},
};
// clang-format on

class DemoClick : public MultiThrowRoadTest, public ::testing::WithParamInterface<MtRow<DemoCase>> {};

TEST_P(DemoClick, CountsNewPortsAndSendsNothing)
{
    const auto &[road, c] = GetParam();
    ASSERT_TRUE(open(road, c.panel));
    EXPECT_EQ(drawn(selector()), std::string(c.drawn.size(), '0')) << "every switch starts at Disconnect";
    for (int index : c.presses)
        press(index);
    tick();
    for (const auto &[label, caption] : c.counters)
        EXPECT_EQ(selector()->LabelCS.at(std::size_t(label))->text().toStdString(), caption)
            << "counter " << label;
    EXPECT_EQ(drawn(selector()), c.drawn);
    EXPECT_EQ(log(), Tokens{}) << "nothing reaches the box";
    EXPECT_TRUE(dialogs.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Panels, DemoClick, ::testing::ValuesIn(MtRows(kDemo, std::array{Road::Demo})),
                         MtRowName<DemoCase>);

} // namespace
