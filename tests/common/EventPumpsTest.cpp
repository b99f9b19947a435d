/*
 * Checks the event pumps, the guard that keeps a handler from re-entering itself, and the helpers
 * that create named form timers and switch them on and off.
 */
#include "EventLoopPumps.h"
#include "FormTimers.h"
#include "ReentryGuard.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
TEST(EventPumps, BothPumpsRunDueTimersAndQueuedCalls)
{
    for (auto pump : {&PumpPendingEvents, &PumpAllEvents}) {
        int ticks = 0;
        int queued = 0;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        // A zero-interval single-shot timer is due on the next pass, so a single call to either
        // pump must fire it along with the queued call.
        timer.start(0);
        QMetaObject::invokeMethod(
            &timer, [&] { ++queued; }, Qt::QueuedConnection);
        pump();
        EXPECT_EQ(ticks, 1);
        EXPECT_EQ(queued, 1);
    }
}

TEST(ReentryGuard, KeepsAHandlerFromRunningInsideItself)
{
    bool busy = false;
    int runs = 0;
    std::function<void()> tick = [&] {
        // The guard sets busy on entry and clears it when it is destroyed. The nested tick
        // therefore finds busy set and returns without counting a run.
        ReentryGuard guard(busy);
        if (!guard.entered())
            return;
        ++runs;
        tick(); // a tick arriving while the first one waits
    };
    tick();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(busy);
    // Because busy was cleared when the first guard went out of scope, a later tick runs normally.
    tick();
    EXPECT_EQ(runs, 2);
}

TEST(FormTimers, NamedTimerAndItsEnabledSwitch)
{
    QObject window;
    QTimer *poll = AddFormTimer(&window, "PSTimer", 1000, false);
    EXPECT_EQ(window.findChild<QTimer *>("PSTimer"), poll);
    EXPECT_EQ(poll->interval(), 1000);
    EXPECT_FALSE(poll->isActive());
    // A coarse timer may move its expiry by a few per cent, which a busy machine turns into a
    // false failure of the comparisons below.
    poll->setTimerType(Qt::PreciseTimer);

    SetTimerEnabled(poll, true);
    EXPECT_TRUE(poll->isActive());
    QTest::qWait(60);
    // After 60 ms of a 1000 ms interval, about 940 ms remain, and this is used as the baseline for
    // the two switches below.
    const int remaining = poll->remainingTime();
    SetTimerEnabled(poll, true);
    EXPECT_LE(poll->remainingTime(), remaining) << "switching a running timer on keeps its interval";

    SetTimerEnabled(poll, false);
    SetTimerEnabled(poll, true);
    EXPECT_GT(poll->remainingTime(), remaining) << "off and on again starts a full interval";

    QTimer *alarm = AddFormTimer(&window, "TimerAlarm1", 5000, true);
    EXPECT_TRUE(alarm->isActive()) << "enabled at design: runs from creation";
    // A null timer must be accepted here without a crash.
    SetTimerEnabled(nullptr, true);
}
} // namespace
