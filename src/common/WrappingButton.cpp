#include "WrappingButton.h"

#include "WidgetKit.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void WrappingButton::setBackColor(const QColor &color)
{
    backColor_ = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, color);
    palette.setColor(QPalette::Window, color); // the corners outside the rounded frame
    setPalette(palette);
    setAutoFillBackground(true);
}

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    if (backColor_.isValid())
        DrawFlatButtonFace(painter, option, backColor_);
    else
        painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, text());
}
