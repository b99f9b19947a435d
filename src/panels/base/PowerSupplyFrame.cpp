#include "PowerSupplyFrame.h"

#include "Colors.h"
#include "IndicatorLamp.h"
#include "Twips.h"

#include <QLabel>

namespace {
QLabel *legendText(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

IndicatorLamp *lamp(const QColor &fill, const QString &name, QWidget *parent)
{
    auto *shape = new IndicatorLamp(fill, parent);
    shape->setObjectName(name);
    return shape;
}
} // namespace

PowerSupplyFrame::PowerSupplyFrame(QWidget *parent)
    : QGroupBox(QStringLiteral("Power Supply Indicator:"), parent)
{
    setObjectName(QStringLiteral("PSFrame"));
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    setFont(bold);

    PSShape = lamp(Colors::Red, QStringLiteral("PSShape"), this);
    PSShape->setGeometry(TwipsRect(240, 330, 480, 480));
    PSOnOff = new QLabel(QStringLiteral("OFF"), this);
    PSOnOff->setObjectName(QStringLiteral("PSOnOff"));
    PSOnOff->setGeometry(TwipsRect(840, 420, 600, 300));

    lamp(Colors::Red, QStringLiteral("PSShape17"), this)->setGeometry(TwipsRect(1560, 330, 180, 180));
    legendText(QStringLiteral(" - Disconnected"), QStringLiteral("PSLabel24_0"), this)
        ->setGeometry(TwipsRect(1770, 300, 1850, 240));
    lamp(Colors::BrightGreen, QStringLiteral("PSShape18"), this)->setGeometry(TwipsRect(1560, 630, 180, 180));
    legendText(QStringLiteral(" - Connected"), QStringLiteral("PSLabel24_1"), this)
        ->setGeometry(TwipsRect(1770, 600, 1850, 240));
    setFixedSize(TwipsSize(3700, 960));
    hide();
}

void PowerSupplyFrame::showSupply(bool present)
{
    PSShape->setFillColor(present ? Colors::BrightGreen : Colors::Red);
    PSOnOff->setText(present ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

bool PowerSupplyFrame::showsPresent() const
{
    return PSOnOff->text() == QLatin1String("ON");
}
