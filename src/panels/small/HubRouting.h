#pragma once
#include <array>
#include <string_view>
#include <vector>

// Where the hub sends a USB box, by its exact model name (case-sensitive, whole name).
enum class HubRouteKind {
    StayTwoRelay,   // a two-relay model: the hub stays as its panel and re-sends the relays
    ShowPanel,      // another model's panel (by registry name); the hub unloads
    NoPanel,        // a model no panel of this program drives
    EmptyName,      // the box reported no model name
    UnknownTwoRelay // any other name: operated as a two-relay box, nothing re-sent
};

struct HubRoute {
    HubRouteKind kind = HubRouteKind::UnknownTwoRelay;
    std::string_view panel; // for ShowPanel
};

// One row of the hub's table: the exact model names it routes, and where.
struct HubRouteRow {
    HubRouteKind kind;
    std::string_view panel; // for ShowPanel
    std::vector<std::string_view> models;
};
// The hub's table, in the order the names are compared.
extern const std::array<HubRouteRow, 12> kHubRoutes;

HubRoute RouteForModel(std::string_view modelName);

// The two-relay model names (the first row of the routing table).
bool IsTwoRelayModel(std::string_view modelName);
