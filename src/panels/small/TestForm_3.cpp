/*
 * Lays out the free-control panel of the three-relay box from the FreeControlPanel base and adds a
 * "Standard Switch Configurations:" frame. The constructor passes three-relay quirks to the base,
 * aliases its shared controls to their design names, then builds the layout. Each configuration
 * button's click hands the box off to one fixed configuration window.
 */
#include "TestForm_3.h"

#include "CheckBoxControl.h"
#include "ClickableLabel.h"
#include "Colors.h"
#include "PowerSupplyFrame.h"
#include "RelayFigure.h"
#include "Twips.h"
#include "WindowNames.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kDesignWidthTwips = 12090;
constexpr int kDesignHeightTwips = 9810;

// Settings the FreeControlPanel base reads for this box: relay count, box kind code, timers, the
// USB window size and per-relay demo and model data.
PanelQuirks ThreeRelayQuirks()
{
    PanelQuirks quirks;
    quirks.relayCount = 3;
    quirks.boxKindCode = 3;
    quirks.pollTimerOnAtCreation = true;
    quirks.watchdog.timerOnAtEnd = false; // the timer runs from the window's creation
    quirks.usbWidthTwips = 12600;
    quirks.usbHeightTwips = 9645;
    // Relay A a random count, B just above the service limit, C just below it.
    quirks.demoCounters = {3,
                           {{1, TestForm_3::kDemoHighlightedCount}, {2, TestForm_3::kDemoBelowLimitCount}}};
    // Per-relay lists in A, B, C order; only B has an entry here and in the terminations below.
    quirks.ethernetConfigModels = {{}, "VK", {}};
    quirks.usbTerminations = {{}, {"SPDT-50", "SPDT-40"}, {}};
    quirks.names.sequenceButton = "Command7";
    return quirks;
}
} // namespace

TestForm_3::TestForm_3() : FreeControlPanel(ThreeRelayQuirks())
{
    // The base owns these controls; the design names point at the same widgets.
    Label6 = ModelLabel;
    Label8 = SerialLabel;
    Command7 = SequenceButton;
    SetModelText(QString::fromLatin1(kDesignModel));
    buildLayout();
}

void TestForm_3::buildLayout()
{
    setFixedSize(TwipsSize(kDesignWidthTwips, kDesignHeightTwips));
    PlaceChromeRow(QStringLiteral("Main Control"), {}, {4500, 1140});
    PSFrame->hide();

    // Relays A and B side by side, C centred below them; each check box above its drawing.
    const struct {
        int left;
        int top;
    } relays[] = {{300, 1650}, {3600, 1650}, {1950, 5150}};
    // relayCount() is 3 from the quirks, matching the three entries of relays.
    for (int i = 0; i < relayCount(); ++i) {
        // The check box sits 600 twips right of its figure; for C it lands at 2550, 5150, the
        // figure at 1950, 5660 and the counter label at 2100, 8100.
        Place(Check1[i], relays[i].left + 600, relays[i].top, 1500, 420);
        Place(Relay[i], relays[i].left, relays[i].top + 510, RelayFigure::kWidthTwips,
              RelayFigure::kHeightTwips);
        Place(LabelCS[i], relays[i].left + 150, relays[i].top + 2950, 2400, 330);
    }
    Place(AddLabel("Label22", QStringLiteral("Note:")), 300, 8900, 600, 300);
    Place(AddLabel("Label25", QStringLiteral(" Switches A,B,C move independently.")), 900, 8900, 4500, 300);

    PlaceIdentityColumn(7200, 1300);
    buildConfigurationButtons();
    Place(Command7, 7200, 6700, 4300, 450);
}

void TestForm_3::buildConfigurationButtons()
{
    // One row per button, top to bottom: the member that receives the widget, its design name and
    // caption, and its handler.
    const struct {
        QPushButton *&button;
        UseAsButton entry;
        void (TestForm_3::*handler)();
    } buttons[] = {
        {Command1, {"Command1", "Use as  3PDT Switch"}, &TestForm_3::Command1_Click},
        {Command3, {"Command3", "Use as DPDT && SPDT Switches"}, &TestForm_3::Command3_Click},
        {Command5, {"Command5", "Use as SP3T && SPDT Switches"}, &TestForm_3::Command5_Click},
        {Command2, {"Command2", "Use as  SP4T Switch"}, &TestForm_3::Command2_Click},
    };
    std::vector<UseAsButton> entries;
    for (const auto &b : buttons)
        entries.push_back(b.entry);
    // The returned buttons follow the order of entries, so index i maps back to row i.
    const ConfigurationFrame made = AddConfigurationFrame("Frame1", entries);
    Frame1 = made.frame;
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        // Writing through the reference makes Command1, Command3, Command5 and Command2 point at
        // the made buttons.
        buttons[i].button = made.buttons[i];
        connect(made.buttons[i], &QPushButton::clicked, this,
                BoxAction([this, handler = buttons[i].handler] { (this->*handler)(); }));
    }
    // The frame's height follows its entry count, four here.
    Place(Frame1, 7200, 4150, 4300, ConfigurationFrameHeight(int(entries.size())));
}

void TestForm_3::Command1_Click()
{
    // Each handler hands the box off to one fixed window by name: this one to the 3PDT panel.
    HandOffTo(QString::fromLatin1(WindowNames::kTestForm_31));
}

void TestForm_3::Command3_Click()
{
    HandOffTo(QString::fromLatin1(WindowNames::kTestForm_32));
}

void TestForm_3::Command5_Click()
{
    HandOffTo(QString::fromLatin1(WindowNames::kAalone_B_IN));
}

void TestForm_3::Command2_Click()
{
    HandOffTo(QString::fromLatin1(WindowNames::kC_IN));
}
