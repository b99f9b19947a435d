/*
 * Implements the hub window, which is also the two-relay panel. On the USB road, loading connects
 * to a box, listing the boxes first and asking through the picker when several answer, and reads
 * its identity. Activation then routes on the model name through RouteForModel: it shows another
 * registered panel and unloads itself, leaves for the start window, or stays and re-sends both
 * relays. On the Ethernet road the window loads the identity and polls instead. Shared state goes
 * through Module1() (SelectedSN, SNSelectCancelled, MainCaption), and an AliveCheck follows every
 * call that can reach another window, returning as soon as this one is gone.
 */
#include "TestForm.h"

#include "BlockingPause.h"
#include "BoxIdentity.h"
#include "CenterOnScreen.h"
#include "CheckBoxControl.h"
#include "ClickableLabel.h"
#include "Colors.h"
#include "ConnectionRoad.h"
#include "DeviceRouting.h"
#include "DialogForm.h"
#include "DialogService.h"
#include "EventLoopPumps.h"
#include "FormRegistry.h"
#include "HubRouting.h"
#include "IdentityLabels.h"
#include "PanelWaits.h"
#include "PowerSupplyFrame.h"
#include "RelayFigure.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "Twips.h"
#include "WindowNames.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace {
// The window size is given in twips and converted by TwipsSize.
constexpr int kWidthTwips = 11820;
constexpr int kHeightTwips = 7020;
// Listing stops at the first attempt that finds a box, so there are at most two pauses.
constexpr int kListingAttempts = 2;

// Overrides the default quirks for the two-relay box: two relays, box kind 2 and its demonstration
// counters.
PanelQuirks TwoRelayQuirks()
{
    PanelQuirks quirks; // the defaults are this panel's
    quirks.relayCount = 2;
    quirks.boxKindCode = 2;
    // Relay B shows the service highlight in a demonstration.
    quirks.demoCounters = {2, {{1, TestForm::kDemoHighlightedCount}}};
    quirks.usbTerminations = {{"-A26"}, {"-40", "-50"}, {}};
    return quirks;
}

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}
} // namespace

// The design names alias the base panel's controls before buildLayout runs, so the layout places
// the same widgets that the base class drives.
TestForm::TestForm() : FreeControlPanel(TwoRelayQuirks())
{
    Label6 = ModelLabel;
    Label8 = SerialLabel;
    Frame3 = AddressFrame;
    Text1 = AddressText;
    Command4 = AddressButton;
    Command3 = SequenceButton;
    buildLayout();
}

void TestForm::buildLayout()
{
    setWindowTitle(QString::fromLatin1(kDesignCaption));
    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips));

    // PlaceChromeRow returns the heading label, kept as Label12.
    Label12 = PlaceChromeRow(QStringLiteral("Main Control"), {}, {4500, 1140});

    // Relay A on the left, relay B in the middle; each check box above its drawing.
    const int relayLeft[] = {300, 3600};
    // relayCount() is 2 from the quirks, which matches the two entries of relayLeft. For example,
    // relay B is drawn at 3600 twips with its check box at 4200.
    for (int i = 0; i < relayCount(); ++i) {
        Place(Check1[i], relayLeft[i] + 600, 1650, 1500, 420);
        Place(Relay[i], relayLeft[i], 2160, RelayFigure::kWidthTwips, RelayFigure::kHeightTwips);
        Place(LabelCS[i], relayLeft[i] + 150, 4650, 2400, 330);
    }
    Place(AddLabel("Label22", QStringLiteral("Note:")), 300, 5300, 600, 300);
    Place(AddLabel("Label25", QStringLiteral(" Switches A,B move independently.")), 900, 5300, 4000, 300);

    // The right column: identity, address, configurations, sequence editor.
    PlaceIdentityColumn(7200, 1300);

    // The buttons come back in the order they are given, so buttons[0] is Command2 (SP3T) and
    // buttons[1] is Command1 (DPDT).
    const ConfigurationFrame made = AddConfigurationFrame(
        "Frame2", {{"Command2", "Use as  SP3T Switch"}, {"Command1", "Use as  DPDT Switch"}});
    Frame2 = made.frame;
    Command2 = made.buttons[0];
    Command1 = made.buttons[1];
    Place(Frame2, 7200, 3950, 4300, 1350);
    connect(Command2, &QPushButton::clicked, this, BoxAction([this] { Command2_Click(); }));
    connect(Command1, &QPushButton::clicked, this, BoxAction([this] { Command1_Click(); }));
    Place(Command3, 7200, 5450, 4300, 450);
}

// ---- Load ------------------------------------------------------------------------------------

void TestForm::Form_Load()
{
    // In firmware recovery the load does nothing at all, not even centring.
    if (Module1().FirmwareRecoveryMode)
        return;
    CenterOnScreen(this);
    RunGuarded([this] {
        if (IsEthernet())
            LoadEthernetIdentity(); // the relay state comes with the activation's poll
        else
            loadUsb();
    });
}

void TestForm::loadUsb()
{
    // The window can be unloaded while any step below runs, so the code checks the AliveCheck
    // after each one and returns at once if the window is gone.
    const AliveCheck alive(*this);
    USB_RF_Switch &usb = USBSwitch();
    ApplyUsbPowerUpGate();
    if (Module1().MainCaption.empty())
        Module1().MainCaption = kDesignCaption;
    // A status of 1 means a box is already open, so there is nothing to list or read.
    if (usb.GetConnectionStatus() == 1)
        return; // shown again while the box is open: nothing to list or read

    const int16_t ok = connectUsbBox();
    if (!alive.stillHere())
        return;
    // Only a positive result refreshes the port status; 0 means that no box was opened.
    if (ok > 0)
        RefreshPortStatus(1);
    if (!alive.stillHere())
        return;
    const bool demo = IsDemo();
    // The identity is read only from a real box that was opened.
    if (ok != 0 && !demo) {
        ReadIdentityInto(ModelLabel, Dev_Read_ModelName);
        if (!alive.stillHere())
            return;
        ReadIdentityInto(SerialLabel, [](std::string &serial) { return Dev_Read_SN(serial); });
        if (!alive.stillHere())
            return;
    }
    // A real load that found no box tells the operator and unloads the window. A demonstration
    // never takes this branch.
    if (ok == 0 && !demo) {
        Dialogs().messageBox(QString::fromLatin1(kNotFoundMessage), MsgButtons::OK, MsgIcon::Information);
        if (alive.stillHere())
            Unload();
        return;
    }
    // Label6 is ModelLabel and holds the model read above. An empty name or a two-relay name shows
    // the window now; any other model stays hidden until activation routes it.
    const std::string shownModel = Label6->text().toStdString();
    if (shownModel.empty() || IsTwoRelayModel(shownModel)) {
        ApplyUsbPowerUpGate();
        SetPollTimer(true);
        show();
    }
    if (demo)
        SetDemoCounters();
}

// Connects directly when the status is already nonzero, when at most one box was listed, or in a
// demonstration. Otherwise it asks the picker to choose among several boxes.
int16_t TestForm::connectUsbBox()
{
    const AliveCheck alive(*this);
    USB_RF_Switch &usb = USBSwitch();
    std::string list;
    int16_t found = 0;
    // A demonstration touches no box, not even to list it.
    if (!IsDemo()) {
        // Example: the first listing finds 0 boxes, so after a second pause the listing runs
        // again. A count that comes with an empty list is treated as 0, so it also retries.
        for (int attempt = 0; attempt < kListingAttempts && found == 0; ++attempt) {
            BlockingPause(PanelWaitTimes().listingPauseMs);
            found = usb.Get_Available_SN_List(list);
            if (!alive.stillHere())
                return 0;
            if (list.empty())
                found = 0;
        }
    }

    if (usb.GetConnectionStatus() != 0 || found <= 1 || IsDemo()) {
        // With exactly one box, the list text is taken as its serial number.
        if (found == 1)
            SN_Selected = Text(list);
        // With no box found, Connect is not called, and the identity read below then reports what
        // the unopened connection gives.
        if (found > 0)
            usb.Connect(SN_Selected.toStdString());
        if (!alive.stillHere())
            return 0;
        int16_t firmwareNumber = 0, family = 0, letter = 0, kind = 0;
        std::string firmwareText;
        std::string model;
        usb.GetExtFirmware(firmwareNumber, family, letter, kind, firmwareText);
        usb.Read_ModelName(model);
        // IsSupportedBox decides the result from the firmware family, letter, kind and model. A
        // box it rejects is disconnected and 0 is returned.
        int16_t ok = 1;
        // Also what notices that no box could be opened: nothing answered the identity read.
        if (!IsSupportedBox(family, letter, kind, model)) {
            usb.Disconnect();
            ok = 0;
        }
        // SelectedSN is cleared so that later reconnects open the first box found.
        Module1().SelectedSN.clear(); // later reconnects take the first box
        return ok;
    }

    // SN_Selected is cleared before the picker, which writes the chosen serial number into it
    // through the Q_PROPERTY.
    SN_Selected.clear();
    if (!pickBox()) {
        if (alive.stillHere())
            Unload(); // the picker has shown the start window again
        return 0;
    }
    // The result is Connect's own return value. SelectedSN keeps the chosen serial number for
    // later reconnects.
    const int16_t ok = usb.Connect(SN_Selected.toStdString());
    Module1().SelectedSN = SN_Selected.toStdString();
    return ok;
}

bool TestForm::pickBox()
{
    const AliveCheck alive(*this);
    // The flag is reset before the picker opens, so a cancel left over from an earlier pick does
    // not count.
    Module1().SNSelectCancelled = 0;
    QPointer<QWidget> picker = Forms().load(QString::fromLatin1(WindowNames::kListForm));
    // The picker is shown modally only when the loaded window is a DialogForm.
    if (auto *dialog = qobject_cast<DialogForm *>(picker.data()))
        dialog->ShowModal();
    // Without a picker the first box found is taken (SN_Selected stays empty).
    return alive.stillHere() && Module1().SNSelectCancelled == 0;
}

// ---- Activation ------------------------------------------------------------------------------

void TestForm::Form_Activate()
{
    const AliveCheck alive(*this);
    // The window is hidden and events are pumped before routing, so it does not flash while
    // another panel takes over. It may be gone after the pump.
    hide();
    PumpPendingEvents();
    if (!alive.stillHere())
        return;
    TakeMainCaption();
    const bool done = RunGuarded([this] {
        if (IsEthernet())
            activateEthernet();
        else
            activateUsb();
    });
    // When RunGuarded reports false, the window is shown again rather than left hidden.
    if (!done && alive.stillHere())
        show();
}

void TestForm::activateEthernet()
{
    // The window is shown only when both the chrome step and the first poll pass through Survives
    // with a true result.
    if (!Survives([this] { ActivateEthernetChrome(); }))
        return;
    SetPollTimer(true);
    if (Survives([this] { PSTimer_Timer(); }))
        show();
}

void TestForm::activateUsb()
{
    USB_RF_Switch &usb = USBSwitch();
    SharedState &shared = Module1();
    LabelControl->setText(QStringLiteral(" USB Control "));
    if (IsDemo()) {
        LabelControl->setText(QStringLiteral("DEMO Control"));
        SetModelText(Text(shared.DemoModelName));
    }
    LabelControl->adjustSize();
    QPalette fwPalette = LabelFW->palette();
    // The firmware colour comes as a BGR value and is converted with ColorFromBgr.
    fwPalette.setColor(QPalette::WindowText, ColorFromBgr(uint32_t(GetFirmwareLabelColor())));
    LabelFW->setPalette(fwPalette);

    std::string name;
    usb.Read_ModelName(name);
    // The Ethernet button is visible only when the model name read contains "VK".
    Ethernet_Command->setVisible(name.find("VK") != std::string::npos);
    ReadIdentityInto(SerialLabel, [](std::string &serial) { return Dev_Read_SN(serial); });
    const std::optional<QString> readModel = ReadIdentityText(Dev_Read_ModelName);
    // The box's serial number is written into the shared SelectedSN.
    usb.Read_SN(shared.SelectedSN);
    if (!IsDemo() && readModel)
        SetModelText(*readModel);
    std::string model = readModel ? readModel->toStdString() : std::string();
    // A demonstration ignores the model read from the box and always routes as the two-relay
    // model.
    if (IsDemo())
        model = kDemoModelStays; // a demonstration always stays as the two-relay panel

    ShowPowerFrameForFirmware(usb.GetFirmware());
    SetPollTimer(true);
    // The poll timer is already running when route shows this window or another one.
    route(model);
}

// Every branch except the two two-relay ones leaves the window, either by unloading it or by going
// back to the start window. Those two fall through to the shared tail: terminations, show, and a
// first poll.
void TestForm::route(const std::string &model)
{
    const AliveCheck alive(*this);
    const HubRoute target = RouteForModel(model);
    switch (target.kind) {
    case HubRouteKind::ShowPanel:
        // The panel name is a string_view, so it is converted with an explicit length rather than
        // read as a null-terminated string.
        if (Forms().show(QString::fromLatin1(target.panel.data(), qsizetype(target.panel.size())))) {
            if (alive.stillHere())
                Unload();
            return;
        }
        // The registry has told the operator that the panel is missing. A box is never driven
        // by another kind's panel: back to the start window.
        if (alive.stillHere())
            leaveForStartWindow();
        return;
    case HubRouteKind::NoPanel:
        Dialogs().messageBox(Text(model) + QStringLiteral(": no panel of this program drives this model"));
        if (alive.stillHere())
            leaveForStartWindow();
        return;
    case HubRouteKind::EmptyName:
        // A real box that names no model is not a demonstration: say so and go back to the start.
        Dialogs().messageBox(QString::fromLatin1(kNoModelNameMessage), MsgButtons::OK, MsgIcon::Information);
        if (alive.stillHere())
            leaveForStartWindow();
        return;
    // Clicking each check box in its current state re-sends both relays, A first and then B.
    case HubRouteKind::StayTwoRelay:
        // Both relays are sent the state their check boxes hold.
        Check1_Click(0);
        if (!alive.stillHere())
            return;
        Check1_Click(1);
        if (!alive.stillHere())
            return;
        // The address is read only when the caption does not contain "DEMO".
        if (!CaptionContains(QStringLiteral("DEMO")))
            ShowAddress(Dev_ReadAddress());
        break;
    // An unlisted name is still run as a two-relay box, but no relay is re-sent and the address is
    // not read.
    case HubRouteKind::UnknownTwoRelay:
        break;
    }
    ApplyTerminations(quirks().usbTerminations);
    show();
    PSTimer_Timer();
}

// The poll timer stops first, so it does not poll a box that is about to close. The start window
// comes back before this window unloads.
void TestForm::leaveForStartWindow()
{
    SetPollTimer(false);
    USBSwitch().Disconnect();
    ShowStartWindowAgain();
    Unload();
}

// ---- Configuration panels --------------------------------------------------------------------

void TestForm::Command2_Click()
{
    // Hands the box over to the panel that uses A and B as one SP3T switch.
    HandOffTo(QString::fromLatin1(WindowNames::kTestForm_2));
}

void TestForm::Command1_Click()
{
    // Hands the box over to the panel that uses the pair as a DPDT switch.
    HandOffTo(QString::fromLatin1(WindowNames::kTestForm_21));
}
