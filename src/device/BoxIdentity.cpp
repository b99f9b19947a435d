/*
 * Reads a box's identity bytes out of a HID reply and derives the firmware text the panels
 * compare, and whether the box is one this program drives. Letter bytes are taken as Latin-1 and
 * converted to UTF-8 before they join the text.
 */
#include "BoxIdentity.h"

#include "FirmwareCapabilities.h"
#include "Latin1Text.h"
#include "OrdinalText.h"

#include <algorithm>

namespace {
std::string Characters(const uint8_t *bytes, std::size_t count)
{
    return Latin1ToUtf8(std::string_view(reinterpret_cast<const char *>(bytes), count));
}
} // namespace

BoxIdentity BoxIdentity::FromReply(const device::Report &reply)
{
    BoxIdentity id;
    id.firmwareNumber = reply[2];
    id.familyId = reply[3];
    id.kindLetter1 = reply[4];
    id.kindLetter2 = reply[5];
    std::copy(reply.begin() + 6, reply.begin() + 10, id.firmwareLetters.begin());
    return id;
}

std::string FirmwareText(const BoxIdentity &identity, FamilyNaming naming)
{
    std::string text = Characters(identity.firmwareLetters.data(), 2);
    const bool named = identity.familyId == kFamily95 ||
                       (identity.familyId == kFamily121 && naming == FamilyNaming::Families121And95);
    // A named family returns two letters, kFamilyTagPrefix and the family number, and is not
    // subject to the firmware-number check below.
    if (named)
        return text + std::string(kFamilyTagPrefix) + std::to_string(identity.familyId);
    // The last two letters are added only when the first two compare at or above
    // kFirmwareTextWithFourLetters by character code, so "E10" style ordering does not apply.
    if (OrdinalAtLeast(std::string_view(reinterpret_cast<const char *>(identity.firmwareLetters.data()), 2),
                       kFirmwareTextWithFourLetters))
        text += Characters(identity.firmwareLetters.data() + 2, 2);
    // A firmware number below kFirmwareWithLetters gives kUnletteredFirmwareText whatever the
    // letters hold; only the named families returned above escape this.
    if (identity.firmwareNumber < kFirmwareWithLetters)
        return std::string(kUnletteredFirmwareText);
    return text;
}

bool IsSupportedBox(int familyId, int kindLetter1, int kindLetter2, std::string_view modelName)
{
    // Both kind letters must match and the family must be listed; otherwise only IsCustomModel on
    // the model name can accept the box.
    const bool kindMatches = (kindLetter2 == 'W' || kindLetter2 == 'E') && kindLetter1 == 'S';
    const bool familyKnown =
        std::find(kSupportedFamilies.begin(), kSupportedFamilies.end(), familyId) != kSupportedFamilies.end();
    if (kindMatches && familyKnown)
        return true;
    return IsCustomModel(modelName);
}
