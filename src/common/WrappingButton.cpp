/*
 * Replaces only the caption step: centred, word-wrapped text inside a 4-pixel margin, in the
 * palette's button-text colour.
 */
#include "WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void WrappingButton::drawCaption(QStylePainter &painter, const QStyleOptionButton & /*option*/)
{
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, text());
}
