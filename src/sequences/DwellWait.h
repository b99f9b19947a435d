#pragma once
#include <QEventLoop>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>

// Waits on the event loop until an absolute deadline: every event runs meanwhile (the operator's
// clicks included), nothing sleeps the user-interface thread, and the time the events take does
// not stretch the wait. wake() ends the wait at once (the "Stop" button).
class DwellWait : public QObject {
    Q_OBJECT
public:
    using Clock = std::chrono::steady_clock;

    explicit DwellWait(QObject *parent = nullptr) : QObject(parent) {}

    // True when the deadline came; false when woken, or when this object was deleted meanwhile
    // (the caller then checks its own window before touching anything).
    bool waitUntil(Clock::time_point deadline);
    void wake();
    bool waiting() const { return loop_ != nullptr; }

private:
    QPointer<QEventLoop> loop_;
    bool woken_ = false;
};
