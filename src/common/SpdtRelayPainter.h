#pragma once
#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <optional>

class QPainter;

// The one drawing of an SPDT relay that every figure shares: the free-control panels' relay
// figures, the configuration panels' relays and the schematic's switch. A relay has a common
// port (COM) and two throws; at rest COM connects to port 1, energized to port 2. The throw that
// is not connected can be drawn to its 50-ohm termination, and the arm can take a path colour
// in place of the state colours.
//
// Coordinates are the caller's (the figures paint in twips after scaling the painter).
struct SpdtRelayGeometry {
    QPointF com;
    QPointF port1;
    QPointF port2;
    // Where the free throw's line ends: the lead of its termination.
    QPointF termination1;
    QPointF termination2;
    double lineWidth = 45;
    double portDotRadius = 55;
    // Width over height of the screen the figure was designed on: port circles drawn with an
    // aspect other than 1 come out as ellipses (see CircleRadii).
    double portDotAspect = 1;
};

struct SpdtRelayLook {
    bool energized = false;
    bool terminationsVisible = true; // the resistor-and-ground symbols at the leads
    bool freeThrowLine = true;       // the grey line from the free throw to its lead
    // The arm's colour; empty: the state colour (at rest dark blue, energized red).
    std::optional<QColor> armColor;
    // The free throw's line; empty: the termination grey.
    std::optional<QColor> freeThrowColor{};
    // Set: the ports are open circles (one pixel wide) in this colour; empty: filled dots.
    std::optional<QColor> portCircleColor{};
};

// The semi-axes (horizontal, vertical) of a port circle of `radius` drawn with `aspect`: above 1
// the radius is the vertical semi-axis and the horizontal one is radius / aspect; below 1 the
// radius is the horizontal one and the vertical is radius * aspect.
QSizeF CircleRadii(double radius, double aspect);

// Draws the arm, the free throw's line, the terminations and the three port dots.
void PaintSpdtRelay(QPainter &painter, const SpdtRelayGeometry &geometry, const SpdtRelayLook &look);

// A 50-ohm termination hanging from `lead`: a resistor zigzag down to a ground symbol, with its
// value written on the side away from `away` (usually the relay's COM).
void PaintTermination(QPainter &painter, QPointF lead, QPointF away);
