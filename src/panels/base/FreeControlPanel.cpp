/*
 * Builds the controls every free-control panel shares and implements the panel's side of the relay
 * bank and the connection watchdog. The constructor builds the relay bank, then the shared
 * controls, then the poll timer PSTimer. It then builds the watchdog, whose ticks come back here
 * through the WatchdogHost overrides: ReadStateForPoll, ShowSupply, SetPollTimer and SetPollBusy.
 * PollBusy is the shared flag between the two: while the Ethernet poll has it raised, a relay
 * click only repaints. Commands that talk to the box run through RunGuarded, so a driver error
 * becomes a message box and not an escaping exception.
 */
#include "FreeControlPanel.h"

#include "CheckBoxControl.h"
#include "ClickableLabel.h"
#include "Colors.h"
#include "ConnectionRoad.h"
#include "DeviceRouting.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "FormTimers.h"
#include "HeatAlarm.h"
#include "IdentityLabels.h"
#include "IntegerConversion.h"
#include "LeadingNumber.h"
#include "PanelContract.h"
#include "PlainText.h"
#include "PowerSupplyFrame.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "StateColors.h"
#include "Twips.h"
#include "WidgetKit.h"
#include "WindowNames.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <limits>

namespace {
// The address box accepts 1 to 255, and a length of three characters is just enough to type "255".
constexpr int kAddressMin = 1;
constexpr int kAddressMax = 255;
constexpr int kAddressMaxLength = 3;
const QColor kPanelBackColor = ColorFromBgr(0xE0E0E0);

// A negative counter count means one counter per relay: with relayCount 4 and counterCount -1 the
// panel gets 4 counters.
PanelQuirks Normalised(PanelQuirks quirks)
{
    if (quirks.counterCount < 0)
        quirks.counterCount = quirks.relayCount;
    return quirks;
}
} // namespace

// quirks_ is normalised before the relay bank is built from it, and Check1, Relay and LabelCS bind
// to the bank's own vectors, so the bank must exist first.
FreeControlPanel::FreeControlPanel(const PanelQuirks &quirks)
    : quirks_(Normalised(quirks)), relays_(new RelayBank(this, quirks_)), Check1(relays_->Check1),
      Relay(relays_->Relay), LabelCS(relays_->LabelCS)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kPanelBackColor);
    setPalette(palette);
    connect(relays_, &RelayBank::Clicked, this, &FreeControlPanel::Check1_Click);
    buildSharedControls();
    PSTimer = AddFormTimer(this, "PSTimer", quirks_.watchdog.periodMs, quirks_.pollTimerOnAtCreation);
    // The watchdog is built before the timer is connected, because PSTimer_Timer calls
    // watchdog_->Tick() and a timer created enabled could otherwise tick into a null pointer.
    watchdog_ = new ConnectionWatchdog(quirks_.watchdog, *this, this);
    ConnectBoxTimer(PSTimer, this, [this] { PSTimer_Timer(); });
    if (quirks_.heatAlarm)
        Alarm = new HeatAlarm(this, *this);
}

FreeControlPanel::~FreeControlPanel() = default;

void FreeControlPanel::buildSharedControls()
{
    // Each panel places these (PlaceChromeRow, PlaceIdentityColumn or its own design).
    ModelLabel =
        MakeLabel(this, QString::fromLatin1(quirks_.names.modelLabel), QStringLiteral("xxx"), std::nullopt);
    StyleIdentityLabel(ModelLabel);
    SerialLabel = MakeLabel(this, QString::fromLatin1(quirks_.names.serialLabel), QStringLiteral("Not Exist"),
                            std::nullopt);
    StyleIdentityLabel(SerialLabel);

    LabelControl = MakeLabel(this, QStringLiteral("LabelControl"), QStringLiteral("   USB Control   "),
                             std::nullopt, DesignFont(9.75, FontStyle::Bold));
    LabelControl->setFrameShape(QFrame::Box);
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
    connect(LabelFW, &ClickableLabel::Click, this, BoxAction([this] { LabelFW_Click(); }));

    Ethernet_Command =
        MakeButton(this, QStringLiteral("Ethernet_Command"), QStringLiteral("Ethernet-Config"), std::nullopt);
    Ethernet_Command->setToolTip(QStringLiteral("Ethernet - Configuration"));
    QPalette cyan = Ethernet_Command->palette();
    cyan.setColor(QPalette::Button, Colors::LightCyan);
    Ethernet_Command->setPalette(cyan);
    Ethernet_Command->hide();
    connect(Ethernet_Command, &QPushButton::clicked, this, BoxAction([this] { Ethernet_Command_Click(); }));

    LastStateOnPowerUp = new CheckBoxControl(QStringLiteral("On power up - Set Last State"), this);
    LastStateOnPowerUp->setObjectName(QStringLiteral("LastStateOnPowerUp"));
    LastStateOnPowerUp->setFont(DesignFont(9.75, FontStyle::Bold));
    connect(LastStateOnPowerUp, &CheckBoxControl::Click, this,
            BoxAction([this] { LastStateOnPowerUp_Click(); }));

    PSFrame = new PowerSupplyFrame(this);

    AddressFrame = new QGroupBox(QStringLiteral("Address (1 to 255):"), this);
    AddressFrame->setObjectName(QString::fromLatin1(quirks_.names.addressFrame));
    AddressText = MakeTextBox(AddressFrame, QString::fromLatin1(quirks_.names.addressText),
                              QString::fromLatin1(quirks_.addressAtDesign), TwipsRect(240, 300, 700, 360));
    // Only the length is limited here; the 1 to 255 range is checked when Set is clicked.
    AddressText->setMaxLength(kAddressMaxLength);
    AddressText->setAlignment(Qt::AlignCenter);
    AddressButton = MakeButton(AddressFrame, QString::fromLatin1(quirks_.names.addressButton),
                               QStringLiteral("Set"), TwipsRect(1080, 270, 900, 420));
    connect(AddressButton, &QPushButton::clicked, this, BoxAction([this] { AddressSet_Click(); }));

    SequenceButton = MakeButton(this, QString::fromLatin1(quirks_.names.sequenceButton),
                                QStringLiteral("User Sequence"), std::nullopt);
    connect(SequenceButton, &QPushButton::clicked, this, BoxAction([this] { UserSequence_Click(); }));
}

// ---- State read and relay click --------------------------------------------------------------

int16_t FreeControlPanel::RefreshPortStatus(int mode)
{
    // Only mode 2, the poll, uses timer traffic; the load's mode 1 and any other value use command
    // traffic.
    const SwitchTraffic traffic = mode == 2 ? SwitchTraffic::Timer : SwitchTraffic::Command;
    const AliveCheck alive(*this);
    SwitchStatesRead read;
    // Cleared before the read, so a read that throws or gets no answer leaves the flag false.
    relaysShowTheBox_ = false;
    try {
        read = Dev_GetSwitchesStatus(traffic);
    } catch (const std::exception &) {
        // A driver error returns 0 on both roads. On Ethernet that is not the -1 the watchdog
        // loops on, so it raises no reconnect prompt.
        return 0;
    }
    // The driver call can let events run and close this window; after that nothing of the panel is
    // touched.
    if (!alive.stillHere())
        return 0;
    relaysShowTheBox_ = read.ok();
    switch (read.outcome) {
    case SwitchStatesRead::Outcome::Read:
        relays_->ShowStateWord(read.word);
        return 1;
    case SwitchStatesRead::Outcome::NoSupply:
        // The box answered, but without its supply the word is no state of the relays: the check
        // boxes keep what they showed and the supply lamp tells the operator.
        return 1;
    case SwitchStatesRead::Outcome::NoAnswer:
        break;
    }
    // No state at all: the check boxes keep what they showed, and the watchdog deals with the
    // lost box (USB 0, Ethernet -1).
    return IsEthernet() ? -1 : 0;
}

void FreeControlPanel::Check1_Click(int index)
{
    // An index outside the bank is ignored.
    if (index < 0 || index >= relayCount())
        return;
    CheckBoxControl *box = Check1[index];
    // During an Ethernet poll the click is not applied: the box is only repainted.
    if (PollBusy) {
        box->update();
        return;
    }
    const bool ticked = box->isTicked();
    // While UpdatingFromDevice is non-zero the click is applied at once, and applyRelayClick then
    // sends nothing to the box.
    if (Module1().UpdatingFromDevice != 0) {
        applyRelayClick(index, ticked);
        return;
    }
    // Another exchange may be under way (the activation's reads, a relay sent a moment ago):
    // the click is sent right after it, as the operator made it.
    RunBoxActionOfForm([this, index, ticked] {
        // PollBusy is checked again because a poll may have started between the click and this
        // queued action.
        if (PollBusy)
            Check1[index]->update(); // it now lands in a poll
        else
            applyRelayClick(index, ticked);
    });
}

void FreeControlPanel::applyRelayClick(int index, bool ticked)
{
    // The poll timer stays off while the relay is drawn and sent, so no poll tick reads the state
    // in between.
    SetPollTimer(false);
    relays_->Recaption(index);
    int32_t &counter = Module1().SwitchCounters[index];
    // Only a tick in demonstration counts a cycle, and the counter stops at the int32 maximum
    // instead of wrapping.
    if (quirks_.demoClickCounts && IsDemo() && ticked && counter < std::numeric_limits<int32_t>::max())
        ++counter;
    DrawRelay(index, ticked);
    // A failed send shows its error, and the timer is still switched back on. Only when Survives
    // reports false does the method return with the timer left off.
    if (Module1().UpdatingFromDevice == 0 &&
        !Survives([&] { RunGuarded([&] { SendRelay(index, ticked ? 1 : 0); }); }))
        return;
    SetPollTimer(true);
}

void FreeControlPanel::SendRelay(int index, int16_t value)
{
    // A demonstration on USB has no box to send to.
    if (!IsDemo())
        Dev_Set_Switch(std::string(1, char('A' + index)), value);
}

void FreeControlPanel::ShowSupply(bool present)
{
    PSFrame->showSupply(present);
}

bool FreeControlPanel::CaptionShowsDemo() const
{
    // Case-sensitive: a title containing "Demo" does not count.
    return windowTitle().contains(QLatin1String("DEMO"));
}

// ---- Commands --------------------------------------------------------------------------------

void FreeControlPanel::AddressSet_Click()
{
    const double typed = LeadingNumber(AddressText->text().toStdString());
    // The negated test also rejects a NaN, since every comparison with NaN is false; typed values
    // 0 or 300 show the range message.
    if (!(typed >= kAddressMin && typed <= kAddressMax)) {
        Dialogs().messageBox(QString::fromLatin1(kAddressRangeMessage));
        return;
    }
    // After the range check the value lies in 1 to 255, so it fits int16.
    const int16_t address = ToInt16(typed).value_or(0);
    int16_t result = 0;
    const bool sent = RunGuarded([&] { result = Dev_Set_Address(address); });
    // The confirmation appears only when the call raised no error and the box returned a positive
    // result.
    if (sent && result > 0)
        Dialogs().messageBox(QString::fromLatin1(kAddressChangedMessage));
}

void FreeControlPanel::LastStateOnPowerUp_Click()
{
    const bool on = LastStateOnPowerUp->isTicked();
    // A box error is the operator's message (BoxActions.h).
    on ? Dev_OnPowerUp_LastState_ON() : Dev_OnPowerUp_LastState_OFF();
}

void FreeControlPanel::Ethernet_Command_Click()
{
    OpenFromPanel(this, QString::fromLatin1(WindowNames::kEthernetForm));
}

void FreeControlPanel::LabelFW_Click()
{
    OpenFromPanel(this, QString::fromLatin1(WindowNames::kFirmware));
}

int16_t FreeControlPanel::BoxKindCode() const
{
    // A model-based rule, when the quirks give one, takes precedence over the fixed box kind code.
    if (quirks_.boxKindForModel)
        return quirks_.boxKindForModel(ModelLabel->text());
    return quirks_.boxKindCode;
}

void FreeControlPanel::UserSequence_Click()
{
    QPointer<QWidget> editor = Forms().load(QString::fromLatin1(WindowNames::kUserSeq2));
    if (!editor)
        return; // the registry has told the operator; this panel stays
    // The editor's labels are filled only where they exist; a missing label is skipped silently.
    if (auto *serial = editor->findChild<QLabel *>(QStringLiteral("Label9")))
        SetPlainText(serial, SerialLabel->text());
    if (auto *model = editor->findChild<QLabel *>(QStringLiteral("Label15")))
        SetPlainText(model, ModelLabel->text());
    editor->setProperty(WindowProperties::kModelName, ModelLabel->text());
    editor->setProperty(WindowProperties::kNoOfSwitch, int(BoxKindCode()));
    // The editor pointer is checked again after Unload, since unloading can run events that close
    // it.
    Unload(); // by code: nothing stored, the box stays connected for the editor
    if (editor)
        editor->show();
}

bool FreeControlPanel::HandOffTo(const QString &windowName)
{
    // When the other window cannot be shown, this panel is not unloaded.
    if (!Forms().show(windowName))
        return false;
    Unload();
    return true;
}

// ---- Close -----------------------------------------------------------------------------------

void FreeControlPanel::Form_QueryUnload(UnloadMode mode, bool & /*cancel*/)
{
    // Only an operator close stores counters and disconnects; unloads by code leave the connection
    // for the next window.
    if (mode != UnloadMode::Operator)
        return; // a hand-off: nothing stored, the box stays connected
    // On Ethernet the poll is stopped first so that no tick talks to the box during the store and
    // disconnect.
    if (quirks_.stopPollOnOperatorClose && IsEthernet())
        SetPollTimer(false);
    // A driver error is shown and the start window still reappears; only a panel that did not
    // survive skips it.
    if (!Survives([this] { RunGuarded([this] { storeCountersAndDisconnect(); }); }))
        return;
    ShowStartWindowAgain();
}

void FreeControlPanel::ShowStartWindowAgain()
{
    QPointer<QWidget> start = Forms().load(QString::fromLatin1(WindowNames::kStart));
    if (!start)
        return;
    start->setProperty(WindowProperties::kEndProg, true);
    start->show();
}

void FreeControlPanel::storeCountersAndDisconnect()
{
    // Counters are stored while the connection is still open, so the disconnect must come after.
    Dev_InitiateStoreSCounters();
    Dev_Disconnect();
}

// ---- Small shared steps ----------------------------------------------------------------------

void FreeControlPanel::SetModelText(const QString &text)
{
    SetPlainText(ModelLabel, text);
}

void FreeControlPanel::SetSerialText(const QString &text)
{
    SetPlainText(SerialLabel, text);
}

void FreeControlPanel::SetPollTimer(bool enabled)
{
    SetTimerEnabled(PSTimer, enabled);
}

void FreeControlPanel::Place(QWidget *control, int left, int top, int width, int height)
{
    PlaceInTwips(control, left, top, width, height);
}

QLabel *FreeControlPanel::AddLabel(const char *name, const QString &text)
{
    return MakeLabel(this, QString::fromLatin1(name), text, std::nullopt);
}

QLabel *FreeControlPanel::AddHeading(const char *name, const QString &text)
{
    QLabel *heading =
        MakeLabel(this, QString::fromLatin1(name), text, std::nullopt, DesignFont(18, FontStyle::Bold));
    heading->setAlignment(Qt::AlignCenter);
    heading->setAutoFillBackground(true);
    QPalette palette = heading->palette();
    palette.setColor(QPalette::Window, Colors::DarkBlue);
    palette.setColor(QPalette::WindowText, Colors::Yellow);
    heading->setPalette(palette);
    return heading;
}

QLabel *FreeControlPanel::PlaceChromeRow(const QString &heading, HeadingPlace at, QPoint ethernetConfig)
{
    // All positions here are in twips and converted to pixels.
    PSFrame->move(TwipsToPixels(120, 120));
    Place(LastStateOnPowerUp, 120, 1140, 3600, 330);
    QLabel *shown = AddHeading("Label12", heading);
    Place(shown, at.left, 120, at.width, 540);
    Place(LabelControl, at.left, 750, at.labelWidth, 330);
    // adjustSize after Place lets the label's width follow its text instead of labelWidth.
    LabelControl->adjustSize();
    Place(Ethernet_Command, ethernetConfig.x(), ethernetConfig.y(), 1800, 400);
    return shown;
}

FreeControlPanel::ConfigurationFrame
FreeControlPanel::AddConfigurationFrame(const char *frameName, const std::vector<UseAsButton> &buttons,
                                        int buttonLeft)
{
    ConfigurationFrame made;
    made.frame = new QGroupBox(QStringLiteral("Standard Switch Configurations:"), this);
    made.frame->setObjectName(QString::fromLatin1(frameName));
    QPalette navy = made.frame->palette();
    navy.setColor(QPalette::WindowText, Colors::Navy);
    made.frame->setPalette(navy);
    // Buttons are stacked 480 twips apart from 300: three entries sit at 300, 780 and 1260, and
    // ConfigurationFrameHeight(3) gives 300 + 1440 + 120 = 1860.
    int top = 300;
    for (const UseAsButton &entry : buttons) {
        made.buttons.push_back(MakeButton(made.frame, QString::fromLatin1(entry.name),
                                          QString::fromLatin1(entry.caption),
                                          TwipsRect(buttonLeft, top, 3800, 420)));
        top += 480;
    }
    return made;
}

void FreeControlPanel::PlaceIdentityColumn(int left, int top)
{
    // The column's rows sit at fixed offsets from top: labels at 0 and 850, values at 300 and
    // 1150, and the address frame at 1750.
    Place(AddLabel("Label5", QStringLiteral("Model Name:")), left, top, 2000, 300);
    Place(ModelLabel, left, top + 300, 4300, 450);
    Place(AddLabel("Label7", QStringLiteral("Serial Number:")), left, top + 850, 2000, 300);
    Place(LabelFW, left + 2100, top + 850, 600, 300);
    Place(SerialLabel, left, top + 1150, 4300, 450);
    Place(AddressFrame, left, top + 1750, 2400, 800);
}

bool FreeControlPanel::RunGuarded(const std::function<void()> &step)
{
    // Only std::exception is caught; any other thrown type passes through to the caller.
    try {
        step();
        return true;
    } catch (const std::exception &error) {
        Dialogs().messageBox(QString::fromUtf8(error.what()));
        return false;
    }
}
