#pragma once
// Rows of the multi-throw road tables: one panel on one road with one case.
#include "PanelRoadFixture.h"
#include "WindowNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace paneltest {

// The panels of the port selector and a model each road routes to them.
inline const PanelKind kDualSp6t{WindowNames::kTestForm_2SP6T, 0, "VK-2SP6T-A12"};
inline const PanelKind kDualSp4t{WindowNames::kTestForm_2SP4T, 0, "VK-2SP4T-A18"};
inline const PanelKind kSingleSp4t{WindowNames::kTestForm_1to4, 0, "VK-1SP4T-A18"};
inline const PanelKind kSingleSp6t{WindowNames::kTestForm_1SP6T, 0, "VK-1SP6T-A12"};

// USB (through the hub), and HTTP and Telnet (through the start window; Telnet polls on a
// connection of its own).
inline constexpr std::array<Road, 3> kSelectorRoads{Road::Usb, Road::Http, Road::Telnet};

template <class Case> struct MtRow {
    Road road;
    Case c;
};

template <class Case> void PrintTo(const MtRow<Case> &row, std::ostream *out)
{
    *out << row.c.panel.name << " on " << RoadName(row.road) << ": " << row.c.name;
}

template <class Case> std::string MtRowName(const ::testing::TestParamInfo<MtRow<Case>> &info)
{
    std::string name =
        std::string(info.param.c.panel.name) + "_" + RoadName(info.param.road) + "_" + info.param.c.name;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

template <class Case, std::size_t N, class Roads>
std::vector<MtRow<Case>> MtRows(const Case (&cases)[N], const Roads &roads)
{
    std::vector<MtRow<Case>> rows;
    for (Road road : roads)
        for (const Case &c : cases)
            rows.push_back({road, c});
    return rows;
}

} // namespace paneltest
