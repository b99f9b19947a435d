// Performing steps: "Current Step", the continuous run, the dwell wait, step programs and the
// locking of the editor's controls during a run.
#include "UserSeq2.h"

#include "BoxActions.h"
#include "CheckBoxControl.h"
#include "DialogService.h"
#include "EventLoopPumps.h"
#include "FormTimers.h"
#include "ProcessStarter.h"
#include "SequenceViews.h"
#include "SharedState.h"
#include "StepProgram.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace {
constexpr int32_t kPlainWaitMs = 100; // a dwell this short is one wait, without slices
constexpr int32_t kSliceMs = 50;      // the run's clock and limits are looked at every slice
constexpr char kCountLimitMessage[] = "The count limit must be a whole number from 0 to 2,147,483,647";

bool LockedByRun(const QString &name)
{
    return !name.contains(QLatin1String("Frame")) && !name.contains(QLatin1String("Label")) &&
           !name.contains(QLatin1String("List")) && !name.contains(QLatin1String("Alarm"));
}
} // namespace

void UserSeq2::EnabelDisable(bool OnOff)
{
    for (QWidget *widget : controls_)
        if (LockedByRun(widget->objectName()))
            widget->setEnabled(OnOff);
    SetTimerEnabled(PSTimer, true);
    Command7->setEnabled(true);
    Check3->setEnabled(true);
}

void UserSeq2::DoLine(int row, bool OneStep)
{
    ::DoLine(table_, row, OneStep, *this);
}

void UserSeq2::Command7_Click()
{
    RunControlTag = RunControl::Stop;
    dwell_->wake();
}

void UserSeq2::Command8_Click()
{
    hideCellEditors();
    const int row = row_;
    const int col = col_;
    if (!table_.isStepRow(row))
        return; // no step is current: nothing to perform
    reportedPrograms_.clear();
    const AliveCheck alive(*this);
    DoLine(row, true);
    if (alive.stillHere() && table_.isStepRow(row))
        setCurrentCell(row, col);
}

// ---- The continuous run ------------------------------------------------------------------------

bool UserSeq2::readLimits()
{
    Run = RunState{};
    if (Check1->isTicked()) {
        const std::optional<int32_t> limit = CountLimitFromText(Text5->text());
        if (!limit || *limit < 0) {
            Dialogs().messageBox(QString::fromLatin1(kCountLimitMessage), MsgButtons::OK, MsgIcon::Critical);
            return false;
        }
        Run.CountLimit = *limit;
    }
    if (Check2->isTicked())
        Run.TimeLimitMinutes = TimeLimitMinutesFromText(Text6->text());
    return true;
}

void UserSeq2::Command9_Click()
{
    if (!readLimits())
        return;
    if (table_.rows() < 3)
        return;
    reportedPrograms_.clear();
    runUnderWay_ = true;
    // Also when a step's error ends the run (the operator is told of it) or the editor has gone.
    const QPointer<UserSeq2> self(this);
    const auto runEnded = qScopeGuard([self] {
        if (self)
            self->runUnderWay_ = false;
    });
    runContinuously();
}

void UserSeq2::runContinuously()
{
    const AliveCheck alive(*this);
    int step = 1;
    for (;;) {
        startRun();
        runLoop(step);
        if (!alive.stillHere())
            return;
        EnabelDisable(true);
        Command7Enabled = false;
        Command9->setEnabled(true);
        if (RunControlTag == RunControl::CloseEditor) {
            Unload();
            return;
        }
        if (RunControlTag != RunControl::SchematicClosed)
            return;
        // The schematic was taken away during the run: it goes now, and the run goes on.
        views_->unloadSchematic();
        MeLeft = -1;
        AdjustWindows();
        if (!letEventsRun())
            return;
    }
}

void UserSeq2::startRun()
{
    RunControlTag = RunControl::Running;
    EnabelDisable(false);
    Command9->setEnabled(false);
    Command7Enabled = true;
    hideCellEditors();
    showCycleCount();
    runClock_.start();
}

void UserSeq2::showCycleCount()
{
    Label2->setText(QLatin1Char(' ') + QString::number(Run.CycleCount));
}

bool UserSeq2::elapsedMustStop()
{
    Label3->setText(Run.ShowElapsedTime(runClock_.elapsed()));
    return Run.RunMustStop(RunControlTag);
}

// Steps until a stop test holds; returns with the editor gone or with the run to stop.
void UserSeq2::runLoop(int &step)
{
    const AliveCheck alive(*this);
    for (;;) {
        if (elapsedMustStop() || !letEventsRun())
            return;
        if (!table_.isStepRow(step))
            step = 1;
        setCurrentCell(step, col_);
        if (!letEventsRun())
            return;
        DoLine(step, false);
        if (!alive.stillHere() || elapsedMustStop())
            return;
        if (table_.rows() == step + 2) {
            step = 1;
            ++Run.CycleCount;
            showCycleCount();
        } else {
            ++step;
        }
        SetTimerEnabled(PSTimer, true);
        if (!letEventsRun())
            return;
    }
}

// ---- What a step asks of the editor ------------------------------------------------------------
//
// A run is one long box action. Where it lets events run (between its steps, at a row's dwell
// column, in its dwell slices, while a step's program is awaited) it opens an event point: "Stop",
// the closes and "View Switches" act there, and so do the editor's timers: the poll (whose
// lost-box prompt holds the run until it is answered), the heat alarm and the activation's tick.

bool UserSeq2::letEventsRun()
{
    return Survives([] {
        const BoxActionQueue::EventPoint betweenSteps;
        PumpAllEvents();
    });
}

// Waits against an absolute deadline set now, after the row's commands. Longer dwells are cut
// into slices: after each, the clock is shown and the stop tests are made.
bool UserSeq2::waitDwell(int32_t ms)
{
    const AliveCheck alive(*this);
    const BoxActionQueue::EventPoint inTheDwell;
    const auto begin = DwellWait::Clock::now();
    const auto deadline = begin + std::chrono::milliseconds(ms);
    if (ms > kPlainWaitMs) {
        for (int32_t slice = 1; slice <= ms / kSliceMs; ++slice) {
            dwell_->waitUntil(
                std::min(deadline, begin + std::chrono::milliseconds(int64_t(slice) * kSliceMs)));
            if (!alive.stillHere())
                return false;
            if (elapsedMustStop() || RunControlTag == RunControl::Stop)
                return true;
        }
    }
    dwell_->waitUntil(deadline);
    if (!alive.stillHere())
        return false;
    if (dwellObserver_)
        dwellObserver_(ms, begin, DwellWait::Clock::now());
    return true;
}

bool UserSeq2::runProgram(const QString &name)
{
    const AliveCheck alive(*this);
    const QString workDir = QString::fromStdString(Module1().WorkDir);
    const std::optional<StepProgramPath> program = ResolveStepProgram(workDir, name);
    if (!program) {
        if (reportedPrograms_.contains(name))
            return true;
        reportedPrograms_.insert(name);
        return report(
            QStringLiteral("The step program \"%1\" is not run: a step runs only a program in the work "
                           "folder %2, named without folders or \"..\".")
                .arg(name, QDir::toNativeSeparators(workDir)));
    }
    {
        const BoxActionQueue::EventPoint whileTheProgramRuns;
        Processes().startAndWait(program->program, {}, program->workingDirectory, kStepProgramWaitMs);
    }
    return alive.stillHere();
}

void UserSeq2::stopRun()
{
    RunControlTag = RunControl::Stop;
}

bool UserSeq2::report(const QString &message)
{
    return Survives([&message] { Dialogs().messageBox(message, MsgButtons::OK, MsgIcon::Critical); });
}
