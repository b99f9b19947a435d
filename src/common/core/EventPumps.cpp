/*
 * Runs one pass of the Qt event loop, holding user input, delivering everything, or delivering
 * held input without timers; none of these opens an EventsRunning scope.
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

void DeliverHeldInput()
{
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
}

void ChooseEventDispatcher()
{
    if (qEnvironmentVariableIsEmpty("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
}
