#include "BackColorButton.h"

#include "WidgetKit.h"

#include <QStyleOptionButton>
#include <QStylePainter>

BackColorButton::BackColorButton(const QString &caption, QWidget *parent, const QColor &back)
    : QPushButton(caption, parent), backColor_(back)
{
}

void BackColorButton::setBackColor(const QColor &color)
{
    backColor_ = color;
    update();
}

void BackColorButton::paintEvent(QPaintEvent * /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    DrawFlatButtonFace(painter, option, backColor_);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}
