/*
 * Paints one multi-throw switch schematic from portfigure's design geometry, scaled to whatever
 * size the widget is given. The design area starts at (840, 2400) twips, and paintEvent maps it
 * onto the widget, so every drawing call uses design twips directly. The setters only store a
 * value and call update; all drawing happens in paintEvent. It draws the title, then the outline
 * with a gap for COM, then each port through paintPort, and last the COM dot.
 */
#include "PortFigure.h"

#include "Colors.h"
#include "DesignFonts.h"
#include "PathColors.h"
#include "PortFigureGeometry.h"
#include "SpdtRelayPainter.h"
#include "Twips.h"

#include <QPainter>

namespace {
// The figure shows the design area from here (the title above the outline) down to the labels.
constexpr double kOriginX = 840;
constexpr double kOriginY = 2400;
constexpr double kBottomY = 5800;
constexpr double kRightMargin = 120;
constexpr double kTitleX = 2280;
constexpr double kConnectedWidth = 45; // 3 pixels
constexpr double kIdleWidth = 15;      // 1 pixel
constexpr double kOutlineWidth = 15;
// The relay figures' termination drawn at this size fits between the open blade and the outline.
constexpr double kTerminationScale = 0.7;
constexpr double kLabelWidth = 480;
constexpr double kLabelHeight = 240;

QPen LinePen(const QColor &color, double width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap);
}
} // namespace

PortFigure::PortFigure(const QString &title, int ports, QWidget *parent)
    : QWidget(parent), title_(title), ports_(ports), idleLabelColor_(Colors::Blue)
{
}

int PortFigure::widthTwips(int ports)
{
    // For four ports: ColumnX(4) is 3960, plus the 840 outline margin gives 4800, plus the 120
    // right margin gives 4920, less the 840 origin gives 4080 twips; six ports give 5520.
    return int(portfigure::Outline(ports).right() + kRightMargin - kOriginX);
}

int PortFigure::columnTwips(int port)
{
    return int(portfigure::ColumnX(port) - kOriginX);
}

QPointF PortFigure::inFigure(const QPointF &design)
{
    return design - QPointF(kOriginX, kOriginY);
}

int PortFigure::heightTwips()
{
    // 5800 less 2400, that is 3400 twips for any port count.
    return int(kBottomY - kOriginY);
}

QSize PortFigure::sizeHint() const
{
    return TwipsSize(widthTwips(ports_), heightTwips());
}

PortFigure::PortLook PortFigure::lookOf(int port) const
{
    // Port 0 never passes this test, so while connected_ is 0 every port takes the idle look.
    if (port >= 1 && port == connected_)
        return {kConnectedWidth, PathColors::ActiveLine(), true,
                false,           PathColors::ActiveLine(), PathColors::ChosenLabel()};
    return {kIdleWidth, WindowTextColor(), false, true, WindowTextColor(), idleLabelColor_};
}

void PortFigure::reset()
{
    // Returns early when nothing is connected, so a repeated reset schedules no repaint.
    if (connected_ == 0)
        return;
    connected_ = 0;
    update();
}

void PortFigure::drawConnected(int port)
{
    // Only one connected port is stored, so drawing a new port turns the previous one idle even
    // without a reset; ports outside 1..ports_ are ignored.
    if (port < 1 || port > ports_ || port == connected_)
        return;
    connected_ = port;
    update();
}

void PortFigure::setIdleLabelColor(const QColor &color)
{
    idleLabelColor_ = color;
    update();
}

void PortFigure::setExtras(const Extras &extras)
{
    extras_ = extras;
    update();
}

void PortFigure::setPicturesVisible(bool visible)
{
    if (picturesVisible_ == visible)
        return;
    picturesVisible_ = visible;
    update();
}

void PortFigure::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Width and height are scaled separately, so the figure stretches if the widget's shape
    // differs; a 4-port figure of 4080 by 3400 twips shown at 272 by about 226.7 pixels scales by
    // 1/15 both ways.
    p.scale(width() / double(widthTwips(ports_)), height() / double(heightTwips()));
    // After this translate, design points such as the title at x 2280 are used as they stand.
    p.translate(-kOriginX, -kOriginY);

    p.setFont(DesignPixelFont(195, FontStyle::Bold));
    p.setPen(Colors::Navy);
    p.drawText(QRectF(kTitleX, kOriginY, 1200, 300), Qt::AlignLeft | Qt::AlignVCenter, title_);

    // The outline, open where the COM terminal sits.
    const QRectF outline = portfigure::Outline(ports_);
    const QPointF com = portfigure::ComDot(ports_);
    p.setPen(LinePen(WindowTextColor(), kOutlineWidth));
    // The top edge stops at the COM dot's left corner and resumes kDotSize to its right, which
    // leaves the gap the dot sits in.
    p.drawLine(outline.topLeft(), QPointF(com.x(), outline.top()));
    p.drawLine(QPointF(com.x() + portfigure::kDotSize, outline.top()), outline.topRight());
    p.drawLine(outline.topRight(), outline.bottomRight());
    p.drawLine(outline.bottomRight(), outline.bottomLeft());
    p.drawLine(outline.bottomLeft(), outline.topLeft());

    for (int port = 1; port <= ports_; ++port)
        paintPort(p, port);

    // Drawn after the ports, so the dot covers the common start of all the fan lines.
    p.setPen(Qt::NoPen);
    p.setBrush(PathColors::ActiveLine()); // the COM terminal is always live
    p.drawEllipse(QRectF(com, QSizeF(portfigure::kDotSize, portfigure::kDotSize)));
    if (extras_.comLabel) {
        p.setFont(DesignPixelFont(180, FontStyle::Bold));
        p.setPen(PathColors::ActiveLine());
        p.drawText(portfigure::ComLabel(ports_), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("COM"));
    }
}

void PortFigure::paintPort(QPainter &p, int port) const
{
    const portfigure::PortPath path = portfigure::PathOf(port, ports_);
    const PortLook look = lookOf(port);
    p.setPen(LinePen(look.lineColor, look.lineWidthTwips));
    p.drawLine(path.fan);
    p.drawLine(path.column);
    p.drawLine(path.stub);
    if (look.closedBladeShown) {
        // The blades use fixed colours and widths, not the look's line colour: the closed blade is
        // always thick green and the open blade always thin window text.
        p.setPen(LinePen(PathColors::ActiveLine(), kConnectedWidth));
        p.drawLine(path.closedBlade);
    }
    if (look.openBladeShown) {
        p.setPen(LinePen(WindowTextColor(), kIdleWidth));
        p.drawLine(path.openBlade);
    }
    const QSizeF dot(portfigure::kDotSize, portfigure::kDotSize);
    p.setPen(Qt::NoPen);
    p.setBrush(look.dotColor);
    // Each dot is drawn from its top-left corner as a kDotSize circle.
    for (const QPointF &corner : {path.contactDot, path.pivotDot, path.terminalDot})
        p.drawEllipse(QRectF(corner, dot));
    if (extras_.terminations) {
        // Scaled about the lead, so the resistor hangs from the open blade's end; its value goes
        // to the left, clear of the port's own stub.
        p.save();
        // Translating first makes the termination point the origin for the scale; save and restore
        // keep that transform away from the pictures and the port number.
        p.translate(path.termination);
        p.scale(kTerminationScale, kTerminationScale);
        PaintTermination(p, QPointF(0, 0), QPointF(-1, 0));
        p.restore();
    }
    // The pictures come before the number, so the number is painted over any overlap.
    if (picturesVisible_)
        paintPictures(p, port);
    p.setFont(DesignPixelFont(180, FontStyle::Bold));
    p.setPen(look.labelColor);
    p.drawText(QRectF(path.label, QSizeF(kLabelWidth, kLabelHeight)), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(port));
}

void PortFigure::paintPictures(QPainter &p, int port) const
{
    // The port's connectors beside its terminal.
    p.setPen(LinePen(Colors::DarkGrey, kIdleWidth));
    p.setBrush(Colors::LightGrey);
    // Any value other than 1 or 2, such as 0, draws no pictures.
    if (extras_.picturesPerTerminal == 1)
        p.drawRect(portfigure::SingleTerminalPicture(port));
    if (extras_.picturesPerTerminal == 2)
        for (int row = 0; row < 2; ++row)
            p.drawRect(portfigure::TerminalPicture(port, row));
}
