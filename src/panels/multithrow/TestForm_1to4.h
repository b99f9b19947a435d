#pragma once
#include "MultiThrowPanel.h"
#include "WindowNames.h"

// The panel of boxes with one SP4T switch (box kind 40). Its poll runs every 400 ms: it reads the
// state word, takes the one-hot position from it and applies it again, so the box is sent its
// own position on every tick. A click is sent without checking the box first; the poll rests
// while a selection is drawn and sent. No heat alarm.
class TestForm_1to4 : public MultiThrowPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm_1to4;
    static constexpr char kDesignModel[] = "HNX-1SP4T-A18";
    static constexpr int16_t kBoxKind = 40;
    static constexpr int kPollPeriodMs = 400;
    // Demonstration counters of ports 2, 4 and 3: above, above and below the service limit.
    static constexpr int32_t kDemoPort2Count = 10'000'001;
    static constexpr int32_t kDemoPort4Count = 10'000'221;
    static constexpr int32_t kDemoPort3Count = 9'999'999;

    TestForm_1to4();

protected:
    void Form_Load() override;
    void Form_Activate() override { (void)StandardActivate(); }

private:
    void buildLayout();
};
