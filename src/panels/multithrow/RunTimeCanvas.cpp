/*
 * Keeps a picture that drawing calls paint into and then leave in place. create sizes and clears
 * it, and the setters hold the width and fill that later calls use. Each line or circle opens its
 * own twips painter on the image.
 */
#include "RunTimeCanvas.h"

#include "Twips.h"

#include <QPainter>

namespace runtimeview {
namespace {
// A painter that takes twips; no smoothing, so a line erased in the back colour leaves no fringe.
class TwipsPainter : public QPainter {
public:
    explicit TwipsPainter(QImage *image) : QPainter(image)
    {
        setRenderHint(QPainter::Antialiasing, false);
        // Scaling by one over the twips per pixel lets callers pass twips coordinates straight
        // through.
        scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    }
};
} // namespace

void RunTimeCanvas::create(QSize logicalPixels, qreal devicePixelRatio, const QColor &back)
{
    image_ = QImage(logicalPixels * devicePixelRatio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.fill(back);
    back_ = back;
    drawWidth_ = 1;
    fillColor_ = Qt::black;
    fillSolid_ = false;
}

void RunTimeCanvas::line(QPointF from, QPointF to, const QColor &color)
{
    if (image_.isNull())
        return;
    TwipsPainter painter(&image_);
    // The width is given in twips, so after the painter's scale the stroke is drawWidth_ pixels
    // wide.
    painter.setPen(QPen(color, double(drawWidth_ * kTwipsPerPixel), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}

void RunTimeCanvas::circle(QPointF centre, double radius, const QColor &outline)
{
    if (image_.isNull())
        return;
    TwipsPainter painter(&image_);
    painter.setPen(QPen(outline, double(drawWidth_ * kTwipsPerPixel)));
    painter.setBrush(fillSolid_ ? QBrush(fillColor_) : QBrush(Qt::NoBrush));
    painter.drawEllipse(centre, radius, radius);
}

} // namespace runtimeview
