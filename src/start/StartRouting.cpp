/*
 * Chooses the named panel that opens for a model name. Ethernet routing reads a switch count from
 * fixed character positions of the name, then walks kEthernetRoutes in order and takes the first
 * row whose tests all pass. Demonstration routing walks kDemoRoutes and takes the first token the
 * name contains. When several rows fit, row order decides, so moving a row changes which panel
 * wins.
 */
#include "StartRouting.h"

#include "FirmwareCapabilities.h"
#include "LeadingNumber.h"
#include "OrdinalText.h"
#include "WindowNames.h"

#include <cmath>

namespace {

// The number one character of the name reads as; a missing character reads as 0.
int digitAt(std::string_view name, size_t position)
{
    if (position >= name.size())
        return 0;
    // Only one character is read, so a name with "12" at position 3 reads as 1 there, not 12; the
    // number is rounded to an int.
    return static_cast<int>(std::lround(LeadingNumber(name.substr(position, 1))));
}

// A row with kAnyCount skips the count test. Empty containsAny slots are skipped, so a one-token
// row leaves its second slot empty, and a row with no tokens skips that test. An empty
// mustNotContain passes.
bool matches(const EthernetRoute &row, std::string_view name, int count)
{
    if (row.switchCount != EthernetRoute::kAnyCount && row.switchCount != count)
        return false;
    bool anyTest = false;
    bool anyFound = false;
    for (std::string_view part : row.containsAny) {
        if (part.empty())
            continue;
        anyTest = true;
        anyFound = anyFound || OrdinalContains(name, part);
    }
    if (anyTest && !anyFound)
        return false;
    return row.mustNotContain.empty() || !OrdinalContains(name, row.mustNotContain);
}

} // namespace

// Positions are zero-based, and a value below 1 moves on to the next one. For "VK-4SPDT-50",
// position 4 holds "S" and position 3 gives 4. For "WJVK-8SPDT-A18", positions 4 and 3 hold "-"
// and "K", and position 5 gives 8.
int ModelSwitchCount(std::string_view modelName)
{
    // The 5th character first, then the 4th, then the 6th.
    for (size_t position : {4u, 3u, 5u}) {
        const int n = digitAt(modelName, position);
        if (n >= 1)
            return n;
    }
    return 0;
}

// clang-format off
const std::array<EthernetRoute, 16> kEthernetRoutes = {{
    {EthernetRoute::kAnyCount, {"WJ-553"}, {}, WindowNames::kTestForm_8},
    {EthernetRoute::kAnyCount, {kCustomFourRelayModel}, {}, WindowNames::kTestForm_4},
    {EthernetRoute::kAnyCount, {kCustomOneRelayModel}, {}, WindowNames::kTestForm1},
    {1, {"1SP4T"}, {}, WindowNames::kTestForm_1to4},
    {1, {"1SP6T"}, {}, WindowNames::kTestForm_1SP6T},
    {1, {}, "VK-1MTS-18", WindowNames::kTestForm1},
    {1, {}, {}, WindowNames::kMTSForm},
    {2, {"VK-3MTS-", "VK-2MTS-"}, {}, WindowNames::kMTSForm},
    {2, {"2SP4T"}, {}, WindowNames::kTestForm_2SP4T},
    {2, {"2SP6T"}, {}, WindowNames::kTestForm_2SP6T},
    {2, {}, {}, WindowNames::kHubPanel},
    {3, {"VK-3MTS-"}, {}, WindowNames::kMTSForm},
    {3, {}, {}, WindowNames::kTestForm_3},
    {4, {}, {}, WindowNames::kTestForm_4},
    {8, {}, {}, WindowNames::kTestForm_8},
    {EthernetRoute::kAnyCount, {}, {}, {}},
}};

const std::array<std::string_view, 45> kDemoModels = {
    "VK-2MTS-18",   "VK-2MTS-26",   "VK-2MTS-40",   "VK-2MTS-50",   "VK-2MTS-12N",
    "VK-3MTS-18",   "VK-3MTS-26",   "VK-3MTS-40",   "VK-3MTS-50",   "VK-1SPDT-A18",
    "VK-1SPDT-A26", "VK-1SPDT-50",  "VK-2SPDT-A18", "VK-2SPDT-A26", "VK-2SPDT-40",
    "VK-2SPDT-50",  "VK-3SPDT-A18", "VK-3SPDT-50",  "VK-4SPDT-A18", "VK-4SPDT-A40",
    "VK-4SPDT-A26", "VK-4SPDT-50",  "VK-4SPDT-40",  "VK-8SPDT-A18", "VK-8SPDT-A40",
    "VK-8SPDT-50",  "VK-1SP4T-A18", "VK-1SP4T-26",  "VK-1SP4T-40",  "VK-2SP4T-A18",
    "VK-2SP4T-26",  "VK-2SP4T-40",  "VK-2SP4T-50",  "VK-1SP6T-A12", "VK-1SP6T-A18",
    "VK-1SP6T-26",  "VK-1SP6T-40",  "VK-2SP6T-A12", "VK-2SP6T-A18", "VK-2SP6T-26",
    "VK-2SP6T-40",  "VK-2SP6T-40R", "VK-2SP6T-50",  "WJVK-4SPDT-A18", "WJVK-8SPDT-A18",
};

// The first contained token wins. "VK-3MTS-26" holds none of the SPDT, SP4T or SP6T tokens, so it
// reaches "MTS". "WJVK-8SPDT-A18" holds "8SPDT" and opens kTestForm_8.
const std::array<DemoRoute, 10> kDemoRoutes = {{
    {"1SPDT", WindowNames::kTestForm1},
    {"2SPDT", WindowNames::kHubPanel},
    {"3SPDT", WindowNames::kTestForm_3},
    {"4SPDT", WindowNames::kTestForm_4},
    {"1SP4T", WindowNames::kTestForm_1to4},
    {"2SP4T", WindowNames::kTestForm_2SP4T},
    {"8SPDT", WindowNames::kTestForm_8},
    {"1SP6T", WindowNames::kTestForm_1SP6T},
    {"2SP6T", WindowNames::kTestForm_2SP6T},
    {"MTS", WindowNames::kMTSForm},
}};
// clang-format on

std::string_view EthernetPanelFor(std::string_view modelName)
{
    // The count is computed once and reused by every row's count test.
    const int count = ModelSwitchCount(modelName);
    // Any-count token rows come first. Among count-1 names, "1SP4T" and "1SP6T" are taken before
    // the row that sends every other count-1 name except "VK-1MTS-18" to kTestForm1; "VK-1MTS-18"
    // falls through to kMTSForm. The final row fits any name and carries an empty panel.
    for (const EthernetRoute &row : kEthernetRoutes)
        if (matches(row, modelName, count))
            return row.panel;
    return {};
}

std::string_view DemoPanelFor(std::string_view modelName)
{
    for (const DemoRoute &row : kDemoRoutes)
        if (OrdinalContains(modelName, row.token))
            return row.panel;
    return {};
}
