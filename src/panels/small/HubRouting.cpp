/*
 * Maps a USB box's exact model name to where the hub sends it. RouteForModel walks the table below
 * row by row, and the first row whose list holds the name decides the kind and the panel name. A
 * name found in no row becomes EmptyName when it is empty and UnknownTwoRelay otherwise.
 * IsTwoRelayModel is a thin test on that result.
 */
#include "HubRouting.h"
#include "WindowNames.h"

#include <algorithm>

// Rows are compared in order, so a name listed in two rows would take the first. The NoPanel row
// carries an empty panel name. For example, "WJ-511" matches only the last row and routes to
// kTestForm_1to2.
const std::array<HubRouteRow, 12> kHubRoutes{{
    {HubRouteKind::StayTwoRelay,
     {},
     {"HNX-2SPDT-A18XL", "HNX-2SPDT-A18", "WJ-516", "VK-2SPDT-A18", "VK-2SPDT-A26", "VK-2SPDT-40",
      "VK-2SPDT-50"}},
    {HubRouteKind::ShowPanel,
     WindowNames::kTestForm1,
     {"HNX-1SPDT-A18XL", "HNX-1SPDT-A18", "VK-1SPDT-A18", "VK-1SPDT-48V", "WJ-741", "VK-1SPDT-A26",
      "VK-1SPDT-50"}},
    {HubRouteKind::ShowPanel,
     WindowNames::kMTSForm,
     {"VK-3MTS-18", "VK-3MTS-26", "VK-3MTS-40", "VK-3MTS-50", "VK-2MTS-18", "VK-2MTS-26", "VK-2MTS-40",
      "VK-2MTS-12N", "VK-2MTS-50", "VK-1MTS-18"}},
    {HubRouteKind::ShowPanel,
     WindowNames::kTestForm_3,
     {"HNX-3SPDT-A18XL", "HNX-3SPDT-A18", "VK-3SPDT-A18", "VK-3SPDT-50"}},
    {HubRouteKind::ShowPanel,
     WindowNames::kTestForm_4,
     {"VK-4SPDT-A26", "HNX-4SPDT-A18XL", "HNX-4SPDT-A18", "HNX-4SPDT-A18E", "VK-4SPDT-A18", "VK-4SPDT-A40",
      "WJVK-4SPDT-A18", "WJ-702", "VK-4SPDT-50", "VK-4SPDT-40"}},
    {HubRouteKind::ShowPanel,
     WindowNames::kTestForm_8,
     {"HNX-8SPDT-A18", "VK-8SPDT-A18", "VK-8SPDT-A40", "WJ-553", "WJVK-8SPDT-A18", "VK-8SPDT-50"}},
    {HubRouteKind::NoPanel, {}, {"WJ-510-1+", "WJ-510-1"}},
    {HubRouteKind::ShowPanel,
     WindowNames::kTestForm_1to4,
     {"HNX-1SP4T", "HNX-1SP4T-A18", "VK-1SP4T-A18", "PD-1SP4T-A18", "VK-1SP4T-40", "VK-1SP4T-26",
      "VK-1SP4T-50"}},
    {HubRouteKind::ShowPanel,
     WindowNames::kTestForm_2SP4T,
     {"HNX-2SP4T", "HNX-2SP4T-A18", "VK-2SP4T-A18", "VK-2SP4T-40", "VK-2SP4T-26", "VK-2SP4T-50"}},
    {HubRouteKind::ShowPanel,
     WindowNames::kTestForm_2SP6T,
     {"VK-2SP6T-A12", "VK-2SP6T-26", "VK-2SP6T-40", "VK-2SP6T-40R", "VK-2SP6T-A18", "VK-2SP6T-50"}},
    {HubRouteKind::ShowPanel,
     WindowNames::kTestForm_1SP6T,
     {"VK-1SP6T-A12", "VK-1SP6T-18LP", "VK-1SP6T-26", "VK-1SP6T-40", "VK-1SP6T-50", "VK-1SP6T-A18"}},
    {HubRouteKind::ShowPanel, WindowNames::kTestForm_1to2, {"WJ-511"}},
}};

HubRoute RouteForModel(std::string_view modelName)
{
    // The comparison is exact string_view equality. For example, "VK-3MTS-18" matches in the third
    // row and returns {ShowPanel, kMTSForm}.
    for (const HubRouteRow &row : kHubRoutes)
        if (std::find(row.models.begin(), row.models.end(), modelName) != row.models.end())
            return {row.kind, row.panel};
    // No row lists an empty name, so an empty name always reaches this test after the full scan.
    if (modelName.empty())
        return {HubRouteKind::EmptyName, {}};
    // Any unlisted name, for example "VK-2SPDT-A12", ends here.
    return {HubRouteKind::UnknownTwoRelay, {}};
}

bool IsTwoRelayModel(std::string_view modelName)
{
    // True only for names in the first row. An unlisted or empty name gets another kind, so it
    // gives false.
    return RouteForModel(modelName).kind == HubRouteKind::StayTwoRelay;
}
