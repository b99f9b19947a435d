// The box's stored network settings over Ethernet: one query to read and one command to store
// each setting, plus the MAC address, the configuration in use and the restarts.
#include "EthernetDriver.h"

#include "EthernetError.h"
#include "EthernetInputCheck.h"
#include "EthernetReplyParsing.h"
#include "EthernetTransport.h"

#include <array>

namespace {

std::string dottedQuad(int16_t b1, int16_t b2, int16_t b3, int16_t b4)
{
    return std::to_string(b1) + "." + std::to_string(b2) + "." + std::to_string(b3) + "." +
           std::to_string(b4);
}

// Hands the values read to the caller's arguments in order; 1 when all of them were read.
template <size_t N>
int16_t assign(const EthernetReplyParsing::NumberList &read, const std::array<int16_t *, N> &targets)
{
    // Copies only the values the parser produced, at most N. For "10.0.70000.5" the third piece
    // does not fit 16 bits, so b1 = 10 and b2 = 0 are set, b3 and b4 keep what they held, and the
    // result is 0.
    for (size_t i = 0; i < read.values.size() && i < N; ++i)
        *targets[i] = read.values[i];
    return read.complete ? 1 : 0;
}

} // namespace

// Callers of the Save and Reset operations thus see only 0 or 1, whatever other value the command
// result holds.
int16_t EthernetDriver::storeCommand(const std::string &text)
{
    // Any result but the one that ended the program counts as stored.
    return SendCommand(text) == 0 ? 0 : 1;
}

int16_t EthernetDriver::readQuad(const std::string &query, int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4)
{
    const EthernetReply reply = SendQuery(query);
    // On a failed reply the four arguments are left as the caller passed them.
    if (reply.IsFailure())
        return 0;
    return assign<4>(EthernetReplyParsing::DottedQuad(reply.text), {&b1, &b2, &b3, &b4});
}

int16_t EthernetDriver::storeQuad(const std::string &command, int16_t b1, int16_t b2, int16_t b3, int16_t b4)
{
    return storeCommand(command + dottedQuad(b1, b2, b3, b4));
}

int16_t EthernetDriver::readPort(const std::string &query, int32_t &port)
{
    const EthernetReply reply = SendQuery(query);
    if (reply.IsFailure())
        return 0;
    const auto value = EthernetReplyParsing::PortNumber(reply.text);
    // A reply whose leading number does not fit 32 bits leaves `port` unchanged and gives 0, as a
    // failed query does.
    if (!value)
        return 0;
    port = *value;
    return 1;
}

int16_t EthernetDriver::readFlag(const std::string &query)
{
    const EthernetReply reply = SendQuery(query);
    // Both a failed reply and a number that does not fit 16 bits give -1; any other number comes
    // back as the box sent it, not narrowed to 0 or 1.
    if (reply.IsFailure())
        return -1;
    return EthernetReplyParsing::Flag(reply.text);
}

int16_t EthernetDriver::readTextSetting(const std::string &query, std::string &value)
{
    const EthernetReply reply = SendQuery(query);
    // Unlike the numeric reads, `value` is written even on failure, so the caller receives the
    // failure text alongside the 0.
    value = reply.text;
    return reply.IsFailure() ? 0 : 1;
}

int16_t EthernetDriver::storeTextSetting(const std::string &command, const std::string &value,
                                         const std::string &what)
{
    // The check runs before anything is sent, and the reason is thrown rather than returned as 0
    // so the window's handler can show it; for example, a password holding ";" would end early on
    // the box.
    if (const auto reason = EthernetInputCheck::SettingText(value, what))
        throw EthernetInputError(*reason);
    // SaveEthernet_PWD("abc") sends ":ETHERNET:Config:PWD:abc;".
    return storeCommand(command + value + ";");
}

int16_t EthernetDriver::SaveEthernet_IPAddress(int16_t b1, int16_t b2, int16_t b3, int16_t b4)
{
    return storeQuad(":ETHERNET:Config:IP:", b1, b2, b3, b4);
}

int16_t EthernetDriver::GetEthernet_IPAddress(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4)
{
    return readQuad(":ETHERNET:CONFIG:IP?", b1, b2, b3, b4);
}

int16_t EthernetDriver::SaveEthernet_SubnetMask(int16_t b1, int16_t b2, int16_t b3, int16_t b4)
{
    return storeQuad(":ETHERNET:Config:SM:", b1, b2, b3, b4);
}

int16_t EthernetDriver::GetEthernet_SubNetMask(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4)
{
    return readQuad(":ETHERNET:CONFIG:SM?", b1, b2, b3, b4);
}

int16_t EthernetDriver::SaveEthernet_NetworkGateway(int16_t b1, int16_t b2, int16_t b3, int16_t b4)
{
    return storeQuad(":ETHERNET:Config:NG:", b1, b2, b3, b4);
}

int16_t EthernetDriver::GetEthernet_NetworkGateway(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4)
{
    return readQuad(":ETHERNET:CONFIG:NG?", b1, b2, b3, b4);
}

int16_t EthernetDriver::SaveEthernet_TCPIPPort(int32_t p)
{
    // Numeric settings skip the text check: std::to_string yields only digits and a leading minus
    // sign, none of which SettingText refuses.
    return storeCommand(":ETHERNET:Config:HTPort:" + std::to_string(p));
}

int16_t EthernetDriver::GetEthernet_TCPIPPort(int32_t &p)
{
    return readPort(":ETHERNET:CONFIG:HTPort?", p);
}

int16_t EthernetDriver::SaveEthernet_UsePWD(int16_t UsePwd)
{
    return storeCommand(":ETHERNET:Config:PWDEnabled:" + std::to_string(UsePwd));
}

int16_t EthernetDriver::GetEthernet_UsePWD()
{
    // Both flags (password and DHCP in use) are read through readFlag, so -1 here means no usable
    // reply.
    return readFlag(":ETHERNET:CONFIG:PWDENABLED?");
}

int16_t EthernetDriver::SaveEthernet_PWD(const std::string &Pwd)
{
    return storeTextSetting(":ETHERNET:Config:PWD:", Pwd, "password");
}

int16_t EthernetDriver::GetEthernet_PWD(std::string &Pwd)
{
    // The password comes back as the raw reply text, without the cutting that IdentityValue does.
    return readTextSetting(":ETHERNET:CONFIG:PWD?", Pwd);
}

int16_t EthernetDriver::SaveEthernet_UseDHCP(int16_t UseDHCP)
{
    return storeCommand(":ETHERNET:Config:DHCPEnabled:" + std::to_string(UseDHCP));
}

int16_t EthernetDriver::GetEthernet_UseDHCP()
{
    return readFlag(":ETHERNET:CONFIG:DHCPENABLED?");
}

int16_t EthernetDriver::SaveEthernet_TELNETPort(int32_t p)
{
    return storeCommand(":ETHERNET:Config:TELNETPORT:" + std::to_string(p));
}

int16_t EthernetDriver::GetEthernet_TELNETPort(int32_t &p)
{
    return readPort(":ETHERNET:CONFIG:TELNETPORT?", p);
}

int16_t EthernetDriver::SaveEthernet_SSHPort(int32_t p)
{
    return storeCommand(":ETHERNET:Config:SSHPORT:" + std::to_string(p));
}

int16_t EthernetDriver::GetEthernet_SSHPort(int32_t &p)
{
    return readPort(":ETHERNET:CONFIG:SSHPORT?", p);
}

int16_t EthernetDriver::SaveEthernet_SSHLoginName(const std::string &SSHLoginName)
{
    return storeTextSetting(":ETHERNET:CONFIG:SSHLOGINNAME:", SSHLoginName, "SSH login name");
}

int16_t EthernetDriver::GetEthernet_SSHLoginName(std::string &SSHLoginName)
{
    return readTextSetting(":ETHERNET:CONFIG:SSHLoginName?", SSHLoginName);
}

int16_t EthernetDriver::GetEthernet_MACAddress(int16_t &MAC1, int16_t &MAC2, int16_t &MAC3, int16_t &MAC4,
                                               int16_t &MAC5, int16_t &MAC6)
{
    const EthernetReply reply = SendQuery(":ETHERNET:CONFIG:MAC?");
    if (reply.IsFailure())
        return 0;
    // The reply is six hexadecimal pieces joined by "-": "00-1A-2B-3C-4D-5E" gives 0, 26, 43, 60,
    // 77, 94.
    return assign<6>(EthernetReplyParsing::MacAddress(reply.text),
                     {&MAC1, &MAC2, &MAC3, &MAC4, &MAC5, &MAC6});
}

int16_t EthernetDriver::GetEthernet_CurrentConfig(int16_t &IP1, int16_t &IP2, int16_t &IP3, int16_t &IP4,
                                                  int16_t &Mask1, int16_t &Mask2, int16_t &Mask3,
                                                  int16_t &Mask4, int16_t &Gateway1, int16_t &Gateway2,
                                                  int16_t &Gateway3, int16_t &Gateway4)
{
    const EthernetReply reply = SendQuery(":ETHERNET:CONFIG:LISTEN?");
    if (reply.IsFailure())
        return 0;
    return assign<12>(
        EthernetReplyParsing::ConfigurationInUse(reply.text),
        {&IP1, &IP2, &IP3, &IP4, &Mask1, &Mask2, &Mask3, &Mask4, &Gateway1, &Gateway2, &Gateway3, &Gateway4});
}

int16_t EthernetDriver::SaveEthernet_TELNETPromptEn(int16_t en)
{
    return storeCommand(":ETHERNET:Config:TelnetPromptEnabled:" + std::to_string(en));
}

int16_t EthernetDriver::ResetDevice()
{
    // Returns 1 unless the command result was 0.
    return storeCommand(":ETHERNET:CONFIG:INIT");
}

int16_t EthernetDriver::ResetCPU()
{
    // The box restarts instead of answering; a failed transport must not end the program.
    SendQuery(":SYSTEM:RESET_CPU");
    // The result is 1 whether or not the query reached the box, so it tells the caller nothing
    // about the restart.
    return 1;
}
