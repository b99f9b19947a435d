#pragma once
#include <QLineF>
#include <QPointF>
#include <QRectF>

// Where the parts of a multi-throw switch's schematic stand, in twips, in the coordinates of the
// panel designs (the single-SP6T panel's numbers; the four-throw panels use the first four
// columns). Port p's column stands at xc = 1800 + 720 * (p - 1); the switch's COM sits in a gap of
// the top edge of the box outline, centred over the columns.
namespace portfigure {

inline constexpr double kDotSize = 255;       // the dots are circles this wide
inline constexpr double kFirstColumnX = 1800; // xc of port 1
inline constexpr double kColumnStep = 720;
inline constexpr double kOutlineLeft = 960;
inline constexpr double kOutlineTop = 2880;
inline constexpr double kOutlineBottom = 5280;
inline constexpr double kOutlineMargin = 840; // from the last column to the outline's right edge

// The drawn parts of one port's path. Dots and the label are given by their top-left corner.
struct PortPath {
    QLineF fan;          // from COM to the top of the column
    QLineF column;       // down to the upper contact
    QLineF closedBlade;  // pivot to the upper contact: COM connected to this port
    QLineF openBlade;    // pivot away from the contact: the port is idle
    QPointF termination; // where the open blade rests: the lead of the port's terminating resistor
    QLineF stub;         // from the blade's pivot down to the port terminal
    QPointF contactDot;
    QPointF pivotDot;
    QPointF terminalDot;
    QPointF label;
};

double ColumnX(int port);
QRectF Outline(int ports);
// The point where every fan line starts, and the COM dot's top-left corner.
QPointF ComPoint(int ports);
QPointF ComDot(int ports);
// The "COM" caption beside the COM dot, above the outline's top edge.
QRectF ComLabel(int ports);
// The connector pictures right of port p's terminal dot: with two a terminal, row 0 inside the
// outline and row 1 below it; with one, the single picture across the outline's edge.
QRectF TerminalPicture(int port, int row);
QRectF SingleTerminalPicture(int port);
PortPath PathOf(int port, int ports);

} // namespace portfigure
