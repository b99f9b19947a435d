#include "SwitchView_2SP6T.h"

using namespace runtimeview;

SwitchView_2SP6T::SwitchView_2SP6T() : RunTimeSwitchView(ViewKind::Dual6)
{
    setObjectName(QString::fromLatin1(kName));
    SwitchToLab = {stateLabel(0), stateLabel(1)};
    SwA = nameLabel(0);
    SwB = nameLabel(1);
    for (int row = 0; row < 6; ++row) {
        Label1[size_t(row)] = portLabel(row);
        Label2[size_t(row + 6)] = portLabel(row + 6);
    }
}

// For a single-SP6T box (48) both switches are drawn and the window is cut to switch A's half.
void SwitchView_2SP6T::Form_Load()
{
    loadBothSwitches();
}

void SwitchView_2SP6T::SetPortState(const QString &SwName, int16_t PortNum, int16_t OnOff)
{
    drawNamedPortState(SwName, PortNum, OnOff);
}
