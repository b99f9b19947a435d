#pragma once
#include "HidBackend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The box's firmware loader, spoken to over the box's own HID path: one record per report,
// each answered by a report that echoes the record's first character and carries a status.

inline constexpr uint8_t kLoaderGoOn = 'O';     // record taken, send the next
inline constexpr uint8_t kLoaderFinished = 'F'; // loading finished

// The request report of one record: byte 0 = 0, the record's characters from byte 1 (at most
// 63; a checked firmware text never holds a longer record), the rest 0.
device::Report LoaderReport(std::string_view record);

// Sends one record and waits for its echo, dropping reports that echo something else. Returns
// the status byte of the echo, or 0 when none came within waitMs of sending the record.
uint8_t SendLoaderRecord(device::HidHandle &handle, std::string_view record, int waitMs);

// Opening the loader's device path, patient because the box is restarting: `attempts` tries
// `pauseMs` apart on `path`, then one try on the path `freshPath` finds, then one more after
// `lastPauseMs`. Nothing when every try failed.
struct LoaderOpenPlan {
    int attempts = 5;
    int pauseMs = 2000;
    int lastPauseMs = 1000;
};
std::unique_ptr<device::HidHandle> OpenLoaderDevice(device::HidBus &bus, const std::string &path,
                                                    const std::function<std::string()> &freshPath,
                                                    const LoaderOpenPlan &plan,
                                                    const std::function<void(int)> &pause);
