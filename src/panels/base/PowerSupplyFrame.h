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
    // The frame is the same size on every window that shows it; each window only places it.
    static constexpr int kWidthTwips = 3495;
    static constexpr int kHeightTwips = 855;

    explicit PowerSupplyFrame(QWidget *parent = nullptr);

    // How a USB or demonstration window shows the frame at activation: a box from
    // kFirmwareShowsSupply on reports its supply, so the frame shows (its reading follows with
    // the poll); in a demonstration (the window's caption says so) it shows fixed at "ON";
    // otherwise the box cannot tell and the frame is hidden.
    enum class Shown { Reading, FixedOn, Hidden };
    Shown showForFirmware(int firmwareNumber, bool demonstration);

    // Green "ON" (the supply is present) or red "OFF" (absent, or the box is lost).
    void showSupply(bool present);
    bool showsPresent() const;

    IndicatorLamp *PSShape = nullptr;
    QLabel *PSOnOff = nullptr;

private:
    void placeLamp();
};
