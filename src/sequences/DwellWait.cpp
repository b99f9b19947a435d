/*
 * Runs a nested event loop until a deadline or a wake() call. loop_ is the loop wake() quits, and
 * any outer wait's loop is saved and restored so waits can nest.
 */
#include "DwellWait.h"

#include <QEventLoop>
#include <QTimer>

bool DwellWait::waitUntil(Clock::time_point deadline)
{
    QPointer<DwellWait> self(this);
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QPointer<QEventLoop> outer = loop_;
    loop_ = &loop;
    woken_ = false;
    for (;;) {
        // Recomputed after each wakeup; ceil to whole milliseconds keeps an early timer from
        // ending the wait before the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        timer.start(int(left.count()));
        loop.exec();
        // This object was deleted while events ran; no member may be touched.
        if (!self)
            return false;
        if (woken_)
            break;
    }
    loop_ = outer;
    return !woken_;
}

void DwellWait::wake()
{
    if (!loop_)
        return;
    woken_ = true;
    loop_->quit();
}
