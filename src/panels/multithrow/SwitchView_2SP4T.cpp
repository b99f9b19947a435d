/*
 * Binds the dual-SP4T schematic's labels to named members and routes its load and port drawing to
 * the base class's two-switch helpers.
 */
#include "SwitchView_2SP4T.h"

using namespace runtimeview;

SwitchView_2SP4T::SwitchView_2SP4T() : RunTimeSwitchView(ViewKind::Dual4)
{
    setObjectName(QString::fromLatin1(kName));
    SwitchToLab = {stateLabel(0), stateLabel(1)};
    SwA = nameLabel(0);
    SwB = nameLabel(1);
    for (int row = 0; row < 4; ++row) {
        Label1[size_t(row)] = portLabel(row);
        // Label2 is indexed by table row, so its entries 0 to 3 stay null.
        Label2[size_t(row + 4)] = portLabel(row + 4);
    }
}

void SwitchView_2SP4T::Form_Load()
{
    loadBothSwitches();
}

void SwitchView_2SP4T::SetPortState(const QString &SwName, int16_t PortNum, int16_t OnOff)
{
    drawNamedPortState(SwName, PortNum, OnOff);
}
