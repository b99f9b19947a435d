/*
 * Validates the texts the Ethernet driver puts into what it sends, and each check returns nothing
 * for an accepted text or a reason worded for the operator. Setting texts (a password, login or
 * host name) are refused through unsafeCharacter for control characters, blanks and the five
 * structure characters. PasswordPrefix unwraps "PWD=...;" and checks the inside the same way.
 * Whole command texts are held only to no control characters and no blanks, since queries
 * themselves end in "?".
 */
#include "EthernetInputCheck.h"

#include <algorithm>
#include <cctype>

namespace EthernetInputCheck {
namespace {

constexpr std::string_view kPrefixStart = "PWD=";
constexpr char kPrefixEnd = ';';
constexpr std::string_view kStructureCharacters = ";/?#%";
constexpr long kHighestPort = 65535;

bool isControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Catches CR and LF, which would start a new Telnet command; bytes of 0x80 and above pass.
    return byte < 0x20 || byte == 0x7F;
}

// What makes a setting text unsafe, worded for the operator.
std::optional<std::string> unsafeCharacter(std::string_view text)
{
    // The first offending character decides the reason: for "a b;" it is the blank.
    for (char c : text) {
        if (isControl(c))
            return std::string("a control character");
        if (c == ' ')
            return std::string("a blank");
        if (kStructureCharacters.find(c) != std::string_view::npos)
            return "\"" + std::string(1, c) + "\"";
    }
    return std::nullopt;
}

bool isHostNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
}

bool isIpv6Character(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
}

bool isIpv6Literal(std::string_view text)
{
    // At least two colons are needed, so "host:80" is no IPv6 literal and falls to the host-name
    // test, which refuses the colon; "::1" passes.
    return std::count(text.begin(), text.end(), ':') >= 2 &&
           std::all_of(text.begin(), text.end(), isIpv6Character);
}

} // namespace

std::optional<std::string> BoxHost(std::string_view host)
{
    if (host.empty())
        return std::string("The box address is empty.");
    // Brackets count only as a pair around a literal: "[abc]" and "[]" fall through and are
    // refused, since "[" is no host-name character.
    if (host.front() == '[' && host.back() == ']' && isIpv6Literal(host.substr(1, host.size() - 2)))
        return std::nullopt;
    if (isIpv6Literal(host))
        return std::nullopt;
    if (std::all_of(host.begin(), host.end(), isHostNameCharacter))
        return std::nullopt;
    return std::string("The box address may hold only a host name or an IP address, without a port, user "
                       "name or path.");
}

std::optional<std::string> PortText(std::string_view port, std::string_view what)
{
    const std::string reason = "The " + std::string(what) + " must be a number from 1 to 65535.";
    // The five-digit limit keeps std::stol in range, and the digit test keeps it from throwing:
    // "0080" is read as 80, "65536" fails the range and "123456" fails the length.
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        }))
        return reason;
    const long value = std::stol(std::string(port));
    if (value < 1 || value > kHighestPort)
        return reason;
    return std::nullopt;
}

std::optional<std::string> PasswordPrefix(std::string_view prefix)
{
    if (prefix.empty())
        return std::nullopt;
    // The shortest accepted prefix is "PWD=;", whose empty password SettingText accepts.
    if (prefix.size() < kPrefixStart.size() + 1 || prefix.substr(0, kPrefixStart.size()) != kPrefixStart ||
        prefix.back() != kPrefixEnd)
        return std::string("The password prefix is malformed.");
    // For "PWD=a;b;" the inside is "a;b", which is refused for its ";".
    return SettingText(prefix.substr(kPrefixStart.size(), prefix.size() - kPrefixStart.size() - 1),
                       "password");
}

std::optional<std::string> SettingText(std::string_view text, std::string_view what)
{
    if (const auto bad = unsafeCharacter(text))
        return "The " + std::string(what) + " holds " + *bad +
               ", which would change the command sent to the box. Use letters, digits and other signs "
               "but none of ; / ? # %, blanks or control characters.";
    return std::nullopt;
}

std::optional<std::string> CommandText(std::string_view text)
{
    for (char c : text) {
        if (isControl(c))
            return std::string("The command text holds a control character.");
        if (c == ' ')
            return std::string("The command text holds a blank.");
    }
    return std::nullopt;
}

std::optional<std::string> SshLogin(std::string_view login)
{
    if (std::any_of(login.begin(), login.end(), isControl))
        return std::string("The SSH login name holds a control character.");
    return std::nullopt;
}

} // namespace EthernetInputCheck
