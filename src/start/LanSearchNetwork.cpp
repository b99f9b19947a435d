#include "LanSearchNetwork.h"

#include "LocalNetwork.h"

#include <string_view>

namespace {

constexpr std::string_view kLoopbackPrefix = "127.";
constexpr std::string_view kLimitedBroadcast = "255.255.255.255";

} // namespace

LanSearchNetwork &LanSearchConfig()
{
    static LanSearchNetwork network;
    return network;
}

std::string SubnetBroadcastTarget(std::string &error)
{
    std::string address;
    for (const AddressRow &row : SystemAddressTable()) {
        if (row.address.rfind(kLoopbackPrefix, 0) != 0) {
            address = row.address;
            break;
        }
    }
    if (address.empty()) {
        error = "This computer has no network address to search from.";
        return {};
    }
    std::string mask;
    error = GetLocalSubnetMask(address, mask);
    if (!error.empty())
        return {};
    const std::string broadcast = GetBroadcastAddress(address, mask);
    if (broadcast.empty() || broadcast == kLimitedBroadcast) {
        error = "No broadcast address for the network of " + address + ".";
        return {};
    }
    return broadcast;
}
