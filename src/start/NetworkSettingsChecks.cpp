/*
 * Validates the network settings window's text fields before they are stored, and formats values
 * for its boxes. Every range check goes through inRange, which reads the text's leading number
 * with LeadingNumber. Each bound therefore applies to that number, not to the text's exact form.
 */
#include "NetworkSettingsChecks.h"

#include "IntegerConversion.h"
#include "LeadingNumber.h"

#include <cctype>
#include <cstdio>

namespace {

constexpr double kOctetMax = 255;
constexpr double kPortMin = 1;
constexpr double kPortMax = 65535;

bool inRange(std::string_view text, double low, double high)
{
    const double value = LeadingNumber(text);
    return value >= low && value <= high;
}

// Checks the four octets starting at index first, with both ends inclusive; group 1 (mask) starts
// at 4 and covers 4 to 7.
bool octetsValid(const std::array<std::string, 12> &octets, int first)
{
    for (int i = first; i < first + 4; ++i)
        if (!inRange(octets[i], 0, kOctetMax))
            return false;
    return true;
}

} // namespace

std::string ValidateAddresses(const std::array<std::string, 12> &octets, std::string_view httpPort)
{
    return ValidateAddresses(AddressFields{octets, std::string(httpPort)});
}

// Checks run in order: address, mask, gateway, then the port. Only the first failing field's
// message is returned, and a group whose checkGroup flag is false is skipped outright.
std::string ValidateAddresses(const AddressFields &fields)
{
    const std::string_view messages[] = {kIllegalIpAddress, kIllegalSubnetMask, kIllegalGateway};
    for (int group = 0; group < 3; ++group)
        if (fields.checkGroup[group] && !octetsValid(fields.octets, 4 * group))
            return std::string(messages[group]);
    if (fields.checkHttpPort && !inRange(fields.httpPort, kPortMin, kPortMax))
        return std::string(kIllegalTcpIpPort);
    return {};
}

bool IsUsableServicePort(std::string_view text)
{
    const double value = LeadingNumber(text);
    if (value < kPortMin || value > kPortMax)
        return false;
    // The search ports are refused as the value that would be stored (4950.4 stores 4950).
    const auto stored = ToInt32(value);
    return stored && *stored != kLanSearchQueryPort && *stored != kLanSearchReplyPort;
}

bool IsLegalDhcpHostName(std::string_view text)
{
    if (text.empty())
        return false;
    const int first = std::toupper(static_cast<unsigned char>(text.front()));
    return first >= 'A' && first <= 'Z';
}

std::string GetOctet(std::string_view text, int k)
{
    for (int part = 0; part < 3; ++part) {
        const auto dot = text.find('.');
        if (part == k)
            return std::string(text.substr(0, dot));
        if (dot == std::string_view::npos)
            return {};
        text.remove_prefix(dot + 1);
    }
    return k == 3 ? std::string(text) : std::string();
}

// The value is printed as its 16-bit pattern, so -1 prints as FFFF.
std::string HexByte(int16_t value)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned>(static_cast<uint16_t>(value)));
    return buffer;
}

// Reads values[0] to values[3], so the pointer must reach four values.
std::string DottedQuad(const int16_t *values)
{
    return std::to_string(values[0]) + "." + std::to_string(values[1]) + "." + std::to_string(values[2]) +
           "." + std::to_string(values[3]);
}
