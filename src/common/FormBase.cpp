#include "FormBase.h"

#include "ActivationTracker.h"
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

void FormBase::RunActivate()
{
    QPointer<QWidget> alive(self_);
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
