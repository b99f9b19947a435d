#include "BoxIdentity.h"

#include "Latin1Text.h"
#include "OrdinalText.h"

#include <algorithm>

namespace {
constexpr int kFamilyNamed121 = 121;
constexpr int kFamilyNamed95 = 95;
constexpr int kOldestLetteredFirmware = 3; // below it the box reports no usable letters
constexpr std::string_view kOldFirmwareText = "A0";
constexpr std::string_view kFourLetterThreshold = "D0"; // from "D0" on the box reports four characters
constexpr std::array<int, 4> kSupportedFamilies{121, 38, 28, 18};
constexpr std::array<std::string_view, 2> kCustomModels{"WJ-741", "WJ-702"};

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
    const bool named = identity.familyId == kFamilyNamed95 ||
                       (identity.familyId == kFamilyNamed121 && naming == FamilyNaming::Families121And95);
    if (named)
        return text + "-ID" + std::to_string(identity.familyId);
    if (OrdinalAtLeast(std::string_view(reinterpret_cast<const char *>(identity.firmwareLetters.data()), 2),
                       kFourLetterThreshold))
        text += Characters(identity.firmwareLetters.data() + 2, 2);
    if (identity.firmwareNumber < kOldestLetteredFirmware)
        return std::string(kOldFirmwareText);
    return text;
}

bool IsSupportedBox(int familyId, int kindLetter1, int kindLetter2, std::string_view modelName)
{
    const bool kindMatches = (kindLetter2 == 'W' || kindLetter2 == 'E') && kindLetter1 == 'S';
    const bool familyKnown =
        std::find(kSupportedFamilies.begin(), kSupportedFamilies.end(), familyId) != kSupportedFamilies.end();
    if (kindMatches && familyKnown)
        return true;
    return std::find(kCustomModels.begin(), kCustomModels.end(), modelName) != kCustomModels.end();
}
