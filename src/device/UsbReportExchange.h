#pragma once
#include "ExchangeDeadline.h"
#include "HidBackend.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

// A request report: byte 0 = 0, byte 1 = the command code, the parameters from byte 2 on.
device::Report MakeRequest(uint8_t code, std::initializer_list<uint8_t> params = {});

// What one request-and-reply exchange gave.
struct ExchangeOutcome {
    bool sent = false;          // false: a handle was missing and nothing was written
    bool writeTimedOut = false; // the write did not complete within the wait
    bool echoed = false;        // a report echoing the command code arrived (else the last read wait ran out)
    // The echo, zeros when none came: a dropped report (another code, a late reply) is never kept,
    // so no operation can take a value from it.
    device::Report reply{};
    std::size_t replyLength = 0; // bytes of the echo actually read

    // Reply byte k, 0 past the bytes actually read.
    uint8_t byte(std::size_t k) const { return k < replyLength ? reply[k] : 0; }
    // Whether the echo covered bytes up to and including k.
    bool covers(std::size_t k) const { return k < replyLength; }
};

enum class OnWriteTimeout {
    ReadOn, // most operations read whatever the write gave
    Stop,   // GetFirmware, GetResetCause, GetSwitchesStatus give up without reading
};

// Writes one request on `request` and reads reports on `reply` until one echoes the request's code or
// the exchange's time runs out. The exchange has one deadline, waitMs after it starts, shared by the
// write and every read: reports with another code are dropped (at most kMaxDroppedReports) and never
// extend it, so a device that streams foreign reports cannot hold the caller past waitMs. At least
// one read is made, so a reply already queued after a slow write is still taken.
// A missing handle sends nothing. pauseAfterWriteMs gives the box a moment before the first read; the
// deadline moves by the pause, which is the caller's time, not the box's. The backends return only when
// no transfer is outstanding, so no late completion can land in an exchange that has returned.
ExchangeOutcome ReportExchange(device::HidHandle *request, device::HidHandle *reply,
                               const device::Report &report, int waitMs,
                               OnWriteTimeout onWriteTimeout = OnWriteTimeout::ReadOn,
                               int pauseAfterWriteMs = 0, const ExchangeClock &clock = {});

inline constexpr int kMaxDroppedReports = 256;
