/*
 * Draws one relay as a widget measured in twips. The constructor places the caption and state
 * label, and setEnergized swaps the state label's text and colour, then repaints. paintEvent
 * scales the painter to twips before drawing the frames, port names, connector blocks and the
 * switch arms through PaintSpdtRelay. It adds the terminations only when they are enabled.
 */
#include "ConfigRelayFigure.h"

#include "Colors.h"
#include "PanelRules.h"
#include "SpdtRelayPainter.h"
#include "StateColors.h"
#include "Twips.h"
#include "WidgetKit.h"

#include <QLabel>
#include <QPainter>

namespace {
constexpr int kLineY = 1920;
// The four lines: the arms from COM at 1605 to the throws at 885 and 2335, the stubs out to 285
// and 3025.
const SpdtRelayGeometry kGeometry{
    /*com=*/{1605, kLineY},
    /*port1=*/{885, kLineY},
    /*port2=*/{2335, kLineY},
    /*termination1=*/{285, kLineY},
    /*termination2=*/{3025, kLineY},
    /*lineWidth=*/45,
    /*portDotRadius=*/52,
};
constexpr int kDotXs[] = {292, 892, 1612, 2332, 3052};
// Left edges of the 255-wide connector blocks; their centres 840 + 127 = 967, 1687 and 2407 are
// the header's kPort1X, kComX and kPort2X.
constexpr int kConnectorXs[] = {840, 1560, 2280};
// The termination pictures stand above the outer ends of the line.
const QPointF kTerminationLeads[] = {{497, 1060}, {2907, 1060}};
} // namespace

ConfigRelayFigure::ConfigRelayFigure(char relay, const QString &captionName, const QString &stateLabelName,
                                     QWidget *parent)
    : QWidget(parent), relay_(relay)
{
    setObjectName(QStringLiteral("RelayFigure_%1").arg(QChar(relay)));
    Caption = MakeLabel(this, captionName, QStringLiteral("RF Switch %1").arg(QChar(relay)),
                        TwipsRect(240, 240, 3015, 300), DesignFont(9.75, FontStyle::BoldUnderlined));
    Caption->setAlignment(Qt::AlignCenter);
    QPalette navy = Caption->palette();
    navy.setColor(QPalette::WindowText, Colors::Navy);
    Caption->setPalette(navy);

    StateLabel = MakeLabel(this, stateLabelName, QString::fromLatin1(kRestCaption),
                           TwipsRect(1080, 600, 1335, 255), DesignFont(9.75, FontStyle::Bold));
    StateLabel->setAlignment(Qt::AlignCenter);
    resize(TwipsSize(kWidthTwips, kHeightTwips));
}

void ConfigRelayFigure::setEnergized(bool energized)
{
    energized_ = energized;
    StateLabel->setText(QString::fromLatin1(energized ? kEnergizedCaption : kRestCaption));
    QPalette palette = StateLabel->palette();
    palette.setColor(QPalette::WindowText, energized ? StateColors::Energized() : StateColors::AtRest());
    StateLabel->setPalette(palette);
    // Repaint so the arms follow the new state.
    update();
}

void ConfigRelayFigure::setTerminationsVisible(bool visible)
{
    terminations_ = visible;
    update();
}

void ConfigRelayFigure::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // From here every coordinate is in twips.
    p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);

    p.setPen(QPen(Colors::Black, 15));
    p.setBrush(Qt::NoBrush);
    // Inset by 8 twips and only kRectHeightTwips high, the outer rectangle leaves room below for
    // the connector blocks, which run from 2400 to 2775, the full kHeightTwips.
    p.drawRect(QRectF(8, 8, kWidthTwips - 16, kRectHeightTwips - 16));
    p.drawRect(QRectF(120, 120, 3255, 2175));

    p.setFont(DesignPixelFont(165, FontStyle::Bold));
    p.drawText(QRectF(840, 2010, 255, 240), Qt::AlignCenter, QStringLiteral("1"));
    p.drawText(QRectF(1380, 2010, 480, 240), Qt::AlignCenter, QStringLiteral("COM"));
    p.drawText(QRectF(2280, 2010, 255, 240), Qt::AlignCenter, QStringLiteral("2"));

    p.setBrush(Colors::Grey);
    for (int x : kConnectorXs)
        p.drawRect(QRectF(x, 2400, 255, 375));

    SpdtRelayLook look;
    look.energized = energized_;
    // The painter's own terminations are turned off; they are drawn below at kTerminationLeads
    // instead, and only when terminations_ is set.
    look.terminationsVisible = false;
    PaintSpdtRelay(p, kGeometry, look);
    p.setBrush(Colors::Black);
    // Black dots at the two outer stub ends, 292 and 3052, with the geometry's port-dot radius of
    // 52.
    for (int x : {kDotXs[0], kDotXs[4]})
        p.drawEllipse(QPointF(x, kLineY), 52, 52);
    if (terminations_)
        for (const QPointF &lead : kTerminationLeads)
            PaintTermination(p, lead, kGeometry.com);
}
