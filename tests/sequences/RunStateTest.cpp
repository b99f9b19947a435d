/*
 * Tests the run-state helpers on their own, without an editor. `TimeLimitMinutesFromText` and
 * `CountLimitFromText` turn the editor's limit texts into numbers. `ShowElapsedTime` records the
 * elapsed milliseconds and returns the display text. `RunMustStop` then combines the run control,
 * the count limit against `CycleCount` and the time limit against the elapsed time.
 */
#include "RunState.h"

#include <gtest/gtest.h>

namespace {

TEST(RunState, TimeLimitTextsInMinutes)
{
    struct Case {
        const char *text;
        double minutes;
    };
    // One field is seconds, two are minutes:seconds and three are hours:minutes:seconds; an empty
    // field counts as 0, and a fourth field is dropped, so "1:2:3:4" is read as "1:2:3".
    const Case cases[] = {
        {"10", 10.0 / 60}, {"1:10", 1 + 10.0 / 60},    {"1:2:30", 62.5},      {"", 0}, {":30", 0.5},
        {"2:", 2},         {"1:2:3:4", 62 + 3.0 / 60}, {"0:0:59", 59.0 / 60},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(TimeLimitMinutesFromText(c.text), c.minutes) << c.text;
}

TEST(RunState, ATimeLimitOfSSecondsStopsOnceSSecondsHaveElapsed)
{
    struct Case {
        const char *limit;
        int64_t stopsAtMs;
    };
    // "1:2:30" is 1 h 2 min 30 s = 3750 s, so the run must stop at 3750000 ms and not one
    // millisecond before.
    for (const Case &c : {Case{"10", 10000}, Case{"1:10", 70000}, Case{"1:2:30", 3750000}}) {
        RunState run;
        run.TimeLimitMinutes = TimeLimitMinutesFromText(c.limit);
        run.ShowElapsedTime(c.stopsAtMs - 1);
        EXPECT_FALSE(run.RunMustStop(RunControl::Running)) << c.limit;
        run.ShowElapsedTime(c.stopsAtMs);
        EXPECT_TRUE(run.RunMustStop(RunControl::Running)) << c.limit;
    }
}

TEST(RunState, StopTestsAndTheElapsedDisplay)
{
    RunState run;
    // 3725999 ms is cut down to 3725 whole seconds, which is 1 h 2 min 5 s.
    EXPECT_EQ(run.ShowElapsedTime(3725999), "01:02:05");
    EXPECT_EQ(run.ElapsedSeconds, 3725);
    EXPECT_FALSE(run.RunMustStop(RunControl::Running)) << "no limit set";
    for (const RunControl control : {RunControl::Stop, RunControl::CloseEditor, RunControl::SchematicClosed})
        EXPECT_TRUE(run.RunMustStop(control)) << "run control " << int(control);
    // The count limit stops once `CycleCount` reaches it, not once it goes past it.
    run.CountLimit = 2;
    run.CycleCount = 1;
    EXPECT_FALSE(run.RunMustStop(RunControl::Running));
    run.CycleCount = 2;
    EXPECT_TRUE(run.RunMustStop(RunControl::Running));
    run.CountLimit = 0;
    run.CycleCount = 0;
    EXPECT_TRUE(run.RunMustStop(RunControl::Running)) << "a limit of 0 performs no step";
    EXPECT_EQ(ElapsedText(0), "00:00:00");
    // The hours field is not wrapped at 24 or 99.
    EXPECT_EQ(ElapsedText(100 * 3600), "100:00:00");
}

TEST(RunState, CountLimitsBeyond32BitsAreRefused)
{
    EXPECT_EQ(CountLimitFromText(""), 0);
    // The largest value of a signed 32-bit int is the highest limit taken; one more yields no
    // value.
    EXPECT_EQ(CountLimitFromText("2147483647"), 2147483647);
    EXPECT_EQ(CountLimitFromText("2147483648"), std::nullopt);
    EXPECT_EQ(CountLimitFromText("99999999999999999999"), std::nullopt);
}

} // namespace
