/*
 * Carries firmware records to the box's loader over HID reports. LoaderReport packs one record
 * into a report, and SendLoaderRecord exchanges it and returns the loader's status byte.
 * OpenLoaderDevice opens the loader device, retrying with pauses and falling back to a freshly
 * looked-up path.
 */
#include "LoaderExchange.h"

#include "UsbReportExchange.h"

#include <algorithm>

namespace {
constexpr std::size_t kRecordBytesMax = 63;
constexpr std::size_t kStatusByte = 2;
} // namespace

device::Report LoaderReport(std::string_view record)
{
    // Byte 0 stays zero and the record starts at byte 1. Anything past 63 characters is dropped,
    // the same limit CheckFirmwareText enforces.
    device::Report report{};
    const std::size_t n = std::min(record.size(), kRecordBytesMax);
    for (std::size_t i = 0; i < n; ++i)
        report[1 + i] = static_cast<uint8_t>(record[i]);
    return report;
}

uint8_t SendLoaderRecord(device::HidHandle &handle, std::string_view record, int waitMs)
{
    if (record.empty())
        return 0;
    const ExchangeOutcome outcome = ReportExchange(&handle, &handle, LoaderReport(record), waitMs);
    // An empty record or an exchange that is not echoed both return 0; otherwise report byte 2 is
    // the status.
    return outcome.echoed ? outcome.byte(kStatusByte) : 0;
}

std::unique_ptr<device::HidHandle> OpenLoaderDevice(device::HidBus &bus, const std::string &path,
                                                    const std::function<std::string()> &freshPath,
                                                    const LoaderOpenPlan &plan,
                                                    const std::function<void(int)> &pause)
{
    for (int attempt = 0; attempt < plan.attempts; ++attempt) {
        // The pause comes before each open, so even the first attempt waits plan.pauseMs.
        pause(plan.pauseMs);
        if (auto handle = bus.open(path))
            return handle;
    }
    // The fresh path is asked for only once, after every attempt on the old path has failed. An
    // empty function counts as no fresh path.
    const std::string fresh = freshPath ? freshPath() : std::string();
    if (!fresh.empty())
        if (auto handle = bus.open(fresh))
            return handle;
    // The last try waits plan.lastPauseMs and then opens the fresh path, or the original path when
    // there is none. Its result, even a failure, is returned.
    pause(plan.lastPauseMs);
    return bus.open(fresh.empty() ? path : fresh);
}
