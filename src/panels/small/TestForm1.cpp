#include "TestForm1.h"

#include "CheckBoxControl.h"
#include "ClickableLabel.h"
#include "PowerSupplyFrame.h"
#include "RelayFigure.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kWidthTwips = 10620;
constexpr int kHeightTwips = 7305;

PanelQuirks OneRelayQuirks()
{
    PanelQuirks quirks;
    quirks.relayCount = 1;
    quirks.boxKindCode = 1;
    quirks.pollTimerOnAtCreation = true;
    quirks.watchdog.timerOnAtEnd = false; // the timer runs from the window's creation
    quirks.heatAlarm = false;
    quirks.demoClickCounts = false;
    quirks.connectOnLoad = true;
    quirks.demoCounters = {1, {}};
    quirks.ethernetConfigModels = {{"WJ-741"}, "VK", {"WJ-741"}};
    quirks.usbTerminations = {{}, {"SPDT-50", "SPDT-40"}, {}};
    return quirks;
}
} // namespace

TestForm1::TestForm1() : FreeControlPanel(OneRelayQuirks())
{
    Label6 = ModelLabel;
    Label8 = SerialLabel;
    Command3 = SequenceButton;
    SetModelText(QString::fromLatin1(kDesignModel));
    buildLayout();
}

void TestForm1::buildLayout()
{
    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips));
    Place(PSFrame, 120, 120, 3700, 960);
    PSFrame->hide();
    Place(LastStateOnPowerUp, 120, 1140, 3600, 330);
    Place(AddHeading("Label12", QStringLiteral("Main Control Screen")), 3900, 120, 4800, 540);
    Place(LabelControl, 3900, 750, 3000, 330);
    LabelControl->adjustSize();
    Place(Ethernet_Command, 4500, 1140, 1800, 400);

    Place(Check1[0], 900, 1650, 1500, 420);
    Place(Relay[0], 300, 2160, RelayFigure::kWidthTwips, RelayFigure::kHeightTwips);
    Place(LabelCS[0], 450, 4650, 2400, 330);

    PlaceIdentityColumn(6000, 1300);
    Place(Command3, 6000, 4200, 4300, 450);
}
