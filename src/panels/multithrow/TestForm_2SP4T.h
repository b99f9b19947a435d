#pragma once
#include "MultiThrowPanel.h"
#include "WindowNames.h"

class QGroupBox;
class QPushButton;

// The panel of boxes with two independent SP4T switches, "SW A" and "SW B" (box kind 44). Each
// switch is set to one of its four ports or to "Disconnect"; the box keeps the other switch
// where it is. The positions are read from the box when the panel loads; the poll watches the
// connection, the supply and the counters only. "Dual SP4T" hands the box to the ganged panel.
class TestForm_2SP4T : public MultiThrowPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm_2SP4T;
    static constexpr int16_t kBoxKind = 44;

    TestForm_2SP4T();

    QGroupBox *Frame2 = nullptr;     // "Standard Switch Configurations:"
    QPushButton *Command2 = nullptr; // "Dual SP4T"

    void Command2_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override { (void)StandardActivate(); }

private:
    void buildLayout();
};
