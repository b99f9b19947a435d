#include "ActivationTracker.h"

#include "FormBase.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

ActivationTracker &ActivationTracker::instance()
{
    static QPointer<ActivationTracker> tracker;
    if (!tracker)
        tracker = new ActivationTracker(QCoreApplication::instance());
    return *tracker;
}

ActivationTracker::ActivationTracker(QObject *parent) : QObject(parent)
{
    if (parent)
        parent->installEventFilter(this);
}

bool ActivationTracker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow())
            windowActivated(widget);
    }
    return false;
}

void ActivationTracker::windowActivated(QWidget *window)
{
    // Menus and tool tips come and go without taking the activation from a window.
    const Qt::WindowType type = window->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip)
        return;
    const bool fromAnotherWindow = lastActive_.data() != window;
    lastActive_ = window;
    auto *form = dynamic_cast<FormBase *>(window);
    if (!form || !fromAnotherWindow || form->isActivating() || form->activationPending_ || form->isUnloaded())
        return;
    schedule(*form);
}

void ActivationTracker::formShown(FormBase &form)
{
    QWidget *window = form.widget();
    if (form.isActivating()) {
        // The handler hid and showed its own window: that is no new activation.
        lastActive_ = window;
        return;
    }
    if (lastActive_.data() == window)
        return;
    lastActive_ = window;
    schedule(form);
}

void ActivationTracker::formLoaded(FormBase &form)
{
    if (form.activationPending_ && !form.isUnloaded()) {
        form.activationPending_ = false;
        schedule(form);
    }
}

void ActivationTracker::activationFinished(FormBase &form)
{
    // A message box or dialog that the handler opened and closed may hand the activation
    // back after the handler returned; that return belongs to this activation.
    QWidget *last = lastActive_.data();
    if (!last || !last->isVisible())
        lastActive_ = form.widget();
}

void ActivationTracker::schedule(FormBase &form)
{
    form.activationPending_ = true;
    QPointer<QWidget> window(form.widget());
    QTimer::singleShot(0, window, [window] {
        auto *target = dynamic_cast<FormBase *>(window.data());
        if (!target || !target->activationPending_)
            return;
        if (target->isLoading())
            return; // formLoaded schedules it again
        target->activationPending_ = false;
        if (target->isUnloaded())
            return;
        target->RunActivate();
    });
}
