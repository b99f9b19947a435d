#include "DialogForm.h"

#include "BoxActions.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

DialogForm::DialogForm() : QDialog(nullptr), FormBase(this) {}

void DialogForm::ShowModal()
{
    if (isUnloaded())
        return;
    // The action that opened this window waits for it; the window's own work runs meanwhile.
    const BoxActionQueue::ActionPaused paused;
    exec();
}

void DialogForm::setVisible(bool visible)
{
    reshown_.beforeSetVisible(*this, visible, [this] { destroy(); });
    QDialog::setVisible(visible);
    reshown_.afterSetVisible(*this);
}

void DialogForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    handleShowEvent(event);
}

void DialogForm::closeEvent(QCloseEvent *event)
{
    handleCloseEvent(event);
}

void DialogForm::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject (hide) on Escape, bypassing the close handlers.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
