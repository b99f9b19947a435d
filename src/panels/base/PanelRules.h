#pragma once
#include "DemoRandom.h"

#include <QString>
#include <cstdint>
#include <string_view>

// The firmware and model tests every free-control panel applies, in one place. Firmware texts
// compare by character code ("F0" >= "E9", "E10" < "E9"), case included.

// The "Ethernet-Config" button from the firmware text: kFamily121Digits in it, or the text at
// least kFirmwareTextWithNetworkSettings (FirmwareCapabilities.h).
bool EthernetConfigAllowed(std::string_view firmwareText);

// The power-up setting from the firmware text: its first two characters at least
// kFirmwareTextWithPowerUpSetting, or kFamily121Digits in it.
bool PowerUpSettingAllowed(std::string_view firmwareText);

// Counters over Ethernet (EthernetCounterRule): the first character after "C", or "C" followed
// by a digit above 2 ("C3", "D0", "E9" read counters; "C2", "B9", "-1" do not). The four-relay
// panel also reads them for any text holding kFamily95Tag. An empty text reads none: it is no
// firmware at all, so there is nothing to decide on (and no reason to end the program).
bool EthernetCounterRule(std::string_view firmwareText, bool acceptId95 = false);

// The connection label of a panel on Ethernet, from the command driver's settings, with the
// three blanks on each side the panels show: "   Ethernet Control - Telnet - 10.0.0.5:23   ".
QString EthernetControlCaption();

// The relay drawings' captions.
inline constexpr char kRestCaption[] = "COM -> 1";
inline constexpr char kEnergizedCaption[] = "COM -> 2";

// Texts of the lost-box prompts, shared by every panel's poll.
inline constexpr char kUsbLostPrompt[] =
    "USB Device is not found!\r\nPlease Connect the USB Device or Cancel to Exit this Program.";
inline constexpr char kEthernetLostPrompt[] =
    "Ethernet Device is not found!\r\nPlease ReConnect the Device or Cancel to Exit this Program.";
inline constexpr char kHeatAlarmText[] = "Check fan and ambient temperature !";
inline constexpr char kAddressRangeMessage[] = "Address Value must be between 1 to 255";
inline constexpr char kAddressChangedMessage[] = "Address successfully changed";
