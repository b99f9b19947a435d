// The sequence editor's continuous run against a zero-latency simulated box on USB: 1000 steps of
// 20 ms dwells, one cycle. Reported: how far each dwell overshoots its 20 ms (median and 99th
// percentile) and the time each step costs outside its dwell (the row's commands, the run's
// tests, the events let run, the editor's poll), median and 99th percentile.
// The goal: dwell error within 1 ms at the median and 5 ms at the 99th percentile.
#include "BenchStats.h"
#include "CheckBoxControl.h"
#include "DialogService.h"
#include "EventPump.h"
#include "EventPumps.h"
#include "FormRegistry.h"
#include "HidBackend.h"
#include "SequenceFile.h"
#include "SequenceWindows.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "SimHidBus.h"
#include "UsbSettings.h"
#include "UserSeq2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kSteps = 1000;
constexpr int32_t kDwellMs = 20;

// Nothing is asked in a run that goes well; should anything be, it is answered at once.
class AnswerAtOnce final : public DialogService {
protected:
    MsgResult doMessageBox(const MessageBoxCall &call) override
    {
        return ButtonResults(call.buttons).front();
    }
    std::optional<QString> doInputBox(const InputBoxCall &) override { return std::nullopt; }
    QString doOpenFile(const FileDialogCall &) override { return {}; }
    void doBeep() override {}
};


SequenceContent Steps()
{
    SequenceContent content;
    content.boxKind = 2;
    for (int step = 1; step <= kSteps; ++step)
        content.rows.push_back({QStringLiteral("Step %1").arg(step), step % 2 ? "COM->2" : "COM->1", "COM->1",
                                QString::number(kDwellMs), "mSec", ""});
    content.rows.push_back(QStringList(6));
    return content;
}

void BM_ContinuousRun(benchmark::State &state)
{
    boxsim::SimHidBus bus;
    UsbConfig().BoxVendorId = boxsim::SimHidBus::kVendorId;
    device::SetDefaultHidBus(&bus);
    ResetSharedDriversForTests();
    bus.addBox(boxsim::BoxState{});
    QTemporaryDir workDir;
    Module1().WorkDir = workDir.path().toStdString();
    Module1().MainCaption = "Sequence run benchmark";
    if (USBSwitch().Connect("") != 1) {
        state.SkipWithError("no box");
        return;
    }

    for (auto _ : state) {
        QPointer<UserSeq2> editor = Forms().form<UserSeq2>(QString::fromLatin1(UserSeq2::kName));
        editor->setProperty("NoOfSwitch", 2);
        editor->show();
        QElapsedTimer wait;
        wait.start();
        while (!editor->gridInitialized() && wait.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        editor->takeRecalled(Steps());
        editor->Check1->setTicked(true);
        editor->Text5->setText(QStringLiteral("1"));

        std::vector<double> dwellError;
        std::vector<double> overhead;
        DwellWait::Clock::time_point lastEnd{};
        editor->setDwellObserver(
            [&](int32_t ms, DwellWait::Clock::time_point begin, DwellWait::Clock::time_point end) {
                dwellError.push_back(std::chrono::duration<double, std::milli>(end - begin).count() - ms);
                if (lastEnd != DwellWait::Clock::time_point{})
                    overhead.push_back(std::chrono::duration<double, std::milli>(begin - lastEnd).count());
                lastEnd = end;
            });
        editor->Command9_Click();

        state.counters["steps"] = double(dwellError.size());
        state.counters["dwell_err_median_ms"] = Percentile(dwellError, 0.5);
        state.counters["dwell_err_p99_ms"] = Percentile(dwellError, 0.99);
        state.counters["step_overhead_median_ms"] = Percentile(overhead, 0.5);
        state.counters["step_overhead_p99_ms"] = Percentile(overhead, 0.99);
        if (qEnvironmentVariableIsSet("SEQ_BENCH_DETAIL")) {
            state.counters["dwell_err_p90_ms"] = Percentile(dwellError, 0.9);
            state.counters["dwell_err_p95_ms"] = Percentile(dwellError, 0.95);
            state.counters["dwell_err_max_ms"] = Percentile(dwellError, 1.0);
            state.counters["step_overhead_p90_ms"] = Percentile(overhead, 0.9);
        }
        Forms().deleteAll();
    }
    ResetSharedDriversForTests();
    device::SetDefaultHidBus(nullptr);
}
BENCHMARK(BM_ContinuousRun)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AnswerAtOnce dialogs;
    SetDialogService(&dialogs);
    InstallEventLoopPump();
    RegisterSequenceWindows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
