#pragma once
#include "MultiThrowPanel.h"
#include "WindowNames.h"

// The panel of boxes with two independent SP6T switches, "SW A" and "SW B" (box kind 46). Each
// switch is set to one of its six ports or to "Disconnect"; every poll reads both positions
// back and applies them again. Models whose name ends in "R" have no connector pictures on USB.
class TestForm_2SP6T : public MultiThrowPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm_2SP6T;
    static constexpr int16_t kBoxKind = 46;

    TestForm_2SP6T();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildLayout();
};
