/*
 * Draws one relay figure in twips: the setters store the energized and termination flags and ask
 * for a repaint only when a value changes, and paintEvent writes the title, kind and port labels,
 * then hands the fixed geometry and both flags to PaintSpdtRelay for the lines and terminations.
 */
#include "RelayFigure.h"

#include "Colors.h"
#include "DesignFonts.h"
#include "SpdtRelayPainter.h"
#include "Twips.h"

#include <QPainter>

namespace {
// Geometry of the figure, in twips.
const SpdtRelayGeometry kGeometry{
    /*com=*/{1350, 1950},
    /*port1=*/{750, 1000},
    /*port2=*/{1950, 1000},
    /*termination1=*/{250, 1000},
    /*termination2=*/{2450, 1000},
    /*lineWidth=*/45, // 3 pixels
    /*portDotRadius=*/55,
};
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
    // One scale maps the whole twips design onto the widget's current size, so every coordinate
    // below is in twips; a widget twice as wide draws everything twice as wide.
    p.scale(width() / double(kWidthTwips), height() / double(kHeightTwips));

    p.setFont(DesignPixelFont(195, FontStyle::BoldUnderlined));
    p.setPen(Colors::Navy);
    p.drawText(QRectF(0, 0, kWidthTwips, 260), Qt::AlignCenter, title_);

    p.setFont(DesignPixelFont(165, FontStyle::Bold));
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 280, kWidthTwips, 230), Qt::AlignCenter, QStringLiteral("SPDT"));
    // Each port number is centred in a 400-twip box over its port's x, 550 to 950 for port 1 at
    // 750.
    p.drawText(QRectF(kGeometry.port1.x() - 200, 620, 400, 230), Qt::AlignCenter, QStringLiteral("1"));
    p.drawText(QRectF(kGeometry.port2.x() - 200, 620, 400, 230), Qt::AlignCenter, QStringLiteral("2"));
    p.drawText(QRectF(kGeometry.com.x() - 400, kGeometry.com.y() + 90, 800, 230), Qt::AlignCenter,
               QStringLiteral("COM"));

    SpdtRelayLook look;
    look.energized = energized_;
    look.terminationsVisible = terminationsVisible_;
    PaintSpdtRelay(p, kGeometry, look);
}
