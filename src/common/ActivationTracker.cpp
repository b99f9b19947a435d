#include "ActivationTracker.h"

#include "BoxActions.h"
#include "FormBase.h"

#include <QApplication>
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

namespace {
// Menus and tool tips come and go without taking the activation from a window.
bool isTransient(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::Popup || type == Qt::ToolTip;
}

// True when a modal window other than `window` (and not one of its parents) holds the program.
bool isBlockedByModal(const QWidget *window)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == window)
        return false;
    for (const QWidget *owner = window->parentWidget(); owner; owner = owner->parentWidget())
        if (owner == modal)
            return false; // a window the modal one opened
    if (modal->windowModality() == Qt::WindowModal) {
        for (const QWidget *owner = modal->parentWidget(); owner; owner = owner->parentWidget())
            if (owner->window() == window)
                return true;
        return false;
    }
    return true;
}
} // namespace

bool ActivationTracker::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (widget->isWindow())
            windowActivated(widget);
        break;
    case QEvent::MouseButtonPress:
        windowPressed(widget->window());
        break;
    case QEvent::Show:
        if (widget->isWindow() && !event->spontaneous())
            windowShown(widget);
        break;
    default:
        break;
    }
    return false;
}

void ActivationTracker::windowPressed(QWidget *window)
{
    if (isTransient(window))
        return;
    shownSincePress_ = false;
    pressedInactive_ = window == QApplication::activeWindow() ? nullptr : window;
}

void ActivationTracker::windowShown(QWidget *window)
{
    if (!isTransient(window) && pressedInactive_ && pressedInactive_.data() != window)
        shownSincePress_ = true;
}

bool ActivationTracker::isLateClickReport(QWidget *window)
{
    const bool late = shownSincePress_ && pressedInactive_.data() == window;
    // The first report after a press settles it, whichever window it is for.
    pressedInactive_ = nullptr;
    shownSincePress_ = false;
    return late;
}

void ActivationTracker::windowActivated(QWidget *window)
{
    if (isTransient(window) || isLateClickReport(window))
        return;
    if (!window->isVisible() || isBlockedByModal(window))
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
    // The activation talks to the box: it waits for an exchange under way, like a click, and a
    // long action lets it in between its steps.
    QTimer::singleShot(0, window, [window] {
        RunAtEventPoint(window, [window] {
            auto *target = dynamic_cast<FormBase *>(window.data());
            if (!target || !target->activationPending_)
                return; // run meanwhile (RunActivate), or dropped
            if (target->isLoading())
                return; // formLoaded schedules it again
            target->activationPending_ = false;
            if (target->isUnloaded())
                return;
            target->RunActivate();
        });
    });
}
