#include "TestForm_4.h"

#include "CheckBoxControl.h"
#include "Colors.h"
#include "ConnectionRoad.h"
#include "DeviceRouting.h"
#include "FirmwareCapabilities.h"
#include "PowerSupplyFrame.h"
#include "RelayFigure.h"
#include "SharedState.h"
#include "Twips.h"
#include "WindowNames.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr int kDesignWidthTwips = 12090;
constexpr int kDesignHeightTwips = 9810;
constexpr int kFrameWidthTwips = 3300;
constexpr int kFrameHeightTwips = 3450;
constexpr int kTopRowTwips = 1650;
constexpr int kBottomRowTwips = 5150;
constexpr int kLeftColumnTwips = 300;
constexpr int kRightColumnTwips = 3600;

// The 50-ohm termination pictures: hidden for the -40 and -50 boxes, shown for the A40 (the A26
// keeps the design, which shows them). The same on every road.
TerminationRule FourRelayTerminations()
{
    return {{"SPDT-A26"}, {"SPDT-40", "SPDT-50"}, {"SPDT-A40"}};
}

PanelQuirks FourRelayQuirks()
{
    PanelQuirks quirks;
    quirks.relayCount = 4;
    quirks.boxKindCode = 4;
    quirks.pollTimerOnAtCreation = true;
    quirks.connectOnLoad = true;
    // The family-95 boxes report their counters as kFamily95Tag in the firmware text, and want a
    // moment after a closed Telnet connection before the next one.
    quirks.watchdog.countersForId95 = true;
    quirks.watchdog.pauseBeforeEthernetRetry = true;
    quirks.demoCounters = {
        4, {{1, TestForm_4::kDemoCountB}, {3, TestForm_4::kDemoCountD}, {2, TestForm_4::kDemoCountC}}};
    // "Ethernet-Config": over Ethernet for the custom four-relay assembly alone, whatever its
    // firmware; on USB also for every box from kFourRelayFirmwareWithNetworkSettings on.
    quirks.ethernetConfigModels = {
        {}, "VK", {kCustomFourRelayModel}, kFourRelayFirmwareWithNetworkSettings, false};
    quirks.powerUpExtras = {kCustomFourRelayModel, kFamily95};
    quirks.usbTerminations = FourRelayTerminations();
    quirks.ethernetTerminations = FourRelayTerminations();
    quirks.names.addressButton = "Command44";
    quirks.names.sequenceButton = "Command7";
    return quirks;
}
} // namespace

TestForm_4::TestForm_4() : FreeControlPanel(FourRelayQuirks())
{
    Label6 = ModelLabel;
    Label8 = SerialLabel;
    Command7 = SequenceButton;
    SetModelText(QString::fromLatin1(kDesignModel));
    buildLayout();
}

QWidget *TestForm_4::buildRelayFrame(const char *name, int relay, int left, int top)
{
    auto *frame = new QWidget(this);
    frame->setObjectName(QString::fromLatin1(name));
    Place(frame, left, top, kFrameWidthTwips, kFrameHeightTwips);
    Check1[relay]->setParent(frame);
    Relay[relay]->setParent(frame);
    LabelCS[relay]->setParent(frame);
    Place(Check1[relay], 600, 0, 1500, 420);
    Place(Relay[relay], 0, 510, RelayFigure::kWidthTwips, RelayFigure::kHeightTwips);
    Place(LabelCS[relay], 150, 2950, 2400, 330);
    Check1[relay]->show();
    Relay[relay]->show();
    return frame;
}

void TestForm_4::buildLayout()
{
    setFixedSize(TwipsSize(kDesignWidthTwips, kDesignHeightTwips));
    PlaceChromeRow(QStringLiteral("Main Control"), {}, {4500, 1140});
    PSFrame->hide();

    // "A" top left, "B" top right, "D" bottom left, "C" bottom right.
    buildRelayFrame("FrameA", 0, kLeftColumnTwips, kTopRowTwips);
    buildRelayFrame("FrameB", 1, kRightColumnTwips, kTopRowTwips);
    FrameC = buildRelayFrame("FrameC", 2, kRightColumnTwips, kBottomRowTwips);
    FrameD = buildRelayFrame("FrameD", 3, kLeftColumnTwips, kBottomRowTwips);
    Place(AddLabel("Label22", QStringLiteral("Note:")), 300, 8900, 600, 300);
    Place(AddLabel("Label25", QStringLiteral(" Switches A,B,C,D  move independently.")), 900, 8900, 4500,
          300);

    PlaceIdentityColumn(7200, 1300);
    buildConfigurationButtons();
    Place(Command7, 7200, 8100, 4300, 450);
}

void TestForm_4::buildConfigurationButtons()
{
    const struct {
        QPushButton *&button;
        UseAsButton entry;
        const char *panel;
    } buttons[] = {
        {Command3, {"Command3", "Use as  4PDT Switch"}, WindowNames::kTestForm_41},
        {Command4_0, {"Command4_0", "Use as 3PDT && SPDT Switches"}, WindowNames::kTestForm_42},
        {Command6, {"Command6", "Use as two DPDT Switches"}, WindowNames::kTestForm_43},
        {Command2, {"Command2", "Use as  SP5T Switch"}, WindowNames::kSp_1_5},
        {Command8, {"Command8", "Use as SP4T && SPDT Switches"}, WindowNames::kSp1_1_4},
        {Command1, {"Command1", "Use as Two SP3T Switches"}, WindowNames::kSp2_1_3},
        {Command5, {"Command5", "Use as Transfer Switch"}, WindowNames::kTRANSFER_SW},
    };
    std::vector<UseAsButton> entries;
    for (const auto &b : buttons)
        entries.push_back(b.entry);
    const ConfigurationFrame made = AddConfigurationFrame("Frame1", entries);
    Frame1 = made.frame;
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        buttons[i].button = made.buttons[i];
        const QString panel = QString::fromLatin1(buttons[i].panel);
        connect(made.buttons[i], &QPushButton::clicked, this, BoxAction([this, panel] { HandOffTo(panel); }));
    }
    Place(Frame1, 7200, 4150, 4300, ConfigurationFrameHeight(int(entries.size())));
}

void TestForm_4::Form_Load()
{
    if (StandardLoad())
        swapFramesForModel();
}

// The model's front panel has "C" and "D" the other way round. The model name is the start
// window's over Ethernet and the box's own on USB; a demonstration has none.
void TestForm_4::swapFramesForModel()
{
    std::string model;
    if (IsEthernet())
        model = Label6->text().toStdString();
    else if (!IsDemo())
        RunGuarded([&model] { Dev_Read_ModelName(model); });
    if (model != kSwappedModel)
        return;
    const QPoint c = FrameC->pos();
    FrameC->move(FrameD->pos());
    FrameD->move(c);
    framesSwapped_ = true;
}
