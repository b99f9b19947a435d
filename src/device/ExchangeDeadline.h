#pragma once
#include <algorithm>
#include <chrono>

// The time one Ethernet exchange may take, fixed when it starts: bytes that trickle in never
// move it. Waits are cut into slices so that pending events run between them and the window
// stays painted while a box takes its time.
class ExchangeDeadline {
public:
    using Clock = std::chrono::steady_clock;
    // Events run at least this often while an Ethernet wait lasts.
    static constexpr int kPumpSliceMs = 10;

    explicit ExchangeDeadline(int ms) : end_(Clock::now() + std::chrono::milliseconds(ms)) {}
    explicit ExchangeDeadline(Clock::time_point end) : end_(end) {}

    bool Passed() const { return Clock::now() >= end_; }

    // What is left, in whole milliseconds rounded up; 0 once passed.
    int LeftMs() const
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end_ - Clock::now()).count();
        return static_cast<int>(std::max<long long>(left, 0));
    }

    // The next wait: one pump slice at most, never past the deadline.
    int SliceMs() const { return std::min(LeftMs(), kPumpSliceMs); }

private:
    Clock::time_point end_;
};
