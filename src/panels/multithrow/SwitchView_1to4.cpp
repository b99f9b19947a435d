/*
 * Binds the single-SP4T schematic's one state label and four port labels to named members and
 * draws it beside the editor when it loads.
 */
#include "SwitchView_1to4.h"

#include "Twips.h"

using namespace runtimeview;

SwitchView_1to4::SwitchView_1to4() : RunTimeSwitchView(ViewKind::Single4)
{
    setObjectName(QString::fromLatin1(kName));
    // Only state label 0 exists on this one-switch view.
    SwitchToLab = stateLabel(0);
    for (int row = 0; row < 4; ++row)
        Label1[size_t(row)] = portLabel(row);
}

void SwitchView_1to4::Form_Load()
{
    startDrawing();
    if (!DrawsFor(viewKind(), editor().boxKind))
        return; // another box's view keeps its design place and size and draws nothing
    placeBesideEditor();
    setWindowTitle(SingleSp4tTitle(PixelsToTwips(width()), editor().modelText));
    DrawViewSwitch(1);
}

void SwitchView_1to4::SetPortState(int16_t PortNum, int16_t OnOff)
{
    // The switch number is fixed at 1, so no switch name is needed.
    drawPortState(1, PortNum, OnOff);
}
