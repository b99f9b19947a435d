#include "PortButton.h"

#include "PathColors.h"
#include "WidgetKit.h"

#include <QStyleOptionButton>
#include <QStylePainter>

PortButton::PortButton(const QString &caption, int index, QWidget *parent)
    : QPushButton(caption, parent), index_(index)
{
    setObjectName(QStringLiteral("Command1_%1").arg(index));
    setAutoFillBackground(true);
    setBackColor(PathColors::OtherButton());
}

void PortButton::setBackColor(const QColor &color)
{
    backColor_ = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, color);
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
}

bool PortButton::isChosen() const
{
    return backColor_ == PathColors::ChosenButton();
}

void PortButton::paintEvent(QPaintEvent * /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    DrawFlatButtonFace(painter, option, backColor_);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}
