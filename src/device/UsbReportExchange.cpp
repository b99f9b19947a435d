#include "UsbReportExchange.h"

#include <algorithm>
#include <chrono>
#include <thread>

device::Report MakeRequest(uint8_t code, std::initializer_list<uint8_t> params)
{
    device::Report report{};
    report[1] = code;
    std::copy_n(params.begin(), std::min(params.size(), report.size() - 2), report.begin() + 2);
    return report;
}

namespace {

// The one deadline of an exchange, read from the exchange's clock.
class ReplyDeadline {
public:
    using Clock = std::chrono::steady_clock;

    ReplyDeadline(const ExchangeClock &clock, int waitMs)
        : now_(clock ? clock : ExchangeClock(&Clock::now)), end_(now_() + std::chrono::milliseconds(waitMs))
    {
    }

    void extend(int ms) { end_ += std::chrono::milliseconds(ms); }
    bool passed() const { return now_() >= end_; }
    // What is left, in whole milliseconds rounded up; 0 once passed.
    int leftMs() const
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end_ - now_()).count();
        return static_cast<int>(std::max<long long>(left, 0));
    }

private:
    ExchangeClock now_;
    Clock::time_point end_;
};

} // namespace

ExchangeOutcome ReportExchange(device::HidHandle *request, device::HidHandle *reply,
                               const device::Report &report, int waitMs, OnWriteTimeout onWriteTimeout,
                               int pauseAfterWriteMs, const ExchangeClock &clock)
{
    ExchangeOutcome outcome;
    if (request == nullptr || reply == nullptr)
        return outcome;
    ReplyDeadline deadline(clock, std::max(waitMs, 0));
    outcome.sent = true;
    outcome.writeTimedOut = !request->write(report, deadline.leftMs());
    if (outcome.writeTimedOut && onWriteTimeout == OnWriteTimeout::Stop)
        return outcome;
    if (pauseAfterWriteMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseAfterWriteMs));
        deadline.extend(pauseAfterWriteMs);
    }

    const uint8_t code = report[1];
    device::Report buffer{};
    for (int dropped = 0; dropped <= kMaxDroppedReports; ++dropped) {
        const device::HidReadResult got = reply->read(buffer, deadline.leftMs());
        // A refused read ends the loop as a time-out does: it would only be refused again.
        if (got.status != device::HidReadStatus::Read)
            break;
        if (got.length > 1 && buffer[1] == code) {
            outcome.echoed = true;
            outcome.reply = buffer;
            outcome.replyLength = std::min(got.length, buffer.size());
            std::fill(outcome.reply.begin() + outcome.replyLength, outcome.reply.end(), 0);
            break;
        }
        if (deadline.passed())
            break;
    }
    return outcome;
}
