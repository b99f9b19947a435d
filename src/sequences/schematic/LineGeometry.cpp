/*
 * Works out how a connection line is drawn: straight when both ends share an x, otherwise as a
 * circular arc whose centre is rounded to whole twips, with the start angle and sweep of the
 * shorter way round.
 */
#include "LineGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

double FullAngle(double y, double x)
{
    const double angle = std::atan2(y, x);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

LineShape ShapeOfLine(Point P1, Point P2)
{
    double x1 = P1.x, y1 = P1.Y, x2 = P2.x, y2 = P2.Y;
    // Only a horizontal line has its ends swapped so it always runs left to right. That fixes
    // which side its arc bulges to.
    if (y1 == y2 && x1 > x2)
        std::swap(x1, x2);
    LineShape shape;
    shape.from = {x1, y1};
    shape.to = {x2, y2};
    if (x1 == x2) {
        shape.straight = true;
        return shape;
    }
    // For example, (0,0) to (1000,0) gives midpoint (500,0) and centre (500,-900). The radius is
    // then about 1030, the angles about 4.205 and 5.219, and the sweep about 1.014 from 4.205.
    const int mx = RoundTwips((x1 + x2) / 2);
    const int my = RoundTwips((y1 + y2) / 2);
    const double cx = RoundTwips(mx - 9 * (y1 - y2) / 10);
    const double cy = RoundTwips(my - 9 * (x2 - x1) / 10);
    shape.centre = {cx, cy};
    shape.radius = std::hypot(x1 - cx, y1 - cy);
    // Seen from the centre with the screen's y turned upward.
    shape.angle1 = FullAngle(cy - y1, x1 - cx);
    shape.angle2 = FullAngle(cy - y2, x2 - cx);
    const double lo = std::min(shape.angle1, shape.angle2);
    const double hi = std::max(shape.angle1, shape.angle2);
    // When the two angles differ by more than a quarter turn, the short way crosses angle 0. It
    // then starts at the larger angle and runs on past 2 pi.
    if (hi - lo <= std::numbers::pi / 2) {
        shape.startAngle = lo;
        shape.sweep = hi - lo;
    } else {
        // The short way passes angle 0.
        shape.startAngle = hi;
        shape.sweep = 2 * std::numbers::pi - (hi - lo);
    }
    return shape;
}
