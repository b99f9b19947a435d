#include "StartRouting.h"
#include "WindowNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct RouteCase {
    const char *model;
    const char *panel; // "" = no panel
};

TEST(StartRouting, ModelSwitchCountReadsTheDigitAfterTheSeriesPrefix)
{
    const struct {
        const char *model;
        int count;
    } cases[] = {
        {"HNX-2SPDT-A18", 2}, {"VK-4SPDT-50", 4}, {"WJVK-8SPDT-A18", 8},
        {"VK-1MTS-18", 1},    {"WJ-702", 7},      {"", 0},
        {"VK-", 0},           {"ABCDE9", 9},      {"VK-0SPDT", 0},
        {"VK-SP", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ModelSwitchCount(c.model), c.count) << "model: \"" << c.model << "\"";
}

// One case per row of the routing table, plus the orderings that make the table's row order
// matter (the "WJ-" rows before any count, the 1-relay MTS rows, the MTS rows before the
// plain 2- and 3-relay rows).
TEST(StartRouting, EthernetRoutingPicksThePanelOfTheFirstMatchingRow)
{
    const RouteCase cases[] = {
        {"WJ-553", WindowNames::kTestForm_8},           // row 1
        {"WJ-553-2SPDT", WindowNames::kTestForm_8},     // row 1 before the count
        {"WJ-702", WindowNames::kTestForm_4},           // row 2, before its count 7
        {"WJ-741", WindowNames::kTestForm1},            // row 3
        {"VK-1SP4T-A18", WindowNames::kTestForm_1to4},  // row 4
        {"VK-1SP6T-A12", WindowNames::kTestForm_1SP6T}, // row 5
        {"VK-1SPDT-50", WindowNames::kTestForm1},       // row 6
        {"VK-1MTS-18", WindowNames::kMTSForm},          // row 7
        {"VK-2MTS-18", WindowNames::kMTSForm},          // row 8
        {"VK-2SP4T-26", WindowNames::kTestForm_2SP4T},  // row 9
        {"VK-2SP6T-A12", WindowNames::kTestForm_2SP6T}, // row 10
        {"VK-2SPDT-50", WindowNames::kHubPanel},        // row 11
        {"HNX-2SPDT-A18", WindowNames::kHubPanel},      // row 11
        {"VK-3MTS-40", WindowNames::kMTSForm},          // row 12 (count 3)
        {"VK-3SPDT-50", WindowNames::kTestForm_3},      // row 13
        {"VK-4SPDT-A18", WindowNames::kTestForm_4},     // row 14
        {"WJVK-4SPDT-A18", WindowNames::kTestForm_4},   // row 14
        {"WJVK-8SPDT-A18", WindowNames::kTestForm_8},   // row 15
        {"VK-5SPDT-50", ""},                            // row 16
        {"VK-SPDT", ""},                                // row 16, count 0
        {"", ""},
        {"vk-2mts-18", WindowNames::kHubPanel},  // the substring tests are case-sensitive
        {"VK-1MTS-26", WindowNames::kTestForm1}, // only "VK-1MTS-18" keeps a 1-relay name off TestForm1
    };
    for (const auto &c : cases)
        EXPECT_EQ(EthernetPanelFor(c.model), c.panel) << "model: \"" << c.model << "\"";
}

TEST(StartRouting, EthernetRoutingTableHasSixteenRowsAndEndsWithNoPanel)
{
    ASSERT_EQ(kEthernetRoutes.size(), 16u);
    EXPECT_TRUE(kEthernetRoutes.back().panel.empty());
    EXPECT_EQ(kEthernetRoutes.back().switchCount, EthernetRoute::kAnyCount);
}

TEST(StartRouting, DemoModelsAreTheFortyFiveInOrderWithVk2Spdt50Preselected)
{
    ASSERT_EQ(kDemoModels.size(), 45u);
    EXPECT_EQ(kDemoModels.front(), "VK-2MTS-18");
    EXPECT_EQ(kDemoModels[kDemoDefaultIndex], "VK-2SPDT-50");
    EXPECT_EQ(kDemoModels.back(), "WJVK-8SPDT-A18");
    EXPECT_EQ(std::set<std::string_view>(kDemoModels.begin(), kDemoModels.end()).size(), 45u) << "duplicates";
}

TEST(StartRouting, EveryDemoModelHasAPanel)
{
    for (std::string_view model : kDemoModels)
        EXPECT_FALSE(DemoPanelFor(model).empty()) << "model: " << model;
}

TEST(StartRouting, DemoRoutingTakesTheFirstTokenInTableOrder)
{
    const RouteCase cases[] = {
        {"VK-1SPDT-A18", WindowNames::kTestForm1},
        {"VK-2SPDT-50", WindowNames::kHubPanel},
        {"VK-3SPDT-50", WindowNames::kTestForm_3},
        {"WJVK-4SPDT-A18", WindowNames::kTestForm_4},
        {"VK-1SP4T-26", WindowNames::kTestForm_1to4},
        {"VK-2SP4T-50", WindowNames::kTestForm_2SP4T},
        {"WJVK-8SPDT-A18", WindowNames::kTestForm_8},
        {"VK-1SP6T-A12", WindowNames::kTestForm_1SP6T},
        {"VK-2SP6T-40R", WindowNames::kTestForm_2SP6T},
        {"VK-2MTS-12N", WindowNames::kMTSForm},
        {"VK-3MTS-50", WindowNames::kMTSForm},
        {"MTS-2SPDT", WindowNames::kHubPanel}, // "2SPDT" comes before "MTS" in the table
        {"VK-9XYZ", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DemoPanelFor(c.model), c.panel) << "model: \"" << c.model << "\"";
}

} // namespace
