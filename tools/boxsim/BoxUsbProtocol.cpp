/*
 * Plays the box's side of the USB report protocol: byte 1 of a request names the command, and each
 * reply echoes that byte with the answer in the bytes after it. AnswerUsbRequest first offers the
 * report to the loader protocol; otherwise Answer dispatches on the code, changes BoxState as the
 * box would and returns a reply, or nothing when the box does not take the request. Guarded
 * commands are taken only when their guard bytes match state.usbGuards, and some are taken only
 * from a given firmware number on. Every request outside the loader leaves one token in
 * state.commandLog.
 */
#include "BoxUsbProtocol.h"

#include "BoxLoaderProtocol.h"
#include "BoxTextCommands.h"
#include "CommandTokens.h"
#include "FirmwareCapabilities.h"
#include "UsbProtocol.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>

using device::Report;

namespace boxsim {

namespace {

constexpr std::size_t kIdentityTextMax = usb::kIdentityTextLast - usb::kIdentityTextFirst + 1; // 20
constexpr std::size_t kTextCommandMax = 62; // reply characters in bytes 2 to 63
constexpr std::size_t kStoredTextMax = 61;  // request characters in bytes 4 to 64
constexpr std::size_t kReadTextMax = 62;    // reply characters in bytes 3 to 64
constexpr int kSp6tPositions = 6;
// A port travels as a high byte and a low byte: 8080 is sent as 31 and 144, since 31 * 256 + 144 =
// 8080.
constexpr int kPortHighFactor = 256;

// The reply starts all zero with only the code byte copied, so any byte a command does not fill
// reads 0.
Report Echo(const Report &request)
{
    Report reply{};
    reply[1] = request[1];
    return reply;
}

Report ByteReply(const Report &request, uint8_t value)
{
    Report reply = Echo(request);
    reply[2] = value;
    return reply;
}

// Characters beyond max are dropped and no terminator is written; on a zeroed reply the following
// zero bytes end the text.
void PutText(Report &reply, std::size_t first, std::string_view text, std::size_t max)
{
    const std::size_t n = std::min(text.size(), max);
    std::copy_n(text.begin(), n, reply.begin() + first);
}

// Least significant byte first: 0x01020304 fills four bytes as 04 03 02 01.
void PutCounter(Report &reply, std::size_t first, uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        reply[first + i] = static_cast<uint8_t>(value >> (8 * i));
}

template <std::size_t N> void PutBytes(Report &reply, std::size_t first, const std::array<uint8_t, N> &bytes)
{
    std::copy(bytes.begin(), bytes.end(), reply.begin() + first);
}

// The guard's own length sets how many request bytes from first are compared.
bool GuardMatches(const Report &request, std::size_t first, std::span<const uint8_t> guard)
{
    return std::equal(guard.begin(), guard.end(), request.begin() + first);
}

// Byte 2 selects the setting; an unknown selector yields no reply, so the request is logged as not
// taken. The value is only written into state.net here.
std::optional<Report> StoreNetworkSetting(BoxState &state, const Report &request)
{
    NetworkSettings &net = state.net;
    const auto octets = [&](std::array<uint8_t, 4> &target) {
        std::copy_n(request.begin() + 3, 4, target.begin());
    };
    // Computed for every selector from bytes 3 and 4, but used only by the three port settings.
    const int port = request[3] * kPortHighFactor + request[4];
    const auto text = [&] {
        // Byte 3 is the text length, clipped to 61 so the copy from byte 4 stays within the
        // report.
        const std::size_t n = std::min<std::size_t>(request[3], kStoredTextMax);
        return std::string(request.begin() + 4, request.begin() + 4 + n);
    };
    switch (request[2]) {
    case usb::kSettingIp:
        octets(net.ip);
        break;
    case usb::kSettingMask:
        octets(net.mask);
        break;
    case usb::kSettingGateway:
        octets(net.gateway);
        break;
    case usb::kSettingHttpPort:
        net.httpPort = port;
        break;
    case usb::kSettingTelnetPort:
        net.telnetPort = port;
        break;
    case usb::kSettingSshPort:
        net.sshPort = port;
        break;
    case usb::kSettingUsePassword:
        // Any nonzero byte switches the option on; only 0 switches it off.
        net.usePassword = request[3] != 0;
        break;
    case usb::kSettingUseDhcp:
        net.useDhcp = request[3] != 0;
        break;
    case usb::kSettingPassword:
        net.password = text();
        break;
    case usb::kSettingSshLoginName:
        net.sshLoginName = text();
        break;
    case usb::kSettingDhcpHostName:
        net.dhcpHostName = text();
        break;
    default:
        return std::nullopt;
    }
    return Echo(request);
}

// Uses the same selectors as StoreNetworkSetting: addresses come back in bytes 2 to 5, ports as
// high byte 2 and low byte 3, switches as 0 or 1 in byte 2.
std::optional<Report> ReadNetworkSetting(const BoxState &state, const Report &request)
{
    const NetworkSettings &net = state.net;
    Report reply = Echo(request);
    const auto port = [&](int value) {
        reply[2] = static_cast<uint8_t>(value / kPortHighFactor);
        reply[3] = static_cast<uint8_t>(value % kPortHighFactor);
    };
    // The length byte tells the whole length (a name stored over the network can be longer than a
    // report holds); the characters fill the report as far as it reaches.
    const auto text = [&](const std::string &value) {
        // A 70-character name gives length byte 70 but only 62 characters, in bytes 3 to 64;
        // lengths above 255 read as 255.
        reply[2] = static_cast<uint8_t>(std::min<std::size_t>(value.size(), 255));
        PutText(reply, 3, value, kReadTextMax);
    };
    switch (request[2]) {
    case usb::kSettingIp:
        PutBytes(reply, 2, net.ip);
        break;
    case usb::kSettingMask:
        PutBytes(reply, 2, net.mask);
        break;
    case usb::kSettingGateway:
        PutBytes(reply, 2, net.gateway);
        break;
    case usb::kSettingHttpPort:
        port(net.httpPort);
        break;
    case usb::kSettingTelnetPort:
        port(net.telnetPort);
        break;
    case usb::kSettingSshPort:
        port(net.sshPort);
        break;
    case usb::kSettingUsePassword:
        reply[2] = net.usePassword ? 1 : 0;
        break;
    case usb::kSettingUseDhcp:
        reply[2] = net.useDhcp ? 1 : 0;
        break;
    case usb::kSettingPassword:
        text(net.password);
        break;
    case usb::kSettingSshLoginName:
        text(net.sshLoginName);
        break;
    case usb::kSettingDhcpHostName:
        text(net.dhcpHostName);
        break;
    default:
        return std::nullopt;
    }
    return reply;
}

// Byte 2 must equal the memory-write guard, byte 3 names the location and byte 5 holds the value.
// A location other than the two known ones is still answered 1 but stores nothing.
std::optional<Report> MemoryWrite(BoxState &state, const Report &request)
{
    if (request[2] != state.usbGuards.memoryWrite)
        return std::nullopt;
    if (request[3] == usb::kAddressLocation)
        state.address = request[5];
    else if (request[3] == usb::kLastByteLocation)
        state.lastMemoryByte = request[5];
    return ByteReply(request, 1);
}

// Any other location reads as 0.
uint8_t MemoryRead(const BoxState &state, uint8_t location)
{
    if (location == usb::kAddressLocation)
        return state.address;
    if (location == usb::kLastByteLocation)
        return state.lastMemoryByte;
    return 0;
}

// Byte 2 picks switch 1 or 2 and byte 3 the position, 0 to 6. Another switch number or a higher
// position is answered 0 and changes nothing.
std::optional<Report> SetSp6t(BoxState &state, const Report &request)
{
    const uint8_t position = request[3];
    uint8_t *target = request[2] == 1 ? &state.sp6tA : (request[2] == 2 ? &state.sp6tB : nullptr);
    if (target == nullptr || position > kSp6tPositions)
        return ByteReply(request, 0);
    *target = position;
    return ByteReply(request, 1);
}

// Byte 2 holds the firmware number, byte 3 the family, bytes 4 and 5 the two kind letters, and up
// to four firmware letters follow from byte 6.
std::optional<Report> Identity(const BoxState &state, const Report &request)
{
    Report reply = Echo(request);
    reply[2] = state.firmwareNumber;
    reply[3] = state.familyId;
    reply[4] = static_cast<uint8_t>(state.kindLetter1);
    reply[5] = static_cast<uint8_t>(state.kindLetter2);
    PutText(reply, 6, state.firmwareLetters, 4);
    return reply;
}

// For a single counter, byte 2 is its index; an index past the last counter is still answered,
// with the counter bytes left zero. Otherwise every counter takes four bytes from
// kCounterFirstByte on.
std::optional<Report> Counters(const BoxState &state, const Report &request)
{
    Report reply = Echo(request);
    if (request[1] == usb::kGetSwitchCounter) {
        if (request[2] < state.counters.size())
            PutCounter(reply, 2, state.counters[request[2]]);
        return reply;
    }
    for (std::size_t i = 0; i < state.counters.size(); ++i)
        PutCounter(reply, usb::kCounterFirstByte + 4 * i, state.counters[i]);
    return reply;
}

// Returns no reply when the request is not taken; sets restarts only for a taken CPU restart,
// which also returns no reply.
std::optional<Report> Answer(BoxState &state, const Report &request, bool &restarts)
{
    const uint8_t code = request[1];
    const auto &guards = state.usbGuards;
    const bool hasCounters = state.firmwareNumber >= kFirmwareWithCounters;

    if (code >= usb::kSetRelayA && code <= usb::kSetRelayH) {
        // The relay codes are taken as consecutive: the code kSetRelayA + 2 gives bit 0x04, set
        // when byte 2 is nonzero and cleared when it is 0.
        const uint8_t bit = static_cast<uint8_t>(1u << (code - usb::kSetRelayA));
        state.stateWord = request[2] != 0 ? (state.stateWord | bit) : (state.stateWord & ~bit);
        // The answer byte is state.setCommandReply, not a fixed 1.
        return ByteReply(request, state.setCommandReply);
    }
    switch (code) {
    case usb::kSetSwitchesPort:
        state.stateWord = request[2];
        return ByteReply(request, state.setCommandReply);
    case usb::kSetSwitches2Ports:
        // This set is checked against the fan guard in bytes from 2; the switch states then come
        // from bytes 4 and 5.
        if (!GuardMatches(request, 2, guards.fan))
            return std::nullopt;
        state.stateWord = request[4];
        state.secondPortByte = request[5];
        return ByteReply(request, state.setCommandReply);
    case usb::kSetSp6t:
        return SetSp6t(state, request);
    case usb::kGetSp6t:
        // Reads name the switch by the letter 'A' or 'B', unlike SetSp6t, which takes 1 or 2; any
        // other byte answers 0.
        return ByteReply(request, request[2] == 'A' ? state.sp6tA : (request[2] == 'B' ? state.sp6tB : 0));
    case usb::kGetSwitchesStatus:
        return ByteReply(request, state.stateWord);
    case usb::kGetSwitchCounter:
    case usb::kGetAllSwitchCounters:
        if (!hasCounters)
            return std::nullopt;
        return Counters(state, request);
    case usb::kResetSwitchCounter:
        if (!hasCounters || !GuardMatches(request, 2, guards.counterReset))
            return std::nullopt;
        // An index past the last counter is still answered 1 without clearing anything.
        if (request[4] < state.counters.size())
            state.counters[request[4]] = 0;
        return ByteReply(request, 1);
    case usb::kMemoryWrite:
        return MemoryWrite(state, request);
    case usb::kMemoryRead:
        return ByteReply(request, MemoryRead(state, request[2]));
    case usb::kSetFan:
        if (!GuardMatches(request, 2, guards.fan))
            return std::nullopt;
        state.fanOn = request[4] != 0 ? 1 : 0;
        return ByteReply(request, 1);
    case usb::kReadModelName:
    case usb::kReadSerial: {
        Report reply = Echo(request);
        PutText(reply, usb::kIdentityTextFirst,
                code == usb::kReadSerial ? state.serialNumber : state.modelName, kIdentityTextMax);
        return reply;
    }
    case usb::kTextCommand: {
        // The text command answers what the box answers over the network (no password prefix)
        // and logs the text's own token.
        const auto text = reinterpret_cast<const char *>(request.data() + 2);
        const TextOutcome outcome =
            BoxTextCommands::carryOut(state, std::string_view(text, strnlen(text, request.size() - 2)));
        // The token comes from the text itself; AnswerUsbRequest skips this code so the request is
        // logged only once.
        state.commandLog.push_back(outcome.token);
        Report reply = Echo(request);
        PutText(reply, 2, outcome.reply, kTextCommandMax);
        return reply;
    }
    case usb::kStoreCounters:
        ++state.countersStoredCount;
        return ByteReply(request, 1);
    case usb::kSetPowerUpMode:
        state.powerUpLastState = request[2] != 0 ? 1 : 0;
        return ByteReply(request, 1);
    case usb::kGetPowerUpMode:
        return ByteReply(request, state.powerUpLastState);
    case usb::kReadIdentity:
        return Identity(state, request);
    case usb::kResetCpu:
        // The box restarts instead of answering; with the loader guard it restarts into its loader.
        if (!GuardMatches(request, 2, guards.reset))
            return std::nullopt;
        // The restart is counted when its guard matches; byte 5 equal to the loader guard makes
        // the box come back in its loader.
        ++state.cpuRestarts;
        if (request[5] == guards.loader)
            state.inLoader = true;
        restarts = true;
        return std::nullopt;
    case usb::kResetNetwork:
        if (!GuardMatches(request, 2, guards.reset))
            return std::nullopt;
        ++state.networkRestarts;
        return Echo(request);
    case usb::kTemperature1:
    case usb::kTemperature2:
    case usb::kTemperature3: {
        // The three sensor codes map to entries 0, 1 and 2 of state.temperatures.
        const std::size_t sensor = code == usb::kTemperature1 ? 0 : (code == usb::kTemperature2 ? 1 : 2);
        Report reply = Echo(request);
        // Up to 18 characters of the reading, from byte 2.
        PutText(reply, 2, state.temperatures[sensor], 18);
        return reply;
    }
    case usb::kGet24V:
        // Boxes below kFirmwareWith24VCheck do not take this request.
        if (state.firmwareNumber < kFirmwareWith24VCheck)
            return std::nullopt;
        return ByteReply(request, state.supply24V);
    case usb::kGetHeatAlarm:
        return ByteReply(request, state.heatAlarm);
    case usb::kGetFan:
        return ByteReply(request, state.fanOn);
    case usb::kStoreNetworkSetting:
        return StoreNetworkSetting(state, request);
    case usb::kReadNetworkSetting:
        return ReadNetworkSetting(state, request);
    case usb::kReadMac: {
        Report reply = Echo(request);
        PutBytes(reply, 2, state.net.mac);
        return reply;
    }
    case usb::kReadConfigInUse: {
        Report reply = Echo(request);
        PutBytes(reply, 2, state.net.ipInUse);
        PutBytes(reply, 6, state.net.maskInUse);
        PutBytes(reply, 10, state.net.gatewayInUse);
        return reply;
    }
    case usb::kGetResetCause:
        return ByteReply(request, state.resetCause);
    default:
        return std::nullopt;
    }
}

// A request that got no answer was not taken (the CPU restart answers by restarting).
std::string UsbToken(const BoxState &state, const Report &request, const UsbAnswer &answer)
{
    // A restart into the loader gets ":LOADER" appended; a request with no reply that is not a
    // restart gets kNotTakenMark in front, added only if the token does not already start with it.
    std::string token = UsbRequestToken(request);
    if (answer.restarts && state.inLoader)
        token += ":LOADER";
    if (!answer.reply && !answer.restarts && token.front() != kNotTakenMark)
        token.insert(token.begin(), kNotTakenMark);
    return token;
}

} // namespace

// The entry point for every USB report; the reply is empty when the box does not answer, and
// answer.restarts tells the caller the box restarted.
UsbAnswer AnswerUsbRequest(BoxState &state, const Report &request)
{
    UsbAnswer answer;
    // The loader speaks its own record protocol (BoxLoaderProtocol).
    if (BoxLoaderProtocol::TakesReport(state, request)) {
        answer.reply = BoxLoaderProtocol::Answer(state, request);
        return answer;
    }
    answer.reply = Answer(state, request, answer.restarts);
    // Text commands were logged inside Answer with their own token.
    if (request[1] != usb::kTextCommand)
        state.commandLog.push_back(UsbToken(state, request, answer));
    // Runs after the token is built, so the token still sees the inLoader flag as the restart left
    // it.
    if (answer.restarts)
        BoxLoaderProtocol::AfterRestart(state);
    return answer;
}

} // namespace boxsim
