#include "Form.h"

#include <QCloseEvent>
#include <QShowEvent>

Form::Form() : QWidget(nullptr, Qt::Window), FormBase(this) {}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    handleShowEvent(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    handleCloseEvent(event);
}
