/*
 * Builds the command-log token for a USB request report and filters queries out of a log.
 * UsbRequestToken reads the code in byte 1 and first handles the relay range. It then handles the
 * codes whose token carries argument bytes, and after that falls back to a table of fixed tokens.
 * A code found nowhere becomes "!USB:" and its number. Helpers format argument bytes as letters,
 * dotted addresses or decimal numbers.
 */
#include "CommandTokens.h"

#include "UsbProtocol.h"

#include <algorithm>
#include <string_view>

namespace boxsim {
namespace {

constexpr int kPortHighFactor = 256;
constexpr std::size_t kStoredTextMax = 61; // request characters in bytes 4 to 64

std::string Number(int value)
{
    return std::to_string(value);
}

// Index 0 gives "A", 1 gives "B" and so on while below usb::kCounterCount; an index at or past it
// is shown as "#" and its decimal value.
std::string Letter(uint8_t index)
{
    return index < usb::kCounterCount ? std::string(1, char('A' + index)) : "#" + Number(index);
}

// The set request numbers its switch 1 or 2 for A or B; any other value is shown as "#" and the
// number.
std::string Sp6tSwitch(uint8_t code)
{
    return code == 1 ? "A" : (code == 2 ? "B" : "#" + Number(code));
}

std::string Dotted(const device::Report &request, std::size_t first)
{
    return Number(request[first]) + "." + Number(request[first + 1]) + "." + Number(request[first + 2]) +
           "." + Number(request[first + 3]);
}

// The NET: name of a network setting code, empty for a code the box does not know.
std::string_view SettingName(uint8_t setting)
{
    switch (setting) {
    case usb::kSettingIp:
        return "IP";
    case usb::kSettingMask:
        return "SM";
    case usb::kSettingGateway:
        return "NG";
    case usb::kSettingHttpPort:
        return "HTPORT";
    case usb::kSettingUsePassword:
        return "PWDENABLED";
    case usb::kSettingPassword:
        return "PWD";
    case usb::kSettingUseDhcp:
        return "DHCPENABLED";
    case usb::kSettingTelnetPort:
        return "TELNETPORT";
    case usb::kSettingSshPort:
        return "SSHPORT";
    case usb::kSettingSshLoginName:
        return "SSHLOGINNAME";
    case usb::kSettingDhcpHostName:
        return "DHCPHOSTNAME";
    default:
        return {};
    }
}

// Decodes the value bytes from byte 3 on, chosen by the setting code in byte 2. Ports are two
// bytes, high first: 31 and 144 give 31*256+144 = 8080. Text settings give their length in byte 3
// and their characters from byte 4, and at most kStoredTextMax characters are taken even when the
// length byte says 255.
std::string SettingValue(const device::Report &request)
{
    switch (request[2]) {
    case usb::kSettingIp:
    case usb::kSettingMask:
    case usb::kSettingGateway:
        return Dotted(request, 3);
    case usb::kSettingHttpPort:
    case usb::kSettingTelnetPort:
    case usb::kSettingSshPort:
        return Number(request[3] * kPortHighFactor + request[4]);
    case usb::kSettingUsePassword:
    case usb::kSettingUseDhcp:
        return Number(request[3]);
    default: {
        const std::size_t n = std::min<std::size_t>(request[3], kStoredTextMax);
        return std::string(request.begin() + 4, request.begin() + 4 + static_cast<std::ptrdiff_t>(n));
    }
    }
}

std::string NetworkSettingToken(const device::Report &request, bool store)
{
    const std::string_view name = SettingName(request[2]);
    // An unknown setting code still gets a token with "#" and its number, but a store of it
    // records no value, e.g. "NET:#99=".
    const std::string setting = name.empty() ? "#" + Number(request[2]) : std::string(name);
    if (!store)
        return "?NET:" + setting;
    return "NET:" + setting + "=" + (name.empty() ? std::string() : SettingValue(request));
}

std::string MemoryToken(const device::Report &request, bool write)
{
    // A write carries the location in byte 3 and the value in byte 5; a read carries the location
    // in byte 2. Only the box-address location is named ADDR.
    const uint8_t location = write ? request[3] : request[2];
    const std::string name = location == usb::kAddressLocation ? "ADDR" : "MEM:" + Number(location);
    return write ? name + "=" + Number(request[5]) : "?" + name;
}

// Requests with a token of their own beyond the relays, SP6T, memory and network settings.
std::string_view FixedToken(uint8_t code)
{
    switch (code) {
    case usb::kGetSwitchesStatus:
        return "?STATE";
    case usb::kGetAllSwitchCounters:
        return "?COUNTERS";
    case usb::kGetFan:
        return "?FAN";
    case usb::kReadModelName:
        return "?MN";
    case usb::kReadSerial:
        return "?SN";
    case usb::kStoreCounters:
        return "STORECOUNTERS";
    case usb::kGetPowerUpMode:
        return "?POWERUP";
    case usb::kReadIdentity:
        return "?FW";
    case usb::kResetCpu:
        return "RESETCPU";
    case usb::kResetNetwork:
        return "NET:INIT";
    case usb::kTemperature1:
        return "?TEMP1";
    case usb::kTemperature2:
        return "?TEMP2";
    case usb::kTemperature3:
        return "?TEMP3";
    case usb::kGet24V:
        return "?24V";
    case usb::kGetHeatAlarm:
        return "?HEAT";
    case usb::kReadMac:
        return "?NET:MAC";
    case usb::kReadConfigInUse:
        return "?NET:LISTEN";
    case usb::kGetResetCause:
        return "?RESETCAUSE";
    default:
        return {};
    }
}

} // namespace

std::string UsbRequestToken(const device::Report &request)
{
    const uint8_t code = request[1];
    // Relay codes form a contiguous range mapped to letters from A: the third relay code with byte
    // 2 equal to 1 gives "C=1".
    if (code >= usb::kSetRelayA && code <= usb::kSetRelayH)
        return std::string(1, char('A' + code - usb::kSetRelayA)) + "=" + Number(request[2]);
    switch (code) {
    case usb::kSetSwitchesPort:
        return "P=" + Number(request[2]);
    case usb::kSetSwitches2Ports:
        return "P2=" + Number(request[4]) + "," + Number(request[5]);
    case usb::kSetSp6t:
        return "SP6T:" + Sp6tSwitch(request[2]) + "=" + Number(request[3]);
    case usb::kGetSp6t:
        // Unlike the set request, the query names the switch by the characters 'A' or 'B'
        // themselves.
        return "?SP6T:" + (request[2] == 'A' || request[2] == 'B' ? std::string(1, char(request[2]))
                                                                  : "#" + Number(request[2]));
    case usb::kGetSwitchCounter:
        return "?COUNTER:" + Letter(request[2]);
    case usb::kResetSwitchCounter:
        return "RESETCOUNTER:" + Letter(request[4]);
    case usb::kMemoryWrite:
    case usb::kMemoryRead:
        return MemoryToken(request, code == usb::kMemoryWrite);
    case usb::kSetFan:
        return "FAN=" + Number(request[4]);
    case usb::kSetPowerUpMode:
        return "POWERUP=" + Number(request[2]);
    case usb::kStoreNetworkSetting:
    case usb::kReadNetworkSetting:
        return NetworkSettingToken(request, code == usb::kStoreNetworkSetting);
    default:
        break;
    }
    // A code that reaches here without a fixed token is logged as not taken: code 200 gives
    // "!USB:200".
    const std::string_view fixed = FixedToken(code);
    return fixed.empty() ? std::string(1, kNotTakenMark) + "USB:" + Number(code) : std::string(fixed);
}

CommandTokens CommandsOnly(const CommandTokens &tokens)
{
    CommandTokens commands;
    // Keeps every token that does not start with '?'. Empty tokens stay, and so do refused queries
    // such as "!?24V", whose first character is '!'.
    std::copy_if(tokens.begin(), tokens.end(), std::back_inserter(commands),
                 [](const std::string &token) { return token.empty() || token.front() != kQueryMark; });
    return commands;
}

} // namespace boxsim
