#pragma once
#include <string_view>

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

HubRoute RouteForModel(std::string_view modelName);

// The two-relay model names (the first row of the routing table).
bool IsTwoRelayModel(std::string_view modelName);
