#pragma once
#include "EthernetProtocol.h"

#include <cstdint>
#include <string>
#include <string_view>

// What the start window checks and derives from the Ethernet fields the operator typed.

inline constexpr std::string_view kIllegalAddressMessage = "Illegal IP Address";
inline constexpr std::string_view kSshPasswordMessage =
    "SSH protocol, required password!, please enter a valid password.";
inline constexpr std::string_view kIncorrectPasswordMessage = "Incorrect Password!";
inline constexpr std::string_view kDeviceNotFoundMessage = "Device is not found!";

// Per protocol: the port an empty box is refilled with and the message for a bad port.
struct PortRule {
    EthernetProtocol protocol;
    std::string_view defaultPort;
    std::string_view illegalMessage;
};
inline constexpr PortRule kHttpPortRule{EthernetProtocol::Http, "80", "Illegal Http Port"};
inline constexpr PortRule kTelnetPortRule{EthernetProtocol::Telnet, "23", "Illegal Telnet Port"};
inline constexpr PortRule kSshPortRule{EthernetProtocol::Ssh, "22", "Illegal SSH Port"};

// The host the operator means: the typed text before its first ":".
std::string HostPart(std::string_view typed);

// At least two characters, and a host made only of the characters a host name or IPv4
// address can hold. The host goes into a URL and a connect call, so a text that could carry
// a path or a command ("1.2.3.4/SETP=255?") is refused here.
bool AddressAcceptable(std::string_view typed);

// A port box passes when the number it begins with lies from 1 to 65535.
bool PortAcceptable(std::string_view text);

// The port as the driver gets it: the number the box begins with, in decimal, so that
// characters after the number never reach a URL.
std::string PortForDriver(std::string_view text);

// "" for no password, else "PWD=" & password & ";".
std::string PasswordPrefix(std::string_view password);

// Whether the serial number read over Ethernet is the box refusing the password. The identity
// read drops the first three characters of the reply, so a box that answers with nothing but
// "Incorrect Password" leaves "orrect Password".
bool IsPasswordRefusal(std::string_view serial);

// A number written back as text in its shortest decimal form ("23", "23.5").
std::string ShortestDecimal(double value);
