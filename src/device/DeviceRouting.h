#pragma once
#include "SharedDrivers.h"
#include "SwitchStatesRead.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Routing routines: the way a window reaches the box, whichever road it is on (CurrentRoad(),
// ConnectionRoad.h). The Ethernet road goes to the Ethernet driver, the others to USBSwitch (also
// the demonstration, where no USB box is open). Where a routine takes a SwitchTraffic, Timer traffic on a
// Telnet connection goes to the poll connection (EthernetPollSwitch) and everything else to EthernetSwitch
// (SelectPollSwitch); USB has one connection for both.
//
// One failure convention for every read:
//   - a read that got no answer is an empty std::optional, a SwitchStatesRead that is not ok(),
//     or the result 0 of the identity reads (whose text is then left as it was); never a number
//     that is also a valid state: the state word 0, position 0, address 0, indicator "off";
//   - no box to ask (demonstration mode, no USB box open) is no answer: a panel that starts its
//     demonstration switches at rest or at "Disconnect" does so itself;
//   - a USB state read taken while the box reports its 24 V supply missing is NoSupply, not the
//     word 0 ("every relay at rest");
//   - a multi-throw position that is not one port (two bits in an SP4T nibble, an SP6T port
//     above 6, a reply without a number) is no position.
// Commands return the driver's result unchanged: USB 0 no echo (or no box), 2 no 24 V supply,
// else 1 or the box's reply byte; Ethernet above 0, a failed command having ended the program
// inside the driver. Nothing is retried, prompted or shown here (Dev_ReconnectAndClear's
// message aside). Errors are not trapped: an Ethernet operation may throw EthernetError (see
// EthernetError.h), which reaches the calling window.

// ---- Switching ----------------------------------------------------------------------------
int16_t Dev_Set_Switch(const std::string &SwitchName, int16_t SwitchCmd); // "A".."H"; 0 rest, 1 energized
int16_t Dev_Set_SwitchesPort(int16_t PortVal);                            // a switch-state word

// SP4T: port 0 (Disconnect) to 4. The single SP4T (and SP4T "A") is the low nibble of the state
// word, SP4T "B" the high nibble. COMA/COMB read the word first and keep the other switch where
// the box has it; without that reading (no answer, no supply) they send nothing and give 0
// (USB: 2 for a missing supply).
int16_t Dev_Set_SP4T_COM_To(int16_t p, SwitchTraffic traffic = SwitchTraffic::Command);
int16_t Dev_Set_2SP4T_COMA_To(int16_t p);
int16_t Dev_Set_2SP4T_COMB_To(int16_t p);
int16_t Dev_Set_2SP4T_COM_To(int16_t P1, int16_t P2); // both switches in one command

// SP6T: port 0 (Disconnect) to 6. The single SP6T is driven as SP6T "A".
int16_t Dev_Set_2SP6T_COMA_To(int16_t p, SwitchTraffic traffic = SwitchTraffic::Command);
int16_t Dev_Set_2SP6T_COMB_To(int16_t p, SwitchTraffic traffic = SwitchTraffic::Command);
int16_t Dev_Set_1SP6T_COM_To(int16_t p, SwitchTraffic traffic = SwitchTraffic::Command);

// ---- State reads ----------------------------------------------------------------------------
// The switch-state word (bit i = relay "A" + i energized; SP4T boxes: one-hot nibbles).
// USB: NoSupply when the box (from kFirmwareWith24VCheck on) reports its 24 V supply missing.
// Ethernet: the box's "swPORT?" answer; the supply is not asked there.
SwitchStatesRead Dev_GetSwitchesStatus(SwitchTraffic traffic);

// Positions 0 (Disconnect) to 4 or 6 of switch "A" or "B" (exactly; another name asks nothing).
std::optional<int16_t> Dev_Get_2SP4T_State(std::string_view sw, SwitchTraffic traffic);
std::optional<int16_t> Dev_Get_2SP6T_State(std::string_view sw, SwitchTraffic traffic);
std::optional<int16_t> Dev_Get_1SP6T_State(SwitchTraffic traffic);

// Fills elements 0 to 11 of `swc` with the box's cycle counters; true when the box gave them
// (USB: from kFirmwareWithCounters on only; nothing written otherwise). Over Ethernet the keys
// the reply holds are written even when it lacks some.
bool Dev_GetAllSwitchCounters(std::span<int32_t> swc, SwitchTraffic traffic);

// ---- Identity and box settings --------------------------------------------------------------
// 1 read, 0 not: the text is then left as it was on either road.
int16_t Dev_Read_SN(std::string &SN, SwitchTraffic traffic = SwitchTraffic::Command);
int16_t Dev_Read_ModelName(std::string &MN);

std::optional<int16_t> Dev_ReadAddress(); // the address stored in the box (0 to 255)
int16_t Dev_Set_Address(int16_t Address); // above 0 done

// True: the box restores its last switch state at power-up; false: it powers up at rest.
// An answer other than 0 or 1 is no answer.
std::optional<bool> Dev_Get_OnPowerUp_LastState_Indicator();
int16_t Dev_OnPowerUp_LastState_ON();
int16_t Dev_OnPowerUp_LastState_OFF();

// The box stores its cycle counters (a panel's close by the operator, before Dev_Disconnect).
// Ethernet first forgets its Telnet connection, so the store goes out on a connection of its own.
int16_t Dev_InitiateStoreSCounters();

// Makes sure the box is reachable and puts every switch at rest (the configuration panels call it
// when they load). USB: connects to SelectedSN ("" = the first box) and clears the box when it is
// connected, also when it already was. A failed USB connection outside demonstration mode shows
// "Connection to USB IO failed"; nothing else is reported.
void Dev_ReconnectAndClear();

// ---- USB connection ------------------------------------------------------------------------
// Over Ethernet there is nothing to open or check (the drivers connect on their first exchange):
// the connection routines give 1 and the close does nothing.
int16_t Dev_Connect(const std::string &SN); // USB: "" = the first box; 0 failed, 1 opened, 2 already open
int16_t Dev_Check_Connection();             // USB: above 0 when the open box answers
void Dev_Disconnect();                      // USB: closes the box

// ---- Firmware ---------------------------------------------------------------------------------
// Fills DeviceModelName, DeviceSN and DeviceFirmware from the box. A name or serial number that
// could not be read is left empty (never the driver's failure text); over Ethernet a firmware text
// that gives no number leaves DeviceFirmware as it was.
void ReadDeviceInfo();

// The box's firmware number: over USB the number the box reports (0 when it does not answer);
// over Ethernet the number in the firmware text (FirmwareNumberFromText), 0 when it gives none.
int16_t GetFirmwareNumber();

// The Ethernet box's firmware text, over the connection for `traffic` ("-1" for a failed query);
// empty on the other roads, where a box reports a number (GetFirmwareNumber).
std::string Dev_GetFirmwareText(SwitchTraffic traffic);

// The number in an Ethernet firmware text: the text from its second character on, when that is a
// plain number (optional sign, digits, optional decimal part), rounded half to even ("E9" gives
// 9, "C3" gives 3). None for a failed query ("-1"), a text of fewer than two characters, a rest
// that is no number, or one outside the 16-bit range.
std::optional<int16_t> FirmwareNumberFromText(std::string_view text);

// The colour of a panel's firmware label: dark grey, written blue-first (&HBBGGRR) as the panels
// keep their colours; a window turns it into a QColor with ColorFromBgr (common/Colors.h). As its
// effect, sets FirmwareFamilyFlag to 1 when the USB box's family is one of kPid38Families, else 0
// (always 0 over Ethernet, where nothing is sent).
inline constexpr int32_t kFirmwareLabelColor = 0x404040;
int32_t GetFirmwareLabelColor();
