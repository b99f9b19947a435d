#pragma once
#include "LanSearchProtocol.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The checks the network settings window makes before it stores anything, with the texts it
// shows, and the small text helpers of its address fields.

inline constexpr std::string_view kIllegalIpAddress = "Illegal IP Address";
inline constexpr std::string_view kIllegalSubnetMask = "Illegal Subnet Mask";
inline constexpr std::string_view kIllegalGateway = "Illegal Network Gateway";
inline constexpr std::string_view kIllegalTcpIpPort = "Illegal TCP/IP Port";
inline constexpr std::string_view kIllegalTelnetPort = "Illegal Telnet Port Value";
inline constexpr std::string_view kIllegalHttpPort = "Illegal Http Port Value";
inline constexpr std::string_view kIllegalSshPort = "Illegal SSH Port";
inline constexpr std::string_view kIllegalHostName = "Illegal DHCP Host Name";

// The twelve static octet boxes (address 0-3, mask 4-7, gateway 8-11) each 0 to 255, then the
// HTTP port 1 to 65535. Returns the first failure's message, or "" when all are valid.
std::string ValidateAddresses(const std::array<std::string, 12> &octets, std::string_view httpPort);

// The same, leaving out the fields that will not be stored (a box whose read failed).
struct AddressFields {
    std::array<std::string, 12> octets;
    std::string httpPort;
    std::array<bool, 3> checkGroup{true, true, true}; // address, mask, gateway
    bool checkHttpPort = true;
};
std::string ValidateAddresses(const AddressFields &fields);

// A Telnet, HTTP or SSH port box: 1 to 65535 and neither LAN search port.
bool IsUsableServicePort(std::string_view text);

// A DHCP host name must begin with a letter (either case).
bool IsLegalDhcpHostName(std::string_view text);

// Part k (0 to 3) of a dotted text: 0 before the first ".", 1 and 2 between the next dots,
// 3 all that follows the third dot; "" for a part the text lacks.
std::string GetOctet(std::string_view text, int k);

// Upper-case hexadecimal with at least two digits (0A, FF, 00).
std::string HexByte(int16_t value);

// Four values joined by "." (192.168.1.20).
std::string DottedQuad(const int16_t *values);
