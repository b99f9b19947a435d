#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// This computer's IPv4 addresses and masks, for addressing the LAN search's broadcast.
// Everything works on dotted texts, as the socket layer gives our own address as one.

// One IPv4 address of this computer with its subnet mask, as dotted texts.
struct AddressRow {
    std::string address;
    std::string mask;
};
using AddressTable = std::vector<AddressRow>;

// One network interface of this computer.
struct InterfaceRow {
    std::string name;          // as the routing table names it ("eth0")
    bool up = false;           // up, with a carrier
    bool canBroadcast = false; // a broadcast network (not a point-to-point tunnel)
    bool loopback = false;
    AddressTable addresses; // its IPv4 addresses, in the system's order
};
using InterfaceTable = std::vector<InterfaceRow>;

// Every interface, in the system's order.
InterfaceTable SystemInterfaceTable();
// Every IPv4 address of every interface, in the system's order.
AddressTable SystemAddressTable();

// The dotted text of an IPv4 value held as four bytes in network order: each byte in decimal
// without leading zeros, joined by ".".
std::string IPToString(const std::array<uint8_t, 4> &bytes);

// Sets mask to the dotted mask of the row whose address text equals address exactly, or to ""
// when no row has it. Every row is examined. Returns the text of an error that kept the table
// from being read, "" when there was none; the caller decides whether to show it.
std::string GetLocalSubnetMask(const std::string &address, std::string &mask);
std::string GetLocalSubnetMask(const std::string &address, std::string &mask, const AddressTable &table);

// The broadcast address of an address and a mask: each octet is the address octet OR the
// inverted mask octet. Octets are read as leading numbers and rounded; a text with fewer than
// three dots, a number out of range, or an octet outside 0 to 255 gives "". So does a result of
// 255.255.255.255 (a mask of 0.0.0.0, for one): that would reach every network this computer
// is on, not one subnet, so it is refused rather than handed out as a target.
std::string GetBroadcastAddress(const std::string &address, const std::string &mask);
