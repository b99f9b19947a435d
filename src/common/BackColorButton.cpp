/*
 * Paints a push button with a flat face in a chosen colour, or with the style's own face when none
 * is set. drawCaption then lays the label over it, so a subclass can change only the caption.
 */
#include "BackColorButton.h"

#include "WidgetKit.h"

#include <QStyleOptionButton>
#include <QStylePainter>

BackColorButton::BackColorButton(const QString &caption, QWidget *parent, const QColor &back)
    : QPushButton(caption, parent)
{
    if (back.isValid())
        setBackColor(back);
}

void BackColorButton::setBackColor(const QColor &color)
{
    backColor_ = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, color);
    palette.setColor(QPalette::Window, color); // the corners outside the rounded frame
    setPalette(palette);
    // Autofill paints the Window colour behind the button, so the corners around the face match
    // it.
    setAutoFillBackground(true);
    update();
}

void BackColorButton::paintEvent(QPaintEvent * /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (backColor_.isValid()) {
        DrawFlatButtonFace(painter, option, backColor_);
    } else {
        // The style's face is drawn without text or icon because drawCaption draws the label
        // afterwards; otherwise the caption would appear twice.
        QStyleOptionButton face = option;
        face.text.clear();
        face.icon = {};
        painter.drawControl(QStyle::CE_PushButton, face);
    }
    drawCaption(painter, option);
}

void BackColorButton::drawCaption(QStylePainter &painter, const QStyleOptionButton &option)
{
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}
