#pragma once
#include "FreeControlPanel.h"
#include "WindowNames.h"

class QGroupBox;
class QLabel;
class QPushButton;

// The free-control panel of boxes with four SPDT relays, "A" to "D", and the entry to the seven
// configuration panels that use them as one larger switch. It opens the box itself (SelectedSN)
// and hands box kind 4 to the sequence editor.
class TestForm_4 : public FreeControlPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm_4;
    static constexpr char kDesignModel[] = "HNX-4SPDT-A18";
    // The model whose relays "C" and "D" sit the other way round on the front panel.
    static constexpr char kSwappedModel[] = "WJVK-4SPDT-A18";
    // Demonstration counters: B and D above the service limit, C just below it.
    static constexpr int32_t kDemoCountB = 10'000'001;
    static constexpr int32_t kDemoCountC = 9'999'999;
    static constexpr int32_t kDemoCountD = 10'000'221;

    TestForm_4();

    // Design names of the shared controls.
    QLabel *Label6 = nullptr;        // model name
    QLabel *Label8 = nullptr;        // serial number
    QPushButton *Command7 = nullptr; // "User Sequence"

    // The frames of relays "C" and "D" (drawing, check box and counter).
    QWidget *FrameC = nullptr;
    QWidget *FrameD = nullptr;

    // "Standard Switch Configurations:" and its buttons, top to bottom.
    QGroupBox *Frame1 = nullptr;
    QPushButton *Command3 = nullptr;   // "Use as  4PDT Switch"
    QPushButton *Command4_0 = nullptr; // "Use as 3PDT && SPDT Switches"
    QPushButton *Command6 = nullptr;   // "Use as two DPDT Switches"
    QPushButton *Command2 = nullptr;   // "Use as  SP5T Switch"
    QPushButton *Command8 = nullptr;   // "Use as SP4T && SPDT Switches"
    QPushButton *Command1 = nullptr;   // "Use as Two SP3T Switches"
    QPushButton *Command5 = nullptr;   // "Use as Transfer Switch"

    // Whether the frames of "C" and "D" have exchanged places.
    bool FramesSwapped() const { return framesSwapped_; }

protected:
    void Form_Load() override;
    void Form_Activate() override { (void)StandardActivate(); }

private:
    void buildLayout();
    QWidget *buildRelayFrame(const char *name, int relay, int left, int top);
    void buildConfigurationButtons();
    void swapFramesForModel();

    bool framesSwapped_ = false;
};
