/*
 * Chooses the broadcast addresses the LAN search sends to. DefaultRouteInterface reads the route
 * table text and names the default route's interface. LanSearchTargets first collects that
 * interface's subnet broadcasts. If that gives none, it collects those of every interface that is
 * up, can broadcast and is not loopback. Each address is added once, in first-seen order.
 * SystemRouteTable and SubnetBroadcastTargets feed this computer's own tables into it.
 */
#include "LanSearchTargets.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

namespace {

constexpr unsigned long kRouteUp = 0x0001; // RTF_UP in /proc/net/route's flags
constexpr uint32_t kLoopbackNet = 127;
// A subnet needs room for a network, a broadcast and at least one host address: /30 or wider.
constexpr uint32_t kSmallestHostPart = 3;
constexpr const char *kLimitedBroadcast = "255.255.255.255";

// The route table writes its fields in base 16. The whole field must parse: "0001" gives 1, "00X1"
// gives nothing.
std::optional<unsigned long> hexField(const std::string &text)
{
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A dotted IPv4 text of exactly four decimal octets, as a number with the first octet high.
std::optional<uint32_t> dottedValue(const std::string &text)
{
    uint32_t value = 0;
    const char *at = text.data();
    const char *end = text.data() + text.size();
    for (int octet = 0; octet < 4; ++octet) {
        if (octet > 0) {
            if (at == end || *at != '.')
                return std::nullopt;
            ++at;
        }
        unsigned part = 0;
        const auto [next, error] = std::from_chars(at, end, part);
        if (error != std::errc() || next == at || part > 255)
            return std::nullopt;
        value = (value << 8) | part;
        at = next;
    }
    if (at != end)
        return std::nullopt;
    return value;
}

// The broadcast address of one address row, or "" when the row has no subnet to search.
std::string subnetBroadcast(const AddressRow &row)
{
    const auto address = dottedValue(row.address);
    const auto mask = dottedValue(row.mask);
    // An address whose first octet is 127 is loopback and is never a target.
    if (!address || !mask || (*address >> 24) == kLoopbackNet)
        return {};
    // The inverted mask is the host part: /32 gives 0 and /31 gives 1, both below 3 and skipped.
    // /30 gives 3 and passes.
    if (static_cast<uint32_t>(~*mask) < kSmallestHostPart)
        return {};
    const std::string broadcast = GetBroadcastAddress(row.address, row.mask);
    return broadcast == kLimitedBroadcast ? std::string() : broadcast;
}

bool searchable(const InterfaceRow &interface)
{
    return interface.up && interface.canBroadcast && !interface.loopback;
}

void addTargetsOf(const InterfaceRow &interface, std::vector<std::string> &targets)
{
    if (!searchable(interface))
        return;
    for (const AddressRow &row : interface.addresses) {
        const std::string broadcast = subnetBroadcast(row);
        // Two interfaces on one subnet yield one target; the first one seen keeps its place.
        if (!broadcast.empty() && std::find(targets.begin(), targets.end(), broadcast) == targets.end())
            targets.push_back(broadcast);
    }
}

} // namespace

std::string DefaultRouteInterface(const std::string &routeTable)
{
    std::istringstream lines(routeTable);
    std::string line;
    // The first line holds column names, not a route.
    std::getline(lines, line); // the heading
    std::string best;
    unsigned long bestMetric = std::numeric_limits<unsigned long>::max();
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name, destination, gateway, flags, refCount, use, mask;
        unsigned long metric = 0;
        // The columns are read in /proc/net/route order: name, destination, gateway, flags,
        // refcount, use, metric, mask. A line short of any of them is skipped.
        if (!(fields >> name >> destination >> gateway >> flags >> refCount >> use >> metric >> mask))
            continue;
        const auto destinationValue = hexField(destination);
        const auto maskValue = hexField(mask);
        const auto flagsValue = hexField(flags);
        if (!destinationValue || !maskValue || !flagsValue)
            continue;
        // Only routes that are up with destination 0 and mask 0 are default routes.
        if (*destinationValue != 0 || *maskValue != 0 || (*flagsValue & kRouteUp) == 0)
            continue;
        // The comparison is strict, so among equal metrics the first route listed wins.
        if (best.empty() || metric < bestMetric) {
            best = name;
            bestMetric = metric;
        }
    }
    return best;
}

std::vector<std::string> LanSearchTargets(const InterfaceTable &interfaces, const std::string &routeTable)
{
    std::vector<std::string> targets;
    const std::string routed = DefaultRouteInterface(routeTable);
    // When the routed interface gives no target (it cannot broadcast, or has no subnet), the code
    // falls through. targets is still empty then, so the full pass below adds nothing twice.
    if (!routed.empty()) {
        for (const InterfaceRow &interface : interfaces)
            if (interface.name == routed)
                addTargetsOf(interface, targets);
        if (!targets.empty())
            return targets;
    }
    for (const InterfaceRow &interface : interfaces)
        addTargetsOf(interface, targets);
    return targets;
}

std::string SystemRouteTable(const std::string &path)
{
    // An unreadable table gives "", which names no default route, so every searchable interface is
    // used.
    std::ifstream file(path);
    if (!file)
        return {};
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> SubnetBroadcastTargets(std::string &error)
{
    const std::vector<std::string> targets = LanSearchTargets(SystemInterfaceTable(), SystemRouteTable());
    // error is written only when there is no target; otherwise the caller's text is left as it
    // was.
    if (targets.empty())
        error = "This computer has no network to search: no interface that is up and can broadcast has an "
                "IPv4 subnet.";
    return targets;
}
