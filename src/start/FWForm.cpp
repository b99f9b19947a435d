/*
 * Runs the in-program firmware update behind its progress window. UpdateFirmware loads and checks
 * the whole file through LoadFile and stops the calling panel unless under recovery. It gets the
 * box's HID path from reachBox, opens it and hands the records to sendRecords, which moves the bar
 * through ShowProgress after each loader answer. Any event pump can unload this window, so an
 * AliveCheck is tested after each one before the form is touched again.
 */
#include "FWForm.h"

#include "AdminWaits.h"
#include "BlockingPause.h"
#include "CenterOnScreen.h"
#include "Colors.h"
#include "DialogService.h"
#include "EventLoopPumps.h"
#include "FormRegistry.h"
#include "LoaderExchange.h"
#include "PanelContract.h"
#include "PlainText.h"
#include "ProgramEnd.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "Twips.h"
#include "USB_RF_Switch.h"
#include "WidgetKit.h"
#include "WindowNames.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <cmath>

namespace {

// Unloads the named window only when the registry holds it loaded; a name that is not loaded does
// nothing.
void unloadNamed(const char *name)
{
    if (FormBase *form = Forms().loadedForm(QString::fromLatin1(name)))
        form->Unload();
}

} // namespace

FWForm::FWForm()
{
    setWindowTitle(QString::fromLatin1(kTitle));
    // No control box: the operator cannot close, minimise or maximise it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(TwipsSize(7800, 3900));

    Label7 = MakeLabel(this, QStringLiteral("Label7"), QStringLiteral("Avaliable Firmware:"),
                       TwipsRect(240, 120, 7320, 330));
    Label5 = MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("Update Firmware -  in progress:"),
                       TwipsRect(240, 600, 7320, 330),
                       DesignFont(kDesignDefaultPoints, FontStyle::BoldUnderlined));
    Label5->setAlignment(Qt::AlignCenter);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(TwipsRect(240, 1080, 7320, 600));
    Frame1->setAutoFillBackground(true);
    QPalette yellow = Frame1->palette();
    yellow.setColor(QPalette::Window, ColorFromBgr(0xC0FFFF));
    Frame1->setPalette(yellow);
    Label3 = MakeLabel(Frame1, QStringLiteral("Label3"), {}, TwipsRect(120, 120, 7080, 360));
    Label3->setFrameShape(QFrame::Box);
    // Starts zero wide on the same rectangle as Label3; ShowProgress widens it to the filled share
    // of that outline.
    Label6 = MakeLabel(Frame1, QStringLiteral("Label6"), {}, TwipsRect(120, 120, 0, 360));
    Label6->setFrameShape(QFrame::Box);
    Label6->setAutoFillBackground(true);
    QPalette cyan = Label6->palette();
    cyan.setColor(QPalette::Window, ColorFromBgr(0xFFFF00));
    Label6->setPalette(cyan);
    Label4 = MakeLabel(Frame1, QStringLiteral("Label4"), QStringLiteral("0%"), TwipsRect(120, 120, 7080, 360),
                       DesignFont(kDesignDefaultPoints, FontStyle::Bold));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->raise();

    Label1 = MakeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("WARNING: Do not interrupt the USB connection or attempt to open any further "
                       "instances of this software application until the firmware update is complete."),
        TwipsRect(240, 1920, 7320, 1200));
    Label1->setWordWrap(true);
}

void FWForm::Form_Load()
{
    CenterOnScreen(this);
}

void FWForm::Form_QueryUnload(UnloadMode mode, bool &cancel)
{
    // Only the operator's close is refused; unloads started by the code itself go through.
    if (mode == UnloadMode::Operator)
        cancel = true;
}

void FWForm::ShowFile(const QString &path)
{
    Label6->resize(0, Label6->height());
    SetPlainText(Label7, QStringLiteral("Update Firmware: ") + path);
}

std::optional<std::string> FWForm::LoadFile(const QString &path, bool oneRecordPerReport, QString &problem)
{
    auto text = ReadWholeFile(path.toStdString());
    if (!text) {
        problem = QStringLiteral("The firmware file cannot be read.\nNothing was sent to the device.");
        return std::nullopt;
    }
    const auto fault = CheckFirmwareText(
        *text, oneRecordPerReport ? std::optional<std::size_t>(kLoaderRecordMax) : std::nullopt);
    if (fault) {
        problem = QStringLiteral("The firmware file cannot be used: %1.\nNothing was sent to the device.")
                      .arg(QString::fromStdString(*fault));
        return std::nullopt;
    }
    return text;
}

QString FWForm::CheckFile(const QString &path, bool oneRecordPerReport)
{
    QString problem;
    LoadFile(path, oneRecordPerReport, problem);
    return problem;
}

void FWForm::ShowProgress(std::size_t position, std::size_t total)
{
    // A zero total counts as finished and avoids a division by zero. For example, 300 of 1200
    // characters gives a bar a quarter of Label3's width and "25%".
    const float ratio = total == 0 ? 1.0f : static_cast<float>(position) / static_cast<float>(total);
    const QRect outline = Label3->geometry();
    Label6->setGeometry(outline.left(), outline.top(), static_cast<int>(std::lround(outline.width() * ratio)),
                        outline.height());
    Label4->setText(QStringLiteral("%1%").arg(std::lround(ratio * 100)));
    // Pumped so the bar repaints during the blocking send loop.
    PumpPendingEvents();
}

std::string FWForm::reachBox()
{
    if (Module1().FirmwareRecoveryMode != 0) {
        // Under recovery the box runs its loader already; an instance of our own only finds it.
        USB_RF_Switch finder;
        finder.Connect4Recover("");
        std::string path = finder.GetUSBDeviceName();
        finder.Disconnect();
        return path;
    }
    USB_RF_Switch &usb = USBSwitch();
    // Outside recovery the shared driver does the work: the path is read before ResetCPU, while
    // the box still answers, and the driver is disconnected afterwards.
    usb.WriteEEPROM_LastByte(kStayInLoader);
    std::string path = usb.GetUSBDeviceName();
    usb.ResetCPU();
    usb.Disconnect();
    return path;
}

bool FWForm::sendRecords(device::HidHandle &handle, const std::vector<LoaderRecord> &records,
                         std::size_t total)
{
    const AliveCheck alive(*this);
    for (const LoaderRecord &record : records) {
        // The loader answers each record with a status: kLoaderFinished ends with success,
        // kLoaderGoOn moves to the next record, and anything else shows kUpdateFailed and ends the
        // program.
        const uint8_t status = SendLoaderRecord(handle, record.text, AdminWaitConfig().loaderEchoWaitMs);
        // Tested before ShowProgress because the exchange may have let the window be unloaded; a
        // vanished form returns false without touching its labels.
        if (!alive.stillHere())
            return false;
        ShowProgress(record.position, total);
        if (status == kLoaderFinished)
            return true;
        if (status != kLoaderGoOn || !alive.stillHere()) {
            Dialogs().messageBox(QString::fromLatin1(kUpdateFailed));
            EndProgram(kProgramEndOnError);
            return false;
        }
        ShowProgress(record.position, total);
        if (!alive.stillHere())
            return false;
    }
    return true;
}

bool FWForm::UpdateFirmware(const QString &FirmwareFile)
{
    const AliveCheck alive(*this);
    // The file is read and checked whole before anything touches the box.
    QString problem;
    const auto text = LoadFile(FirmwareFile, /*oneRecordPerReport=*/true, problem);
    if (!text) {
        Dialogs().messageBox(problem);
        if (alive.stillHere())
            Unload();
        return false;
    }
    const std::vector<LoaderRecord> records = SplitLoaderRecords(*text);

    const bool recovery = Module1().FirmwareRecoveryMode != 0;
    // Held as a QPointer, so a panel unloaded during the pumps below reads as null instead of
    // dangling.
    QPointer<QWidget> panel = qobject_cast<QWidget *>(Module1().CallingForm.data());
    if (!recovery) {
        StopCallingFormTimers();
        if (panel)
            panel->setEnabled(false);
    }
    show();
    PumpPendingEvents();
    if (!alive.stillHere())
        return false;

    const std::string path = reachBox();
    const AdminWaits &waits = AdminWaitConfig();
    const LoaderOpenPlan plan{waits.loaderOpenAttempts, waits.loaderOpenPauseMs, waits.loaderLastOpenPauseMs};
    // Passed to OpenLoaderDevice as a way to look the path up again with a recovery finder, the
    // same way reachBox finds it under recovery.
    const auto freshPath = [] {
        USB_RF_Switch finder;
        finder.Connect4Recover("");
        std::string found = finder.GetUSBDeviceName();
        finder.Disconnect();
        return found;
    };
    std::unique_ptr<device::HidHandle> handle =
        OpenLoaderDevice(*device::DefaultHidBus(), path, freshPath, plan, &BlockingPause);
    // A box that cannot be opened ends the program rather than returning to the panel.
    if (!handle) {
        Dialogs().messageBox(QString::fromLatin1(kNoConnection), MsgButtons::OK, MsgIcon::Critical);
        EndProgram(kProgramEndOnError);
        return false;
    }
    // Disabled again here, which also covers recovery, where the first disabling was skipped.
    if (panel)
        panel->setEnabled(false);

    PumpPendingEvents();
    // The bar's total is the whole file's character count, which matches the positions the records
    // carry.
    if (!alive.stillHere() || !sendRecords(*handle, records, text->size()) || !alive.stillHere())
        return false;
    handle.reset();

    PumpPendingEvents();
    BlockingPause(waits.loaderFinishPauseMs);
    if (!alive.stillHere())
        return false;
    ShowProgress(text->size(), text->size());
    Dialogs().messageBox(QString::fromLatin1(kUpdated));

    // The windows involved go; this one stays until the hub panel is up, so the program never
    // stands without a window (which would end it).
    unloadNamed(WindowNames::kFirmware);
    UnloadCallingForm();
    unloadNamed(WindowNames::kHubPanel);
    PumpPendingEvents();
    BlockingPause(waits.loaderFinishPauseMs);
    // Cleared before the hub panel is shown, so windows opened from it no longer take the recovery
    // branches.
    Module1().FirmwareRecoveryMode = 0;
    Forms().show(QString::fromLatin1(WindowNames::kHubPanel));
    // Tested because showing the hub panel may already have unloaded this window.
    if (alive.stillHere())
        Unload();
    return true;
}
