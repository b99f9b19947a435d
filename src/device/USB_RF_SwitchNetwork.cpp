// USB driver: the box's network settings (commands 250 to 253) and the text command 42.
#include "USB_RF_Switch.h"

#include "Latin1Text.h"
#include "UsbProtocol.h"

#include <array>
#include <limits>

using device::Report;

namespace {

constexpr int kPortMax = 65535;
// Serves both as the exclusive bound of a byte value and as the base that splits a port into a
// high and a low byte.
constexpr int kByteValues = 256;
constexpr std::size_t kStoredTextFirst = 4; // request: byte 3 = length, characters from byte 4
constexpr std::size_t kReadTextFirst = 3;   // reply: byte 2 = length, characters from byte 3
constexpr std::size_t kLastReportByte = device::kReportSize - 1;
constexpr std::size_t kTextCommandFirst = 2; // command 42: characters from byte 2 both ways
constexpr std::size_t kTextCommandMax = device::kReportSize - kTextCommandFirst; // 63
// Send_SCPI reads reply text no further than this byte, whatever the report size.
constexpr std::size_t kTextReplyLast = 63;
// Send_SCPI returns this instead of 0 for a command that is too long, so a caller can tell it from
// a failed exchange; nothing is sent in that case.
constexpr int16_t kTextCommandTooLong = 99;
// networkGateOpen looks for either mark anywhere in BoxModel; settings handled with the gate check
// apply only to such models.
constexpr std::array<std::string_view, 2> kNetworkModelMarks{"WJ", "VK"};

bool FitsByte(int value)
{
    return value >= 0 && value < kByteValues;
}

// Hands reply bytes 2 onward to `values`, one byte each; 0 and nothing written unless the echo
// came and covered them all.
int16_t TakeReplyBytes(const ExchangeOutcome &outcome, std::span<int16_t *const> values)
{
    constexpr std::size_t kFirst = 2;
    // Example: the six MAC bytes need the echo to cover bytes 2 to 7, so covers(7) must hold.
    if (!outcome.echoed || !outcome.covers(kFirst + values.size() - 1))
        return 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        *values[i] = outcome.byte(kFirst + i);
    return 1;
}

} // namespace

bool USB_RF_Switch::networkGateOpen() const
{
    for (const auto mark : kNetworkModelMarks) {
        // A substring test: a mark at any position opens the gate, and an empty BoxModel keeps it
        // closed.
        if (BoxModel.find(mark) != std::string::npos)
            return true;
    }
    return false;
}

// ---- Storing ----------------------------------------------------------------------------------

int16_t USB_RF_Switch::storeSetting(uint8_t setting, std::initializer_list<int> values, bool gated)
{
    // The Telnet and SSH ports, the SSH login name and the DHCP host name pass gated = false and
    // skip the model check; the device must still be open.
    if ((gated && !networkGateOpen()) || !mainOpen())
        return 0;
    Report request = MakeRequest(usb::kStoreNetworkSetting, {setting});
    // Byte 2 holds the setting code, so values go from byte 3 on, in the order given.
    std::size_t at = 3;
    for (const int value : values) {
        // An out-of-range value returns 0 before anything is written, so the box never gets a
        // partly filled request; int16_t arguments such as -1 or 300 end here.
        if (!FitsByte(value))
            return 0;
        request[at++] = static_cast<uint8_t>(value);
    }
    // Success means only that a report echoing command 250 came back; whether the box took the
    // value is not checked.
    return exchange(request).echoed ? 1 : 0;
}

int16_t USB_RF_Switch::storePort(uint8_t setting, int32_t port, bool gated)
{
    if (port < 0 || port > kPortMax)
        return 0;
    // High byte first: 8080 gives 31 and 144, since 31 * 256 + 144 = 8080; readPort rebuilds it in
    // the same order.
    return storeSetting(setting, {port / kByteValues, port % kByteValues}, gated);
}

int16_t USB_RF_Switch::storeText(uint8_t setting, const std::string &text, bool gated)
{
    if ((gated && !networkGateOpen()) || !mainOpen())
        return 0;
    const auto bytes = Utf8ToLatin1(text);
    // Text with no Latin-1 form, or that would run past the last report byte, is refused; with the
    // 63 noted for kTextCommandMax the report holds 65 bytes, so at most 61 characters fit.
    if (!bytes || kStoredTextFirst + bytes->size() > kLastReportByte + 1)
        return 0;
    // Byte 3 carries the character count, which always fits a byte because the length check above
    // caps it.
    Report request = MakeRequest(usb::kStoreNetworkSetting, {setting, static_cast<uint8_t>(bytes->size())});
    std::copy(bytes->begin(), bytes->end(), request.begin() + kStoredTextFirst);
    return exchange(request).echoed ? 1 : 0;
}

int16_t USB_RF_Switch::SaveEthernet_IPAddress(int16_t b1, int16_t b2, int16_t b3, int16_t b4)
{
    return storeSetting(usb::kSettingIp, {b1, b2, b3, b4}, true);
}

int16_t USB_RF_Switch::SaveEthernet_SubnetMask(int16_t b1, int16_t b2, int16_t b3, int16_t b4)
{
    return storeSetting(usb::kSettingMask, {b1, b2, b3, b4}, true);
}

int16_t USB_RF_Switch::SaveEthernet_NetworkGateway(int16_t b1, int16_t b2, int16_t b3, int16_t b4)
{
    return storeSetting(usb::kSettingGateway, {b1, b2, b3, b4}, true);
}

int16_t USB_RF_Switch::SaveEthernet_TCPIPPort(int32_t p)
{
    return storePort(usb::kSettingHttpPort, p, true);
}

int16_t USB_RF_Switch::SaveEthernet_UsePWD(int16_t UsePwd)
{
    return storeSetting(usb::kSettingUsePassword, {UsePwd}, true);
}

int16_t USB_RF_Switch::SaveEthernet_PWD(const std::string &Pwd)
{
    // The box compares passwords in upper case.
    const auto bytes = Utf8ToLatin1(Pwd);
    if (!bytes)
        return 0;
    // Upper-cased in Latin-1 and turned back into UTF-8 because storeText takes UTF-8 and converts
    // again; text with no Latin-1 form fails here before any device check.
    return storeText(usb::kSettingPassword, Latin1ToUtf8(UpperLatin1(*bytes)), true);
}

int16_t USB_RF_Switch::SaveEthernet_UseDHCP(int16_t UseDHCP)
{
    return storeSetting(usb::kSettingUseDhcp, {UseDHCP}, true);
}

int16_t USB_RF_Switch::SaveEthernet_TELNETPort(int32_t p)
{
    return storePort(usb::kSettingTelnetPort, p, false);
}

int16_t USB_RF_Switch::SaveEthernet_SSHPort(int32_t p)
{
    return storePort(usb::kSettingSshPort, p, false);
}

int16_t USB_RF_Switch::SaveEthernet_SSHLoginName(const std::string &SSHLoginName)
{
    return storeText(usb::kSettingSshLoginName, SSHLoginName, false);
}

int16_t USB_RF_Switch::SaveEthernet_DHCPHostName(const std::string &DHCPHostName)
{
    return storeText(usb::kSettingDhcpHostName, DHCPHostName, false);
}

// ---- Reading ----------------------------------------------------------------------------------

int16_t USB_RF_Switch::readOctets(uint8_t setting, std::span<int16_t *const, 4> octets, bool sendHeld)
{
    if (!networkGateOpen() || !mainOpen())
        return 0;
    Report request = MakeRequest(usb::kReadNetworkSetting, {setting});
    if (sendHeld) {
        // The mask and gateway reads carry the caller's current values.
        for (std::size_t i = 0; i < octets.size(); ++i) {
            // A held value outside 0 to 255 returns 0 before sending and leaves every output as it
            // was.
            if (!FitsByte(*octets[i]))
                return 0;
            request[3 + i] = static_cast<uint8_t>(*octets[i]);
        }
    }
    // The outputs change only if the echo covered bytes 2 to 5; otherwise they keep the caller's
    // values.
    return TakeReplyBytes(exchange(request), octets);
}

int16_t USB_RF_Switch::readPort(uint8_t setting, int32_t &port, bool gated)
{
    if ((gated && !networkGateOpen()) || !mainOpen())
        return 0;
    const ExchangeOutcome outcome = exchange(MakeRequest(usb::kReadNetworkSetting, {setting}));
    // The port needs reply bytes 2 and 3; on failure `port` is left unchanged.
    if (!outcome.echoed || !outcome.covers(3))
        return 0;
    // Byte 2 is the high byte: 31 and 144 give 8080.
    port = outcome.byte(2) * kByteValues + outcome.byte(3);
    return 1;
}

int16_t USB_RF_Switch::readFlag(uint8_t setting)
{
    if (!networkGateOpen() || !mainOpen())
        return 0;
    const ExchangeOutcome outcome = exchange(MakeRequest(usb::kReadNetworkSetting, {setting}));
    // -1 marks a missing or short echo; a closed gate or unopened device gives 0 instead, and on
    // success byte 2 is returned as the box sent it.
    if (!outcome.echoed || !outcome.covers(2))
        return -1;
    return outcome.byte(2);
}

int16_t USB_RF_Switch::readText(uint8_t setting, std::string &text, bool gated)
{
    if ((gated && !networkGateOpen()) || !mainOpen())
        return 0;
    const ExchangeOutcome outcome = exchange(MakeRequest(usb::kReadNetworkSetting, {setting}));
    if (!outcome.echoed || !outcome.covers(2))
        return 0;
    const std::size_t length = outcome.byte(2);
    // Example: length 5 puts the text in bytes 3 to 7, so the echo must cover byte 7. A length of
    // 0 gives an empty text and returns 1, clearing the caller's string.
    const std::size_t last = kReadTextFirst + length - 1;
    // A length that runs past the report, or past the bytes read, is no text: the caller keeps
    // what it had.
    if (length > 0 && (last > kLastReportByte || !outcome.covers(last)))
        return 0;
    std::string bytes(outcome.reply.begin() + kReadTextFirst,
                      outcome.reply.begin() + kReadTextFirst + length);
    text = Latin1ToUtf8(bytes);
    return 1;
}

int16_t USB_RF_Switch::GetEthernet_IPAddress(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4)
{
    const std::array<int16_t *, 4> octets{&b1, &b2, &b3, &b4};
    // The IP read sends no held values; the mask and gateway reads below do.
    return readOctets(usb::kSettingIp, octets, false);
}

int16_t USB_RF_Switch::GetEthernet_SubNetMask(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4)
{
    const std::array<int16_t *, 4> octets{&b1, &b2, &b3, &b4};
    return readOctets(usb::kSettingMask, octets, true);
}

int16_t USB_RF_Switch::GetEthernet_NetworkGateway(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4)
{
    const std::array<int16_t *, 4> octets{&b1, &b2, &b3, &b4};
    return readOctets(usb::kSettingGateway, octets, true);
}

int16_t USB_RF_Switch::GetEthernet_TCPIPPort(int32_t &p)
{
    return readPort(usb::kSettingHttpPort, p, true);
}

int16_t USB_RF_Switch::GetEthernet_UsePWD()
{
    return readFlag(usb::kSettingUsePassword);
}

int16_t USB_RF_Switch::GetEthernet_PWD(std::string &Pwd)
{
    return readText(usb::kSettingPassword, Pwd, true);
}

int16_t USB_RF_Switch::GetEthernet_UseDHCP()
{
    return readFlag(usb::kSettingUseDhcp);
}

int16_t USB_RF_Switch::GetEthernet_TELNETPort(int32_t &p)
{
    return readPort(usb::kSettingTelnetPort, p, false);
}

int16_t USB_RF_Switch::GetEthernet_SSHPort(int32_t &p)
{
    return readPort(usb::kSettingSshPort, p, false);
}

int16_t USB_RF_Switch::GetEthernet_SSHLoginName(std::string &SSHLoginName)
{
    return readText(usb::kSettingSshLoginName, SSHLoginName, false);
}

int16_t USB_RF_Switch::GetEthernet_DHCPHostName(std::string &DHCPHostName)
{
    return readText(usb::kSettingDhcpHostName, DHCPHostName, false);
}

int16_t USB_RF_Switch::GetEthernet_MACAddress(int16_t &MAC1, int16_t &MAC2, int16_t &MAC3, int16_t &MAC4,
                                              int16_t &MAC5, int16_t &MAC6)
{
    if (!networkGateOpen() || !mainOpen())
        return 0;
    const std::array<int16_t *, 6> mac{&MAC1, &MAC2, &MAC3, &MAC4, &MAC5, &MAC6};
    // Command 252 takes a single 0 parameter; the six MAC bytes come from reply bytes 2 to 7, and
    // all six or none are written.
    return TakeReplyBytes(exchange(MakeRequest(usb::kReadMac, {0})), mac);
}

int16_t USB_RF_Switch::GetEthernet_CurrentConfig(int16_t &IP1, int16_t &IP2, int16_t &IP3, int16_t &IP4,
                                                 int16_t &Mask1, int16_t &Mask2, int16_t &Mask3,
                                                 int16_t &Mask4, int16_t &Gateway1, int16_t &Gateway2,
                                                 int16_t &Gateway3, int16_t &Gateway4)
{
    if (!networkGateOpen() || !mainOpen())
        return 0;
    const std::array<int16_t *, 12> values{&IP1,   &IP2,   &IP3,      &IP4,      &Mask1,    &Mask2,
                                           &Mask3, &Mask4, &Gateway1, &Gateway2, &Gateway3, &Gateway4};
    // Twelve reply bytes from byte 2 fill IP, mask and gateway in that order, four each, or none
    // of them.
    return TakeReplyBytes(exchange(MakeRequest(usb::kReadConfigInUse, {0})), values);
}

// ---- Text command ---------------------------------------------------------------------------

int16_t USB_RF_Switch::Send_SCPI(const std::string &sndSTR, std::string &retSTR)
{
    if (!mainOpen())
        return 0;
    const auto bytes = Utf8ToLatin1(sndSTR);
    if (!bytes)
        return 0;
    // The limit counts Latin-1 bytes, not UTF-8 bytes, so a character such as é counts once.
    if (bytes->size() > kTextCommandMax)
        return kTextCommandTooLong;
    Report request = MakeRequest(usb::kTextCommand);
    // No length byte is sent; the bytes after the text stay 0 from MakeRequest.
    std::copy(bytes->begin(), bytes->end(), request.begin() + kTextCommandFirst);
    const ExchangeOutcome outcome = exchange(request);
    if (!outcome.echoed)
        return 0;
    // retSTR stays unchanged when no echo came; the reply text stops at its first 0 byte, at byte
    // 63 or at the end of the bytes read.
    retSTR = usb::ReplyText(outcome, kTextCommandFirst, kTextReplyLast);
    return 1;
}
