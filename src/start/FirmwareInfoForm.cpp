/*
 * Shows the connected box's model, serial number and firmware, and starts a firmware update along
 * one of three paths. Command1_Click refuses while CheckHowManyPID_0x12_Exist counts any device,
 * then takes a file. ChooseFirmwareUpdatePath then sends it to the external upgrade program with a
 * file, to that program offline, or to FWForm's in-program update. handedToLoader_ is set while
 * FWForm holds the update and cleared when it fails. That lets Form_QueryUnload tell a window
 * unloaded after a recovery from one the operator closed. Under Module1().FirmwareRecoveryMode the
 * identity lines give way to a recovery heading.
 */
#include "FirmwareInfoForm.h"

#include "AdminWaits.h"
#include "BlockingPause.h"
#include "CenterOnScreen.h"
#include "Colors.h"
#include "DialogService.h"
#include "FWForm.h"
#include "FirmwareCapabilities.h"
#include "FirmwareFileName.h"
#include "FirmwareRecords.h"
#include "FormRegistry.h"
#include "IdentityLabels.h"
#include "PanelContract.h"
#include "PlainText.h"
#include "ProcessStarter.h"
#include "ProgramEnd.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "Twips.h"
#include "WidgetKit.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr char kFileFilter[] = "Firmware files (*.hex *.HEX *.Hex);;All files (*)";
// A returned name equal to this preset pattern counts as no choice.
constexpr char kPresetName[] = "*.hex";

QString noteText()
{
    return QStringLiteral(
               "Note: The firmware update process has the potential to render the device inoperable in the "
               "event of a communication faliure. Update should only be carried out with a stable PC and "
               "USB connection and in-line with Quorvane recommendations.") +
           QStringLiteral(" Please visit our website (") +
           QString::fromLatin1(FirmwareInfoForm::kMakerWebSite) + QStringLiteral(") or contact ") +
           QString::fromLatin1(FirmwareInfoForm::kSupportAddress) + QStringLiteral(" for support.");
}

QString offlineWarning()
{
    return QStringLiteral(
               "Warning: This is an \"offline\" upgrade process which will erase the existing firmware.  "
               "Do not proceed unless you have been sent a valid firmware .hex file by Quorvane.") +
           QStringLiteral("\nPlease contact ") + QString::fromLatin1(FirmwareInfoForm::kSupportAddress) +
           QStringLiteral(" with any questions. Proceed? ");
}

const char kOfflineSecondWarning[] =
    "If you proceed you will not be able to operate the device until the firmware upgrade is completed "
    "successfully.  Please verify you have a valid .hex firmware file before proceeding.";

// Shows the wait cursor for its scope; the destructor restores it on every return path.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

std::string freshFirmwareText()
{
    // Reads the firmware afresh at the moment of the click; only the text is kept and the numbers
    // are discarded.
    int16_t number = 0, family = 0, kind1 = 0, kind2 = 0;
    std::string text;
    USBSwitch().GetExtFirmware(number, family, kind1, kind2, text);
    return text;
}

} // namespace

FirmwareInfoForm::FirmwareInfoForm()
{
    setWindowTitle(QString::fromLatin1(kTitle));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsSize(6600, 5400));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Colors::LightGrey);
    setPalette(palette);

    // Index 0 is unused so Label7[1..3] keep their 1-based numbering; for example, Label7[2] is
    // the model line at top 240.
    const char *captions[] = {nullptr, "Firmware:", "Model", "SN"};
    const double tops[] = {0, 1080, 240, 660};
    for (int i = 1; i <= 3; ++i) {
        Label7[i] = MakeLabel(this, QStringLiteral("Label7_%1").arg(i), QString::fromLatin1(captions[i]),
                              TwipsRect(360, tops[i], 5880, 330));
    }
    Label2 = MakeLabel(this, QStringLiteral("Label2"), noteText(), TwipsRect(360, 1560, 5880, 2160));
    Label2->setWordWrap(true);
    Command1 = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("Update Firmware"),
                          TwipsRect(360, 4080, 2700, 600));
    connect(Command1, &QPushButton::clicked, this, BoxAction([this] { Command1_Click(); }));
    Command2 = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("Exit"),
                          TwipsRect(3540, 4080, 2700, 600));
    connect(Command2, &QPushButton::clicked, this, BoxAction([this] { Command2_Click(); }));
}

void FirmwareInfoForm::Form_Load()
{
    CenterOnScreen(this);
    // Under recovery the box is not read: the serial line becomes the heading and the other two
    // lines are hidden.
    if (Module1().FirmwareRecoveryMode != 0) {
        QFont font = Label7[3]->font();
        font.setUnderline(true);
        Label7[3]->setFont(font);
        Label7[3]->setAlignment(Qt::AlignCenter);
        Label7[3]->setText(QStringLiteral("Firmware Recovery"));
        Label7[2]->hide();
        Label7[1]->hide();
        return;
    }
    ReadIdentityInto(
        Label7[2], [](std::string &text) { return USBSwitch().Read_ModelName(text); },
        QStringLiteral("Model: "));
    ReadIdentityInto(
        Label7[3], [](std::string &text) { return USBSwitch().Read_SN(text); }, QStringLiteral("S/N: "));
    ShowFirmwareInfo();
}

void FirmwareInfoForm::ShowFirmwareInfo()
{
    int16_t family = 0, kind1 = 0, kind2 = 0, number = 0;
    std::string text;
    const int16_t firmware = USBSwitch().GetExtFirmware(number, family, kind1, kind2, text);
    // A box that did not answer has no firmware text to show (its reply reads as
    // kUnletteredFirmwareText).
    SetPlainText(Label7[1],
                 QStringLiteral("Firmware: ") + (firmware > 0 ? QString::fromStdString(text) : QString()));
    // Update is offered only when the firmware number reaches kFirmwareUpdatable.
    Command1->setEnabled(firmware >= kFirmwareUpdatable);
}

QString FirmwareInfoForm::programFolder() const
{
    return QCoreApplication::applicationDirPath();
}

void FirmwareInfoForm::Command1_Click()
{
    const AliveCheck alive(*this);
    // Refused while any such device is counted, before a file is even asked for.
    if (USBSwitch().CheckHowManyPID_0x12_Exist() > 0) {
        Dialogs().messageBox(QString::fromLatin1(kUnplugOthers), MsgButtons::OK, MsgIcon::Information);
        return;
    }
    // Cleared first, so a cancelled dialog leaves no earlier file selected.
    Module1().SelectedFirmwareFile.clear();
    const QString file =
        Dialogs().openFile(QString::fromLatin1(kDialogTitle), QString::fromLatin1(kFileFilter), {});
    // A vanished window, a cancelled dialog or the preset pattern ends the click silently.
    if (!alive.stillHere() || file.isEmpty() || file == QLatin1String(kPresetName))
        return;
    // Stored before the existence test, so a name that is not a file still stays selected.
    Module1().SelectedFirmwareFile = file.toStdString();
    if (!QFileInfo(file).isFile()) {
        Dialogs().messageBox(QString::fromLatin1(kIllegalFileName));
        return;
    }
    const FirmwareUpdatePath path =
        ChooseFirmwareUpdatePath(freshFirmwareText(), Label7[1]->text().toStdString());
    if (path == FirmwareUpdatePath::ExternalWithFile) {
        updateExternallyWithFile(file);
        return;
    }
    if (path == FirmwareUpdatePath::ExternalOffline) {
        updateOffline();
        return;
    }
    const bool pid38Rule = Module1().FirmwareFamilyFlag == 1 || Module1().FirmwareRecoveryMode != 0;
    const std::string refusal = CheckFirmwareFileName(path, pid38Rule, file.toStdString());
    if (!refusal.empty()) {
        Dialogs().messageBox(QString::fromStdString(refusal));
        return;
    }
    // Disabled during the update; re-enabled only when this window survived and the update was not
    // handed over, that is, when it failed.
    setEnabled(false);
    StartFirmwareUpdate(file);
    if (alive.stillHere() && !handedToLoader_)
        setEnabled(true);
}

void FirmwareInfoForm::updateExternallyWithFile(const QString &file)
{
    // Checked again here under the ExternalWithFile rule: the name must hold its pattern and end
    // in HEX.
    const std::string refusal =
        CheckFirmwareFileName(FirmwareUpdatePath::ExternalWithFile, false, file.toStdString());
    if (!refusal.empty()) {
        Dialogs().messageBox(QString::fromStdString(refusal));
        return;
    }
    // The box leaves its firmware behind once it is in its loader: check the file first.
    const auto problem = FWForm::CheckFile(file, /*oneRecordPerReport=*/false);
    if (!problem.isEmpty()) {
        Dialogs().messageBox(problem);
        return;
    }
    WaitCursor cursor;
    // The box is sent to its boot loader only after both checks pass; the upgrade program is then
    // started detached, and this program ends after the configured pauses.
    USBSwitch().ResetCPU_BL();
    const std::string folder = programFolder().toStdString();
    const QString program = QString::fromStdString(FlashLoaderProgram(folder));
    const QString argument = QString::fromStdString(FlashLoaderArgument(
        file.toStdString(), folder,
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString()));
    setEnabled(false);
    // Pauses surround the start: one after the reset before launching, and one after launching
    // before this program ends.
    BlockingPause(AdminWaitConfig().flashLoaderStartPauseMs);
    Processes().startDetached(program, {argument});
    BlockingPause(AdminWaitConfig().flashLoaderEndPauseMs);
    EndProgram();
}

void FirmwareInfoForm::updateOffline()
{
    const AliveCheck alive(*this);
    // Both warnings default to stopping: Enter pressed twice must not erase the firmware.
    if (Dialogs().messageBox(offlineWarning(), MsgButtons::YesNo, MsgIcon::Exclamation, {}, MsgResult::No) !=
            MsgResult::Yes ||
        !alive.stillHere())
        return;
    if (Dialogs().messageBox(QString::fromLatin1(kOfflineSecondWarning), MsgButtons::OKCancel,
                             MsgIcon::Exclamation, {}, MsgResult::Cancel) != MsgResult::OK ||
        !alive.stillHere())
        return;
    // The calling panel's poll timer is switched off before the reset, since the program keeps
    // running through the pause below.
    SetNamedTimerEnabled(Module1().CallingForm.data(), kPollTimerName, false);
    USBSwitch().ResetCPU_BL();
    // Started with no argument, unlike the path with a file.
    Processes().startDetached(QString::fromStdString(FlashLoaderProgram(programFolder().toStdString())), {});
    BlockingPause(AdminWaitConfig().offlineLoaderEndPauseMs);
    EndProgram();
}

void FirmwareInfoForm::StartFirmwareUpdate(const QString &FirmwareFile)
{
    const AliveCheck alive(*this);
    WaitCursor cursor;
    QPointer<FWForm> progress = Forms().form<FWForm>(QString::fromLatin1(FWForm::kName));
    // If the registry gives no progress window, nothing is done and the flag stays clear.
    if (!progress)
        return;
    progress->ShowFile(FirmwareFile);
    // Set before the update, because a successful UpdateFirmware unloads this window, and its
    // QueryUnload must then not end the program.
    handedToLoader_ = true;
    const bool updated = progress->UpdateFirmware(FirmwareFile);
    // Only a failure that leaves this window alive clears the flag.
    if (alive.stillHere() && !updated)
        handedToLoader_ = false;
}

void FirmwareInfoForm::Command2_Click()
{
    // Unload runs Form_QueryUnload, which under recovery ends the program.
    Unload();
}

void FirmwareInfoForm::Form_QueryUnload(UnloadMode, bool &)
{
    // Outside recovery the calling panel is enabled again, whatever the unload mode.
    if (Module1().FirmwareRecoveryMode == 0) {
        EnableCallingForm();
        return;
    }
    // Under recovery there is no panel behind this window: closing it ends the program, unless
    // the loader unloads it after a successful recovery.
    if (!handedToLoader_)
        EndProgram();
}
