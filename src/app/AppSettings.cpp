/*
 * Reads the USB vendor ID and the command-guard byte sequences from QSettings into a UsbSettings.
 * It starts from the built-in values and replaces each one only when its key is present and
 * parses. number parses one integer with a ceiling, bytes turns a list or comma string into an
 * exact count of bytes, and readGuard applies that to fixed-size arrays or single bytes.
 * LoadUsbSettings stores the result in UsbConfig().
 */
#include "AppSettings.h"

#include <QSettings>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace {

constexpr char kVendorKey[] = "BoxVendorId";
constexpr uint32_t kLargestVendorId = 0xFFFF;
constexpr uint32_t kLargestByte = 0xFF;

// A number as a person writes it in the file: decimal or 0x-hex.
std::optional<uint32_t> number(const QString &text, uint32_t largest)
{
    bool ok = false;
    // Base 0 lets toUInt take 0x-hex as well as decimal: "0x1F" gives 31, while "300" with largest
    // 0xFF is refused.
    const uint value = text.trimmed().toUInt(&ok, 0);
    if (!ok || value > largest)
        return std::nullopt;
    return value;
}

// Exactly `count` bytes, separated by commas (QSettings may hand a list back already split).
std::optional<std::vector<uint8_t>> bytes(const QVariant &value, size_t count)
{
    QStringList parts = value.toStringList();
    // A value such as "0x52,0x53" may arrive as one string or already split into a list; a single
    // entry is split on commas, so "1,2" and ["1","2"] both give two parts.
    if (parts.size() == 1)
        parts = parts.front().split(QLatin1Char(','));
    if (size_t(parts.size()) != count)
        return std::nullopt;
    std::vector<uint8_t> result;
    for (const QString &part : parts) {
        const auto byte = number(part, kLargestByte);
        if (!byte)
            return std::nullopt;
        result.push_back(uint8_t(*byte));
    }
    return result;
}

template <size_t N> void readGuard(const QSettings &settings, const char *key, std::array<uint8_t, N> &guard)
{
    if (!settings.contains(QLatin1String(key)))
        return;
    const auto read = bytes(settings.value(QLatin1String(key)), N);
    if (!read) {
        qWarning("setting %s: not %zu byte value(s); the built-in value stays", key, N);
        return;
    }
    std::copy(read->begin(), read->end(), guard.begin());
}

void readGuard(const QSettings &settings, const char *key, uint8_t &guard)
{
    // The single byte goes through the one-element array form, so a missing or bad key leaves it
    // unchanged.
    std::array<uint8_t, 1> single{guard};
    readGuard(settings, key, single);
    guard = single[0];
}

} // namespace

UsbSettings ReadUsbSettings(const QSettings &settings)
{
    UsbSettings result;
    if (settings.contains(QLatin1String(kVendorKey))) {
        const auto vendor = number(settings.value(QLatin1String(kVendorKey)).toString(), kLargestVendorId);
        if (vendor)
            result.BoxVendorId = uint16_t(*vendor);
        else
            qWarning("setting %s: not a USB vendor ID (0 to 0xFFFF); no USB box will be listed", kVendorKey);
    }
    UsbCommandGuards &guards = result.guards;
    readGuard(settings, "CommandGuards/Reset", guards.reset);
    readGuard(settings, "CommandGuards/Loader", guards.loader);
    readGuard(settings, "CommandGuards/MemoryWrite", guards.memoryWrite);
    readGuard(settings, "CommandGuards/CounterReset", guards.counterReset);
    readGuard(settings, "CommandGuards/Fan", guards.fan);
    return result;
}

void LoadUsbSettings(const QSettings &settings)
{
    UsbConfig() = ReadUsbSettings(settings);
}
