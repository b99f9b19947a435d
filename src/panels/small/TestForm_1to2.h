#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

class CheckBoxControl;
class ClickableLabel;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The custom one-to-two assembly "WJ-511": the "S Port" goes to "Out 1" or "Out 2" as relay A of
// the box is at rest or energized. One graphical check box toggles the path, sending the whole
// state word (0 or 1). The hub shows it for that model over USB; it has the configuration frame's
// poll and 24 V frame, no heat alarm, no parent and no way back.
class TestForm_1to2 : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm_1to2;
    static const ConfigurationPanelSpec &Design();
    TestForm_1to2();

    void ToggleOutput();  // what a click on Check1(0) does
    void LabelFW_Click(); // opens the firmware window
    bool Out2Selected() const;

    CheckBoxControl *Check1_0 = nullptr; // "S Port -> Out 1" / "S Port -> Out 2"
    ClickableLabel *LabelFW = nullptr;   // "(fw)"
    QGroupBox *AddressFrame = nullptr;   // shown, without an action on this panel
    QLineEdit *AddressTextbox = nullptr;
    QPushButton *SetAddressButton = nullptr;

protected:
    void ShowToggle(int toggle, bool on) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildControls();
    bool showing_ = false;
};
