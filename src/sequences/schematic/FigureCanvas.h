#pragma once
// The schematic's switch figures and lines are widgets over their view that draw in the view's
// twips: each covers its drawing and a margin for the pen, and paints as if on the view itself.
#include "Twips.h"

#include <QPainter>
#include <QRect>
#include <QWidget>

// Makes `figure` cover `pixels` of its view with `marginPixels` round them, and shows it.
inline void ShowFigureOver(QWidget &figure, const QRect &pixels, int marginPixels)
{
    figure.setGeometry(pixels.adjusted(-marginPixels, -marginPixels, marginPixels, marginPixels));
    figure.show();
    figure.update();
}

// Sets `p` up to draw, anti-aliased, in the twips of the view under `figure`.
inline void PaintInViewTwips(QPainter &p, const QWidget &figure)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-figure.x(), -figure.y());
    p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
}
