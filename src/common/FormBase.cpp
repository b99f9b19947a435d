#include "FormBase.h"

#include "ActivationTracker.h"
#include "BoxActions.h"
#include "FormRegistry.h"
#include "SharedState.h"

#include <QCloseEvent>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>

FormBase::FormBase(QWidget *self) : self_(self) {}

FormBase::~FormBase()
{
    Forms().forget(*this);
}

QString FormBase::formName() const
{
    return self_->objectName();
}

bool FormBase::Unload()
{
    if (unloaded_)
        return true;
    unloadingByCode_ = true;
    QPointer<QWidget> alive(self_);
    self_->close();
    if (!alive)
        return true;
    unloadingByCode_ = false;
    return unloaded_;
}

struct FormBase::AliveCheck::Impl {
    QPointer<QWidget> widget;
    FormBase *form;
};

FormBase::AliveCheck::AliveCheck(FormBase &form) : impl_(new Impl{form.self_, &form}) {}

FormBase::AliveCheck::~AliveCheck()
{
    delete impl_;
}

bool FormBase::AliveCheck::stillHere() const
{
    // The widget is checked first: once it is deleted, so is the form.
    return impl_->widget && !impl_->form->isUnloaded();
}

void FormBase::RunBoxActionOfForm(std::function<void()> handler)
{
    // The queue drops the action when the widget is gone; an unloaded window waiting for its
    // deletion must not act either.
    RunBoxAction(self_, [this, handler = std::move(handler)] {
        if (!unloaded_)
            handler();
    });
}

void FormBase::RunActivateUnlessRunSince(int count)
{
    if (activationCount_ == count)
        RunActivate();
}

void FormBase::RunActivate()
{
    // The tracker's activation for the same return, still waiting, is this one.
    activationPending_ = false;
    if (isActivating() || unloaded_)
        return;
    QPointer<QWidget> alive(self_);
    ++activationCount_;
    ++activateDepth_;
    Form_Activate();
    if (!alive)
        return;
    --activateDepth_;
    ActivationTracker::instance().activationFinished(*this);
}

void FormBase::TakeMainCaption(const QString &suffix)
{
    self_->setWindowTitle(QString::fromStdString(Module1().MainCaption) + suffix);
}

bool FormBase::CaptionContains(const QString &text) const
{
    return self_->windowTitle().contains(text, Qt::CaseSensitive);
}

void FormBase::handleShowEvent(const QShowEvent *event)
{
    // A spontaneous show is the window system restoring the window, not code showing it.
    if (event->spontaneous() || unloaded_)
        return;
    ActivationTracker::instance().formShown(*this);
}

void FormBase::handleCloseEvent(QCloseEvent *event)
{
    if (unloaded_ || closing_) {
        event->accept();
        return;
    }
    const UnloadMode mode = unloadingByCode_ ? UnloadMode::Code : UnloadMode::Operator;
    QPointer<QWidget> alive(self_);
    if (mode == UnloadMode::Operator && operatorCloseMustWait()) {
        event->ignore();
        queueOperatorClose();
        return;
    }
    closing_ = true;
    bool cancel = false;
    Form_QueryUnload(mode, cancel);
    if (!alive)
        return;
    if (cancel) {
        closing_ = false;
        event->ignore();
        return;
    }
    Form_Unload();
    if (!alive)
        return;
    finishUnload();
    event->accept();
}

bool FormBase::operatorCloseMustWait() const
{
    switch (OperatorCloseWaits()) {
    case CloseWaits::ForTheBox:
        return BoxActionWouldWait();
    case CloseWaits::ForAnEventPoint:
        return EventPointWorkWouldWait();
    case CloseWaits::ForTheExchange:
        return ExchangeRunning();
    }
    return BoxActionWouldWait();
}

// The close comes again once what it waits for has come, and is then weighed anew. A second
// close while one waits is not needed: the waiting one comes at the first moment it may.
void FormBase::queueOperatorClose()
{
    if (closeQueued_)
        return;
    closeQueued_ = true;
    QPointer<QWidget> alive(self_);
    auto closeAgain = [this, alive] {
        if (!alive)
            return;
        closeQueued_ = false;
        if (!unloaded_)
            self_->close();
    };
    switch (OperatorCloseWaits()) {
    case CloseWaits::ForTheBox:
        RunBoxAction(self_, std::move(closeAgain));
        return;
    case CloseWaits::ForAnEventPoint:
        RunAtEventPoint(self_, std::move(closeAgain));
        return;
    case CloseWaits::ForTheExchange:
        RunBetweenExchanges(self_, std::move(closeAgain));
        return;
    }
}

void FormBase::runLoad()
{
    loading_ = true;
    QPointer<QWidget> alive(self_);
    Form_Load();
    if (!alive)
        return;
    loading_ = false;
    ActivationTracker::instance().formLoaded(*this);
}

void FormBase::finishUnload()
{
    unloaded_ = true;
    closing_ = false;
    // A window's timers die with it; they must not tick while it waits for deletion.
    for (QTimer *timer : self_->findChildren<QTimer *>())
        timer->stop();
    Forms().forget(*this);
    self_->deleteLater();
}
