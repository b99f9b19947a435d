#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Routines that reach the box through the driver of the connection in use, so a window need not
// test the mode itself: EthernetMode non-zero goes to EthernetSwitch, zero to USBSwitch.
//
// The routing routines hand their arguments on and return the driver's result unchanged; they add
// no check, retry or message. Errors are not trapped: an Ethernet operation may throw EthernetError
// (see EthernetError.h), which reaches the calling window.

int16_t Dev_Set_Switch(const std::string &SwitchName, int16_t SwitchCmd); // "A".."H"; 0 rest, 1 energized
int16_t Dev_Set_SwitchesPort(int16_t PortVal);                            // a switch-state word
int16_t Dev_Read_SN(std::string &SN);                                     // 1 read, 0 not
int16_t Dev_Read_ModelName(std::string &MN);                              // 1 read, 0 not
int16_t Dev_Get_Address();

// Makes sure the box is reachable and puts every switch at rest (the configuration panels call it
// when they load). USB: connects to SelectedSN ("" = the first box) and clears the box when it is
// connected, also when it already was. A failed USB connection outside demonstration mode shows
// "Connection to USB IO failed"; nothing else is reported.
void Dev_ReconnectAndClear();

// Fills DeviceModelName, DeviceSN and DeviceFirmware from the box. A name or serial number that
// could not be read is left empty (never the driver's failure text); over Ethernet a firmware text
// that gives no number leaves DeviceFirmware as it was.
void ReadDeviceInfo();

// The box's firmware number: over USB the number the box reports (0 when it does not answer);
// over Ethernet the number in the firmware text (FirmwareNumberFromText), 0 when it gives none.
int16_t GetFirmwareNumber();

// The number in an Ethernet firmware text: the text from its second character on, when that is a
// plain number (optional sign, digits, optional decimal part), rounded half to even ("E9" gives
// 9, "C3" gives 3). None for a failed query ("-1"), a text of fewer than two characters, a rest
// that is no number, or one outside the 16-bit range.
std::optional<int16_t> FirmwareNumberFromText(std::string_view text);

// The colour of a panel's firmware label: dark grey, written blue-first (&HBBGGRR) as the panels
// keep their colours; a window turns it into a QColor with ColorFromBgr (common/Colors.h). As its
// effect, sets FirmwareFamilyFlag to 1 when the USB box's family code is 28 or 38, else 0 (always
// 0 over Ethernet, where nothing is sent).
inline constexpr int32_t kFirmwareLabelColor = 0x404040;
int32_t GetFirmwareLabelColor();
