// The hub's routing table: exact, case-sensitive whole names.
#include "HubRouting.h"
#include "WindowNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The hub's RouteForModel is matched against the whole model name, character for character. Any
// name not in the table, including a lower-case copy, a trailing space or an extra suffix on a
// known name, yields UnknownTwoRelay, and the empty name has a kind of its own. Rows with a kind
// other than ShowPanel expect an empty panel name.
TEST(HubRouting, EachNameGoesWhereItsRowSays)
{
    const struct {
        const char *model;
        HubRouteKind kind;
        const char *panel;
    } cases[] = {
        {"HNX-2SPDT-A18", HubRouteKind::StayTwoRelay, ""},
        {"WJ-516", HubRouteKind::StayTwoRelay, ""},
        {"VK-2SPDT-50", HubRouteKind::StayTwoRelay, ""},
        {"WJ-741", HubRouteKind::ShowPanel, WindowNames::kTestForm1},
        {"VK-1SPDT-48V", HubRouteKind::ShowPanel, WindowNames::kTestForm1},
        {"VK-1MTS-18", HubRouteKind::ShowPanel, WindowNames::kMTSForm},
        {"VK-2MTS-12N", HubRouteKind::ShowPanel, WindowNames::kMTSForm},
        {"VK-3SPDT-A18", HubRouteKind::ShowPanel, WindowNames::kTestForm_3},
        {"WJ-702", HubRouteKind::ShowPanel, WindowNames::kTestForm_4},
        {"HNX-4SPDT-A18E", HubRouteKind::ShowPanel, WindowNames::kTestForm_4},
        {"WJ-553", HubRouteKind::ShowPanel, WindowNames::kTestForm_8},
        {"WJ-510-1+", HubRouteKind::NoPanel, ""},
        {"WJ-510-1", HubRouteKind::NoPanel, ""},
        {"PD-1SP4T-A18", HubRouteKind::ShowPanel, WindowNames::kTestForm_1to4},
        {"HNX-2SP4T", HubRouteKind::ShowPanel, WindowNames::kTestForm_2SP4T},
        {"VK-2SP6T-40R", HubRouteKind::ShowPanel, WindowNames::kTestForm_2SP6T},
        {"VK-1SP6T-18LP", HubRouteKind::ShowPanel, WindowNames::kTestForm_1SP6T},
        {"WJ-511", HubRouteKind::ShowPanel, WindowNames::kTestForm_1to2},
        {"", HubRouteKind::EmptyName, ""},
        {"WJ-706", HubRouteKind::UnknownTwoRelay, ""},
        {"vk-2spdt-50", HubRouteKind::UnknownTwoRelay, ""},  // case counts
        {"VK-2SPDT-50 ", HubRouteKind::UnknownTwoRelay, ""}, // the whole name counts
        {"VK-3SPDT-A18XL", HubRouteKind::UnknownTwoRelay, ""},
    };
    for (const auto &c : cases) {
        const HubRoute route = RouteForModel(c.model);
        // The model is quoted in the failure message so that an empty name or a trailing space can
        // be seen.
        EXPECT_EQ(route.kind, c.kind) << '"' << c.model << '"';
        // Wrapping the panel in std::string compares its text, not its pointer, so any pointer
        // whose text matches the WindowNames constant passes.
        EXPECT_EQ(std::string(route.panel), c.panel) << '"' << c.model << '"';
    }
}

} // namespace
