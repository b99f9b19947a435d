/*
 * Runs the counter service window: it finds the one USB box, connects, shows the cycle counters of
 * switches A to H, and resets them on request. Form_Load and the Re-Connect button share findBoxes
 * and showCountersAndWatch. showCountersAndWatch reads the identity and counters and starts
 * Timer1, which polls the USB link every kWatchIntervalMs and clears the identity labels and
 * counters once the link drops. resetAllowed refuses any reset while those labels are empty, then
 * checks the approver and the password, in that order. Closing the window disconnects and ends the
 * program.
 */
#include "ResetSwitchesCountersForm.h"

#include "BlockingPause.h"
#include "CenterOnScreen.h"
#include "CounterDisplay.h"
#include "CounterResetPassword.h"
#include "DialogService.h"
#include "FirmwareCapabilities.h"
#include "FormTimers.h"
#include "IdentityLabels.h"
#include "ProgramEnd.h"
#include "SharedDrivers.h"
#include "Twips.h"
#include "WidgetKit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace {

constexpr int kFindAttempts = 2;
constexpr int kFindPauseMs = 100;
constexpr char kUnknownCounter[] = "?";

} // namespace

ResetSwitchesCountersForm::ResetSwitchesCountersForm()
{
    setWindowTitle(QString::fromLatin1(kTitle));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setFixedSize(TwipsSize(10500, 6300));

    MakeLabel(this, {}, QStringLiteral("Quorvane Internal Use Only !"), TwipsRect(240, 120, 6000, 300));
    MakeLabel(this, {}, QStringLiteral("Model Name:"), TwipsRect(240, 480, 2400, 300));
    Label6 = MakeLabel(this, QStringLiteral("Label6"), QStringLiteral("xxx"), TwipsRect(240, 780, 3000, 300));
    MakeLabel(this, {}, QStringLiteral("Serial Number:"), TwipsRect(3600, 480, 2400, 300));
    Label8 = MakeLabel(this, QStringLiteral("Label8"), QStringLiteral("Not Exist"),
                       TwipsRect(3600, 780, 3000, 300));
    for (QLabel *identity : {Label6, Label8})
        identity->setFrameShape(QFrame::Panel);

    MakeLabel(this, {}, QStringLiteral("Current Switches Cycle Count:"), TwipsRect(240, 1260, 6000, 300));
    MakeLabel(this, {}, QStringLiteral("Reset Switch Counters to Zero Cycle Count:"),
              TwipsRect(240, 2700, 6000, 300));
    for (int i = 0; i < kSwitches; ++i) {
        // Columns are 1260 twips apart: switch H (i = 7) starts at 9060, and its 1200-twip boxes
        // end at 10260, inside the 10500-twip window.
        const double left = 240 + i * 1260;
        // Each counter stands under the heading with its switch's letter beneath it.
        Label3[i] = MakeLabel(this, QStringLiteral("Label3_%1").arg(i), QStringLiteral("99,999,999"),
                              TwipsRect(left, 1620, 1200, 360));
        Label3[i]->setAlignment(Qt::AlignCenter);
        Label3[i]->setFrameShape(QFrame::Panel);
        SwitchLetter[i] = MakeLabel(this, QStringLiteral("SwitchLetter_%1").arg(i), QString(QChar('A' + i)),
                                    TwipsRect(left, 2040, 1200, 300));
        SwitchLetter[i]->setAlignment(Qt::AlignCenter);
        Command1[i] = MakeButton(this, QStringLiteral("Command1_%1").arg(i),
                                 QStringLiteral("Reset Switch %1").arg(QChar('A' + i)),
                                 TwipsRect(left, 3060, 1200, 600));
        // i is captured by value, so each button resets its own switch.
        connect(Command1[i], &QPushButton::clicked, this, BoxAction([this, i] { Command1_Click(i); }));
    }
    Command2 = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("Reset All Switches Counters"),
                          TwipsRect(240, 3840, 4000, 480));
    connect(Command2, &QPushButton::clicked, this, BoxAction([this] { Command2_Click(); }));

    MakeLabel(this, {}, QStringLiteral("Approved By:"), TwipsRect(240, 4560, 2400, 300));
    Text1 = MakeTextBox(this, QStringLiteral("Text1"), {}, TwipsRect(240, 4860, 3000, 360));
    MakeLabel(this, {}, QStringLiteral("Password:"), TwipsRect(3600, 4560, 2400, 300));
    Text2 = MakeTextBox(this, QStringLiteral("Text2"), {}, TwipsRect(3600, 4860, 3000, 360));
    Text2->setEchoMode(QLineEdit::Password);

    Command3 = MakeButton(this, QStringLiteral("Command3"), QStringLiteral("Re-Connect"),
                          TwipsRect(7200, 4800, 2400, 480));
    connect(Command3, &QPushButton::clicked, this, BoxAction([this] { Command3_Click(); }));

    // The timer is switched on only by showCountersAndWatch, and switched off again by
    // Timer1_Timer itself.
    Timer1 = AddFormTimer(this, "Timer1", kWatchIntervalMs, false);
    ConnectBoxTimer(Timer1, this, [this] { Timer1_Timer(); });
}

int ResetSwitchesCountersForm::findBoxes(std::string &list)
{
    int count = 0;
    // The loop stops at the first try that yields a non-empty list, and each try is preceded by a
    // pause.
    for (int attempt = 0; attempt < kFindAttempts && list.empty(); ++attempt) {
        BlockingPause(kFindPauseMs);
        count = USBSwitch().Get_Available_SN_List(list);
    }
    // A count with an empty list is reported as 0 boxes, so callers never connect on a count
    // alone.
    return list.empty() ? 0 : count;
}

void ResetSwitchesCountersForm::Form_Load()
{
    CenterOnScreen(this);
    // The placeholder texts are cleared so that resetAllowed's empty-label rule holds until a box
    // has been read.
    Label6->clear();
    Label8->clear();
    showNoCounters();

    std::string list;
    const int boxes = findBoxes(list);
    if (boxes >= 2) {
        Dialogs().messageBox(QString::fromLatin1(kSeveralBoxes) + "\n" +
                             QString::fromLatin1(kNoMultipleBoxes) + "\n" + QString::fromStdString(list));
        return;
    }
    // If Connect returns 0, loading stops here, leaving the counters at "?" and the timer off.
    if (boxes == 0 || USBSwitch().Connect("") == 0)
        return;
    showCountersAndWatch();
}

void ResetSwitchesCountersForm::Command3_Click()
{
    std::string list;
    const int boxes = findBoxes(list);
    // While a box is already connected, several boxes do not block a reconnect. This message also
    // leaves out the list that Form_Load shows.
    if (USBSwitch().GetConnectionStatus() == 0 && boxes > 1) {
        Dialogs().messageBox(QString::fromLatin1(kSeveralBoxes) + "\n" +
                             QString::fromLatin1(kNoMultipleBoxes));
        return;
    }
    if (boxes == 0 || USBSwitch().Connect("") == 0)
        return;
    showCountersAndWatch();
}

void ResetSwitchesCountersForm::showNoCounters()
{
    for (QLabel *counter : Label3)
        counter->setText(QString::fromLatin1(kUnknownCounter));
}

void ResetSwitchesCountersForm::showCountersAndWatch()
{
    // With old firmware the method returns before the identity is read or the timer starts, so the
    // labels keep their previous texts.
    if (USBSwitch().GetFirmware() < kFirmwareWithCounters) {
        Dialogs().messageBox(QString::fromLatin1(kOldFirmware));
        return;
    }
    ReadIdentityOrNone(Label6, [](std::string &text) { return USBSwitch().Read_ModelName(text); });
    ReadIdentityOrNone(Label8, [](std::string &text) { return USBSwitch().Read_SN(text); });
    // The box sends twelve counters; with room for all of them the result says whether they
    // were read, and counters that were not read are never shown as numbers.
    std::array<int32_t, 12> counters{};
    if (USBSwitch().GetAllSwitchCounters(counters) > 0) {
        // Only the first kSwitches of the twelve counters are shown.
        for (int i = 0; i < kSwitches; ++i)
            Label3[i]->setText(FormatCounter(counters[i]));
    } else {
        showNoCounters();
    }
    // The timer starts even when the counters could not be read.
    SetTimerEnabled(Timer1, true);
}

void ResetSwitchesCountersForm::Timer1_Timer()
{
    // A nonzero status leaves everything as it is; a 0 stops the timer and clears the window.
    if (USBSwitch().GetUSBConnectionStatus() != 0)
        return;
    SetTimerEnabled(Timer1, false);
    Label8->clear();
    Label6->clear();
    showNoCounters();
}

bool ResetSwitchesCountersForm::resetAllowed()
{
    if (Label6->text().isEmpty() || Label8->text().isEmpty()) {
        Dialogs().messageBox(QString::fromLatin1(kNoBox));
        return false;
    }
    if (Text1->text().isEmpty()) {
        Dialogs().messageBox(QString::fromLatin1(kNoApprover));
        return false;
    }
    QSettings settings;
    // The password is checked last, after the box and approver checks, against what
    // CounterResetPassword reads from the application settings.
    if (!CounterResetPassword(settings).Matches(Text2->text())) {
        // Unload is called only when Survives returns true for the wrong-password message; either
        // way, no reset takes place.
        if (Survives([] { Dialogs().messageBox(QString::fromLatin1(kWrongPassword)); }))
            Unload();
        return false;
    }
    return true;
}

void ResetSwitchesCountersForm::Command1_Click(int Index)
{
    if (!resetAllowed())
        return;
    // Only a return of exactly 1 counts as done.
    afterReset(USBSwitch().ResetSwitchCounter(static_cast<int16_t>(Index)) == 1);
}

void ResetSwitchesCountersForm::Command2_Click()
{
    if (!resetAllowed())
        return;
    int done = 0;
    // Every switch is reset even after one fails. The run counts as done only when the returns sum
    // to kSwitches, as when each of the eight returns 1.
    for (int i = 0; i < kSwitches; ++i)
        done += USBSwitch().ResetSwitchCounter(static_cast<int16_t>(i));
    afterReset(done == kSwitches);
}

void ResetSwitchesCountersForm::afterReset(bool done)
{
    // The counters are read again only when the reset succeeded and Survives returns true for the
    // message.
    if (Survives([done] { Dialogs().messageBox(QString::fromLatin1(done ? kDone : kError)); }) && done)
        showCountersAndWatch();
}

void ResetSwitchesCountersForm::Form_Unload()
{
    // ended_ makes a second unload return at once, so Disconnect and EndProgram run only once.
    if (ended_)
        return;
    ended_ = true;
    USBSwitch().Disconnect();
    EndProgram();
}
