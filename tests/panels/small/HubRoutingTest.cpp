// The hub's routing table: exact, case-sensitive whole names.
#include "HubRouting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
        {"WJ-741", HubRouteKind::ShowPanel, "TestForm1"},
        {"VK-1SPDT-48V", HubRouteKind::ShowPanel, "TestForm1"},
        {"VK-1MTS-18", HubRouteKind::ShowPanel, "MTSForm"},
        {"VK-2MTS-12N", HubRouteKind::ShowPanel, "MTSForm"},
        {"VK-3SPDT-A18", HubRouteKind::ShowPanel, "TestForm_3"},
        {"WJ-702", HubRouteKind::ShowPanel, "TestForm_4"},
        {"HNX-4SPDT-A18E", HubRouteKind::ShowPanel, "TestForm_4"},
        {"WJ-553", HubRouteKind::ShowPanel, "TestForm_8"},
        {"WJ-510-1+", HubRouteKind::NoPanel, ""},
        {"WJ-510-1", HubRouteKind::NoPanel, ""},
        {"PD-1SP4T-A18", HubRouteKind::ShowPanel, "TestForm_1to4"},
        {"HNX-2SP4T", HubRouteKind::ShowPanel, "TestForm_2SP4T"},
        {"VK-2SP6T-40R", HubRouteKind::ShowPanel, "TestForm_2SP6T"},
        {"VK-1SP6T-18LP", HubRouteKind::ShowPanel, "TestForm_1SP6T"},
        {"WJ-511", HubRouteKind::ShowPanel, "TestForm_1to2"},
        {"", HubRouteKind::EmptyName, ""},
        {"WJ-706", HubRouteKind::UnknownTwoRelay, ""},
        {"vk-2spdt-50", HubRouteKind::UnknownTwoRelay, ""},  // case counts
        {"VK-2SPDT-50 ", HubRouteKind::UnknownTwoRelay, ""}, // the whole name counts
        {"VK-3SPDT-A18XL", HubRouteKind::UnknownTwoRelay, ""},
    };
    for (const auto &c : cases) {
        const HubRoute route = RouteForModel(c.model);
        EXPECT_EQ(route.kind, c.kind) << '"' << c.model << '"';
        EXPECT_EQ(std::string(route.panel), c.panel) << '"' << c.model << '"';
    }
}

} // namespace
