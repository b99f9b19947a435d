/*
 * Decides from the firmware text, family code and model name which optional network settings the
 * window offers, and whether it asks for a CPU reset. ownNetworkFirmware is the shared test for
 * family 95, family 121 and custom models.
 */
#include "NetworkSettingsGates.h"

#include "FirmwareCapabilities.h"
#include "OrdinalText.h"

namespace {

// Families and custom assemblies with network firmware of their own (Telnet port, SSH, the CPU
// reset question).
bool ownNetworkFirmware(int16_t boxFamilyId, std::string_view modelName)
{
    return boxFamilyId == kFamily95 || boxFamilyId == kFamily121 || IsCustomModel(modelName);
}

} // namespace

NetworkSettingsGates GatesFor(std::string_view firmwareText, int16_t boxFamilyId, std::string_view modelName)
{
    const bool names121 = OrdinalContains(firmwareText, kFamily121Digits);
    NetworkSettingsGates gates;
    gates.telnetPort = OrdinalAtLeast(firmwareText, kFirmwareTextWithNetworkSettings) || names121 ||
                       ownNetworkFirmware(boxFamilyId, modelName);
    // The host name also needs the firmware text's first two characters to differ from
    // kFirmwareTextWithoutHostName. HostNameCheckApplies leaves that test out, so the check can
    // apply where this gate is off.
    gates.hostName =
        (names121 || boxFamilyId == kFamily121) && firmwareText.substr(0, 2) != kFirmwareTextWithoutHostName;
    gates.ssh = names121 || ownNetworkFirmware(boxFamilyId, modelName);
    return gates;
}

bool HostNameCheckApplies(std::string_view firmwareText, int16_t boxFamilyId)
{
    return OrdinalContains(firmwareText, kFamily121Digits) || boxFamilyId == kFamily121;
}

// Over Ethernet the question is always asked, whatever the family or model.
bool AsksForCpuReset(bool overEthernet, int16_t boxFamilyId, std::string_view modelName)
{
    return overEthernet || ownNetworkFirmware(boxFamilyId, modelName);
}
