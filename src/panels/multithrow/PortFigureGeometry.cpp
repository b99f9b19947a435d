/*
 * Computes every point of the schematic in design twips from a port number and the port count, and
 * keeps no state. Each port's parts hang off its column x, while the outline, the COM point, the
 * COM dot and the COM caption depend only on the port count, through the last column.
 */
#include "PortFigureGeometry.h"

namespace portfigure {

namespace {
constexpr double kComY = 3000;
constexpr double kComDotTop = 2760;
constexpr double kFanEndY = 3360;
constexpr double kContactY = 3840;
constexpr double kBladeOffsetX = 240; // the column and blade ends stand this far left of xc
constexpr double kContactDotOffsetX = 360;
constexpr double kPivotY = 4440;
constexpr double kPivotDotTop = 4320;
constexpr double kClosedBladeEndY = 3960;
constexpr double kOpenBladeEndY = 4680;
constexpr double kStubTop = 4560;
constexpr double kTerminalY = 5160;
constexpr double kDotOffsetX = 120;
constexpr double kLabelY = 5520;
constexpr double kComLabelGap = 45;
constexpr double kComLabelWidth = 600;
constexpr double kComLabelHeight = 225;
constexpr double kPictureSize = 150;
constexpr double kPictureGap = 30;    // from the terminal dot's right edge
constexpr double kPictureRowGap = 20; // between the two rows of pictures
constexpr double kSinglePictureDrop = 50;
} // namespace

double ColumnX(int port)
{
    // Port 1 gives 1800; port 4 gives 1800 + 720 * 3 = 3960.
    return kFirstColumnX + kColumnStep * (port - 1);
}

QRectF Outline(int ports)
{
    const double right = ColumnX(ports) + kOutlineMargin;
    return QRectF(QPointF(kOutlineLeft, kOutlineTop), QPointF(right, kOutlineBottom));
}

QPointF ComPoint(int ports)
{
    // COM sits at the outline's horizontal centre: four ports give an outline from 960 to 4800, so
    // COM is at x 2880; six ports put it at 3600.
    return QPointF(Outline(ports).center().x(), kComY);
}

QPointF ComDot(int ports)
{
    // The dot's corner sits 120 left of the COM point and 240 above it.
    return QPointF(ComPoint(ports).x() - kDotOffsetX, kComDotTop);
}

QRectF ComLabel(int ports)
{
    const QPointF dot = ComDot(ports);
    return QRectF(dot.x() + kDotSize + kComLabelGap, kOutlineTop - kComLabelHeight, kComLabelWidth,
                  kComLabelHeight);
}

QRectF TerminalPicture(int port, int row)
{
    const double left = ColumnX(port) - kDotOffsetX + kDotSize + kPictureGap;
    const double middle = kTerminalY + kDotSize / 2;
    // Row 0 ends 10 twips above the terminal dot's middle (5160 + 127.5 = 5287.5) and row 1 starts
    // 10 below it, so the two 150-twip squares stand 20 apart.
    const double top = row == 0 ? middle - kPictureRowGap / 2 - kPictureSize : middle + kPictureRowGap / 2;
    return QRectF(left, top, kPictureSize, kPictureSize);
}

QRectF SingleTerminalPicture(int port)
{
    const double left = ColumnX(port) - kDotOffsetX + kDotSize + kPictureGap;
    return QRectF(left, kTerminalY + kSinglePictureDrop, kPictureSize, kPictureSize);
}

PortPath PathOf(int port, int ports)
{
    const double xc = ColumnX(port);
    const QPointF pivot(xc, kPivotY);
    PortPath path;
    // Every fan line starts at the one COM point and ends 240 left of xc, where the column begins
    // and both blades end.
    path.fan = QLineF(ComPoint(ports), QPointF(xc - kBladeOffsetX, kFanEndY));
    path.column = QLineF(QPointF(xc - kBladeOffsetX, kFanEndY), QPointF(xc - kBladeOffsetX, kContactY));
    path.closedBlade = QLineF(pivot, QPointF(xc - kBladeOffsetX, kClosedBladeEndY));
    path.openBlade = QLineF(pivot, QPointF(xc - kBladeOffsetX, kOpenBladeEndY));
    // The resistor hangs from the open blade's free end, so it sits wherever that blade rests.
    path.termination = path.openBlade.p2();
    path.stub = QLineF(QPointF(xc, kStubTop), QPointF(xc, kTerminalY));
    path.contactDot = QPointF(xc - kContactDotOffsetX, kContactY);
    path.pivotDot = QPointF(xc - kDotOffsetX, kPivotDotTop);
    path.terminalDot = QPointF(xc - kDotOffsetX, kTerminalY);
    path.label = QPointF(xc - kBladeOffsetX, kLabelY);
    return path;
}

} // namespace portfigure
