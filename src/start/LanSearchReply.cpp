/*
 * Turns a LAN search reply into a list entry and reads such an entry back. LanSearchEntry finds
 * the address and the HTTP, Telnet and SSH ports by their keys. When the address key or both HTTP
 * keys are missing, it falls back to fixed positions. ParseLanSearchEntry splits an entry at its
 * first colon and at the "Telnet:" and "SSH:" labels. SSH is matched regardless of case in both
 * directions, Telnet regardless of case only when parsing.
 */
#include "LanSearchReply.h"

#include "BlankText.h"
#include "EthernetInput.h"
#include "LeadingNumber.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view kAddressKey = "IP Address=";
constexpr std::string_view kPortKey = "Port:";
constexpr std::string_view kHttpKey = "HTTP:";
constexpr std::string_view kTelnetKey = "Telnet:";
constexpr std::string_view kSshKey = "SSH:";
constexpr std::string_view kTelnetLabel = " Telnet: ";
constexpr std::string_view kSshLabel = " SSH: ";
constexpr std::string_view kDefaultTelnetPort = "23";
constexpr std::string_view kNoHttpPort = "xx";

// Upper-casing keeps every character in place, so a position found in the copy applies to the
// original text.
std::string upper(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// The text from `start` on (empty past the end).
std::string_view from(std::string_view text, size_t start)
{
    return start >= text.size() ? std::string_view{} : text.substr(start);
}

// A field's text after its key: the key and `skip` more characters are passed over. Without
// the key the field is taken from a fixed place: a reply without "IP Address=" from its 11th
// character, one without "Port:" and "HTTP:" from its 6th.
std::string_view afterKey(std::string_view reply, size_t keyPosition, size_t keyLength, size_t skip)
{
    // Fallback arithmetic: for "IP Address=" (11 characters, skip 0) the field starts at index 10,
    // the 11th character. For "Port:" (5, skip 1) it starts at index 5, the 6th character.
    if (keyPosition == std::string_view::npos)
        return from(reply, keyLength + skip - 1);
    return from(reply, keyPosition + keyLength + skip);
}

// The text before its first `delimiter`; without one, before the first line end.
std::string_view cutBefore(std::string_view text, char delimiter)
{
    size_t end = text.find(delimiter);
    if (end == std::string_view::npos)
        end = text.find_first_of("\r\n");
    return text.substr(0, end == std::string_view::npos ? text.size() : end);
}

std::string_view address(std::string_view reply)
{
    std::string_view rest = afterKey(reply, reply.find(kAddressKey), kAddressKey.size(), 0);
    // The address ends at the first CR or space, whichever comes first.
    return cutBefore(cutBefore(rest, '\r'), ' ');
}

std::string_view httpPort(std::string_view reply)
{
    size_t key = reply.find(kPortKey);
    if (key == std::string_view::npos)
        key = reply.find(kHttpKey);
    // "HTTP:" is as long as "Port:", so kPortKey.size() passes over either key; skip 1 passes the
    // space after the colon.
    return cutBefore(afterKey(reply, key, kPortKey.size(), 1), ' ');
}

std::string_view telnetPort(std::string_view reply)
{
    const size_t key = reply.find(kTelnetKey);
    if (key == std::string_view::npos)
        return {};
    // The +1 passes the space after "Telnet:". The port ends at the next space, or else at a line
    // end.
    return cutBefore(from(reply, key + kTelnetKey.size() + 1), ' ');
}

std::string sshPart(std::string_view reply)
{
    // The key is searched in an upper-cased copy and the position is used on the original reply.
    const size_t key = upper(reply).find(kSshKey);
    if (key == std::string_view::npos)
        return {};
    const std::string port = TrimBlanks(from(reply, key + kSshKey.size() + 1));
    // Trimming runs both before and after the cut at CR, so blanks around the port and before the
    // line end are all dropped.
    return std::string(kSshLabel) + TrimBlanks(cutBefore(port, '\r'));
}

} // namespace

std::optional<std::string> LanSearchEntry(std::string_view reply)
{
    const std::string_view host = address(reply);
    if (host.empty())
        return std::nullopt;
    const std::string_view http = httpPort(reply);
    // A box that reports "xx" gets an entry of its address alone, with no port labels.
    if (http == kNoHttpPort)
        return std::string(host);
    std::string entry = std::string(host) + ":" + std::string(http) + std::string(kTelnetLabel);
    const std::string_view telnet = telnetPort(reply);
    // Without a Telnet key the entry ends with port 23, and no SSH part is looked for.
    if (telnet.empty())
        return entry + std::string(kDefaultTelnetPort);
    return entry + std::string(telnet) + sshPart(reply);
}

LanSearchSelection ParseLanSearchEntry(std::string_view entry)
{
    LanSearchSelection selection;
    // Without a colon the whole entry is the address and every port stays empty.
    const size_t colon = entry.find(':');
    selection.address = std::string(entry.substr(0, colon));
    if (colon == std::string_view::npos)
        return selection;
    std::string_view ports = entry.substr(colon + 1);

    // The HTTP port is everything between the colon and "TELNET:", trimmed. When there is no
    // Telnet label, it is the whole rest of the entry.
    const size_t telnet = upper(ports).find("TELNET:");
    selection.httpPort = TrimBlanks(ports.substr(0, telnet));
    if (telnet == std::string_view::npos)
        return selection;
    // The key and the one space after it are passed over.
    ports = from(ports, telnet + kTelnetKey.size() + 1);
    selection.telnetPort = ShortestDecimal(LeadingNumber(ports));

    // SSH is looked for only in the text after the Telnet label.
    const size_t ssh = upper(ports).find(kSshKey);
    if (ssh != std::string_view::npos)
        selection.sshPort = ShortestDecimal(LeadingNumber(from(ports, ssh + kSshKey.size() + 1)));
    return selection;
}
