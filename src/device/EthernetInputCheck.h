#pragma once
#include <optional>
#include <string>
#include <string_view>

// Checks of the texts that go into what the Ethernet driver sends: a host, a port, a password
// or a name that holds a character the box or the protocol reads as structure (";" ends the
// password, "/", "?", "#" and "%" change an HTTP path, a blank splits a request line, a line
// end starts a new Telnet command) would change the command. Each check gives the reason
// for refusing, meant for the operator, or nothing when the text is safe. A reason never
// repeats the refused text, so no password ends up in a message.
namespace EthernetInputCheck {

// The box's address: a host name, a dotted IPv4 address or an IPv6 address (bare or in
// brackets); no port, user or path.
std::optional<std::string> BoxHost(std::string_view host);

// A port text: decimal digits only, 1 to 65535. `what` names the port in the reason.
std::optional<std::string> PortText(std::string_view port, std::string_view what);

// The password prefix: empty, or "PWD=" followed by a safe password and ";".
std::optional<std::string> PasswordPrefix(std::string_view prefix);

// A password, SSH login name or DHCP host name sent inside a command text.
// `what` names it in the reason ("password", "SSH login name", ...).
std::optional<std::string> SettingText(std::string_view text, std::string_view what);

// A complete command text: no control characters (no line ends) and no blanks.
std::optional<std::string> CommandText(std::string_view text);

// The SSH login name handed to the SSH client: no control characters.
std::optional<std::string> SshLogin(std::string_view login);

} // namespace EthernetInputCheck
