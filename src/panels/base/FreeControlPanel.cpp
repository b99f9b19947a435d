#include "FreeControlPanel.h"

#include "CheckBoxControl.h"
#include "ClickableLabel.h"
#include "Colors.h"
#include "CounterDisplay.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "FormTimers.h"
#include "HeatAlarm.h"
#include "IntegerConversion.h"
#include "LeadingNumber.h"
#include "PanelContract.h"
#include "PanelWaits.h"
#include "PlainText.h"
#include "PowerSupplyFrame.h"
#include "ProgramEnd.h"
#include "RelayFigure.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "StateColors.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <limits>

namespace {
constexpr char kStartWindow[] = "ChooseDemoForm";
constexpr char kNetworkSettingsWindow[] = "EthernetForm";
constexpr char kFirmwareWindow[] = "FirmwareInfoForm";
constexpr char kSequenceEditor[] = "UserSeq2";
constexpr int16_t kSshProtocol = 5; // ProtocolCode of SSH
constexpr int kMinFirmwareFor24V = 9;
constexpr int kMinFirmwareForCounters = 17;
constexpr int kAddressMin = 1;
constexpr int kAddressMax = 255;
constexpr int kAddressMaxLength = 3;
const QColor kPanelBackColor = ColorFromBgr(0xE0E0E0);

QFont ArialFont(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Raises UpdatingFromDevice while code copies the box's state into the check boxes.
class UpdatingFromDeviceScope {
public:
    UpdatingFromDeviceScope() : previous_(Module1().UpdatingFromDevice) { Module1().UpdatingFromDevice = -1; }
    ~UpdatingFromDeviceScope() { Module1().UpdatingFromDevice = previous_; }
    UpdatingFromDeviceScope(const UpdatingFromDeviceScope &) = delete;
    UpdatingFromDeviceScope &operator=(const UpdatingFromDeviceScope &) = delete;

private:
    int16_t previous_;
};

// Model and serial labels: bold navy text on a light blue-to-white gradient.
void StyleIdentityLabel(QLabel *label)
{
    label->setFont(ArialFont(12, true));
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, QColor(170, 210, 255));
    gradient.setColorAt(1, Qt::white);
    QPalette palette = label->palette();
    palette.setBrush(QPalette::Window, QBrush(gradient));
    palette.setColor(QPalette::WindowText, Colors::Navy);
    label->setPalette(palette);
}
} // namespace

FreeControlPanel::FreeControlPanel(const PanelQuirks &quirks) : quirks_(quirks)
{
    if (quirks_.counterCount < 0)
        quirks_.counterCount = quirks_.relayCount;
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kPanelBackColor);
    setPalette(palette);
    buildSharedControls();
    PSTimer = AddFormTimer(this, "PSTimer", kPollIntervalMs, quirks_.pollTimerOnAtCreation);
    connect(PSTimer, &QTimer::timeout, this, &FreeControlPanel::PSTimer_Timer);
    if (quirks_.heatAlarm)
        Alarm = new HeatAlarm(this, *this);
}

FreeControlPanel::~FreeControlPanel() = default;

void FreeControlPanel::buildSharedControls()
{
    for (int i = 0; i < quirks_.relayCount; ++i) {
        auto *box = new CheckBoxControl(QString::fromLatin1(quirks_.restCaption), this);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        box->setGraphical(true);
        box->setBackColor(Colors::White);
        box->setForeColor(StateColors::AtRest());
        box->setFont(ArialFont(8.25, true));
        connect(box, &CheckBoxControl::Click, this, [this, i] { Check1_Click(i); });
        Check1.push_back(box);

        auto *figure = new RelayFigure(QStringLiteral("RF Switch ") + QChar(char('A' + i)), this);
        figure->setObjectName(QStringLiteral("Relay_%1").arg(i));
        Relay.push_back(figure);
    }
    for (int i = 0; i < quirks_.counterCount; ++i) {
        auto *label = new QLabel(QStringLiteral("Cycle Count: 900,000,000"), this);
        label->setObjectName(QStringLiteral("LabelCS_%1").arg(i));
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setToolTip(QStringLiteral("Cycle Count"));
        label->hide();
        LabelCS.push_back(label);
    }

    ModelLabel = new QLabel(QStringLiteral("xxx"), this);
    ModelLabel->setObjectName(QString::fromLatin1(quirks_.names.modelLabel));
    StyleIdentityLabel(ModelLabel);
    SerialLabel = new QLabel(QStringLiteral("Not Exist"), this);
    SerialLabel->setObjectName(QString::fromLatin1(quirks_.names.serialLabel));
    StyleIdentityLabel(SerialLabel);

    LabelControl = new QLabel(QStringLiteral("   USB Control   "), this);
    LabelControl->setObjectName(QStringLiteral("LabelControl"));
    LabelControl->setTextFormat(Qt::PlainText);
    LabelControl->setFrameShape(QFrame::Box);
    LabelControl->setFont(ArialFont(9.75, true));
    LabelControl->setAutoFillBackground(true);
    QPalette controlPalette = LabelControl->palette();
    controlPalette.setColor(QPalette::Window, Colors::LightYellow);
    LabelControl->setPalette(controlPalette);

    LabelFW = new ClickableLabel(QStringLiteral("(fw)"), this);
    LabelFW->setObjectName(QStringLiteral("LabelFW"));
    LabelFW->setToolTip(QStringLiteral("Firmware - Update"));
    QPalette fwPalette = LabelFW->palette();
    fwPalette.setColor(QPalette::WindowText, Colors::DarkRed);
    LabelFW->setPalette(fwPalette);
    connect(LabelFW, &ClickableLabel::Click, this, &FreeControlPanel::LabelFW_Click);

    Ethernet_Command = new QPushButton(QStringLiteral("Ethernet-Config"), this);
    Ethernet_Command->setObjectName(QStringLiteral("Ethernet_Command"));
    Ethernet_Command->setToolTip(QStringLiteral("Ethernet - Configuration"));
    QPalette cyan = Ethernet_Command->palette();
    cyan.setColor(QPalette::Button, Colors::LightCyan);
    Ethernet_Command->setPalette(cyan);
    Ethernet_Command->hide();
    connect(Ethernet_Command, &QPushButton::clicked, this, &FreeControlPanel::Ethernet_Command_Click);

    LastStateOnPowerUp = new CheckBoxControl(QStringLiteral("On power up - Set Last State"), this);
    LastStateOnPowerUp->setObjectName(QStringLiteral("LastStateOnPowerUp"));
    LastStateOnPowerUp->setFont(ArialFont(9.75, true));
    connect(LastStateOnPowerUp, &CheckBoxControl::Click, this, &FreeControlPanel::LastStateOnPowerUp_Click);

    PSFrame = new PowerSupplyFrame(this);

    AddressFrame = new QGroupBox(QStringLiteral("Address (1 to 255):"), this);
    AddressFrame->setObjectName(QString::fromLatin1(quirks_.names.addressFrame));
    AddressText = new QLineEdit(QStringLiteral("0"), AddressFrame);
    AddressText->setObjectName(QString::fromLatin1(quirks_.names.addressText));
    AddressText->setMaxLength(kAddressMaxLength);
    AddressText->setAlignment(Qt::AlignCenter);
    AddressButton = new QPushButton(QStringLiteral("Set"), AddressFrame);
    AddressButton->setObjectName(QString::fromLatin1(quirks_.names.addressButton));
    connect(AddressButton, &QPushButton::clicked, this, &FreeControlPanel::AddressSet_Click);
    AddressText->setGeometry(TwipsRect(240, 300, 700, 360));
    AddressButton->setGeometry(TwipsRect(1080, 270, 900, 420));

    SequenceButton = new QPushButton(QStringLiteral("User Sequence"), this);
    SequenceButton->setObjectName(QString::fromLatin1(quirks_.names.sequenceButton));
    connect(SequenceButton, &QPushButton::clicked, this, &FreeControlPanel::UserSequence_Click);
}

// ---- State read and relay click --------------------------------------------------------------

int16_t FreeControlPanel::RefreshPortStatus(int mode)
{
    int16_t word = 0;
    int16_t result = 0;
    QPointer<FreeControlPanel> self(this);
    try {
        if (IsEthernet()) {
            const SwitchTraffic traffic = mode == 2 ? SwitchTraffic::Timer : SwitchTraffic::Command;
            result = SelectPollSwitch(traffic).GetSwitchesStatus(word);
        } else {
            result = USBSwitch().GetSwitchesStatus(word);
        }
    } catch (const std::exception &) {
        return 0;
    }
    // A read that got no answer says nothing about the relays: the check boxes keep what they
    // showed, and the caller's watchdog deals with the lost box.
    if (!self || result <= 0)
        return result;
    UpdatingFromDeviceScope updating;
    for (int i = 0; i < relayCount(); ++i) {
        Check1[i]->setTicked((word >> i) & 1);
        if (!self)
            break;
    }
    return result;
}

void FreeControlPanel::Check1_Click(int index)
{
    if (index < 0 || index >= relayCount())
        return;
    CheckBoxControl *box = Check1[index];
    if (PollBusy) {
        box->update();
        return;
    }
    SetPollTimer(false);
    recaption(index);
    const bool ticked = box->isTicked();
    int32_t &counter = Module1().SwitchCounters[index];
    if (quirks_.demoClickCounts && Module1().DemoMode == 1 && ticked &&
        counter < std::numeric_limits<int32_t>::max())
        ++counter;
    DrawRelay(index, ticked);
    if (Module1().UpdatingFromDevice == 0) {
        QPointer<FreeControlPanel> self(this);
        RunGuarded([&] { SendRelay(index, ticked ? 1 : 0); });
        if (!self)
            return;
    }
    SetPollTimer(true);
}

void FreeControlPanel::DrawRelay(int index, bool energized)
{
    if (index >= 0 && index < int(Relay.size()) && Relay[index])
        Relay[index]->setEnergized(energized);
}

void FreeControlPanel::SendRelay(int index, int16_t value)
{
    const std::string letter(1, char('A' + index));
    if (IsEthernet())
        EthernetSwitch().Set_Switch(letter, value);
    else if (Module1().DemoMode == 0)
        USBSwitch().Set_Switch(letter, value);
}

void FreeControlPanel::recaption(int index)
{
    CheckBoxControl *box = Check1[index];
    const bool ticked = box->isTicked();
    box->setText(QString::fromLatin1(ticked ? quirks_.energizedCaption : quirks_.restCaption));
    box->setForeColor(ticked ? StateColors::Energized() : StateColors::AtRest());
}

void FreeControlPanel::RecaptionRelays()
{
    // The drawing follows too, so that it never contradicts the check box above it.
    for (int i = 0; i < relayCount(); ++i) {
        recaption(i);
        DrawRelay(i, Check1[i]->isTicked());
    }
}

void FreeControlPanel::ShowCounterLabels()
{
    const auto &counters = Module1().SwitchCounters;
    for (int i = 0; i < int(LabelCS.size()) && i < int(counters.size()); ++i)
        ShowCounter(LabelCS[i], counters[i]);
}

// ---- The poll (ConnectionWatchdog) -----------------------------------------------------------

void FreeControlPanel::PSTimer_Timer()
{
    // One poll at a time: a tick (or the activation's poll) that comes while a poll waits in a
    // prompt or a driver call is dropped; the running poll finishes the work.
    if (pollRunning_)
        return;
    pollRunning_ = true;
    QPointer<FreeControlPanel> self(this);
    if (IsEthernet())
        ethernetPoll();
    else if (IsDemo())
        DemoPollTick();
    else
        usbPoll();
    if (self)
        pollRunning_ = false;
}

void FreeControlPanel::ethernetPoll()
{
    QPointer<FreeControlPanel> self(this);
    PollBusy = true;
    try {
        EthernetSwitchInterface &driver = SelectPollSwitch(SwitchTraffic::Timer);
        int16_t status = PollReadState();
        if (!self)
            return;
        while (status == -1) {
            if (!promptEthernetReconnect(status) || !self)
                return;
        }
        PSFrame->showSupply(true); // the box is not asked over Ethernet
        const std::string firmware = driver.GetFirmware();
        if (!self)
            return;
        if (EthernetCounterRule(firmware, quirks_.countersForId95)) {
            const int16_t read = driver.GetAllSwitchCounters(Module1().SwitchCounters);
            if (!self)
                return;
            if (read > 0)
                ShowCounterLabels();
        }
    } catch (const std::exception &error) {
        if (!self)
            return;
        PollBusy = false;
        Dialogs().messageBox(QString::fromUtf8(error.what()));
        EndProgram();
        return;
    }
    finishPoll();
    RecaptionRelays();
}

bool FreeControlPanel::promptEthernetReconnect(int16_t &status)
{
    QPointer<FreeControlPanel> self(this);
    SetPollTimer(false);
    const MsgResult answer = Dialogs().messageBox(QString::fromLatin1(kEthernetLostPrompt),
                                                  MsgButtons::OKCancel, MsgIcon::Information);
    if (!self)
        return false;
    if (answer != MsgResult::OK) {
        PollBusy = false;
        EndProgram();
        return false;
    }
    EthernetSwitchInterface &connection =
        quirks_.reconnectOnCommandDriver ? EthernetSwitch() : SelectPollSwitch(SwitchTraffic::Timer);
    connection.CloseTelNet();
    // An SSH session that lost its box stays dead; the next query opens a new one.
    if (EthernetSwitch().PreferedProtocol == kSshProtocol)
        EthernetSwitch().CloseSSH();
    if (quirks_.pauseBeforeEthernetRetry)
        PanelPause(PanelWaitTimes().ethernetRetryPauseMs);
    if (!self)
        return false;
    status = PollReadState();
    if (!self)
        return false;
    if (status != -1)
        RunActivate();
    return bool(self);
}

void FreeControlPanel::usbPoll()
{
    QPointer<FreeControlPanel> self(this);
    USB_RF_Switch &usb = USBSwitch();
    int16_t status = 0;
    if (!CaptionContains(QStringLiteral("DEMO"))) {
        status = PollReadState();
        if (!self)
            return;
    }
    if (status > 0)
        status = usb.GetUSBConnectionStatus();
    if (Module1().DemoMode == 0 && status == 0) {
        PSFrame->showSupply(false);
        const std::string serial = Module1().ConnectedSN; // Disconnect clears it
        while (status == 0) {
            const MsgResult answer = Dialogs().messageBox(QString::fromLatin1(kUsbLostPrompt),
                                                          MsgButtons::OKCancel, MsgIcon::Information);
            if (!self)
                return;
            usb.Disconnect();
            if (answer != MsgResult::OK) {
                EndProgram();
                return;
            }
            status = usb.Connect(serial);
            if (!self)
                return;
        }
    }
    if (usb.GetFirmware() >= kMinFirmwareFor24V)
        PSFrame->showSupply(usb.Get_24V_Indicator() == 1);
    if (usb.GetFirmware() >= kMinFirmwareForCounters) {
        usb.GetAllSwitchCounters(Module1().SwitchCounters);
        ShowCounterLabels();
    }
    finishPoll();
}

void FreeControlPanel::finishPoll()
{
    if (quirks_.pollSwitchesTimerOn)
        SetPollTimer(true);
    PollBusy = false;
}

// ---- Commands --------------------------------------------------------------------------------

void FreeControlPanel::AddressSet_Click()
{
    const double typed = LeadingNumber(AddressText->text().toStdString());
    if (!(typed >= kAddressMin && typed <= kAddressMax)) {
        Dialogs().messageBox(QString::fromLatin1(kAddressRangeMessage));
        return;
    }
    const int16_t address = ToInt16(typed).value_or(0);
    int16_t result = 0;
    const bool sent = RunGuarded([&] {
        result =
            IsEthernet() ? EthernetSwitch().Set_Address(address) : int16_t(USBSwitch().Set_Address(address));
    });
    if (sent && result > 0)
        Dialogs().messageBox(QString::fromLatin1(kAddressChangedMessage));
}

void FreeControlPanel::LastStateOnPowerUp_Click()
{
    const bool on = LastStateOnPowerUp->isTicked();
    RunGuarded([&] {
        if (IsEthernet())
            on ? EthernetSwitch().OnPowerUp_LastState_ON() : EthernetSwitch().OnPowerUp_LastState_OFF();
        else
            on ? USBSwitch().OnPowerUp_LastState_ON() : USBSwitch().OnPowerUp_LastState_OFF();
    });
}

void FreeControlPanel::Ethernet_Command_Click()
{
    OpenFromPanel(this, QString::fromLatin1(kNetworkSettingsWindow));
}

void FreeControlPanel::LabelFW_Click()
{
    OpenFromPanel(this, QString::fromLatin1(kFirmwareWindow));
}

void FreeControlPanel::UserSequence_Click()
{
    QPointer<QWidget> editor = Forms().load(QString::fromLatin1(kSequenceEditor));
    if (!editor)
        return; // the registry has told the operator; this panel stays
    if (auto *serial = editor->findChild<QLabel *>(QStringLiteral("Label9")))
        SetPlainText(serial, SerialLabel->text());
    if (auto *model = editor->findChild<QLabel *>(QStringLiteral("Label15")))
        SetPlainText(model, ModelLabel->text());
    editor->setProperty("ModelName", ModelLabel->text());
    editor->setProperty("NoOfSwitch", int(quirks_.boxKindCode));
    Unload(); // by code: nothing stored, the box stays connected for the editor
    if (editor)
        editor->show();
}

bool FreeControlPanel::HandOffTo(const QString &windowName)
{
    if (!Forms().show(windowName))
        return false;
    Unload();
    return true;
}

// ---- Close -----------------------------------------------------------------------------------

void FreeControlPanel::Form_QueryUnload(UnloadMode mode, bool & /*cancel*/)
{
    if (mode != UnloadMode::Operator)
        return; // a hand-off: nothing stored, the box stays connected
    if (quirks_.stopPollOnOperatorClose && IsEthernet())
        SetPollTimer(false);
    QPointer<FreeControlPanel> self(this);
    RunGuarded([this] { storeCountersAndDisconnect(); });
    if (!self)
        return;
    ShowStartWindowAgain();
}

void FreeControlPanel::ShowStartWindowAgain()
{
    QPointer<QWidget> start = Forms().load(QString::fromLatin1(kStartWindow));
    if (!start)
        return;
    start->setProperty("EndProg", true);
    start->show();
}

void FreeControlPanel::storeCountersAndDisconnect()
{
    if (IsEthernet()) {
        EthernetSwitch().TelNetIsOpen = false;
        EthernetSwitch().InitiateStoreSCounters();
    } else {
        USBSwitch().InitiateStoreSCounters();
        USBSwitch().Disconnect();
    }
}

// ---- Steps for the panels --------------------------------------------------------------------

void FreeControlPanel::ApplyPowerUpGate(std::string_view firmwareText,
                                        const std::function<int16_t()> &readIndicator)
{
    if (!PowerUpSettingAllowed(firmwareText)) {
        LastStateOnPowerUp->hide();
        return;
    }
    LastStateOnPowerUp->show();
    const int16_t indicator = readIndicator();
    // 1: the box restores its last state, 0: it does not; anything else (-1 when the read
    // failed) is no setting, so the check box keeps its state and nothing is sent back.
    if (indicator == CheckBoxControl::Unticked || indicator == CheckBoxControl::Ticked)
        LastStateOnPowerUp->setValue(indicator); // ticking it sends the setting again, as the box expects
}

void FreeControlPanel::ApplyUsbPowerUpGate()
{
    USB_RF_Switch &usb = USBSwitch();
    if (usb.Check_Connection() <= 0)
        return;
    int16_t firmwareNumber = 0, family = 0, letter = 0, kind = 0;
    std::string firmwareText;
    usb.GetExtFirmware(firmwareNumber, family, letter, kind, firmwareText);
    ApplyPowerUpGate(firmwareText, [] { return USBSwitch().Get_OnPowerUp_LastState_Indicator(); });
}

void FreeControlPanel::LoadEthernetIdentity()
{
    const std::string firmware = EthernetSwitch().GetFirmware();
    if (EthernetConfigAllowed(firmware))
        Ethernet_Command->show();
    ApplyPowerUpGate(firmware, [] { return EthernetSwitch().Get_OnPowerUp_LastState_Indicator(); });
    if (QPointer<QWidget> start = Forms().loaded(QString::fromLatin1(kStartWindow))) {
        SetModelText(start->property("MN").toString());
        SetSerialText(start->property("SN").toString());
    }
}

void FreeControlPanel::ShowPowerFrameForFirmware(int16_t firmwareNumber)
{
    if (firmwareNumber >= kMinFirmwareFor24V) {
        PSFrame->show();
    } else if (CaptionContains(QStringLiteral("DEMO"))) {
        PSFrame->show();
        PSFrame->showSupply(true);
    } else {
        PSFrame->hide();
    }
}

void FreeControlPanel::ShowAddress(int16_t address)
{
    if (address >= 0)
        AddressText->setText(QString::number(address));
}

void FreeControlPanel::HideTerminationPictures()
{
    for (RelayFigure *figure : Relay)
        figure->setTerminationsVisible(false);
}

void FreeControlPanel::SetModelText(const QString &text)
{
    SetPlainText(ModelLabel, text);
}

void FreeControlPanel::SetSerialText(const QString &text)
{
    SetPlainText(SerialLabel, text);
}

bool FreeControlPanel::IsEthernet() const
{
    return Module1().EthernetMode != 0;
}

bool FreeControlPanel::IsDemo() const
{
    return Module1().DemoMode == 1;
}

void FreeControlPanel::SetPollTimer(bool enabled)
{
    SetTimerEnabled(PSTimer, enabled);
}

void FreeControlPanel::Place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(TwipsRect(left, top, width, height));
}

bool FreeControlPanel::RunGuarded(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const std::exception &error) {
        Dialogs().messageBox(QString::fromUtf8(error.what()));
        return false;
    }
}
