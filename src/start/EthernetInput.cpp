/*
 * Validates the typed Ethernet address, port and password fields and derives what the driver gets
 * from them; ports are judged by the number they begin with.
 */
#include "EthernetInput.h"

#include "IntegerConversion.h"
#include "LeadingNumber.h"

#include <charconv>
#include <cmath>

namespace {

constexpr double kLowestPort = 1;
constexpr double kHighestPort = 65535;

bool isHostCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

// Characters, not bytes: a UTF-8 continuation byte does not start a character.
size_t characterCount(std::string_view text)
{
    size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

std::string HostPart(std::string_view typed)
{
    return std::string(typed.substr(0, typed.find(':')));
}

bool AddressAcceptable(std::string_view typed)
{
    // Counted in characters, so a single two-byte UTF-8 letter such as "é" counts 1 and still
    // fails.
    if (characterCount(typed) < 2)
        return false;
    const std::string host = HostPart(typed);
    if (host.empty())
        return false;
    for (char c : host)
        if (!isHostCharacter(c))
            return false;
    return true;
}

bool PortAcceptable(std::string_view text)
{
    const double port = LeadingNumber(text);
    return port >= kLowestPort && port <= kHighestPort;
}

std::string PortForDriver(std::string_view text)
{
    if (!PortAcceptable(text))
        return "0";
    // The range check comes first, so "0" or "70000" yields "0" rather than a converted value.
    return std::to_string(ToInt32(LeadingNumber(text)).value_or(0));
}

std::string PasswordPrefix(std::string_view password)
{
    if (password.empty())
        return {};
    return "PWD=" + std::string(password) + ";";
}

bool IsPasswordRefusal(std::string_view serial)
{
    constexpr std::string_view kRefusal = "Incorrect Password";
    constexpr size_t kCutByIdentityRead = 3;
    // The second test matches only at the start, because rfind from position 0 finds the cut text
    // only as a prefix.
    return serial.find(kRefusal) != std::string_view::npos ||
           serial.rfind(kRefusal.substr(kCutByIdentityRead), 0) == 0;
}

std::string ShortestDecimal(double value)
{
    constexpr double kExactIntegerLimit = 1e15;
    // Whole values below 1e15 print with no decimal point, e.g. 23.0 gives "23"; others take
    // to_chars' shortest round-trip form, e.g. 23.5 gives "23.5".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < kExactIntegerLimit)
        return std::to_string(static_cast<long long>(value));
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
