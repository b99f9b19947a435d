#pragma once
#include "FreeControlPanel.h"
#include "WindowNames.h"

class QGroupBox;
class QLabel;
class QPushButton;

// The free-control panel of boxes with three SPDT relays, "A", "B" and "C", and the entry to
// the four configuration panels that use them as one larger switch. It works with the box the
// hub (or the window it comes back from) left open, and hands box kind 3 to the sequence editor.
class TestForm_3 : public FreeControlPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm_3;
    static constexpr char kDesignModel[] = "HNX-3SPDT-A18";
    // Demonstration counters of relays B and C: just above and just below the service limit.
    static constexpr int32_t kDemoHighlightedCount = 10'000'001;
    static constexpr int32_t kDemoBelowLimitCount = 9'999'999;

    TestForm_3();

    // Design names of the shared controls.
    QLabel *Label6 = nullptr;        // model name
    QLabel *Label8 = nullptr;        // serial number
    QPushButton *Command7 = nullptr; // "User Sequence"

    // "Standard Switch Configurations:" and its buttons, top to bottom.
    QGroupBox *Frame1 = nullptr;
    QPushButton *Command1 = nullptr; // "Use as  3PDT Switch"
    QPushButton *Command3 = nullptr; // "Use as DPDT && SPDT Switches"
    QPushButton *Command5 = nullptr; // "Use as SP3T && SPDT Switches"
    QPushButton *Command2 = nullptr; // "Use as  SP4T Switch"

    // The configuration buttons' handlers (public so tests press them as a click would).
    void Command1_Click();
    void Command3_Click();
    void Command5_Click();
    void Command2_Click();

protected:
    void Form_Load() override { (void)StandardLoad(); }
    void Form_Activate() override { (void)StandardActivate(); }

private:
    void buildLayout();
    void buildConfigurationButtons();
};
