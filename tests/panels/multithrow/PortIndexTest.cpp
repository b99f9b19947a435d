// The button index scheme of the multi-throw panels, both ways.
#include "PortIndex.h"

#include <gtest/gtest.h>

namespace {

using portindex::ButtonAt;
using portindex::IndexOf;
using portindex::PortButton;

struct IndexCase {
    int index;
    int ports;
    int switches;
    std::optional<PortButton> button;
};

// clang-format off
const IndexCase kCases[] = {
    // Two SP6T switches: Disconnect between ports 4 and 5, B ten above A.
    {0, 6, 2, PortButton{0, 1}}, {3, 6, 2, PortButton{0, 4}}, {4, 6, 2, PortButton{0, 0}},
    {5, 6, 2, PortButton{0, 5}}, {6, 6, 2, PortButton{0, 6}},
    {10, 6, 2, PortButton{1, 1}}, {13, 6, 2, PortButton{1, 4}}, {14, 6, 2, PortButton{1, 0}},
    {15, 6, 2, PortButton{1, 5}}, {16, 6, 2, PortButton{1, 6}},
    // No button: between the switches, above B, below 0.
    {7, 6, 2, std::nullopt}, {8, 6, 2, std::nullopt}, {9, 6, 2, std::nullopt},
    {17, 6, 2, std::nullopt}, {20, 6, 2, std::nullopt}, {-1, 6, 2, std::nullopt},
    // SP4T switches stop at Disconnect.
    {3, 4, 2, PortButton{0, 4}}, {4, 4, 2, PortButton{0, 0}}, {5, 4, 2, std::nullopt},
    {6, 4, 2, std::nullopt}, {12, 4, 2, PortButton{1, 3}}, {14, 4, 2, PortButton{1, 0}},
    {15, 4, 2, std::nullopt},
    // One switch: nothing from 10 on.
    {4, 4, 1, PortButton{0, 0}}, {10, 4, 1, std::nullopt}, {16, 6, 1, std::nullopt},
    {6, 6, 1, PortButton{0, 6}},
};
// clang-format on

TEST(PortIndex, ButtonAtFollowsTheFrontOfTheBox)
{
    for (const IndexCase &c : kCases) {
        const auto button = ButtonAt(c.index, c.ports, c.switches);
        EXPECT_EQ(button, c.button) << "index " << c.index << ", " << c.switches << " x SP" << c.ports << "T";
        if (button) {
            EXPECT_EQ(IndexOf(button->switchIndex, button->port, c.ports), c.index)
                << "the way back, index " << c.index;
        }
    }
}

TEST(PortIndex, PositionsOutsideTheSwitchHaveNoButton)
{
    EXPECT_EQ(IndexOf(0, 5, 4), std::nullopt) << "an SP4T has no port 5";
    EXPECT_EQ(IndexOf(0, 7, 6), std::nullopt);
    EXPECT_EQ(IndexOf(0, -1, 6), std::nullopt) << "a failed read is no position";
    EXPECT_EQ(IndexOf(2, 1, 6), std::nullopt) << "no third switch";
    EXPECT_EQ(IndexOf(1, 0, 4), 14);
}

} // namespace
