#include "NetworkSettingsGates.h"

#include "OrdinalText.h"

namespace {

constexpr int16_t kFamily95 = 95;
constexpr int16_t kFamily121 = 121;

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

bool isCustomModel(std::string_view model)
{
    return model == "WJ-702" || model == "WJ-741";
}

} // namespace

NetworkSettingsGates GatesFor(std::string_view firmwareText, int16_t boxFamilyId, std::string_view modelName)
{
    const bool names121 = contains(firmwareText, "121");
    NetworkSettingsGates gates;
    gates.telnetPort = OrdinalAtLeast(firmwareText, "E9") || names121 || boxFamilyId == kFamily95 ||
                       boxFamilyId == kFamily121 || isCustomModel(modelName);
    gates.hostName = (names121 || boxFamilyId == kFamily121) && firmwareText.substr(0, 2) != "X0";
    gates.ssh = names121 || boxFamilyId == kFamily95 || boxFamilyId == kFamily121 || isCustomModel(modelName);
    return gates;
}

bool HostNameCheckApplies(std::string_view firmwareText, int16_t boxFamilyId)
{
    return contains(firmwareText, "121") || boxFamilyId == kFamily121;
}

bool AsksForCpuReset(bool overEthernet, int16_t boxFamilyId, std::string_view modelName)
{
    return overEthernet || boxFamilyId == kFamily95 || boxFamilyId == kFamily121 || isCustomModel(modelName);
}
