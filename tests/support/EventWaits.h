#pragma once
// Waiting in window tests: letting Qt's queued work run, waiting for a condition, and acting
// from inside a modal loop. Every wait has an end, so a failing test fails instead of hanging.
// The waits mark themselves as the program's event pumps do (BoxActions.h), so input a test
// delivers from inside a box action is queued behind it as the operator's would be.
#include "BoxActions.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

namespace eventwaits {

// Runs the events there are, or sleeps until the next one comes (`ms` at most). A wait that
// spun on processEvents would take a whole core from the simulated box's threads and from the
// other test programs on a small machine.
inline void RunEventsOrSleep(int ms)
{
    const BoxActionQueue::EventsRunning events;
    QTimer wake;
    wake.start(ms);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Lets queued work run for `ms`: activations, deferred deletes, datagrams.
inline void Settle(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        RunEventsOrSleep(
            static_cast<int>(std::min<qint64>(5, std::max<qint64>(1, deadline.remainingTime()))));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Lets events run until `done` holds (true) or `ms` is up (false).
inline bool WaitFor(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        RunEventsOrSleep(2);
    }
    return true;
}

// Runs `step` from inside the modal loop that `openModal` starts, once `ready` holds (or
// after `ms`, so a failing test cannot hang in the modal loop).
inline void WhileModal(std::function<bool()> ready, std::function<void()> step,
                       const std::function<void()> &openModal, int ms)
{
    auto *poll = new QTimer;
    QDeadlineTimer deadline(ms);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, ready, step, deadline] {
        if (!ready() && !deadline.hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        step();
    });
    poll->start(5);
    openModal();
}

// The waits a window-test fixture offers its tests, with its folder's default lengths: a fixture
// derives from this (class PanelTest : public ::testing::Test, public eventwaits::FixtureWaits<30,
// 5000>) instead of wrapping the functions above itself.
template <int kSettleMs, int kWaitMs> struct FixtureWaits {
    static void settle(int ms = kSettleMs) { Settle(ms); }
    static bool waitFor(const std::function<bool()> &done, int ms = kWaitMs) { return WaitFor(done, ms); }
    static void whileModal(std::function<bool()> ready, std::function<void()> step,
                           const std::function<void()> &openModal, int ms = kWaitMs)
    {
        WhileModal(std::move(ready), std::move(step), openModal, ms);
    }
};

} // namespace eventwaits
