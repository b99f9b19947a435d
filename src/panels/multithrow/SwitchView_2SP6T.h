#pragma once
#include "RunTimeSwitchView.h"
#include "WindowNames.h"

// The run-time schematic of a box with two SP6T switches (box kind 46), and of a box with one (48), of which
// it shows switch A in a window half as wide, overlapping the sequence editor's right edge.
class SwitchView_2SP6T : public RunTimeSwitchView {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kSwitchView_2SP6T;

    SwitchView_2SP6T();

    // Table row PortNum (0 to 11) drawn with its path to the COM of switch SwName ("A" or "B"):
    // connected (OnOff -1) or terminated (0). Another name, row or flag is ignored.
    void SetPortState(const QString &SwName, int16_t PortNum, int16_t OnOff);

    std::array<QLabel *, 2> SwitchToLab{};
    QLabel *SwA = nullptr;
    QLabel *SwB = nullptr;
    std::array<QLabel *, 6> Label1{};  // switch A, rows 0 to 5
    std::array<QLabel *, 12> Label2{}; // switch B, rows 6 to 11 (the lower indices stay empty)

protected:
    void Form_Load() override;
};
