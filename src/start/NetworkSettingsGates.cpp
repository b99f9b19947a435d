#include "NetworkSettingsGates.h"

#include "FirmwareCapabilities.h"
#include "OrdinalText.h"

#include <algorithm>

namespace {

bool isCustomModel(std::string_view model)
{
    return std::find(kCustomModels.begin(), kCustomModels.end(), model) != kCustomModels.end();
}

} // namespace

NetworkSettingsGates GatesFor(std::string_view firmwareText, int16_t boxFamilyId, std::string_view modelName)
{
    const bool names121 = OrdinalContains(firmwareText, kFamily121Digits);
    NetworkSettingsGates gates;
    gates.telnetPort = OrdinalAtLeast(firmwareText, kFirmwareTextWithNetworkSettings) || names121 ||
                       boxFamilyId == kFamily95 || boxFamilyId == kFamily121 || isCustomModel(modelName);
    gates.hostName =
        (names121 || boxFamilyId == kFamily121) && firmwareText.substr(0, 2) != kFirmwareTextWithoutHostName;
    gates.ssh = names121 || boxFamilyId == kFamily95 || boxFamilyId == kFamily121 || isCustomModel(modelName);
    return gates;
}

bool HostNameCheckApplies(std::string_view firmwareText, int16_t boxFamilyId)
{
    return OrdinalContains(firmwareText, kFamily121Digits) || boxFamilyId == kFamily121;
}

bool AsksForCpuReset(bool overEthernet, int16_t boxFamilyId, std::string_view modelName)
{
    return overEthernet || boxFamilyId == kFamily95 || boxFamilyId == kFamily121 || isCustomModel(modelName);
}
