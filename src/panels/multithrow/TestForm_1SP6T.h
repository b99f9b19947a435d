#pragma once
#include "MultiThrowPanel.h"
#include "WindowNames.h"

// The panel of boxes with one SP6T switch (box kind 48). The switch is set to one of its six
// ports or to "Disconnect"; every poll reads its position back and applies it again.
class TestForm_1SP6T : public MultiThrowPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm_1SP6T;
    static constexpr int16_t kBoxKind = 48;

    TestForm_1SP6T();

protected:
    void Form_Load() override;
    void Form_Activate() override { (void)StandardActivate(); }

private:
    void buildLayout();
};
