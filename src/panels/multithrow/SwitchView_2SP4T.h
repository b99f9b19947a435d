#pragma once
#include "RunTimeSwitchView.h"
#include "WindowNames.h"

// The run-time schematic of a box with two SP4T switches (box kind 44), overlapping the sequence editor's
// right edge.
class SwitchView_2SP4T : public RunTimeSwitchView {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kSwitchView_2SP4T;

    SwitchView_2SP4T();

    // Table row PortNum (0 to 7) drawn with its path to the COM of switch SwName ("A" or "B"):
    // connected (OnOff -1) or terminated (0). Another name, row or flag is ignored.
    void SetPortState(const QString &SwName, int16_t PortNum, int16_t OnOff);

    std::array<QLabel *, 2> SwitchToLab{};
    QLabel *SwA = nullptr;
    QLabel *SwB = nullptr;
    std::array<QLabel *, 4> Label1{}; // switch A, rows 0 to 3
    std::array<QLabel *, 8> Label2{}; // switch B, rows 4 to 7 (the lower indices stay empty)

protected:
    void Form_Load() override;
};
