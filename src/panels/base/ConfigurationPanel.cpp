/*
 * Hosts a ChoiceEngine and serves as both its view and its sender, building everything from one
 * ConfigurationPanelSpec. Loading resets the box as the policy says, may submit the initial
 * choices, and reads the identity. Each activation reads the identity again, may hide terminations
 * and resubmit the choices, shows the supply frame and starts the poll timer, whose ticks drive a
 * connection watchdog. Relay and word commands go to the Dev_ driver calls, and their results
 * become CommandOutcome values. After each step that can let events run, an AliveCheck ends the
 * handler if the panel is gone.
 */
#include "ConfigurationPanel.h"

#include "CenterOnScreen.h"
#include "ConfigRelayFigure.h"
#include "ConnectionRoad.h"
#include "DeviceRouting.h"
#include "DialogForm.h"
#include "DialogService.h"
#include "EthernetError.h"
#include "FormRegistry.h"
#include "FormTimers.h"
#include "HeatAlarm.h"
#include "IdentityLabels.h"
#include "PlainText.h"
#include "PowerSupplyFrame.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "Twips.h"
#include "WindowNames.h"

#include <QPointer>
#include <QTimer>
#include <exception>

namespace {
// A switch-state word of zero: every relay bit clear, all at rest.
constexpr int16_t kAllAtRest = 0;
constexpr int16_t kNoSupply = 2; // the box's answer to a switching command without its 24 V supply
constexpr char kUsbConnectionFailed[] = "Connection to USB IO failed";
// Model-name fragments checked by ApplyTerminationRule.
constexpr const char *kNoTerminationModels[] = {"SPDT-50", "SPDT-40"};

QString Trimmed(const std::string &text, bool trim)
{
    const QString value = QString::fromStdString(text);
    return trim ? value.trimmed() : value;
}

// Only cables here; the engine adds the relays from the choice table.
RelayNetwork CablesOf(const ConfigurationLayout &layout)
{
    RelayNetwork network;
    for (const CableSpec &cable : layout.cables)
        network.addCable(cable.id, cable.from, cable.to);
    return network;
}
} // namespace

ConfigurationPanel::ConfigurationPanel(const ConfigurationPanelSpec &design) : spec_(design)
{
    setObjectName(QString::fromLatin1(spec_.name));
    setFixedSize(TwipsSize(spec_.policy.widthTwips, spec_.policy.heightTwips));
    buildFrame();
    // The panel passes itself as both view and sender; as the engine's parent it also deletes the
    // engine with itself.
    engine_ = new ChoiceEngine(spec_.choices, CablesOf(spec_.layout), *this, *this, this);
    engine_->ShowAll();
    // Called after ShowAll so the design's colours override what ShowAll drew.
    showDesignColors(); // the design's colours stand until the first choice
    // The timer and watchdog exist only for a panel that polls.
    if (spec_.policy.poll != PollKind::None) {
        PSTimer = AddFormTimer(this, "PSTimer", WatchdogPolicy::ConfigurationFrame().periodMs, true);
        watchdog_ = new ConnectionWatchdog(WatchdogPolicy::ConfigurationFrame(), *this, this);
        ConnectBoxTimer(PSTimer, this, [this] { PSTimer_Timer(); });
    }
    if (spec_.policy.heatAlarm) {
        Alarm = new HeatAlarm(this, *this);
        Alarm->FrameAlarm->move(TwipsToPixels(spec_.layout.alarm.x(), spec_.layout.alarm.y()));
    }
}

ConfigurationPanel::~ConfigurationPanel() = default;

// ---- Load --------------------------------------------------------------------------------------

void ConfigurationPanel::Form_Load()
{
    const AliveCheck alive(*this);
    CenterOnScreen(this);
    resetAtLoad();
    if (!alive.stillHere())
        return;
    // AtLoad submits the initial choices once here; EveryActivation submits them from
    // Form_Activate instead.
    if (spec_.policy.initialMoment == InitialChoiceMoment::AtLoad)
        SubmitInitialChoices();
    if (!alive.stillHere())
        return;
    ReadIdentity(spec_.policy.identityAtLoad);
}

void ConfigurationPanel::SetPortStatus(const QString &SwitchName, bool ON_OFF)
{
    // Only a single letter A to H is accepted; "AB" or "I" is ignored without a message.
    if (SwitchName.size() != 1 || SwitchName[0] < QLatin1Char('A') || SwitchName[0] > QLatin1Char('H'))
        return;
    // Goes through the engine like any choice, so it waits behind a choice still being sent.
    engine_->Submit(Choice::Relay(SwitchName[0].toLatin1(), ON_OFF));
}

void ConfigurationPanel::resetAtLoad()
{
    // Sent as the box's drivers report it; the load goes on whatever the result.
    try {
        switch (spec_.policy.reset) {
        case LoadReset::ReconnectAndClear:
            Dev_ReconnectAndClear();
            break;
        case LoadReset::ReconnectAndClearQuietly:
            // This variant clears only when the connect returned a positive value and shows
            // nothing when it did not.
            if (Dev_Connect(Module1().SelectedSN) > 0)
                Dev_Set_SwitchesPort(kAllAtRest);
            break;
        case LoadReset::PickBoxThenClear:
            pickBoxThenClear();
            break;
        case LoadReset::AllAtRest:
            Dev_Set_SwitchesPort(kAllAtRest);
            break;
        case LoadReset::None:
            break;
        }
    } catch (const std::exception &error) {
        // A thrown driver error is shown through the failure text, where a failed choice shows
        // too.
        ShowFailure(QString::fromUtf8(error.what()));
    }
}

// With several USB boxes plugged in and none connected, the operator picks the box; with one,
// the panel takes it. A listing that finds a box leaves no box connected, so the picker comes
// whenever two or more are there.
void ConfigurationPanel::pickBoxThenClear()
{
    // Starts at 1 so that on Ethernet, where no USB connect is made, the clear is still sent.
    int16_t connected = 1;
    if (!IsEthernet()) {
        const AliveCheck alive(*this);
        USB_RF_Switch &usb = USBSwitch();
        std::string list;
        const int16_t found = usb.Get_Available_SN_List(list);
        QPointer<QWidget> hub = Forms().loaded(QString::fromLatin1(WindowNames::kHubPanel));
        // The picker appears only when no box is connected, more than one serial was found and the
        // hub is loaded; otherwise the box is connected with an empty serial.
        if (usb.GetConnectionStatus() == 0 && found > 1 && hub) {
            // Cleared first, so the value read back afterwards comes only from this picking.
            hub->setProperty(WindowProperties::kSN_Selected, QString());
            if (auto *picker = qobject_cast<DialogForm *>(
                    Forms().load(QString::fromLatin1(WindowNames::kListForm)).data()))
                picker->ShowModal();
            if (!alive.stillHere())
                return;
            // The hub may have closed during the modal picker; the serial is then empty.
            const std::string picked =
                hub ? hub->property(WindowProperties::kSN_Selected).toString().toStdString() : "";
            connected = usb.Connect(picked);
            Module1().SelectedSN = picked;
        } else {
            connected = usb.Connect({});
            Module1().SelectedSN.clear();
        }
    }
    if (connected > 0)
        Dev_Set_SwitchesPort(kAllAtRest);
    else if (!IsDemo())
        Dialogs().messageBox(QString::fromLatin1(kUsbConnectionFailed));
    // The identity is read even when the connection failed.
    ReadIdentity(IdentitySource::ConnectionDriver);
}

// ---- Activation --------------------------------------------------------------------------------

void ConfigurationPanel::Form_Activate()
{
    const AliveCheck alive(*this);
    TakeMainCaption(QString::fromLatin1(spec_.policy.titleSuffix));
    ReadIdentity(spec_.policy.identityAtActivation);
    if (!alive.stillHere())
        return;
    // Runs after ReadIdentity because it checks the model label's text.
    ApplyTerminationRule();
    if (spec_.policy.initialMoment == InitialChoiceMoment::EveryActivation)
        SubmitInitialChoices();
    if (!alive.stillHere())
        return;
    ShowSupplyFrame();
}

void ConfigurationPanel::ReadIdentity(IdentitySource source)
{
    const bool trim = spec_.policy.trimIdentity;
    switch (source) {
    case IdentitySource::None:
        return;
    case IdentitySource::DeviceInfo:
    case IdentitySource::DeviceInfoModelNotInDemo:
        ReadDeviceInfo();
        // For the ModelNotInDemo source a demonstration keeps its model text; the serial is set in
        // both cases.
        if (!(source == IdentitySource::DeviceInfoModelNotInDemo && IsDemo()))
            SetModelText(Trimmed(Module1().DeviceModelName, trim));
        SetSerialText(Trimmed(Module1().DeviceSN, trim));
        return;
    case IdentitySource::UsbWhenConnected:
        // No USB connection means no identity read; otherwise the connection driver reads it
        // below.
        if (USBSwitch().Check_Connection() <= 0)
            return;
        [[fallthrough]];
    case IdentitySource::ConnectionDriver: {
        const AliveCheck alive(*this);
        // A read that got no answer leaves the text as it was (never the driver's "-1").
        const std::optional<QString> model = ReadIdentityText(Dev_Read_ModelName);
        if (!alive.stillHere())
            return;
        if (model)
            SetModelText(trim ? model->trimmed() : *model);
        const std::optional<QString> serial =
            ReadIdentityText([](std::string &text) { return Dev_Read_SN(text); });
        if (alive.stillHere() && serial)
            SetSerialText(trim ? serial->trimmed() : *serial);
        return;
    }
    }
}

void ConfigurationPanel::ApplyTerminationRule()
{
    if (!spec_.policy.hideTerminationsFor4050)
        return;
    // Any token found in the model label hides the terminations of every figure; this method never
    // shows them again.
    for (const char *token : kNoTerminationModels)
        if (ModelLabel->text().contains(QLatin1String(token)))
            for (auto &[relay, figure] : figures_)
                figure->setTerminationsVisible(false);
}

void ConfigurationPanel::SubmitInitialChoices()
{
    for (const Choice &choice : spec_.policy.initialChoices)
        engine_->Submit(choice);
}

int16_t ConfigurationPanel::readSupplyFirmware() const
{
    switch (spec_.policy.supplyFirmware) {
    case FirmwareSource::DeviceFirmware:
        return Module1().DeviceFirmware;
    case FirmwareSource::UsbFirmware:
        return USBSwitch().GetFirmware();
    case FirmwareSource::FirmwareNumber:
        return GetFirmwareNumber();
    }
    // An unlisted source gives firmware 0.
    return 0;
}

void ConfigurationPanel::ShowSupplyFrame()
{
    if (!PSFrame)
        return;
    const AliveCheck alive(*this);
    const int16_t firmware = readSupplyFirmware();
    if (!alive.stillHere())
        return;
    // On Ethernet with ethernetShowsSupplyFrame the frame is simply shown; otherwise the firmware
    // decides, and a FixedOn answer puts the demo model name in the model label.
    if (IsEthernet() && spec_.policy.ethernetShowsSupplyFrame)
        PSFrame->show();
    else if (PSFrame->showForFirmware(firmware, CaptionShowsDemo()) == PowerSupplyFrame::Shown::FixedOn)
        SetModelText(QString::fromStdString(Module1().DemoModelName));
    if (IsEthernet() && spec_.policy.ethernetOnAtActivation)
        PSFrame->showSupply(true);
    // Polling starts at the end of every activation that reached here.
    SetPollTimer(true);
}

// ---- Poll --------------------------------------------------------------------------------------

void ConfigurationPanel::PSTimer_Timer()
{
    // A tick is skipped when there is no watchdog or while it reports running.
    if (!watchdog_ || watchdog_->running())
        return;
    if (spec_.policy.poll == PollKind::StandardWithIdentity) {
        // The box's identity and firmware number, every tick.
        if (!Survives([] { ReadDeviceInfo(); }))
            return;
    }
    watchdog_->Tick();
}

void ConfigurationPanel::ShowSupply(bool present)
{
    if (PSFrame)
        PSFrame->showSupply(present);
}

void ConfigurationPanel::SetPollTimer(bool enabled)
{
    if (PSTimer)
        SetTimerEnabled(PSTimer, enabled);
}

bool ConfigurationPanel::CaptionShowsDemo() const
{
    return CaptionContains(QStringLiteral("DEMO"));
}

// ---- The way back ------------------------------------------------------------------------------

void ConfigurationPanel::Back_Click()
{
    const char *parent = spec_.policy.parent;
    Unload(); // its unload shows the parent
    // The parent's title is set only when the policy names both a parent and a title.
    if (!parent || !spec_.policy.parentTitleOnReturn)
        return;
    if (QPointer<QWidget> shown = Forms().loaded(QString::fromLatin1(parent))) {
        shown->setWindowTitle(QString::fromLatin1(spec_.policy.parentTitleOnReturn));
        shown->show();
    }
}

void ConfigurationPanel::Form_Unload()
{
    // Closed first, so choices still queued send nothing once the panel is unloading.
    engine_->Close();
    if (spec_.policy.parent)
        Forms().show(QString::fromLatin1(spec_.policy.parent)); // a parent that cannot show is passed over
}

// ---- Sending -----------------------------------------------------------------------------------

CommandOutcome ConfigurationPanel::outcomeOf(char relay, int16_t result) const
{
    // Relay 0 marks a word command from SetWord: 'B' gives "Relay B did not switch: ", 0 gives
    // "The relays did not switch: ".
    const QString what = relay ? QStringLiteral("Relay %1 did not switch: ").arg(QChar(relay))
                               : QStringLiteral("The relays did not switch: ");
    // Only 0 and kNoSupply count as failures; any other result, such as 1, is Done.
    if (result == 0)
        return CommandOutcome::Failed(what + QStringLiteral("the box did not answer."));
    if (result == kNoSupply)
        return CommandOutcome::Failed(what + QStringLiteral("the box has no 24 V supply."));
    return CommandOutcome::Done();
}

CommandOutcome ConfigurationPanel::SetRelay(char relay, int state)
{
    // A demonstration on USB has no box: only the drawing changes.
    if (IsDemo())
        return CommandOutcome::Done();
    try {
        // The relay letter travels as a one-character string, 'C' as "C".
        return outcomeOf(relay, Dev_Set_Switch(std::string(1, relay), int16_t(state)));
    } catch (const std::exception &error) {
        return CommandOutcome::Failed(QString::fromUtf8(error.what()));
    }
}

CommandOutcome ConfigurationPanel::SetWord(int word)
{
    if (IsDemo())
        return CommandOutcome::Done();
    try {
        return outcomeOf(0, Dev_Set_SwitchesPort(int16_t(word)));
    } catch (const std::exception &error) {
        return CommandOutcome::Failed(QString::fromUtf8(error.what()));
    }
}

void ConfigurationPanel::SetModelText(const QString &text)
{
    // Empty text is skipped, so an empty value leaves the previous text in place.
    if (!text.isEmpty())
        SetPlainText(ModelLabel, text);
}

void ConfigurationPanel::SetSerialText(const QString &text)
{
    if (!text.isEmpty())
        SetPlainText(SerialLabel, text);
}
