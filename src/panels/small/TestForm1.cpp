/*
 * Builds the single-relay panel on FreeControlPanel. The quirks below set its behaviour, and the
 * layout places one relay, the identity column and the sequence button. Loading and activation use
 * the base class's standard steps.
 */
#include "TestForm1.h"

#include "CheckBoxControl.h"
#include "ClickableLabel.h"
#include "FirmwareCapabilities.h"
#include "PowerSupplyFrame.h"
#include "RelayFigure.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kWidthTwips = 10620;
constexpr int kHeightTwips = 7305;

// Sets the poll timer running from creation and the watchdog not to start it again at the end. It
// turns off the heat alarm and demonstration click counts and makes the load open the box itself.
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
    // The custom one-relay model takes the Ethernet configuration handling, alongside models
    // matching "VK".
    quirks.ethernetConfigModels = {{kCustomOneRelayModel}, "VK", {kCustomOneRelayModel}};
    quirks.usbTerminations = {{}, {"SPDT-50", "SPDT-40"}, {}};
    return quirks;
}
} // namespace

TestForm1::TestForm1() : FreeControlPanel(OneRelayQuirks())
{
    Label6 = ModelLabel;
    Label8 = SerialLabel;
    Command3 = SequenceButton;
    // The model label starts with the design model until a box's own name replaces it.
    SetModelText(QString::fromLatin1(kDesignModel));
    buildLayout();
}

void TestForm1::buildLayout()
{
    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips));
    PlaceChromeRow(QStringLiteral("Main Control Screen"), {3900, 4800, 3000}, {4500, 1140});
    // The power-supply frame placed by the chrome row is hidden on this panel.
    PSFrame->hide();

    Place(Check1[0], 900, 1650, 1500, 420);
    Place(Relay[0], 300, 2160, RelayFigure::kWidthTwips, RelayFigure::kHeightTwips);
    Place(LabelCS[0], 450, 4650, 2400, 330);

    PlaceIdentityColumn(6000, 1300);
    Place(Command3, 6000, 4200, 4300, 450);
}
