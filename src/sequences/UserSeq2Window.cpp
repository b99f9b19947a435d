// The editor as a window: load, activation, placement beside the schematic, poll, closing.
#include "ConnectionRoad.h"
#include "UserSeq2.h"

#include "CenterOnScreen.h"
#include "CheckBoxControl.h"
#include "DeviceRouting.h"
#include "EventLoopPumps.h"
#include "FormRegistry.h"
#include "FormTimers.h"
#include "PanelRules.h"
#include "PlainText.h"
#include "PowerSupplyFrame.h"
#include "SaveRecallSeq.h"
#include "SequenceStore.h"
#include "SequenceViews.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "StepGridModel.h"
#include "Twips.h"
#include "WindowNames.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <exception>

namespace {
// The editor's width at first activation. AdjustWindows resizes only SPDT editors, so for
// multi-throw boxes this width stays.
constexpr int kMultiThrowEditorWidthTwips = 10500;
// Room to the right of the grid, added to the grid's right edge when AdjustWindows sizes an SPDT
// editor.
constexpr int kRightColumnTwips = 3600;
// The gap added to the schematic's width when the window is widened to make room for a shown
// schematic.
constexpr int kSchematicGapTwips = 300;
// The schematic's top is placed this far below the top of the step grid.
constexpr int kSchematicBelowGridTopTwips = 800;
// The folder under the home directory that becomes WorkDir when none is set yet.
constexpr char kWorkFolderName[] = "QVN_SwitchBox";

QString FromStd(const std::string &text)
{
    return QString::fromStdString(text);
}
} // namespace

// A model label containing "MTS" wins over the box kind. A kind not listed gives an empty name,
// which showReturnPanel treats as no panel.
QString UserSeq2::ReturnPanelFor(int16_t boxKind, const QString &modelLabel)
{
    if (modelLabel.contains(QLatin1String("MTS")))
        return QString::fromLatin1(WindowNames::kMTSForm);
    switch (boxKind) {
    case 1:
        return QString::fromLatin1(WindowNames::kTestForm1);
    case 2:
        return QString::fromLatin1(WindowNames::kHubPanel);
    case 3:
        return QString::fromLatin1(WindowNames::kTestForm_3);
    case 4:
        return QString::fromLatin1(WindowNames::kTestForm_4);
    case 8:
        return QString::fromLatin1(WindowNames::kTestForm_8);
    case StepTable::kSingleSp4t:
        return QString::fromLatin1(WindowNames::kTestForm_1to4);
    case StepTable::kDualSp4t:
        return QString::fromLatin1(WindowNames::kTestForm_2SP4T);
    case StepTable::kDualSp6t:
        return QString::fromLatin1(WindowNames::kTestForm_2SP6T);
    case StepTable::kSingleSp6t:
        return QString::fromLatin1(WindowNames::kTestForm_1SP6T);
    default:
        return {};
    }
}

void UserSeq2::Form_Load()
{
    Text6->setToolTip(QStringLiteral("Example '10'=10Sec, \n'1:10'=1Min+10Sec, \n'1:2:30=1Hour+2Min+30Sec"));
    CenterOnScreen(this);
}

void UserSeq2::Form_Activate()
{
    const AliveCheck alive(*this);
    // The watchdog tick, and later the serial read, can close the editor. Each such call is
    // followed by an alive check before any member is touched.
    watchdog_->Tick();
    if (!alive.stillHere())
        return;
    TakeMainCaption();
    showConnection();
    SetTimerEnabled(PSTimer, true);
    SharedState &shared = Module1();
    // The default is set only while WorkDir is empty. For a home of /home/u it becomes
    // /home/u/QVN_SwitchBox, and a directory already chosen is kept.
    if (shared.WorkDir.empty())
        shared.WorkDir = QDir::home().filePath(QString::fromLatin1(kWorkFolderName)).toStdString();
    if (IsDemo()) {
        LabelControl->setText(QStringLiteral("DEMO Control"));
        LabelControl->adjustSize();
        SetPlainText(Label15, FromStd(shared.DemoModelName));
    }
    readSelectedSerial();
    if (!alive.stillHere())
        return;
    fillHelpText();
    TakeMainCaption();
    // GridInitialized is false on the first activation and again after Form_Unload. The grid setup
    // therefore runs once for each load, not on every activation.
    if (!GridInitialized)
        firstActivation();
}

void UserSeq2::showConnection()
{
    // Over Ethernet the supply frame is always shown. Otherwise the frame decides from the
    // firmware number, and a fixed-on supply puts the demo model name into Label15.
    if (IsEthernet()) {
        LabelControl->setText(EthernetControlCaption());
        LabelControl->adjustSize();
        PSFrame->show();
        return;
    }
    const int16_t firmware = GetFirmwareNumber();
    if (PSFrame->showForFirmware(firmware, CaptionShowsDemo()) == PowerSupplyFrame::Shown::FixedOn)
        SetPlainText(Label15, FromStd(Module1().DemoModelName));
}

// The serial number later connections use. A read that gets nothing leaves the one there was:
// a made-up number would only send the next reconnection to a box that does not exist.
void UserSeq2::readSelectedSerial()
{
    std::string serial;
    // Over Ethernet the serial comes from the start window's property, if that window is loaded.
    // Otherwise it is read from the box.
    if (IsEthernet()) {
        if (QPointer<QWidget> start = Forms().loaded(QString::fromLatin1(WindowNames::kStart)))
            serial = start->property(WindowProperties::kSN).toString().toStdString();
    } else {
        Dev_Read_SN(serial);
    }
    if (!serial.empty())
        Module1().SelectedSN = serial;
}

void UserSeq2::firstActivation()
{
    InitGrid();
    GridInitialized = true;
    SeqStore().resetForNewEditor();
    GridColor();
    Text1->setText(SaveRecallSeq::LastSeqName);
    // The schematic starts in the box's present state (a failed read is no state).
    const AliveCheck alive(*this);
    // A thrown exchange leaves `states` default-constructed. The figures are set only when ok()
    // reports a good read.
    SwitchStatesRead states;
    try {
        states = Dev_GetSwitchesStatus(SwitchTraffic::Command);
    } catch (const std::exception &) {
        // A failed exchange is no state either; the poll watches the connection.
    }
    if (!alive.stillHere())
        return;
    if (StepTable::IsSpdtKind(NoOfSwitch) && states.ok())
        for (int s = 1; s <= NoOfSwitch; ++s)
            views_->setSwitchState(s, (states.word >> (s - 1)) & 1);
    resize(TwipsToPixels(kMultiThrowEditorWidthTwips), height());
    // The schematic starts closed; its unloading lays the editor out for a closed schematic.
    views_->unloadSchematic();
    // SwitchVisible false makes AdjustWindows leave out the schematic's width. Setting Check3
    // quietly keeps Check3_Click from reopening it. MeLeft -1 keeps AdjustWindows from skipping
    // the layout as unchanged.
    SwitchVisible = false;
    setCheck3Quietly(false);
    MeLeft = -1;
    AdjustWindows();
    Command7Enabled = false;
    Command9->setEnabled(true);
}

void UserSeq2::AdjustWindows()
{
    // MeTop and MeLeft cache the last position laid out, and callers force a new layout by setting
    // either to -1. For example, a grid at x 120 and width 6000 with a shown schematic 4000 wide
    // gives 6000+120+3600+4000+300 = 14020 twips.
    const int top = PixelsToTwips(y());
    const int left = PixelsToTwips(x());
    if (top == MeTop && left == MeLeft)
        return;
    MeTop = top;
    MeLeft = left;
    const int schematicWidth =
        views_->placeSchematic(PixelsToTwips(GridSteps->y()) + top + kSchematicBelowGridTopTwips);
    const int extra = SwitchVisible ? schematicWidth + kSchematicGapTwips : 0;
    // The schematic is still placed, but a maximized editor or a multi-throw box keeps its size.
    if (isMaximized() || !StepTable::IsSpdtKind(NoOfSwitch))
        return;
    const int width =
        PixelsToTwips(GridSteps->width()) + PixelsToTwips(GridSteps->x()) + kRightColumnTwips + extra;
    resize(TwipsToPixels(width), height());
}

void UserSeq2::moveEvent(QMoveEvent *event)
{
    Form::moveEvent(event);
    // Before the grid exists there is nothing to lay out. After that, each move places the
    // schematic again.
    if (GridInitialized)
        AdjustWindows();
}

void UserSeq2::changeEvent(QEvent *event)
{
    Form::changeEvent(event);
    // Only window-state changes matter here, and only while the schematic is shown. It is
    // minimized together with the editor.
    if (event->type() != QEvent::WindowStateChange || !SwitchVisible)
        return;
    if (isMinimized()) {
        views_->minimizeSchematic(true);
        return;
    }
    views_->minimizeSchematic(false);
    // After a restore the position may equal the cached one, so MeTop -1 forces the layout.
    MeTop = -1;
    AdjustWindows();
}

// ---- Poll ------------------------------------------------------------------------------------

int16_t UserSeq2::ReadStateForPoll()
{
    // Reads with timer traffic. A success gives 1; a failure gives -1 over Ethernet and 0
    // otherwise.
    const bool read = Dev_GetSwitchesStatus(SwitchTraffic::Timer).ok();
    if (IsEthernet())
        return read ? 1 : -1;
    return read ? 1 : 0;
}

void UserSeq2::ShowSupply(bool present)
{
    PSFrame->showSupply(present);
}

void UserSeq2::SetPollTimer(bool enabled)
{
    SetTimerEnabled(PSTimer, enabled);
}

bool UserSeq2::CaptionShowsDemo() const
{
    return CaptionContains(QStringLiteral("DEMO"));
}

// ---- Closing ---------------------------------------------------------------------------------

void UserSeq2::Commandback_Click()
{
    // The poll is stopped before unloading so it does not run while the editor closes.
    SetTimerEnabled(PSTimer, false);
    Unload();
}

void UserSeq2::Form_QueryUnload(UnloadMode, bool &cancel)
{
    // The timer is stopped even when the close is cancelled.
    SetTimerEnabled(PSTimer, false);
    // With a run going on, the close is cancelled and the run is tagged and woken, so it closes
    // the editor once it stops.
    if (!RunGoesOn())
        return;
    // A run goes on: it closes the editor once it has stopped.
    RunControlTag = RunControl::CloseEditor;
    dwell_->wake();
    cancel = true;
}

CloseWaits UserSeq2::OperatorCloseWaits() const
{
    // A run under way makes the operator's close wait for an event point; otherwise the close
    // waits for the box.
    return runUnderWay_ ? CloseWaits::ForAnEventPoint : CloseWaits::ForTheBox;
}

void UserSeq2::Form_Unload()
{
    const AliveCheck alive(*this);
    // SwitchVisible is cleared first, so events pumped during the unload leave the schematic alone
    // in changeEvent. Either pump may destroy the editor, so each is followed by an alive check.
    SwitchVisible = false;
    PumpPendingEvents();
    if (!alive.stillHere())
        return;
    views_->unloadAll();
    PumpPendingEvents();
    if (!alive.stillHere())
        return;
    // Clearing GridInitialized makes the next load run firstActivation again.
    GridInitialized = false;
    showReturnPanel();
}

void UserSeq2::showReturnPanel()
{
    // An empty name, or a panel that Forms() fails to show, falls through to the start window.
    const QString panel = ReturnPanelFor(NoOfSwitch, Label15->text());
    if (!panel.isEmpty() && Forms().show(panel))
        return;
    // No panel for this box yet: the start window comes back, so the program does not end with
    // no window left; closing it ends the program.
    QPointer<QWidget> start = Forms().load(QString::fromLatin1(WindowNames::kStart));
    if (!start)
        return;
    // kEndProg marks the start window so that closing it ends the program.
    start->setProperty(WindowProperties::kEndProg, true);
    start->show();
}

// ---- Help ------------------------------------------------------------------------------------

void UserSeq2::fillHelpText()
{
    struct HelpLine {
        const char *text;
        // The number of newlines after the line: 2 leaves a blank line and 0 ends the text without
        // one.
        int breaks;
    };
    static constexpr HelpLine kLines[] = {
        {"To hide 'HELP' DblClick on it or Click '?' Button. The Help window can also be draged.", 2},
        {"Building a Switching Sequence:", 1},
        {"Click 'ADD' - to Add a step at the end of the sequence.", 1},
        {"Click 'INSERT' - to insert a step into the sequence above the current step.", 1},
        {"Click 'REMOVE' - to remove the current step from the sequence.", 1},
        {"Click 'CLEAR ' - to delete all steps in the sequence.", 2},
        {"Switching definitions:", 1},
        {"DblClick  on the switch state to change states.", 2},
        {"Dwell (mSec) - Delay after changing state", 1},
        {"if no value is entered program will immediatly go to next step.", 2},
        {"Exec Program:", 1},
        {"You can write your own Execute program and call it after the switching in the current step by "
         "entering the",
         1},
        {"name of the program in the 'Exec Program' column. Note - The program must be in the WorkDir "
         "(default "
         "~/QVN_SwitchBox).",
         2},
        {"For example: After switching to a desired state you can read P.Meter by calling an", 1},
        {"execute program and save reading.", 2},
        {"Run Sequence:", 1},
        {"Current Step: Perform the current step and stop.", 1},
        {"Run Continuously: Run all steps Continuously.until interrupted by user or reach specified limit",
         2},
        {"Count limit: Check the box and enter an integer value to limit the number of times the sequence "
         "will "
         "run.",
         1},
        {"To stop the sequence before the specified limit or if no limit was specified click on Stop.", 2},
        {"View Switches :", 1},
        {"Show a graphical presentation of the Switches current state and show possible connections between "
         "switches and their effect on signal paths.",
         2},
        {"Save/Recall a Sequence Set:", 1},
        {"Use SAVE / RECALL ", 0},
    };
    QString text;
    // For example, {"Run Sequence:", 1} adds "Run Sequence:\n".
    for (const HelpLine &line : kLines)
        text += QString::fromLatin1(line.text) + QString(line.breaks, QLatin1Char('\n'));
    Text2->setPlainText(text);
}
