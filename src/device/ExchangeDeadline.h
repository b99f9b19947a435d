#pragma once
#include <algorithm>
#include <chrono>
#include <functional>

// Where an exchange reads the time; tests give a clock they move by hand. Empty: the steady clock.
using ExchangeClock = std::function<std::chrono::steady_clock::time_point()>;

// The time one exchange with a box may take, fixed when it starts: bytes that trickle in and
// reports that answer something else never move it; only a pause the exchange itself makes does
// (Extend). Ethernet waits are cut into slices so that pending events run between them and the
// window stays painted while a box takes its time.
class ExchangeDeadline {
public:
    using Clock = std::chrono::steady_clock;
    // Events run at least this often while an Ethernet wait lasts.
    static constexpr int kPumpSliceMs = 10;

    explicit ExchangeDeadline(int ms, ExchangeClock clock = {})
        : now_(clock ? std::move(clock) : ExchangeClock([] { return Clock::now(); })),
          end_(now_() + std::chrono::milliseconds(ms))
    {
    }
    explicit ExchangeDeadline(Clock::time_point end) : now_([] { return Clock::now(); }), end_(end) {}

    // Moves the deadline by a pause the exchange makes on purpose: the caller's time, not the box's.
    void Extend(int ms) { end_ += std::chrono::milliseconds(ms); }

    bool Passed() const { return now_() >= end_; }

    // What is left, in whole milliseconds rounded up; 0 once passed.
    int LeftMs() const
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end_ - now_()).count();
        return static_cast<int>(std::max<long long>(left, 0));
    }

    // The next wait: one pump slice at most, never past the deadline.
    int SliceMs() const { return std::min(LeftMs(), kPumpSliceMs); }

private:
    ExchangeClock now_;
    Clock::time_point end_;
};
