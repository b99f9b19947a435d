#pragma once

#include <functional>

class QObject;
class QTimer;

// The timers of a window are named like its other controls ("PSTimer", "TimerAlarm1"), so
// another window can find them by name (see PanelContract.h).
// Adds a timer to a window; a timer enabled at design time runs from the window's creation.
QTimer *AddFormTimer(QObject *form, const char *name, int intervalMs, bool enabled);

// Switches a timer on or off. Switching a stopped timer on starts a full interval; switching
// a running timer on leaves it as it is. Switching it off drops a tick of it that fell due while
// the box was taken and still waits to run.
void SetTimerEnabled(QTimer *timer, bool enabled);

// Connects the tick of a timer that reaches the box (a poll, the heat alarm, a service window's
// reading). The tick runs as one unit (RunBoxTimerTick in BoxActions.h): when the box is free, or
// at an event point of a long action (a sequence run between its steps). One that falls due
// anywhere else (an exchange or a handler under way) runs once at the next such place.
void ConnectBoxTimer(QTimer *timer, QObject *receiver, std::function<void()> tick);
