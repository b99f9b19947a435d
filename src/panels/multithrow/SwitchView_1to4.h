#pragma once
#include "RunTimeSwitchView.h"
#include "WindowNames.h"

// The run-time schematic of a box with one SP4T switch (box kind 40), to the right of the
// sequence editor. Its title is the model pushed right by blanks, as the design had it.
class SwitchView_1to4 : public RunTimeSwitchView {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kSwitchView_1to4;

    SwitchView_1to4();

    // Port row 0 to 3 drawn connected (OnOff -1) or terminated (0); anything else is ignored.
    void SetPortState(int16_t PortNum, int16_t OnOff);

    QLabel *SwitchToLab = nullptr;
    std::array<QLabel *, 4> Label1{};

protected:
    void Form_Load() override;
};
