/*
 * Creates a window's named timers as its children, switches them on and off, and wraps a
 * box-reaching tick so that RunBoxTimerTick decides when it runs.
 */
#include "FormTimers.h"

#include "BoxActions.h"

#include <QPointer>
#include <QTimer>

QTimer *AddFormTimer(QObject *form, const char *name, int intervalMs, bool enabled)
{
    auto *timer = new QTimer(form);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    SetTimerEnabled(timer, enabled);
    return timer;
}

void SetTimerEnabled(QTimer *timer, bool enabled)
{
    if (!timer)
        return;
    if (!enabled) {
        timer->stop();
        // Stopping does not cancel a tick already held back by RunBoxTimerTick; DropPendingTick
        // removes that one.
        DropPendingTick(timer);
    } else if (!timer->isActive())
        timer->start();
}

void ConnectBoxTimer(QTimer *timer, QObject *receiver, std::function<void()> tick)
{
    // A tick kept for later must not reach a window gone meanwhile.
    QObject::connect(timer, &QTimer::timeout, receiver,
                     [timer, window = QPointer<QObject>(receiver), tick = std::move(tick)] {
                         RunBoxTimerTick(timer, [window, tick] {
                             // The window is checked when the held tick finally runs, not when the
                             // timer fired.
                             if (window)
                                 tick();
                         });
                     });
}
