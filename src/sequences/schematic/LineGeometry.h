#pragma once
// The shape of a connection line between two ports, in twips on the view (x to the right, y
// downward). Ends one exactly above the other are joined straight; any other pair by a short
// circular arc whose centre lies on the perpendicular through the chord's middle, 0.9 chord
// lengths to the left of the direction from the first end to the second, so the arc bulges to
// the right of that direction (a horizontal line, always taken left to right, bulges downward).
#include "SwitchGeometry.h"

#include <QPointF>

struct LineShape {
    bool straight = false;
    QPointF from, to; // the ends (a horizontal line's from the left one)
    // The arc: centre, radius, and the angles in radians, counter-clockwise as seen on the screen
    // from the positive x axis, drawn counter-clockwise from `startAngle` over `sweep`.
    QPointF centre;
    double radius = 0;
    double angle1 = 0, angle2 = 0; // of `from` and `to`, 0 to 2 pi
    double startAngle = 0;
    double sweep = 0;
};
LineShape ShapeOfLine(Point P1, Point P2);

// The angle of the vector (x, y), counter-clockwise from the positive x axis, in 0 to 2 pi.
double FullAngle(double y, double x);
