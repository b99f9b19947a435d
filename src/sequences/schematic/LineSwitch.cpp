/*
 * Draws one connection line as a transparent widget over its view. DrawLine stores the shape and
 * fits the widget to the path's bounds plus a margin, and paintEvent strokes the same path in view
 * twips. Clear hides it until the next DrawLine.
 */
#include "LineSwitch.h"

#include "Colors.h"
#include "FigureCanvas.h"
#include "PortConn.h"
#include "SwitchFigure.h"
#include "Twips.h"

#include <QPainter>
#include <QPainterPath>

#include <numbers>

namespace {
// The pen width is given in twips because the painter is scaled by 1/kTwipsPerPixel, which makes
// it three pixels on screen.
constexpr double kLineWidth = 3 * kTwipsPerPixel;
// The margin keeps the round caps and the width of the pen inside the widget, so they are not
// clipped.
constexpr int kMarginPixels = 3;

double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

QPainterPath PathOf(const LineShape &shape)
{
    QPainterPath path;
    if (shape.straight) {
        path.moveTo(shape.from);
        path.lineTo(shape.to);
        return path;
    }
    const QRectF circle(shape.centre.x() - shape.radius, shape.centre.y() - shape.radius, 2 * shape.radius,
                        2 * shape.radius);
    // The path starts with arcMoveTo so that it holds no segment from the origin. QPainterPath
    // angles are in degrees and counter-clockwise, as in LineShape.
    path.arcMoveTo(circle, Degrees(shape.startAngle));
    path.arcTo(circle, Degrees(shape.startAngle), Degrees(shape.sweep));
    return path;
}
} // namespace

LineSwitch::LineSwitch(QWidget *view) : QWidget(view)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void LineSwitch::DrawLine(Point P1, Point P2, const QString &)
{
    shape_ = ShapeOfLine(P1, P2);
    drawn_ = true;
    const QRectF bounds = PathOf(shape_).boundingRect();
    const QRect pixels = TwipsRect(bounds.left(), bounds.top(), bounds.width(), bounds.height());
    ShowFigureOver(*this, pixels, kMarginPixels);
}

void LineSwitch::DrawPortConn()
{
    // Without both figures nothing is drawn, and any earlier drawing stays as it was.
    if (!SW1 || !SW2)
        return;
    const Point P1 = SW1->GetPortCord(PortNameOf(FirstEnd(PortConn)));
    const Point P2 = SW2->GetPortCord(PortNameOf(SecondEnd(PortConn)));
    DrawLine(P1, P2, QStringLiteral("OFF"));
}

void LineSwitch::Clear()
{
    drawn_ = false;
    hide();
}

void LineSwitch::paintEvent(QPaintEvent *)
{
    if (!drawn_)
        return;
    QPainter p(this);
    PaintInViewTwips(p, *this);
    p.setPen(QPen(WindowTextColor(), kLineWidth, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(PathOf(shape_));
}
