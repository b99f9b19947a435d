#include "ExchangeScope.h"

#include "BoxActions.h"
#include "DeviceEventPump.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <exception>

namespace {
void afterExchange()
{
    BoxActionQueue::RunQueued();
    PumpEvents(PumpKind::DeliverHeldInput);
}
} // namespace

ExchangeScope::ExchangeScope()
{
    BoxActionQueue::EnterExchange();
}

ExchangeScope::ExchangeScope(bool &driverBusy)
{
    driverBusy_.emplace(driverBusy);
    BoxActionQueue::EnterExchange();
}

ExchangeScope::~ExchangeScope()
{
    driverBusy_.reset(); // the busy flag as it was, before what waited for the exchange runs
    if (!BoxActionQueue::LeaveExchange())
        return;
    if (std::uncaught_exceptions() == 0) {
        afterExchange();
        return;
    }
    // An error is on its way to the caller: what waited runs as soon as the event loop turns.
    if (auto *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app,
            [] {
                if (!ExchangeRunning())
                    afterExchange();
            },
            Qt::QueuedConnection);
}
