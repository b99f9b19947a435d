/*
 * A top-level modeless window. It hands its show and close events to FormBase and wraps each
 * visibility change with its ReshownWindow.
 */
#include "Form.h"

#include <QCloseEvent>
#include <QShowEvent>

Form::Form() : QWidget(nullptr, Qt::Window), FormBase(this) {}

void Form::setVisible(bool visible)
{
    reshown_.beforeSetVisible(*this, visible, [this] { destroy(); });
    QWidget::setVisible(visible);
    reshown_.afterSetVisible(*this);
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    handleShowEvent(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    handleCloseEvent(event);
}
