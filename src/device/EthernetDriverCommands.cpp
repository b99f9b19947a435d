// The box operations of the Ethernet command set: switching, status, identity, firmware text,
// counters, power-up state and address.
#include "EthernetDriver.h"

#include "EthernetError.h"
#include "EthernetReplyParsing.h"
#include "EthernetTransport.h"
#include "IntegerConversion.h"
#include "LeadingNumber.h"
#include "SwitchPositions.h"

#include <array>

namespace {

// Port p (0 to 4) of an SP4T switch as the bits of its nibble; 0 = every port off.
constexpr std::array<int16_t, 5> kSp4tPortBits{0, 1, 2, 4, 8};
constexpr int16_t kLowNibble = 0x0F;
constexpr int16_t kHighNibble = 0xF0;
constexpr int kNibbleBits = 4;

bool isSp4tPort(int16_t p)
{
    return p >= 0 && p <= kSp4tHighestPort;
}

} // namespace

int16_t EthernetDriver::numberQuery(const std::string &text)
{
    const EthernetReply reply = SendQuery(text);
    // A reply without a number (an empty body, an error text) is no value either: never a 0
    // that a panel would show as "off", as address 0 or as "Disconnect".
    if (reply.IsFailure() || !EthernetReplyParsing::BeginsWithNumber(reply.text))
        return -1;
    const auto value = ToInt16(LeadingNumber(reply.text));
    if (!value)
        throw EthernetError("The box's reply to \"" + text + "\" holds a number out of range.");
    return *value;
}

int16_t EthernetDriver::GetSwitchesStatus(int16_t &StatusRet)
{
    const std::string query = "swPORT?";
    const EthernetReply reply = SendQuery(query);
    // A reply without a number (an empty body, a failed SSH exchange) is no state either.
    if (reply.IsFailure() || !EthernetReplyParsing::BeginsWithNumber(reply.text)) {
        StatusRet = -1;
        return -1;
    }
    const auto value = ToInt16(LeadingNumber(reply.text));
    if (!value)
        throw EthernetError("The box's reply to \"" + query + "\" holds a number out of range.");
    StatusRet = *value;
    return StatusRet < 0 ? -1 : 1;
}

std::string EthernetDriver::GetFirmware()
{
    // A text read with other settings may belong to another box: it gates nothing here.
    if (firmwareKeptFor(endpoint()))
        return FirmwareCache;
    const EthernetReply reply = SendQuery("Firmware?");
    // A failure text is handed back but never kept: the next call asks the box again.
    if (reply.IsFailure())
        return reply.text;
    // Kept with the settings as they stand after the query (a failed Telnet open falls back to HTTP).
    keepFirmware(reply.text);
    return FirmwareCache;
}

std::string EthernetDriver::GetHeatAlarm()
{
    return SendQuery("HeatAlarm?").text;
}

int16_t EthernetDriver::GetAllSwitchCounters(std::span<int32_t> swc)
{
    const EthernetReply reply = SendQuery("scALL?");
    if (reply.IsFailure())
        return 0;
    const auto counters = EthernetReplyParsing::Counters(reply.text);
    if (!counters.found)
        return 0;
    for (const auto &[index, value] : counters.writes) {
        if (static_cast<size_t>(index) >= swc.size())
            return 0;
        swc[index] = value;
    }
    return counters.complete ? 1 : 0;
}

int32_t EthernetDriver::GetSwitchCounter(const std::string &sw)
{
    const std::string query = "sc" + sw + "?";
    const EthernetReply reply = SendQuery(query);
    if (reply.IsFailure())
        return -1;
    const auto value = ToInt32(LeadingNumber(reply.text));
    if (!value)
        throw EthernetError("The box's reply to \"" + query + "\" holds a number out of range.");
    return *value;
}

int16_t EthernetDriver::Get_OnPowerUp_LastState_Indicator()
{
    return numberQuery("OnPowerUp:LastState?");
}
int16_t EthernetDriver::Get_Address()
{
    return numberQuery("ADD?");
}
int16_t EthernetDriver::Get_24V_Indicator()
{
    return numberQuery("PWR?");
}

// A port the switch lacks is no position: -1, as for a failed query.
int16_t EthernetDriver::positionQuery(const std::string &text)
{
    const int16_t value = numberQuery(text);
    return Sp6tPosition(value).value_or(-1);
}

int16_t EthernetDriver::Get_2SP6T_State(const std::string &sw)
{
    if (sw == "A")
        return positionQuery("SP6TA:STATE?");
    if (sw == "B")
        return positionQuery("SP6TB:STATE?");
    return 0;
}

int16_t EthernetDriver::Get_1SP6T_State()
{
    return positionQuery("SP6TA:STATE?");
}

namespace {
int16_t readIdentity(const EthernetReply &reply, std::string &value)
{
    value = reply.text;
    // Only the failure text of HTTP and Telnet reads as no reply. An SSH query that got nothing
    // gives the empty text (or "ERROR"), which the caller judges like any identity: asking
    // again would only wait out the session's time-out once more.
    if (reply.text == "-1")
        return 0;
    value = EthernetReplyParsing::IdentityValue(reply.text);
    return 1;
}
} // namespace

int16_t EthernetDriver::Read_ModelName(std::string &MN)
{
    return readIdentity(SendQuery(":MN?"), MN);
}
int16_t EthernetDriver::Read_SN(std::string &SN)
{
    return readIdentity(SendQuery(":SN?"), SN);
}

// A nibble with two bits set is no position (-1), never a port made up from it.
int16_t EthernetDriver::Get_2SP4T_State(const std::string &sw)
{
    int16_t word = 0;
    if (GetSwitchesStatus(word) == -1)
        return -1;
    if (sw != "A" && sw != "B")
        return 0;
    return Sp4tPositionFromWord(static_cast<uint16_t>(word), sw).value_or(-1);
}

int16_t EthernetDriver::InitiateStoreSCounters()
{
    return SendCommand("SCOUNTERS:STORE:INITIATE");
}
int16_t EthernetDriver::OnPowerUp_LastState_ON()
{
    return SendCommand("ONPOWERUP:LASTSTATE:ON");
}
int16_t EthernetDriver::OnPowerUp_LastState_OFF()
{
    return SendCommand("ONPOWERUP:LASTSTATE:OFF");
}

int16_t EthernetDriver::Set_Switch(const std::string &SwitchName, int16_t SwitchCmd)
{
    return SendCommand("SET" + SwitchName + "=" + std::to_string(SwitchCmd));
}

int16_t EthernetDriver::Set_SwitchesPort(int16_t PortVal)
{
    return SendCommand("SETP=" + std::to_string(PortVal));
}
int16_t EthernetDriver::Set_2SP6T_COMA_To(int16_t p)
{
    return SendCommand(":SP6TA:State:" + std::to_string(p));
}
int16_t EthernetDriver::Set_1SP6T_COM_To(int16_t p)
{
    return SendCommand(":SP6TA:State:" + std::to_string(p));
}
int16_t EthernetDriver::Set_2SP6T_COMB_To(int16_t p)
{
    return SendCommand(":SP6TB:State:" + std::to_string(p));
}
int16_t EthernetDriver::Set_Address(int16_t Address)
{
    return SendCommand("SetADD=" + std::to_string(Address));
}

int16_t EthernetDriver::Set_SP4T_COM_To(int16_t p)
{
    if (!isSp4tPort(p))
        return 0;
    return Set_SwitchesPort(kSp4tPortBits[p]);
}

int16_t EthernetDriver::Set_2SP4T_COM_To(int16_t P1, int16_t P2)
{
    if (!isSp4tPort(P1) || !isSp4tPort(P2))
        return 0;
    return Set_SwitchesPort(static_cast<int16_t>(kSp4tPortBits[P1] | kSp4tPortBits[P2] << kNibbleBits));
}

// One switch of a dual SP4T box moves; the other keeps the position the box reports. Without
// a report there is nothing to keep, so nothing is sent: a guessed word would move the other
// switch too.
int16_t EthernetDriver::Set_2SP4T_COMA_To(int16_t p)
{
    if (!isSp4tPort(p))
        return 0;
    int16_t word = 0;
    if (GetSwitchesStatus(word) != 1)
        return 0;
    return Set_SwitchesPort(static_cast<int16_t>(kSp4tPortBits[p] | (word & kHighNibble)));
}

int16_t EthernetDriver::Set_2SP4T_COMB_To(int16_t p)
{
    if (!isSp4tPort(p))
        return 0;
    int16_t word = 0;
    if (GetSwitchesStatus(word) != 1)
        return 0;
    return Set_SwitchesPort(static_cast<int16_t>(kSp4tPortBits[p] << kNibbleBits | (word & kLowNibble)));
}
