#pragma once
#include "FreeControlPanel.h"
#include "WindowNames.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// The free-control panel of boxes with eight SPDT relays, "A" to "H", and the entry to the nine
// configuration panels that use them as multi-throw and transfer switches. It works with the box
// the hub (or the window it comes back from) left open, and hands box kind 8 to the sequence
// editor.
class TestForm_8 : public FreeControlPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm_8;
    static constexpr char kDesignModel[] = "HNX-8SPDT-A18";
    // This model's box wires B and C, and F and G, the other way round: their drawings trade places.
    static constexpr char kCrossedRowsModel[] = "WJVK-8SPDT-A18";
    // Demonstration counters of relays B and H just above the service limit, C just below it.
    static constexpr int32_t kDemoCountB = 10'000'001;
    static constexpr int32_t kDemoCountH = 10'000'221;
    static constexpr int32_t kDemoCountC = 9'999'999;

    TestForm_8();

    // Design names of the shared controls.
    QLabel *ModelName = nullptr;
    QLabel *SN = nullptr;
    QPushButton *SeqButton = nullptr; // "User Sequence"

    // The frames that carry the drawings of B, C, F and G with their check box and counter.
    QWidget *FrameB = nullptr;
    QWidget *FrameC = nullptr;
    QWidget *FrameF = nullptr;
    QWidget *FrameG = nullptr;

    // "Standard Switch Configurations:" and its buttons DiagramA to DiagramI, top to bottom.
    QGroupBox *Frame2 = nullptr;
    std::array<QPushButton *, 9> Diagram{};

    // The window each configuration button hands the box to ("TestForm8_82" for DiagramA...).
    static const char *ConfigurationWindow(int button);
    // A configuration button's click (public so tests press them as a click would).
    void Diagram_Click(int button);

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildLayout();
    void buildRelays();
    void buildConfigurationButtons();
    void crossRowsForModel();

    bool rowsCrossed_ = false;
};
