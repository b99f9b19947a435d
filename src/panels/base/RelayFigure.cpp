#include "RelayFigure.h"

#include "Colors.h"
#include "StateColors.h"
#include "Twips.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// Geometry of the figure, in twips.
constexpr QPointF kPort1{750, 1000};
constexpr QPointF kPort2{1950, 1000};
constexpr QPointF kCom{1350, 1950};
constexpr double kTermination1X = 250;  // lead of the termination beside port 1
constexpr double kTermination2X = 2450; // and beside port 2
constexpr double kPortDotRadius = 55;
constexpr double kLineWidth = 45; // 3 pixels

void drawTermination(QPainter &p, double x, double y)
{
    // A resistor (zigzag) from the lead down to a ground symbol, marked 50 ohm.
    QPainterPath zigzag;
    zigzag.moveTo(x, y);
    zigzag.lineTo(x, y + 120);
    constexpr double step = 60;
    constexpr double swing = 70;
    double yy = y + 120;
    for (int i = 0; i < 6; ++i) {
        zigzag.lineTo(x + (i % 2 == 0 ? swing : -swing), yy + step / 2);
        yy += step;
    }
    zigzag.lineTo(x, yy);
    zigzag.lineTo(x, yy + 100);
    p.setPen(QPen(Colors::DarkGrey, 20));
    p.setBrush(Qt::NoBrush);
    p.drawPath(zigzag);
    const double g = yy + 100;
    p.drawLine(QPointF(x - 120, g), QPointF(x + 120, g));
    p.drawLine(QPointF(x - 80, g + 45), QPointF(x + 80, g + 45));
    p.drawLine(QPointF(x - 40, g + 90), QPointF(x + 40, g + 90));
    QFont f("Arial");
    f.setPixelSize(150);
    p.setFont(f);
    const bool leftSide = x < kCom.x();
    const QRectF label(leftSide ? x + 90 : x - 440, y + 250, 350, 200);
    p.drawText(label, Qt::AlignCenter, QString::fromUtf8("50\u03A9"));
}

} // namespace

RelayFigure::RelayFigure(const QString &title, QWidget *parent) : QWidget(parent), title_(title) {}

void RelayFigure::setEnergized(bool energized)
{
    if (energized_ == energized)
        return;
    energized_ = energized;
    update();
}

void RelayFigure::setTerminationsVisible(bool visible)
{
    if (terminationsVisible_ == visible)
        return;
    terminationsVisible_ = visible;
    update();
}

QSize RelayFigure::sizeHint() const
{
    return TwipsSize(kWidthTwips, kHeightTwips);
}

void RelayFigure::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width() / double(kWidthTwips), height() / double(kHeightTwips));

    QFont titleFont("Arial");
    titleFont.setBold(true);
    titleFont.setUnderline(true);
    titleFont.setPixelSize(195);
    p.setFont(titleFont);
    p.setPen(Colors::Navy);
    p.drawText(QRectF(0, 0, kWidthTwips, 260), Qt::AlignCenter, title_);

    QFont plain("Arial");
    plain.setBold(true);
    plain.setPixelSize(165);
    p.setFont(plain);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 280, kWidthTwips, 230), Qt::AlignCenter, QStringLiteral("SPDT"));
    p.drawText(QRectF(kPort1.x() - 200, 620, 400, 230), Qt::AlignCenter, QStringLiteral("1"));
    p.drawText(QRectF(kPort2.x() - 200, 620, 400, 230), Qt::AlignCenter, QStringLiteral("2"));
    p.drawText(QRectF(kCom.x() - 400, kCom.y() + 90, 800, 230), Qt::AlignCenter, QStringLiteral("COM"));

    const QPointF lead1(kTermination1X, kPort1.y());
    const QPointF lead2(kTermination2X, kPort2.y());
    p.setBrush(Qt::NoBrush);
    if (energized_) {
        p.setPen(QPen(StateColors::Energized(), kLineWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(kCom, kPort2);
        p.setPen(QPen(StateColors::Termination(), kLineWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(kPort1, lead1);
    } else {
        p.setPen(QPen(StateColors::AtRest(), kLineWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(kCom, kPort1);
        p.setPen(QPen(StateColors::Termination(), kLineWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(kPort2, lead2);
    }
    if (terminationsVisible_) {
        drawTermination(p, lead1.x(), lead1.y());
        drawTermination(p, lead2.x(), lead2.y());
    }

    p.setPen(QPen(Colors::DarkGrey, 15));
    p.setBrush(Colors::DarkGrey);
    for (const QPointF &dot : {kPort1, kPort2, kCom})
        p.drawEllipse(dot, kPortDotRadius, kPortDotRadius);
}
