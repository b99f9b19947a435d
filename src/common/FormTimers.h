#pragma once

#include <functional>

class QObject;
class QTimer;

// The timers of a window are named like its other controls ("PSTimer", "TimerAlarm1"), so
// another window can find them by name (see PanelContract.h).
// Adds a timer to a window; a timer enabled at design time runs from the window's creation.
QTimer *AddFormTimer(QObject *form, const char *name, int intervalMs, bool enabled);

// Switches a timer on or off. Switching a stopped timer on starts a full interval; switching
// a running timer on leaves it as it is.
void SetTimerEnabled(QTimer *timer, bool enabled);

// Connects the tick of a timer that reaches the box (a poll, the heat alarm, a service window's
// reading). A tick that comes while the box is taken (an exchange or an operator action under
// way, or actions waiting for it) is skipped: it would find the driver busy and take the refusal
// for a lost box. The next tick comes as usual.
void ConnectBoxTimer(QTimer *timer, QObject *receiver, std::function<void()> tick);
