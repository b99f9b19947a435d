#pragma once
#include <QString>

#include <cstdint>
#include <optional>

// What steers a continuous run (the editor's RunControlTag): the "Stop" button, a failing step,
// the editor's close and the schematic's close set it; the run reads it at its stop tests.
enum class RunControl {
    Running = 0,         // a run goes on
    Stop = 1,            // stop the run
    CloseEditor = 2,     // close the editor once the run has stopped
    SchematicClosed = 3, // the schematic was taken away: stop, unload it, run again
};

// The continuous run's counters, clock and limits, and the two tests the run and its dwell waits
// make of them.
struct RunState {
    static constexpr int32_t kNoLimit = 1 << 30;

    int32_t CycleCount = 0;
    int32_t CountLimit = kNoLimit;
    double TimeLimitMinutes = kNoLimit;
    double ElapsedSeconds = 0; // whole seconds since the run (or its restart) began
    double ElapsedMinutes = 0;

    // The elapsed time from whole milliseconds on the run's clock; returns the "hh:mm:ss" text.
    QString ShowElapsedTime(int64_t elapsedMs);
    // True when the time limit is reached (a limit of S seconds once S seconds have elapsed),
    // the run is no longer to go on (runControl), or CycleCount has reached CountLimit.
    bool RunMustStop(RunControl runControl) const;
};

// "hh:mm:ss" of a whole number of seconds: 3725 reads "01:02:05".
QString ElapsedText(int64_t seconds);

// The time limit typed as [hh:][mm:]ss, in minutes: "10" ten seconds, "1:10" one minute ten
// seconds, "1:2:30" one hour two minutes thirty seconds. Each part is its leading number.
double TimeLimitMinutesFromText(const QString &text);

// The count limit typed: its leading number rounded to a whole number; empty when it does not fit
// a signed 32-bit count (the run refuses such a limit).
std::optional<int32_t> CountLimitFromText(const QString &text);
