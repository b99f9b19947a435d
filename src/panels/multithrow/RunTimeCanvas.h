#pragma once
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

namespace runtimeview {

// The persistent picture a run-time view draws on. Drawing goes into the picture and stays there
// until something is drawn over it; the window only copies it to the screen. Nothing is ever
// redrawn from a model: each step of a run draws only what it changes, over what the steps
// before it drew, and erasing is drawing in the back colour.
//
// Coordinates are twips; line widths are whole pixels. A circle is outlined in the colour given
// and, once the fill is switched on, filled with the fill colour in force.
class RunTimeCanvas {
public:
    // A fresh picture in the back colour; the line width 1, no fill.
    void create(QSize logicalPixels, qreal devicePixelRatio, const QColor &back);
    bool isNull() const { return image_.isNull(); }
    const QImage &image() const { return image_; }
    QColor backColor() const { return back_; }

    void setDrawWidth(int pixels) { drawWidth_ = pixels; }
    void setFillColor(const QColor &color) { fillColor_ = color; }
    void setFillSolid(bool solid) { fillSolid_ = solid; }

    void line(QPointF from, QPointF to, const QColor &color);
    void circle(QPointF centre, double radius, const QColor &outline);

private:
    QImage image_;
    QColor back_;
    int drawWidth_ = 1;
    QColor fillColor_;
    bool fillSolid_ = false;
};

} // namespace runtimeview
