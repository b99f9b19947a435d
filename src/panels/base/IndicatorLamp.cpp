/*
 * Draws a round lamp in its fill colour, outlined in black.
 */
#include "IndicatorLamp.h"

#include <QPainter>

IndicatorLamp::IndicatorLamp(const QColor &fill, QWidget *parent) : QWidget(parent), fill_(fill) {}

void IndicatorLamp::setFillColor(const QColor &fill)
{
    // An unchanged colour schedules no repaint.
    if (fill_ == fill)
        return;
    fill_ = fill;
    update();
}

void IndicatorLamp::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(fill_);
    // Taking 2 pixels off the shorter side keeps the pen inside: a 20x14 widget gives a 12-pixel
    // circle at (4,1).
    const int side = qMin(width(), height()) - 2;
    painter.drawEllipse(QRect((width() - side) / 2, (height() - side) / 2, side, side));
}
