#include "PowerSupplyFrame.h"

#include "Colors.h"
#include "FirmwareCapabilities.h"
#include "IndicatorLamp.h"
#include "Twips.h"
#include "WidgetKit.h"

#include <QLabel>

#include <algorithm>

namespace {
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
    setFont(DesignFont(8.25, FontStyle::Bold));

    // The lamp is the circle that fits its rectangle, and "ON"/"OFF" stands in its middle, over it.
    PSShape = lamp(Colors::Red, QStringLiteral("PSShape"), this);
    PSOnOff = MakeLabel(this, QStringLiteral("PSOnOff"), QStringLiteral("OFF"), std::nullopt);
    PSOnOff->setAlignment(Qt::AlignCenter);

    lamp(Colors::Red, QStringLiteral("PSShape17"), this)->setGeometry(TwipsRect(1560, 330, 180, 180));
    // The legend's texts run to the frame's right edge, no further.
    constexpr int kLegendTextLeft = 1770;
    constexpr int kLegendTextWidth = kWidthTwips - kLegendTextLeft - 60;
    MakeLabel(this, QStringLiteral("PSLabel24_0"), QStringLiteral(" - Disconnected"),
              TwipsRect(kLegendTextLeft, 300, kLegendTextWidth, 240));
    lamp(Colors::BrightGreen, QStringLiteral("PSShape18"), this)->setGeometry(TwipsRect(1560, 630, 180, 180));
    MakeLabel(this, QStringLiteral("PSLabel24_1"), QStringLiteral(" - Connected"),
              TwipsRect(kLegendTextLeft, 600, kLegendTextWidth, 240));
    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips));
    placeLamp();
    hide();
}

// The style draws the frame's line under its caption, lower than the designed lamp's top: the
// lamp and its text stand in the middle of the room the style leaves inside the frame, never above
// their designed place.
void PowerSupplyFrame::placeLamp()
{
    const QRect inside = contentsRect();
    QRect lampRect = TwipsRect(600, 255, 615, 495);
    lampRect.moveTop(std::max(lampRect.top(), inside.top() + (inside.height() - lampRect.height() + 1) / 2));
    PSShape->setGeometry(lampRect);
    PSOnOff->setGeometry(lampRect);
}

void PowerSupplyFrame::showSupply(bool present)
{
    PSShape->setFillColor(present ? Colors::BrightGreen : Colors::Red);
    PSOnOff->setText(present ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

PowerSupplyFrame::Shown PowerSupplyFrame::showForFirmware(int firmwareNumber, bool demonstration)
{
    if (firmwareNumber >= kFirmwareShowsSupply) {
        show();
        return Shown::Reading;
    }
    if (demonstration) {
        show();
        showSupply(true);
        return Shown::FixedOn;
    }
    hide();
    return Shown::Hidden;
}

bool PowerSupplyFrame::showsPresent() const
{
    return PSOnOff->text() == QLatin1String("ON");
}
