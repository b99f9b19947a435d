/*
 * Two wrappers over processEvents that differ only in whether the operator's input runs.
 */
#include "EventPumps.h"

#include <QCoreApplication>
#include <QEventLoop>

void PumpPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PumpAllEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
