/*
 * Reads this computer's interfaces and their IPv4 addresses from Qt's interface list, turning each
 * address and mask into dotted text. SystemAddressTable flattens the interface rows into one
 * address table, and GetLocalSubnetMask looks an address text up in such a table.
 * GetBroadcastAddress works on two texts alone, combining them octet by octet without reading the
 * system.
 */
#include "LocalNetwork.h"

#include "IntegerConversion.h"
#include "LeadingNumber.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QNetworkAddressEntry>
#include <QNetworkInterface>

#include <exception>
#include <optional>
#include <string_view>

namespace {

constexpr int kOctets = 4;
constexpr int kOctetMax = 255;
// Every host on every network: never a search target, whatever address and mask led to it.
constexpr std::string_view kLimitedBroadcast = "255.255.255.255";

std::string dotted(const QHostAddress &address)
{
    // Each shift followed by the narrowing to uint8_t keeps one octet: 0xC0A80001 gives
    // 192.168.0.1.
    const quint32 value = address.toIPv4Address(); // host order, first octet in the high byte
    return IPToString({static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                       static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)});
}

// The first three octets are the parts before each "."; the fourth is whatever text is left.
std::optional<std::array<std::string_view, kOctets>> splitOctets(std::string_view text)
{
    std::array<std::string_view, kOctets> parts;
    // Only three dots are looked for, so the fourth part keeps any further dots: "1.2.3.4.5" gives
    // "4.5" as its last part.
    for (int i = 0; i < kOctets - 1; ++i) {
        const auto dot = text.find('.');
        if (dot == std::string_view::npos)
            return std::nullopt;
        parts[i] = text.substr(0, dot);
        text.remove_prefix(dot + 1);
    }
    parts[kOctets - 1] = text;
    return parts;
}

} // namespace

std::string IPToString(const std::array<uint8_t, 4> &bytes)
{
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0)
            text += '.';
        text += std::to_string(bytes[i]);
    }
    return text;
}

InterfaceTable SystemInterfaceTable()
{
    InterfaceTable table;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const auto &interface : interfaces) {
        const auto flags = interface.flags();
        InterfaceRow row;
        row.name = interface.name().toStdString();
        // An interface counts as up only when it is both up and running.
        row.up = flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning);
        row.canBroadcast = flags.testFlag(QNetworkInterface::CanBroadcast);
        row.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
        const auto entries = interface.addressEntries();
        for (const auto &entry : entries) {
            // IPv6 entries are skipped, but an interface with no IPv4 address still gets its row.
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            row.addresses.push_back({dotted(entry.ip()), dotted(entry.netmask())});
        }
        table.push_back(std::move(row));
    }
    return table;
}

AddressTable SystemAddressTable()
{
    AddressTable table;
    for (const InterfaceRow &interface : SystemInterfaceTable())
        table.insert(table.end(), interface.addresses.begin(), interface.addresses.end());
    return table;
}

std::string GetLocalSubnetMask(const std::string &address, std::string &mask, const AddressTable &table)
{
    // Cleared first, so an address with no matching row leaves the mask as "".
    mask.clear();
    for (const auto &row : table) {
        if (row.address == address) {
            mask = row.mask;
            // The first row whose address text matches exactly gives the mask.
            break;
        }
    }
    // The lookup in a given table has no error of its own to report.
    return {};
}

std::string GetLocalSubnetMask(const std::string &address, std::string &mask)
{
    mask.clear();
    // An exception thrown while reading the system's table becomes the returned text, and the mask
    // stays "".
    try {
        return GetLocalSubnetMask(address, mask, SystemAddressTable());
    } catch (const std::exception &error) {
        return error.what();
    }
}

std::string GetBroadcastAddress(const std::string &address, const std::string &mask)
{
    const auto addressParts = splitOctets(address);
    const auto maskParts = splitOctets(mask);
    if (!addressParts || !maskParts)
        return {};
    std::string result;
    for (int i = 0; i < kOctets; ++i) {
        const auto octet = ToInt16(LeadingNumber((*addressParts)[i]));
        const auto inverted = ToInt16(kOctetMax - LeadingNumber((*maskParts)[i]));
        if (!octet || !inverted)
            return {};
        const int value = *octet | *inverted;
        // An octet outside 0 to 255 makes no address to send to.
        if (value < 0 || value > kOctetMax)
            return {};
        if (i > 0)
            result += '.';
        result += std::to_string(value);
    }
    if (result == kLimitedBroadcast)
        return {};
    return result;
}
