// The poll of every multi-throw panel on USB, HTTP and Telnet, against positions changed inside
// the box: the exact log of a tick, what it draws; and the reads that must send nothing back
// (a silent box, a box without its 24 V supply, a position that is no position).
#include "MultiThrowFixture.h"
#include "MultiThrowRows.h"
#include "PanelRules.h"

#include <functional>

namespace {

using namespace paneltest;

using BoxChange = std::function<void(boxsim::BoxState &)>;

// What the watchdog asks after the positions: USB the connection, the supply and the counters
// (each behind a firmware number); Ethernet the counters (the firmware text is kept).
Tokens UsbWatch()
{
    return {"?FW", "?FW", "?24V", "?FW", "?COUNTERS"};
}

Tokens Then(Tokens first, const Tokens &rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

struct TickCase {
    const char *name;
    PanelKind panel;
    BoxChange change;
    Tokens usb;      // the tick's log on USB
    Tokens ethernet; // ... over Ethernet
    std::string drawn;
};

BoxChange Sp6t(uint8_t a, uint8_t b = 0)
{
    return [a, b](boxsim::BoxState &s) {
        s.sp6tA = a;
        s.sp6tB = b;
    };
}

BoxChange Word(uint8_t word)
{
    return [word](boxsim::BoxState &s) { s.stateWord = word; };
}

// clang-format off
const TickCase kTicks[] = {
    // Both SP6T positions read and applied again, each after its check.
    {"BothMoved", kDualSp6t, Sp6t(3, 5),
     Then({"?24V", "?SP6T:A", "?SP6T:B", "?FW", "SP6T:A=3", "?FW", "SP6T:B=5"}, UsbWatch()),
     {"?SP6T:A", "?SP6T:B", "?SN", "SP6T:A=3", "?SN", "SP6T:B=5", "?STATE", "?COUNTERS"}, "35"},
    {"BothDisconnected", kDualSp6t, Sp6t(0, 0),
     Then({"?24V", "?SP6T:A", "?SP6T:B", "?FW", "SP6T:A=0", "?FW", "SP6T:B=0"}, UsbWatch()),
     {"?SP6T:A", "?SP6T:B", "?SN", "SP6T:A=0", "?SN", "SP6T:B=0", "?STATE", "?COUNTERS"}, "00"},
    // A port the switch lacks is no position: that switch is left alone.
    {"ANoPosition", kDualSp6t, Sp6t(7, 2),
     Then({"?24V", "?SP6T:A", "?SP6T:B", "?FW", "SP6T:B=2"}, UsbWatch()),
     {"?SP6T:A", "?SP6T:B", "?SN", "SP6T:B=2", "?STATE", "?COUNTERS"}, "02"},
    {"Moved", kSingleSp6t, Sp6t(6),
     Then({"?24V", "?SP6T:A", "?FW", "SP6T:A=6"}, UsbWatch()),
     {"?SP6T:A", "?SN", "SP6T:A=6", "?STATE", "?COUNTERS"}, "6"},
    {"NoPosition", kSingleSp6t, Sp6t(9),
     Then({"?24V", "?SP6T:A"}, UsbWatch()), {"?SP6T:A", "?STATE", "?COUNTERS"}, "0"},
    // The single SP4T takes its one-hot position from the state word, every 400 ms.
    {"Port3", kSingleSp4t, Word(4),
     Then({"?STATE", "?24V", "P=4", "?24V"}, UsbWatch()), {"?STATE", "P=4", "?COUNTERS"}, "3"},
    {"Disconnected", kSingleSp4t, Word(0),
     Then({"?STATE", "?24V", "P=0", "?24V"}, UsbWatch()), {"?STATE", "P=0", "?COUNTERS"}, "0"},
    {"TwoPorts", kSingleSp4t, Word(3), Then({"?STATE", "?24V"}, UsbWatch()), {"?STATE", "?COUNTERS"}, "0"},
    {"BeyondTheNibble", kSingleSp4t, Word(16), Then({"?STATE", "?24V"}, UsbWatch()), {"?STATE", "?COUNTERS"}, "0"},
    // The dual-SP4T poll applies no position: the panel shows what it set.
    {"MovedOutside", kDualSp4t, Word(0x21), UsbWatch(), {"?STATE", "?COUNTERS"}, "00"},
};
// clang-format on

class PollTick : public MultiThrowRoadTest, public ::testing::WithParamInterface<MtRow<TickCase>> {};

TEST_P(PollTick, AppliesWhatTheBoxReportsAndSendsOnlyPositions)
{
    const auto &[road, c] = GetParam();
    ASSERT_TRUE(open(road, c.panel));
    changeBox(c.change);
    tick();
    EXPECT_EQ(log(), road == Road::Usb ? c.usb : c.ethernet);
    EXPECT_EQ(drawn(selector()), c.drawn);
    EXPECT_TRUE(dialogs.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Panels, PollTick, ::testing::ValuesIn(MtRows(kTicks, kSelectorRoads)),
                         MtRowName<TickCase>);

// ---- Reads that send nothing back --------------------------------------------------------------

struct QuietCase {
    const char *name;
    PanelKind panel;
    BoxChange moved; // the box's switches moved before the read
};

const QuietCase kQuiet[] = {
    {"DualSp6t", kDualSp6t, Sp6t(2, 3)},
    {"SingleSp6t", kSingleSp6t, Sp6t(4)},
    {"SingleSp4t", kSingleSp4t, Word(2)},
    {"DualSp4t", kDualSp4t, Word(0x12)},
};

class QuietRead : public MultiThrowRoadTest, public ::testing::WithParamInterface<MtRow<QuietCase>> {};

TEST_P(QuietRead, SilentBoxIsSentNothingAndTheWatchdogAsks)
{
    const auto &[road, c] = GetParam();
    ASSERT_TRUE(open(road, c.panel));
    const std::string before = drawn(selector());
    changeBox(c.moved);
    silenceBox();
    dialogs.answer(MsgResult::Cancel);
    tick();
    EXPECT_EQ(commands(), Tokens{});
    EXPECT_EQ(dialogs.messages(),
              QStringList{QString::fromLatin1(IsEthernet(road) ? kEthernetLostPrompt : kUsbLostPrompt)});
    EXPECT_TRUE(ends.ended());
    if (selector()) {
        EXPECT_EQ(drawn(selector()), before) << "no switch moved to Disconnect on the panel";
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, QuietRead, ::testing::ValuesIn(MtRows(kQuiet, kSelectorRoads)),
                         MtRowName<QuietCase>);

// Only the USB box reports its 24 V supply.
class ReadWithoutSupply : public QuietRead {};

TEST_P(ReadWithoutSupply, IsSentNothingBack)
{
    const auto &[road, c] = GetParam();
    ASSERT_TRUE(open(road, c.panel));
    changeBox(c.moved);
    changeBox([](boxsim::BoxState &s) { s.supply24V = 0; });
    tick();
    EXPECT_EQ(commands(), Tokens{});
    EXPECT_EQ(display().supply, "OFF");
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_EQ(drawn(selector()), std::string(selector()->Figure.size(), '0'));
}

INSTANTIATE_TEST_SUITE_P(Panels, ReadWithoutSupply,
                         ::testing::ValuesIn(MtRows(kQuiet, std::array{Road::Usb})), MtRowName<QuietCase>);

} // namespace
