/*
 * Lets a panel open a settings or firmware window and lets that window act back on the panel
 * through the pointer kept in Module1().CallingForm. Every function checks that pointer before
 * use, so a panel that is gone is skipped.
 */
#include "PanelContract.h"

#include "FormBase.h"
#include "FormRegistry.h"
#include "FormTimers.h"
#include "SharedState.h"
#include "WindowNames.h"

#include <QTimer>
#include <QWidget>

bool OpenFromPanel(QWidget *panel, const QString &windowName)
{
    if (panel)
        panel->setEnabled(false);
    // Set before show, so the opened window's load handler already finds its caller.
    Module1().CallingForm = panel;
    if (Forms().show(windowName))
        return true;
    // Nothing would ever enable the panel again.
    if (panel)
        panel->setEnabled(true);
    return false;
}

void EnableCallingForm()
{
    if (auto *panel = qobject_cast<QWidget *>(Module1().CallingForm.data()))
        panel->setEnabled(true);
}

void StopCallingFormTimers()
{
    QObject *panel = Module1().CallingForm.data();
    if (!panel)
        return;
    SetNamedTimerEnabled(panel, kPollTimerName, false);
    // The panel named kTestForm_1to4 keeps its heat-alarm timer running.
    if (panel->objectName() != QLatin1String(WindowNames::kTestForm_1to4))
        SetNamedTimerEnabled(panel, kHeatAlarmTimerName, false);
}

void UnloadCallingForm()
{
    if (auto *form = dynamic_cast<FormBase *>(Module1().CallingForm.data()))
        form->Unload();
}

bool SetNamedTimerEnabled(QObject *window, const char *timerName, bool enabled)
{
    if (!window)
        return false;
    // findChild searches all descendants by the object name AddFormTimer gave the timer.
    auto *timer = window->findChild<QTimer *>(QString::fromLatin1(timerName));
    if (!timer)
        return false;
    SetTimerEnabled(timer, enabled);
    return true;
}
