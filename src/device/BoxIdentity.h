#pragma once
#include "HidBackend.h"

#include <cstdint>
#include <string>
#include <string_view>

// The identity reply of a box (command 99), bytes 2 to 9.
struct BoxIdentity {
    uint8_t firmwareNumber = 0;               // byte 2: FirmwareNumber
    uint8_t familyId = 0;                     // byte 3: BoxFamilyID
    uint8_t kindLetter1 = 0;                  // byte 4: "S" on supported boxes
    uint8_t kindLetter2 = 0;                  // byte 5: "W" or "E" on supported boxes
    std::array<uint8_t, 4> firmwareLetters{}; // bytes 6 to 9

    static BoxIdentity FromReply(const device::Report &reply);
};

// How FirmwareText treats family 121: the connected-box read names it ("-ID121"); the listing's
// probe read names only family 95 and treats 121 like any other family.
enum class FamilyNaming { Families121And95, Family95Only };

// The firmware letters of a USB box as the panels compare them ("E9", "D2A1", "B3-ID121", "A0").
std::string FirmwareText(const BoxIdentity &identity, FamilyNaming naming = FamilyNaming::Families121And95);

// Whether a HID device is a switch box this program drives: kind letters "S" and "W"/"E" with a known
// family, or one of the two custom assemblies named by model.
bool IsSupportedBox(int familyId, int kindLetter1, int kindLetter2, std::string_view modelName);
