/*
 * Draws the shared SPDT relay figure with a QPainter. PaintSpdtRelay picks the connected and free
 * throws from the energized flag, draws the arm and then the free throw's line, and hangs a
 * termination from both leads through PaintTermination. It finishes with the three port dots,
 * whose semi-axes come from CircleRadii. Each drawing function saves and restores the painter, so
 * pen, brush and font changes never reach the caller.
 */
#include "SpdtRelayPainter.h"

#include "Colors.h"
#include "DesignFonts.h"
#include "StateColors.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr double kLeadLength = 120;
constexpr double kZigzagStep = 60;
constexpr double kZigzagSwing = 70;
constexpr int kZigzagTurns = 6;
constexpr double kGroundDrop = 100;
constexpr double kTerminationPen = 20;
constexpr int kTerminationTextSize = 150;

QPen ArmPen(const QColor &color, double width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap);
}
} // namespace

void PaintTermination(QPainter &p, QPointF lead, QPointF away)
{
    // Worked trace from a lead at y = 0: the lead runs to 120, six teeth of 60 end at 480, and the
    // ground drop reaches 580. The ground bars are then drawn at 580, 625 and 670.
    const double x = lead.x();
    double y = lead.y();
    QPainterPath zigzag;
    zigzag.moveTo(x, y);
    y += kLeadLength;
    zigzag.lineTo(x, y);
    // Teeth peak at each step's midpoint and alternate sides: the first is at +70 at y = 150, the
    // second at -70 at y = 210, and so on.
    for (int i = 0; i < kZigzagTurns; ++i) {
        zigzag.lineTo(x + (i % 2 == 0 ? kZigzagSwing : -kZigzagSwing), y + kZigzagStep / 2);
        y += kZigzagStep;
    }
    zigzag.lineTo(x, y);
    y += kGroundDrop;
    zigzag.lineTo(x, y);
    p.save();
    p.setPen(QPen(Colors::DarkGrey, kTerminationPen));
    p.setBrush(Qt::NoBrush);
    p.drawPath(zigzag);
    p.drawLine(QPointF(x - 120, y), QPointF(x + 120, y));
    p.drawLine(QPointF(x - 80, y + 45), QPointF(x + 80, y + 45));
    p.drawLine(QPointF(x - 40, y + 90), QPointF(x + 40, y + 90));
    p.setFont(DesignPixelFont(kTerminationTextSize));
    // The text goes right of the lead only when the lead lies left of `away`. An equal x puts it
    // on the left.
    const bool textOnRight = x < away.x();
    // Either box keeps a 90-unit gap from the lead's axis, clear of the 70-unit zigzag swing: on
    // the right it spans x+90 to x+440, on the left x-440 to x-90.
    const QRectF label(textOnRight ? x + 90 : x - 440, lead.y() + 250, 350, 200);
    p.drawText(label, Qt::AlignCenter, QString::fromUtf8("50\u03A9"));
    p.restore();
}

// Examples: radius 55 with aspect 1.25 gives (44, 55), and with 0.8 gives (55, 44). An aspect of
// exactly 1, zero or negative gives a plain circle.
QSizeF CircleRadii(double radius, double aspect)
{
    if (aspect > 1)
        return {radius / aspect, radius};
    if (aspect > 0 && aspect < 1)
        return {radius, radius * aspect};
    return {radius, radius};
}

void PaintSpdtRelay(QPainter &p, const SpdtRelayGeometry &g, const SpdtRelayLook &look)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    // At rest the arm runs COM to port 1 and the free line runs port 2 to termination 2. Energized
    // swaps both.
    const QPointF &thrown = look.energized ? g.port2 : g.port1;
    const QPointF &free = look.energized ? g.port1 : g.port2;
    const QPointF &freeLead = look.energized ? g.termination1 : g.termination2;
    const QColor stateColor = look.energized ? StateColors::Energized() : StateColors::AtRest();
    p.setPen(ArmPen(look.armColor.value_or(stateColor), g.lineWidth));
    p.drawLine(g.com, thrown);
    if (look.freeThrowLine) {
        p.setPen(ArmPen(look.freeThrowColor.value_or(StateColors::Termination()), g.lineWidth));
        p.drawLine(free, freeLead);
    }
    if (look.terminationsVisible) {
        // Both terminations are drawn whatever the state, each labelled relative to COM.
        PaintTermination(p, g.termination1, g.com);
        PaintTermination(p, g.termination2, g.com);
    }
    if (look.portCircleColor) {
        p.setPen(QPen(*look.portCircleColor, 0)); // cosmetic: one pixel at any scale
        p.setBrush(Qt::NoBrush);
    } else {
        // Filled dots get a 15-wide outline in the fill colour.
        p.setPen(QPen(Colors::DarkGrey, 15));
        p.setBrush(Colors::DarkGrey);
    }
    const QSizeF radii = CircleRadii(g.portDotRadius, g.portDotAspect);
    // The dots are drawn last so they cover the ends of the arm and the free line.
    for (const QPointF &dot : {g.com, g.port1, g.port2})
        p.drawEllipse(dot, radii.width(), radii.height());
    p.restore();
}
