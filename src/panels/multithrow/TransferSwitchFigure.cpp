/*
 * Draws one transfer switch as a widget laid out in twips. PathsFor picks a switch position from a
 * state and a model name. LinesFor turns a position into the two red lines along a square's edges.
 * TransferSwitchFigure holds the position and paints the body, the lines and the ports, scaling
 * the painter so that the twips layout fills whatever size the widget has. It is placed by its
 * square's corner rather than by its own top-left.
 */
#include "TransferSwitchFigure.h"

#include "Colors.h"
#include "DesignFonts.h"
#include "Twips.h"

#include <QPainter>

namespace transferswitch {

namespace {
// The boxes wired with their states the other way round.
constexpr char kSwappedModelToken[] = "-18";
} // namespace

Paths PathsFor(bool state2, const QString &modelName)
{
    const bool swapped = modelName.contains(QLatin1String(kSwappedModelToken), Qt::CaseSensitive);
    // Equal flags give J1J2. A plain model in state 2 (true vs false) gets J1J3. A "-18" model in
    // state 1 (false vs true) also gets J1J3.
    return state2 == swapped ? Paths::J1J2 : Paths::J1J3;
}

Lines LinesFor(Paths paths, QPointF topLeft)
{
    const QPointF topRight = topLeft + QPointF(kSquareWidth, 0);
    const QPointF bottomLeft = topLeft + QPointF(0, kSquareHeight);
    const QPointF bottomRight = topLeft + QPointF(kSquareWidth, kSquareHeight);
    // Horizontal edges for J1J2, vertical ones otherwise; in both cases the first line starts at
    // topLeft and the second ends at bottomRight.
    if (paths == Paths::J1J2)
        return {QLineF(topLeft, topRight), QLineF(bottomLeft, bottomRight)};
    return {QLineF(topLeft, bottomLeft), QLineF(topRight, bottomRight)};
}

} // namespace transferswitch

namespace {
const QPointF kSquareCorner(TransferSwitchFigure::kSquareCornerTwips);
constexpr double kPathWidth = 45; // 3 pixels
constexpr double kPortSize = 150;
constexpr double kBodyMargin = 240;
} // namespace

TransferSwitchFigure::TransferSwitchFigure(QWidget *parent) : QWidget(parent) {}

void TransferSwitchFigure::placeSquareAt(QPoint cornerTwips)
{
    // Subtracting the square's offset inside the figure puts J1 on the requested point:
    // cornerTwips (2000, 3000) gives a top-left of (1205, 2475).
    const QPoint topLeft = cornerTwips - kSquareCornerTwips;
    setGeometry(TwipsRect(topLeft.x(), topLeft.y(), kWidthTwips, kHeightTwips));
}

void TransferSwitchFigure::setPaths(transferswitch::Paths paths)
{
    // An unchanged position schedules no repaint.
    if (paths_ == paths)
        return;
    paths_ = paths;
    update();
}

transferswitch::Lines TransferSwitchFigure::lines() const
{
    return transferswitch::LinesFor(paths_, kSquareCorner);
}

QSize TransferSwitchFigure::sizeHint() const
{
    return TwipsSize(kWidthTwips, kHeightTwips);
}

void TransferSwitchFigure::paintEvent(QPaintEvent *)
{
    using namespace transferswitch;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is drawn in twips. A widget 160 pixels wide gets an x scale of 160/2400.
    p.scale(width() / double(kWidthTwips), height() / double(kHeightTwips));

    // The switch body around the square.
    const QRectF square(kSquareCorner, QSizeF(kSquareWidth, kSquareHeight));
    p.setPen(QPen(Colors::DarkGrey, 15));
    p.setBrush(Colors::LightGrey);
    // The body reaches 240 twips past the square on every side, with 60-twip rounded corners.
    p.drawRoundedRect(square.adjusted(-kBodyMargin, -kBodyMargin, kBodyMargin, kBodyMargin), 60, 60);

    const Lines paths = lines();
    p.setPen(QPen(Colors::Red, kPathWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(paths.first);
    p.drawLine(paths.second);

    // The ports and their names.
    p.setFont(DesignPixelFont(165, FontStyle::Bold));
    // textDx puts the 400-wide name box 160 twips outside the port, to the left for J1/J3 (-560)
    // and to the right for J2/J4. The -120 offset and 240 height centre it vertically on the
    // corner.
    const struct {
        QPointF corner;
        const char *name;
        double textDx;
    } ports[] = {{square.topLeft(), "J1", -560},
                 {square.topRight(), "J2", 160},
                 {square.bottomLeft(), "J3", -560},
                 {square.bottomRight(), "J4", 160}};
    // Ports are drawn after the path lines, so their black squares cover the line ends.
    for (const auto &port : ports) {
        p.setPen(QPen(Colors::Black, 15));
        p.setBrush(Colors::Black);
        p.drawRect(QRectF(port.corner - QPointF(kPortSize / 2, kPortSize / 2), QSizeF(kPortSize, kPortSize)));
        p.setPen(Colors::Navy);
        p.drawText(QRectF(port.corner + QPointF(port.textDx, -120), QSizeF(400, 240)), Qt::AlignCenter,
                   QString::fromLatin1(port.name));
    }
}
