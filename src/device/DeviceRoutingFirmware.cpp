// Routing routines for the box's identity and firmware number.
#include "DeviceRouting.h"

#include "ConnectionRoad.h"
#include "FirmwareCapabilities.h"
#include "IntegerConversion.h"
#include "LeadingNumber.h"
#include "SharedState.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char *kEthernetQueryFailed = "-1"; // the Ethernet driver's text for a failed transport

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Optional sign, digits, optional point and digits; at least one digit, nothing else.
bool isPlainNumber(std::string_view text)
{
    // Example: "9" and "-1.50" pass. "." fails for want of a digit. "9a" fails because the scan
    // stops before "a". An empty text fails with no digits.
    size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    size_t digits = 0;
    for (; at < text.size() && isDigit(text[at]); ++at)
        ++digits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        for (; at < text.size() && isDigit(text[at]); ++at)
            ++digits;
    }
    return digits > 0 && at == text.size();
}

// Reads one identity text; a failed read leaves the target empty rather than holding a failure text.
template <typename Read> void readIdentity(Read read, std::string &target)
{
    std::string value;
    // The target is overwritten on every call, unlike readText in DeviceRouting.cpp, which keeps
    // the old text when a read fails.
    target = read(value) != 0 ? value : std::string();
}

} // namespace

std::optional<int16_t> FirmwareNumberFromText(std::string_view text)
{
    // Only the rest after the first character is parsed. Example: "A+12" has rest "+12", a plain
    // number. "-1" and a one-character text are refused before any parsing.
    if (text == kEthernetQueryFailed || text.size() < 2)
        return std::nullopt;
    const std::string_view rest = text.substr(1);
    if (!isPlainNumber(rest))
        return std::nullopt;
    return ToInt16(LeadingNumber(rest));
}

void ReadDeviceInfo()
{
    SharedState &shared = Module1();
    if (IsEthernet()) {
        ETR_RF_Switch &box = EthernetSwitch();
        readIdentity([&box](std::string &value) { return box.Read_ModelName(value); },
                     shared.DeviceModelName);
        readIdentity([&box](std::string &value) { return box.Read_SN(value); }, shared.DeviceSN);
        // A text without a number leaves the old DeviceFirmware in place, even though the name and
        // serial number have already been rewritten.
        if (const auto number = FirmwareNumberFromText(box.GetFirmware()))
            shared.DeviceFirmware = *number;
        return;
    }
    USB_RF_Switch &box = USBSwitch();
    readIdentity([&box](std::string &value) { return box.Read_ModelName(value); }, shared.DeviceModelName);
    readIdentity([&box](std::string &value) { return box.Read_SN(value); }, shared.DeviceSN);
    // USB reports the number directly, so it is stored whatever it is, 0 included.
    shared.DeviceFirmware = box.GetFirmware();
}

int16_t GetFirmwareNumber()
{
    if (IsEthernet())
        return FirmwareNumberFromText(EthernetSwitch().GetFirmware()).value_or(0);
    return USBSwitch().GetFirmware();
}

std::string Dev_GetFirmwareText(SwitchTraffic traffic)
{
    return IsEthernet() ? SelectPollSwitch(traffic).GetFirmware() : std::string();
}

int32_t GetFirmwareLabelColor()
{
    int16_t family = 0;
    if (!IsEthernet()) {
        // Only `family` is used afterwards; the other outputs are filled and ignored.
        int16_t firmwareNumber = 0, kind1 = 0, kind2 = 0;
        std::string firmwareText;
        USBSwitch().GetExtFirmware(firmwareNumber, family, kind1, kind2, firmwareText);
    }
    // Over Ethernet nothing is asked and `family` stays 0, so the flag depends only on whether
    // kPid38Families holds 0.
    const bool pid38 =
        std::find(kPid38Families.begin(), kPid38Families.end(), family) != kPid38Families.end();
    Module1().FirmwareFamilyFlag = pid38 ? 1 : 0;
    return kFirmwareLabelColor;
}
