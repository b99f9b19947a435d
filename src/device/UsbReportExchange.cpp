/*
 * Builds request reports and runs one write-then-read exchange over a pair of HID handles.
 * MakeRequest puts the command code in byte 1, and ReportExchange uses it to pick the echo out of
 * the reports it reads.
 */
#include "UsbReportExchange.h"

#include <algorithm>
#include <chrono>
#include <thread>

device::Report MakeRequest(uint8_t code, std::initializer_list<uint8_t> params)
{
    device::Report report{};
    report[1] = code;
    // Parameters that would run past the report are dropped, not written out of bounds.
    std::copy_n(params.begin(), std::min(params.size(), report.size() - 2), report.begin() + 2);
    return report;
}

ExchangeOutcome ReportExchange(device::HidHandle *request, device::HidHandle *reply,
                               const device::Report &report, int waitMs, OnWriteTimeout onWriteTimeout,
                               int pauseAfterWriteMs, const ExchangeClock &clock)
{
    ExchangeOutcome outcome;
    if (request == nullptr || reply == nullptr)
        return outcome;
    ExchangeDeadline deadline(std::max(waitMs, 0), clock);
    outcome.sent = true;
    outcome.writeTimedOut = !request->write(report, deadline.LeftMs());
    if (outcome.writeTimedOut && onWriteTimeout == OnWriteTimeout::Stop)
        return outcome;
    if (pauseAfterWriteMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseAfterWriteMs));
        // The deadline moves by the pause, so the sleep does not eat into the reads' share of
        // waitMs.
        deadline.Extend(pauseAfterWriteMs);
    }

    const uint8_t code = report[1];
    device::Report buffer{};
    for (int dropped = 0; dropped <= kMaxDroppedReports; ++dropped) {
        const device::HidReadResult got = reply->read(buffer, deadline.LeftMs());
        // A refused read ends the loop as a time-out does: it would only be refused again.
        if (got.status != device::HidReadStatus::Read)
            break;
        // A length above 1 ensures byte 1 was actually read before it is compared.
        if (got.length > 1 && buffer[1] == code) {
            outcome.echoed = true;
            outcome.reply = buffer;
            outcome.replyLength = std::min(got.length, buffer.size());
            // The buffer is reused across reads, so bytes left over from a longer dropped report
            // are cleared here.
            std::fill(outcome.reply.begin() + outcome.replyLength, outcome.reply.end(), 0);
            break;
        }
        if (deadline.Passed())
            break;
    }
    return outcome;
}
