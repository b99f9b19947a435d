#pragma once
#include <array>
#include <string_view>

// What a box offers by the firmware it reports: its firmware number (GetFirmware), its
// firmware text (FirmwareText on USB, "Firmware?" over Ethernet), its family code and, for the
// custom assemblies, its model name. The driver, the windows and boxsim all gate on these, so a
// box is treated the same wherever it is asked.

// ---- Firmware numbers --------------------------------------------------------------------------
// The box reports its firmware letters; older firmware reads as kUnletteredFirmwareText.
inline constexpr int kFirmwareWithLetters = 3;
inline constexpr std::string_view kUnletteredFirmwareText = "A0";
// The box has a heat sensor, so the panels poll its heat alarm.
inline constexpr int kFirmwareWithHeatAlarm = 3;
// The box answers the 24 V supply query; older firmware counts as supplied.
inline constexpr int kFirmwareWith24VCheck = 5;
// The box takes a firmware update ("Update Firmware" in the firmware window).
inline constexpr int kFirmwareUpdatable = 8;
// The windows show the supply frame with the box's own reading, and the watchdog polls the
// supply; below it the frame is hidden (a demonstration shows it fixed ON whatever the number).
inline constexpr int kFirmwareShowsSupply = 9;
// The box keeps switch counters (read, store, reset).
inline constexpr int kFirmwareWithCounters = 17;
// The box answers a switching command with its own result byte.
inline constexpr int kFirmwareWithReplyByte = 19;
// A four-relay box on USB offers its network settings ("Ethernet-Config"), whatever its model.
inline constexpr int kFourRelayFirmwareWithNetworkSettings = 20;

// ---- Firmware texts, compared by character code (OrdinalAtLeast) -------------------------------
// The box reports four firmware letters instead of two.
inline constexpr std::string_view kFirmwareTextWithFourLetters = "D0";
// The box keeps a power-up setting (compared on the first two characters).
inline constexpr std::string_view kFirmwareTextWithPowerUpSetting = "D2";
// The box has network settings of its own: the panels' "Ethernet-Config" and the Telnet port.
inline constexpr std::string_view kFirmwareTextWithNetworkSettings = "E9";
// A family-121 box whose firmware text begins so has no DHCP host name.
inline constexpr std::string_view kFirmwareTextWithoutHostName = "X0";

// ---- Families (identity byte 3 on USB; 0 over Ethernet) ----------------------------------------
inline constexpr int kFamily18 = 18;
inline constexpr int kFamily28 = 28;
inline constexpr int kFamily38 = 38;
inline constexpr int kFamily95 = 95;
inline constexpr int kFamily121 = 121;
// The families this program drives (with the kind letters "S" and "W"/"E").
inline constexpr std::array<int, 4> kSupportedFamilies{kFamily121, kFamily38, kFamily28, kFamily18};
// Families 28 and 38 take the firmware files of the PID38 line (FirmwareFamilyFlag).
inline constexpr std::array<int, 2> kPid38Families{kFamily28, kFamily38};
// Families 95 and 121 have firmware of their own (network settings, SSH, their own firmware
// upgrade); their firmware text names the family after the letters ("B3-ID121").
inline constexpr std::string_view kFamilyTagPrefix = "-ID";
inline constexpr std::string_view kFamily95Tag = "ID95";
inline constexpr std::string_view kFamily121Tag = "ID121";
// The panels' and the network settings' gates look for the family's digits alone.
inline constexpr std::string_view kFamily121Digits = "121";

// ---- Custom assemblies, known by model name whatever their family ------------------------------
inline constexpr std::string_view kCustomOneRelayModel = "WJ-741";
inline constexpr std::string_view kCustomFourRelayModel = "WJ-702";
inline constexpr std::array<std::string_view, 2> kCustomModels{kCustomOneRelayModel, kCustomFourRelayModel};
constexpr bool IsCustomModel(std::string_view modelName)
{
    for (std::string_view custom : kCustomModels)
        if (custom == modelName)
            return true;
    return false;
}

// The serial number a box reports when its firmware is damaged: it only takes a firmware
// recovery.
inline constexpr std::string_view kDamagedFirmwareSerial = "FN";
