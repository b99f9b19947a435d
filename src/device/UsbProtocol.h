#pragma once
// Codes and byte positions of the box's USB report protocol, shared by the driver and boxsim.
#include "UsbReportExchange.h"

#include <cstdint>
#include <string>

namespace usb {

inline constexpr uint16_t kBoxProductId = 0x22;
inline constexpr uint16_t kLoaderProductId = 0x12; // a box waiting in its firmware loader

// Command codes (request byte 1, echoed in reply byte 1).
inline constexpr uint8_t kSetRelayA = 1; // 1 to 8: relays "A" to "H"
inline constexpr uint8_t kSetRelayH = 8;
inline constexpr uint8_t kSetSwitchesPort = 9;
inline constexpr uint8_t kSetSp6t = 12;
inline constexpr uint8_t kGetSp6t = 13;
inline constexpr uint8_t kGetSwitchesStatus = 15;
inline constexpr uint8_t kGetSwitchCounter = 17;
inline constexpr uint8_t kGetAllSwitchCounters = 18;
inline constexpr uint8_t kResetSwitchCounter = 19;
inline constexpr uint8_t kMemoryWrite = 21;
inline constexpr uint8_t kMemoryRead = 22;
inline constexpr uint8_t kSetFan = 38;
inline constexpr uint8_t kSetSwitches2Ports = 39;
inline constexpr uint8_t kReadModelName = 40;
inline constexpr uint8_t kReadSerial = 41;
inline constexpr uint8_t kTextCommand = 42;
inline constexpr uint8_t kStoreCounters = 88;
inline constexpr uint8_t kSetPowerUpMode = 89;
inline constexpr uint8_t kGetPowerUpMode = 90;
inline constexpr uint8_t kReadIdentity = 99;
inline constexpr uint8_t kResetCpu = 100;
inline constexpr uint8_t kResetNetwork = 101;
inline constexpr uint8_t kTemperature1 = 114;
inline constexpr uint8_t kTemperature2 = 115;
inline constexpr uint8_t kGet24V = 116;
inline constexpr uint8_t kGetHeatAlarm = 117;
inline constexpr uint8_t kTemperature3 = 118;
inline constexpr uint8_t kGetFan = 119;
inline constexpr uint8_t kStoreNetworkSetting = 250;
inline constexpr uint8_t kReadNetworkSetting = 251;
inline constexpr uint8_t kReadMac = 252;
inline constexpr uint8_t kReadConfigInUse = 253;
inline constexpr uint8_t kGetResetCause = 254;

// Network setting codes (byte 2 of commands 250 and 251).
inline constexpr uint8_t kSettingIp = 201;
inline constexpr uint8_t kSettingMask = 202;
inline constexpr uint8_t kSettingGateway = 203;
inline constexpr uint8_t kSettingHttpPort = 204;
inline constexpr uint8_t kSettingUsePassword = 205;
inline constexpr uint8_t kSettingPassword = 206;
inline constexpr uint8_t kSettingUseDhcp = 207;
inline constexpr uint8_t kSettingTelnetPort = 214;
inline constexpr uint8_t kSettingSshPort = 215;
inline constexpr uint8_t kSettingSshLoginName = 216;
inline constexpr uint8_t kSettingDhcpHostName = 217;

// Memory locations.
inline constexpr uint8_t kAddressLocation = 40;
inline constexpr uint8_t kLastByteLocation = 255;

// Identity texts (serial number, model name) stand in reply bytes 2 to 21.
inline constexpr std::size_t kIdentityTextFirst = 2;
inline constexpr std::size_t kIdentityTextLast = 21;
inline constexpr int kSerialAttempts = 4;

// Counters: twelve little-endian 32-bit numbers from reply byte 2.
inline constexpr std::size_t kCounterCount = 12;
inline constexpr std::size_t kCounterFirstByte = 2;

inline constexpr int16_t kOpenedFlag = -1; // DeviceOpened after a successful open

// Characters of reply bytes first..last, up to the first 0 byte and the bytes actually read.
std::string ReplyText(const ExchangeOutcome &outcome, std::size_t first, std::size_t last);

} // namespace usb
