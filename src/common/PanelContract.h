#pragma once
#include <QString>

class QObject;
class QWidget;

// What the network settings and firmware windows need of the panel that opens them. The
// panel is remembered in Module1().CallingForm; the windows reach it only through these
// functions, so a panel that is gone, or lacks a timer, is simply passed over.

// The poll timer every panel has, and the heat-alarm timer some have.
inline constexpr char kPollTimerName[] = "PSTimer";
inline constexpr char kHeatAlarmTimerName[] = "TimerAlarm1";

// A panel opens a window: it disables itself, becomes CallingForm and shows the window
// without waiting for it; its timers keep running. When the window cannot be shown, the
// panel is enabled again at once. Returns whether the window was shown.
bool OpenFromPanel(QWidget *panel, const QString &windowName);

// The window closes: the calling panel is enabled again.
void EnableCallingForm();

// Before an in-program firmware update: the calling panel's poll timer off and, where the
// panel has one, its heat-alarm timer off (not on the single-SP4T panel).
void StopCallingFormTimers();

// After a successful update: the calling panel is unloaded by code.
void UnloadCallingForm();

// Switches a window's timer, found by name, on or off. False when the window has no such timer.
bool SetNamedTimerEnabled(QObject *window, const char *timerName, bool enabled);
