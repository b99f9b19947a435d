#pragma once
#include <QGroupBox>

class IndicatorLamp;
class QLabel;

// The 24 V supply indicator of a panel ("Power Supply Indicator:", PSFrame): the lamp PSShape
// with its text PSOnOff, and a legend of a red and a green dot. Hidden until the panel's
// activation decides, from the box's firmware, whether the box can report its supply.
class PowerSupplyFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit PowerSupplyFrame(QWidget *parent = nullptr);

    // Green "ON" (the supply is present) or red "OFF" (absent, or the box is lost).
    void showSupply(bool present);
    bool showsPresent() const;

    IndicatorLamp *PSShape = nullptr;
    QLabel *PSOnOff = nullptr;
};
