/*
 * Runs one pass of the Qt event loop in one of three input modes, each inside an EventsRunning
 * scope so the box queue takes what runs as coming from the event loop.
 */
#include "EventLoopPumps.h"

#include "BoxActions.h"

#include <QCoreApplication>
#include <QEventLoop>

void PumpPendingEvents()
{
    const BoxActionQueue::EventsRunning events;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PumpAllEvents()
{
    const BoxActionQueue::EventsRunning events;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void PumpHeldInput()
{
    const BoxActionQueue::EventsRunning events;
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
}

void ChooseEventDispatcher()
{
    // Set only when unset, so a value given in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
}
