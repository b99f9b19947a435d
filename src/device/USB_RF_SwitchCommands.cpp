// USB driver: switching, state, counters, box settings and restarts.
#include "USB_RF_Switch.h"

#include "FirmwareCapabilities.h"
#include "LeadingNumber.h"
#include "SwitchPositions.h"
#include "UsbProtocol.h"

#include <limits>

using device::Report;

namespace {

// With this base, 'A' becomes 1 and 'C' becomes 3. Set_Switch sends that number as the request
// code.
constexpr int kLetterBase = 'A' - 1; // "A" is relay 1
constexpr int kSp4tPorts = 4;
constexpr int kSp6tPorts = 6;
constexpr uint8_t kLowNibble = 0x0F;
constexpr uint8_t kHighNibble = 0xF0;
constexpr int kNibbleShift = 4;
constexpr uint8_t kSp6tSwitchA = 1;
constexpr uint8_t kSp6tSwitchB = 2;
constexpr std::size_t kTemperatureTextLast = 19;
constexpr uint8_t kSupplyMissing = 0;  // what the box reports for its 24 V supply when it has none
constexpr int16_t kNoSupplyResult = 2; // the switching result for a box without its 24 V supply

// Values outside 0..255, such as -1 or 256, give nothing, and the callers then return 0 without
// sending.
std::optional<uint8_t> ToByte(int value)
{
    if (value < 0 || value > std::numeric_limits<uint8_t>::max())
        return std::nullopt;
    return static_cast<uint8_t>(value);
}

// One-hot value of an SP4T port: 0 for disconnected, else bit p - 1.
uint8_t OneHot(int16_t port)
{
    // Example: port 3 gives 0b0100 = 4. Callers check the range 0..4 first, so the shift is at
    // most 3.
    return port == 0 ? 0 : static_cast<uint8_t>(1u << (port - 1));
}

bool InRange(int16_t value, int low, int high)
{
    return value >= low && value <= high;
}

// The bytes 0x10 0x27 0x00 0x00 give 10000.
uint32_t LittleEndian32(const ExchangeOutcome &outcome, std::size_t first)
{
    return static_cast<uint32_t>(outcome.byte(first)) | static_cast<uint32_t>(outcome.byte(first + 1)) << 8 |
           static_cast<uint32_t>(outcome.byte(first + 2)) << 16 |
           static_cast<uint32_t>(outcome.byte(first + 3)) << 24;
}

} // namespace

// ---- Switching ------------------------------------------------------------------------------

std::optional<uint8_t> USB_RF_Switch::answeredByte(const Report &request, OnWriteTimeout onWriteTimeout)
{
    if (!mainOpen())
        return std::nullopt;
    const ExchangeOutcome outcome = exchange(request, onWriteTimeout);
    // Nothing comes back when the box did not echo or the reply is too short to hold byte 2, as
    // well as when no box is open or the driver is busy.
    if (!outcome.echoed || !outcome.covers(2))
        return std::nullopt;
    return outcome.byte(2);
}

std::optional<uint8_t> USB_RF_Switch::read24V()
{
    return answeredByte(MakeRequest(usb::kGet24V));
}

int16_t USB_RF_Switch::switchingResult(const ExchangeOutcome &setOutcome)
{
    if (!setOutcome.echoed)
        return 0;
    // The supply check runs before the reply byte is taken. On newer firmware, each switching call
    // therefore makes a second exchange.
    if (FirmwareVersion >= kFirmwareWith24VCheck) {
        // A 24 V read that fails counts as a missing supply, as any value other than 1 does.
        if (read24V().value_or(kSupplyMissing) != 1)
            return kNoSupplyResult;
    }
    // From kFirmwareWithReplyByte on, the result is the box's own byte 2. Older firmware gives 1
    // for any echo.
    if (FirmwareVersion >= kFirmwareWithReplyByte)
        return setOutcome.byte(2);
    return 1;
}

int16_t USB_RF_Switch::Set_Switch(std::string_view SwitchName, int16_t val)
{
    if (!mainOpen() || SwitchName.empty())
        return 0;
    // Only the first character counts, so "C" and "Cx" both reach relay 3.
    const int code = static_cast<unsigned char>(SwitchName.front()) - kLetterBase;
    if (code < usb::kSetRelayA || code > usb::kSetRelayH)
        return 0;
    // Any value of 1 or more energizes the relay; 0 and negative values release it.
    const uint8_t energize = val >= 1 ? 1 : 0;
    return switchingResult(exchange(MakeRequest(static_cast<uint8_t>(code), {energize})));
}

int16_t USB_RF_Switch::Set_SwitchesPort(int16_t val)
{
    const auto word = ToByte(val);
    if (!mainOpen() || !word)
        return 0;
    return switchingResult(exchange(MakeRequest(usb::kSetSwitchesPort, {*word})));
}

int16_t USB_RF_Switch::Set_Switches2Ports(int16_t val1, int16_t val2)
{
    const auto first = ToByte(val1);
    const auto second = ToByte(val2);
    if (!mainOpen() || !first || !second)
        return 0;
    const auto &fan = settings_.guards.fan;
    // The two fan guard bytes from the settings go before the two port words.
    return switchingResult(exchange(MakeRequest(usb::kSetSwitches2Ports, {fan[0], fan[1], *first, *second})));
}

// ---- State reads ------------------------------------------------------------------------------

SwitchStatesRead USB_RF_Switch::ReadSwitchStates()
{
    using Outcome = SwitchStatesRead::Outcome;
    // A write timeout ends this read (Stop) instead of reading on.
    const auto state = answeredByte(MakeRequest(usb::kGetSwitchesStatus), OnWriteTimeout::Stop);
    if (!state)
        return SwitchStatesRead::Failed(Outcome::NoAnswer);
    if (FirmwareVersion >= kFirmwareWith24VCheck) {
        // The state byte means something only with the supply known: a 24 V read that failed is no
        // reading at all, and a box without supply holds no relay energized, whatever its byte says.
        const auto supply = read24V();
        if (!supply)
            return SwitchStatesRead::Failed(Outcome::NoAnswer);
        if (*supply == kSupplyMissing)
            return SwitchStatesRead::Failed(Outcome::NoSupply);
    }
    return SwitchStatesRead::Of(*state);
}

int16_t USB_RF_Switch::GetSwitchesStatus(int16_t &StatusRet)
{
    const SwitchStatesRead read = ReadSwitchStates();
    switch (read.outcome) {
    case SwitchStatesRead::Outcome::Read:
        // The state byte passes through unchanged; its low nibble is switch A and its high nibble
        // switch B, as the SP4T setters build it.
        StatusRet = static_cast<int16_t>(read.word);
        return 1;
    case SwitchStatesRead::Outcome::NoSupply:
        // Shown as every relay at rest; a caller that would send a state back uses ReadSwitchStates.
        StatusRet = 0;
        return 1;
    case SwitchStatesRead::Outcome::NoAnswer:
        break;
    }
    return 0;
}

int16_t USB_RF_Switch::Get_24V_Indicator()
{
    if (!mainOpen() || FirmwareVersion < kFirmwareWith24VCheck)
        return 0;
    // A firmware older than kFirmwareWith24VCheck gives 0 without any exchange. A failed read also
    // gives 0, the same as a missing supply.
    return read24V().value_or(0);
}

int16_t USB_RF_Switch::simpleByteRead(uint8_t code, std::initializer_list<uint8_t> params)
{
    if (!mainOpen())
        return 0;
    // The echo is not checked; the result is byte 2 of whatever came back. Writes use this too, so
    // their result is that byte and not a confirmation.
    return exchange(MakeRequest(code, params)).byte(2);
}

int16_t USB_RF_Switch::GetHeatAlarm()
{
    return simpleByteRead(usb::kGetHeatAlarm);
}

int16_t USB_RF_Switch::Get_FAN_Indicator()
{
    return simpleByteRead(usb::kGetFan);
}

float USB_RF_Switch::GetDeviceTemperature(int16_t TSensor)
{
    if (!mainOpen())
        return 0;
    // Sensor 2 and 3 have their own codes; 1 and every other value read sensor 1.
    uint8_t code = usb::kTemperature1;
    if (TSensor == 2)
        code = usb::kTemperature2;
    else if (TSensor == 3)
        code = usb::kTemperature3;
    const ExchangeOutcome outcome = exchange(MakeRequest(code));
    std::string text;
    // The text runs from byte 2 up to the first zero byte or byte 19, whichever comes first. The
    // result is the number LeadingNumber takes from its start.
    for (std::size_t k = 2; k <= kTemperatureTextLast && outcome.byte(k) != 0; ++k)
        text.push_back(static_cast<char>(outcome.byte(k)));
    return static_cast<float>(LeadingNumber(text));
}

int16_t USB_RF_Switch::GetResetCause()
{
    if (!mainOpen())
        return 0;
    const ExchangeOutcome outcome = exchange(MakeRequest(usb::kGetResetCause), OnWriteTimeout::Stop);
    return outcome.echoed ? outcome.byte(2) : 0;
}

// ---- SP4T -------------------------------------------------------------------------------------

int16_t USB_RF_Switch::Set_SP4T_COM_To(int16_t p)
{
    if (!InRange(p, 0, kSp4tPorts))
        return 0;
    return Set_SwitchesPort(OneHot(p));
}

int16_t USB_RF_Switch::setSp4tWord(int16_t p, uint8_t keepMask, int shift)
{
    if (!InRange(p, 0, kSp4tPorts))
        return 0;
    // The other switch keeps the position the box reported. Without a reading there is nothing to
    // keep, so nothing is sent: a guessed state would move the other switch. A box without its
    // supply reports no position either.
    const SwitchStatesRead state = ReadSwitchStates();
    if (state.outcome == SwitchStatesRead::Outcome::NoSupply)
        return kNoSupplyResult;
    if (!state.ok())
        return 0;
    // Example: word 0x42 (A at 2, B at 3). Set_2SP4T_COMA_To(4) keeps 0x40 with mask 0xF0, adds
    // OneHot(4) = 0x08 and sends 0x48.
    const int word = (state.word & keepMask) | (OneHot(p) << shift);
    return Set_SwitchesPort(static_cast<int16_t>(word));
}

int16_t USB_RF_Switch::Set_2SP4T_COMA_To(int16_t p)
{
    return setSp4tWord(p, kHighNibble, 0);
}

int16_t USB_RF_Switch::Set_2SP4T_COMB_To(int16_t p)
{
    return setSp4tWord(p, kLowNibble, kNibbleShift);
}

int16_t USB_RF_Switch::Set_2SP4T_COM_To(int16_t P1, int16_t P2)
{
    if (!InRange(P1, 0, kSp4tPorts) || !InRange(P2, 0, kSp4tPorts))
        return 0;
    // Both positions come from the arguments, so the box state is not read. P1 = 1 and P2 = 4 give
    // 0x01 | 0x80 = 0x81.
    return Set_SwitchesPort(static_cast<int16_t>(OneHot(P1) | (OneHot(P2) << kNibbleShift)));
}

int16_t USB_RF_Switch::Get_2SP4T_State(std::string_view sw)
{
    // Busy is checked before mainOpen, which is also false while busy, so a busy driver reads -1
    // and not "disconnected".
    if (busy_)
        return -1;
    const bool nameA = sw == "A";
    const bool nameB = sw == "B";
    // No box open (demonstration mode among others): both switches read as disconnected.
    if (!mainOpen())
        return nameA || nameB ? 0 : -1;
    const SwitchStatesRead state = ReadSwitchStates();
    if (!state.ok())
        return -1;
    return Sp4tPositionFromWord(state.word, sw).value_or(-1);
}

// ---- SP6T -------------------------------------------------------------------------------------

int16_t USB_RF_Switch::setSp6t(uint8_t which, int16_t p)
{
    const auto position = ToByte(p);
    // The position only has to fit a byte here; the paired setter checks 0..6.
    if (!mainOpen() || !position)
        return 0;
    const ExchangeOutcome outcome = exchange(MakeRequest(usb::kSetSp6t, {which, *position}));
    return outcome.echoed ? outcome.byte(2) : 0;
}

int16_t USB_RF_Switch::Set_2SP6T_COMA_To(int16_t p)
{
    return setSp6t(kSp6tSwitchA, p);
}

int16_t USB_RF_Switch::Set_2SP6T_COMB_To(int16_t p)
{
    return setSp6t(kSp6tSwitchB, p);
}

int16_t USB_RF_Switch::Set_1SP6T_COM_To(int16_t p)
{
    // A single SP6T is driven with switch A's selector.
    return setSp6t(kSp6tSwitchA, p);
}

int16_t USB_RF_Switch::Set_2SP6T_COM_To(int16_t P1, int16_t P2)
{
    if (!InRange(P1, 0, kSp6tPorts) || !InRange(P2, 0, kSp6tPorts))
        return 0;
    // The result is switch B's alone; switch A's result is not kept.
    Set_2SP6T_COMA_To(P1);
    return Set_2SP6T_COMB_To(P2);
}

int16_t USB_RF_Switch::getSp6t(uint8_t letter)
{
    if (busy_)
        return -1;
    if (!mainOpen())
        return 0;
    // A box that did not answer has no position: -1, never 0 (which a panel would send back as
    // "disconnect"); nor has a box that reports a port the switch lacks.
    const auto position = answeredByte(MakeRequest(usb::kGetSp6t, {letter}));
    if (!position)
        return -1;
    return Sp6tPosition(*position).value_or(-1);
}

std::optional<int16_t> USB_RF_Switch::ReadSp6tPosition(std::string_view sw)
{
    if (sw != "A" && sw != "B")
        return std::nullopt;
    const auto position = answeredByte(MakeRequest(usb::kGetSp6t, {static_cast<uint8_t>(sw.front())}));
    return position ? Sp6tPosition(*position) : std::nullopt;
}

int16_t USB_RF_Switch::Get_2SP6T_State(std::string_view sw)
{
    if (sw == "A")
        return getSp6t('A');
    if (sw == "B")
        return getSp6t('B');
    // Names other than "A" and "B" give 0 without an exchange.
    return 0;
}

int16_t USB_RF_Switch::Get_1SP6T_State()
{
    return getSp6t('A');
}

// ---- Counters ---------------------------------------------------------------------------------

int32_t USB_RF_Switch::GetSwitchCounter(std::string_view sw)
{
    if (!mainOpen() || FirmwareVersion < kFirmwareWithCounters || sw.empty())
        return -1;
    // 'A' is counter 0. A character below 'A', such as '@', goes negative, fails ToByte and gives
    // -1.
    const auto index = ToByte(static_cast<unsigned char>(sw.front()) - 'A');
    if (!index)
        return -1;
    const ExchangeOutcome outcome = exchange(MakeRequest(usb::kGetSwitchCounter, {*index}));
    const std::size_t first = usb::kCounterFirstByte;
    // The counter takes four bytes, starting at kCounterFirstByte.
    if (!outcome.echoed || !outcome.covers(first + 3))
        return -1;
    const uint32_t value = LittleEndian32(outcome, first);
    // Values above INT32_MAX give -1, so a count is never shown as negative.
    if (value > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
        return -1;
    return static_cast<int32_t>(value);
}

int16_t USB_RF_Switch::GetAllSwitchCounters(std::span<int32_t> swc)
{
    if (!mainOpen() || FirmwareVersion < kFirmwareWithCounters)
        return 0;
    // A box that did not answer has no counters to show: nothing is written and the result is 0.
    const ExchangeOutcome outcome = exchange(MakeRequest(usb::kGetAllSwitchCounters));
    if (!outcome.echoed)
        return 0;
    for (std::size_t i = 0; i < usb::kCounterCount; ++i) {
        // Counter i starts at kCounterFirstByte + 4 * i. When a later entry fails, the earlier
        // entries are already written to swc.
        const std::size_t first = usb::kCounterFirstByte + 4 * i;
        if (i >= swc.size() || !outcome.covers(first + 3))
            return 0;
        const uint32_t value = LittleEndian32(outcome, first);
        if (value > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
            return 0;
        swc[i] = static_cast<int32_t>(value);
    }
    return 1;
}

int16_t USB_RF_Switch::ResetSwitchCounter(int16_t scounter)
{
    const auto counter = ToByte(scounter);
    if (!mainOpen() || FirmwareVersion < kFirmwareWithCounters || !counter)
        return 0;
    const auto &guard = settings_.guards.counterReset;
    // Done only when the box confirmed it.
    return exchange(MakeRequest(usb::kResetSwitchCounter, {guard[0], guard[1], *counter})).echoed ? 1 : 0;
}

int16_t USB_RF_Switch::InitiateStoreSCounters()
{
    return simpleByteRead(usb::kStoreCounters);
}

// ---- Box settings -----------------------------------------------------------------------------

uint8_t USB_RF_Switch::Set_Address(int16_t Address)
{
    const auto address = ToByte(Address);
    if (!mainOpen() || !address)
        return 0;
    const Report request =
        MakeRequest(usb::kMemoryWrite, {settings_.guards.memoryWrite, usb::kAddressLocation, 1, *address});
    return exchange(request).echoed ? 1 : 0;
}

int16_t USB_RF_Switch::Get_Address()
{
    // Gives byte 2 even without an echo. ReadAddress gives nothing in that case.
    return simpleByteRead(usb::kMemoryRead, {usb::kAddressLocation, 1});
}

std::optional<int16_t> USB_RF_Switch::ReadAddress()
{
    return answeredByte(MakeRequest(usb::kMemoryRead, {usb::kAddressLocation, 1}));
}

int16_t USB_RF_Switch::WriteEEPROM_LastByte(int16_t val)
{
    const auto value = ToByte(val);
    if (!value)
        return 0;
    // The result is byte 2 of the write's reply.
    return simpleByteRead(usb::kMemoryWrite,
                          {settings_.guards.memoryWrite, usb::kLastByteLocation, 1, *value});
}

int16_t USB_RF_Switch::OnPowerUp_LastState_ON()
{
    // Mode 1 makes the box restore its last state at power-up; mode 0 does not.
    return simpleByteRead(usb::kSetPowerUpMode, {1});
}

int16_t USB_RF_Switch::OnPowerUp_LastState_OFF()
{
    return simpleByteRead(usb::kSetPowerUpMode, {0});
}

int16_t USB_RF_Switch::Get_OnPowerUp_LastState_Indicator()
{
    return simpleByteRead(usb::kGetPowerUpMode);
}

std::optional<int16_t> USB_RF_Switch::ReadPowerUpIndicator()
{
    return answeredByte(MakeRequest(usb::kGetPowerUpMode));
}

int16_t USB_RF_Switch::setFan(uint8_t on)
{
    if (!mainOpen())
        return 0;
    const auto &fan = settings_.guards.fan;
    // Fan on and off use the same two fan guard bytes as Set_Switches2Ports.
    return exchange(MakeRequest(usb::kSetFan, {fan[0], fan[1], on})).echoed ? 1 : 0;
}

int16_t USB_RF_Switch::Set_FAN_ON()
{
    return setFan(1);
}

int16_t USB_RF_Switch::Set_FAN_OFF()
{
    return setFan(0);
}

// ---- Restarts ---------------------------------------------------------------------------------

// A restarting box usually does not answer, so the result is normally 0 and nobody examines it.
uint8_t USB_RF_Switch::restart(const Report &request)
{
    if (!mainOpen())
        return 0;
    return exchange(request).echoed ? 1 : 0;
}

uint8_t USB_RF_Switch::ResetCPU()
{
    const auto &guard = settings_.guards.reset;
    return restart(MakeRequest(usb::kResetCpu, {guard[0], guard[1], guard[2]}));
}

uint8_t USB_RF_Switch::ResetCPU_BL()
{
    const auto &guard = settings_.guards.reset;
    // The same request as ResetCPU, with settings_.guards.loader added as a fourth parameter.
    return restart(MakeRequest(usb::kResetCpu, {guard[0], guard[1], guard[2], settings_.guards.loader}));
}

uint8_t USB_RF_Switch::ResetDevice()
{
    const auto &guard = settings_.guards.reset;
    // The same three reset guard bytes, sent with the network reset code.
    return restart(MakeRequest(usb::kResetNetwork, {guard[0], guard[1], guard[2]}));
}
