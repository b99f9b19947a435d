// What a multi-throw panel sends when it opens: the positions the box reports are applied again
// (and the first poll applies them once more); a position that is no position, or one read while
// the box lacks its 24 V supply, is sent nowhere.
#include "MultiThrowFixture.h"
#include "MultiThrowRows.h"

#include <functional>

namespace {

using namespace paneltest;

struct RestoreCase {
    const char *name;
    PanelKind panel;
    std::function<void(boxsim::BoxState &)> box;
    Tokens usb; // every command the box received from the start window on
    Tokens ethernet;
    std::string drawn;
};

// clang-format off
const RestoreCase kRestores[] = {
    // The load restores both switches; the activation's poll applies them again.
    {"DualSp6t", kDualSp6t, [](boxsim::BoxState &s) { s.sp6tA = 1; s.sp6tB = 6; },
     {"SP6T:A=1", "SP6T:B=6", "SP6T:A=1", "SP6T:B=6"}, {"SP6T:A=1", "SP6T:B=6", "SP6T:A=1", "SP6T:B=6"}, "16"},
    {"DualSp6tANoPosition", kDualSp6t, [](boxsim::BoxState &s) { s.sp6tA = 7; s.sp6tB = 2; },
     {"SP6T:B=2", "SP6T:B=2"}, {"SP6T:B=2", "SP6T:B=2"}, "02"},
    // The dual SP4T restores at load only; a nibble with two ports restores nothing.
    {"DualSp4t", kDualSp4t, [](boxsim::BoxState &s) { s.stateWord = 0x82; }, {"P=130", "P=130"}, {"P=130", "P=130"}, "24"},
    {"DualSp4tBTwoPorts", kDualSp4t, [](boxsim::BoxState &s) { s.stateWord = 0x31; }, {"P=49"}, {"P=49"}, "10"},
    // The single SP4T: USB restores at load, and every poll applies the word again.
    {"SingleSp4t", kSingleSp4t, [](boxsim::BoxState &s) { s.stateWord = 2; }, {"P=2", "P=2"}, {"P=2"}, "2"},
    {"SingleSp4tTwoPorts", kSingleSp4t, [](boxsim::BoxState &s) { s.stateWord = 6; }, {}, {}, "0"},
    {"SingleSp6t", kSingleSp6t, [](boxsim::BoxState &s) { s.sp6tA = 5; }, {"SP6T:A=5", "SP6T:A=5"}, {"SP6T:A=5", "SP6T:A=5"}, "5"},
    // The ganged panel always opens at no port: its load is exercised through the dual panel.
};

// Only the USB box reports its supply; without it nothing is restored or re-applied.
const RestoreCase kWithoutSupply[] = {
    {"DualSp6t", kDualSp6t, [](boxsim::BoxState &s) { s.sp6tA = 3; s.sp6tB = 4; s.supply24V = 0; }, {}, {}, "00"},
    {"DualSp4t", kDualSp4t, [](boxsim::BoxState &s) { s.stateWord = 0x21; s.supply24V = 0; }, {}, {}, "00"},
    {"SingleSp4t", kSingleSp4t, [](boxsim::BoxState &s) { s.stateWord = 4; s.supply24V = 0; }, {}, {}, "0"},
    {"SingleSp6t", kSingleSp6t, [](boxsim::BoxState &s) { s.sp6tA = 2; s.supply24V = 0; }, {}, {}, "0"},
};
// clang-format on

class Restore : public MultiThrowRoadTest, public ::testing::WithParamInterface<MtRow<RestoreCase>> {};

TEST_P(Restore, AppliesOnlyPositionsTheBoxReported)
{
    const auto &[road, c] = GetParam();
    boxsim::BoxState state = BoxFor(c.panel.model);
    c.box(state);
    ASSERT_TRUE(open(road, QString::fromLatin1(c.panel.name), state));
    EXPECT_EQ(boxsim::CommandsOnly(box().commandLogSince(0)), road == Road::Usb ? c.usb : c.ethernet);
    EXPECT_EQ(drawn(selector()), c.drawn);
    EXPECT_TRUE(dialogs.calls().empty());
}

std::vector<MtRow<RestoreCase>> RestoreRows()
{
    std::vector<MtRow<RestoreCase>> rows = MtRows(kRestores, std::array{Road::Usb, Road::Http});
    for (const auto &row : MtRows(kWithoutSupply, std::array{Road::Usb}))
        rows.push_back(
            {row.road, {"NoSupply", row.c.panel, row.c.box, row.c.usb, row.c.ethernet, row.c.drawn}});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Panels, Restore, ::testing::ValuesIn(RestoreRows()), MtRowName<RestoreCase>);

} // namespace
