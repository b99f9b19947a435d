/*
 * Decides from a panel's quirks whether "Ethernet-Config" shows and how the termination pictures
 * change, by matching model names against exact names and tokens.
 */
#include "PanelQuirks.h"

#include <algorithm>

namespace {
bool HoldsAny(const QString &text, const std::vector<std::string_view> &tokens)
{
    for (std::string_view token : tokens)
        if (text.contains(QLatin1String(token.data(), qsizetype(token.size()))))
            return true;
    return false;
}

bool IsOneOf(std::string_view name, const std::vector<std::string_view> &names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}
} // namespace

bool UsbShowsEthernetConfig(const EthernetConfigModels &rule, std::string_view model, int firmwareNumber)
{
    // Order of tests: exact name, then the firmware number when usbMinFirmware is above 0, then
    // the token. A firmware number of 0 fails any positive gate.
    if (IsOneOf(model, rule.usbExact))
        return true;
    if (rule.usbMinFirmware > 0 && firmwareNumber >= rule.usbMinFirmware)
        return true;
    // An empty token is skipped, because find with an empty token would match every model.
    return !rule.usbToken.empty() && model.find(rule.usbToken) != std::string_view::npos;
}

bool EthernetShowsEthernetConfig(const EthernetConfigModels &rule, std::string_view model,
                                 std::string_view firmwareText)
{
    if (IsOneOf(model, rule.ethernetExact))
        return true;
    // Over Ethernet no token counts: only exact names or the firmware text, when the gate is on.
    return rule.ethernetFirmwareGate && EthernetConfigAllowed(firmwareText);
}

TerminationChange TerminationChangeFor(const TerminationRule &rule, const QString &modelName)
{
    // keep is tested first, so a name holding both a keep and a hide token changes nothing.
    if (HoldsAny(modelName, rule.keep))
        return TerminationChange::None;
    if (HoldsAny(modelName, rule.hide))
        return TerminationChange::Hide;
    if (HoldsAny(modelName, rule.show))
        return TerminationChange::Show;
    return TerminationChange::None;
}

TerminationRule SpdtTerminationRule()
{
    // Here "SPDT-A26" keeps, "SPDT-50" or "SPDT-40" hides, and no name ever shows, since show is
    // empty.
    return TerminationRule{{"SPDT-A26"}, {"SPDT-50", "SPDT-40"}, {}};
}
