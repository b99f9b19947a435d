// The sequence editor's continuous run against a zero-latency simulated box on USB.
// BM_ContinuousRun: one cycle of 150 steps of 20 ms dwells (one plain wait each) with a step of
// 110, 130, 175 or 260 ms after every tenth (sliced waits, where the clock and the limits are
// looked at every slice). Reported per kind: how far each dwell overshoots its time (median and
// 99th percentile), and the time each step costs outside its dwell (the row's commands, the
// run's tests, the events let run, the editor's poll), median and 99th percentile.
// The goal: dwell error within 1 ms at the median and 5 ms at the 99th percentile, both kinds.
// BM_StopAndTimeLimit: how soon "Stop" ends a 10 s dwell (aim: within a 50 ms slice) and how far
// past a 1 s time limit the run ends (aim: within one 100 ms step).
#include "BenchStats.h"
#include "CheckBoxControl.h"
#include "DeviceEventPump.h"
#include "DialogService.h"
#include "EventLoopPumps.h"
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
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <iterator>
#include <vector>

namespace {

constexpr int kShortSteps = 150;
constexpr int32_t kShortDwellMs = 20;
constexpr int kLongEvery = 10;                            // a long dwell after every this many short ones
constexpr int32_t kLongDwellsMs[] = {110, 130, 175, 260}; // past the 100 ms of one plain wait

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

SequenceContent Steps(const std::vector<int32_t> &dwellsMs)
{
    SequenceContent content;
    content.boxKind = 2;
    int step = 0;
    for (const int32_t dwell : dwellsMs) {
        ++step;
        content.rows.push_back({QStringLiteral("Step %1").arg(step), step % 2 ? "COM->2" : "COM->1", "COM->1",
                                QString::number(dwell), "mSec", ""});
    }
    content.rows.push_back(QStringList(6));
    return content;
}

std::vector<int32_t> MixedDwells()
{
    std::vector<int32_t> dwells;
    std::size_t longIndex = 0;
    for (int step = 1; step <= kShortSteps; ++step) {
        dwells.push_back(kShortDwellMs);
        if (step % kLongEvery == 0)
            dwells.push_back(kLongDwellsMs[longIndex++ % std::size(kLongDwellsMs)]);
    }
    return dwells;
}

double MsBetween(DwellWait::Clock::time_point from, DwellWait::Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The simulated box the runs step, connected through the shared USB driver.
class BenchBox {
public:
    BenchBox()
    {
        UsbConfig().BoxVendorId = boxsim::SimHidBus::kVendorId;
        device::SetDefaultHidBus(&bus_);
        ResetSharedDriversForTests();
        bus_.addBox(boxsim::BoxState{});
        Module1().WorkDir = workDir_.path().toStdString();
        Module1().MainCaption = "Sequence run benchmark";
        connected_ = USBSwitch().Connect("") == 1;
    }
    ~BenchBox()
    {
        ResetSharedDriversForTests();
        device::SetDefaultHidBus(nullptr);
    }
    bool connected() const { return connected_; }

private:
    boxsim::SimHidBus bus_;
    QTemporaryDir workDir_;
    bool connected_ = false;
};

// Skips the benchmark, with the reason, when the simulated box did not connect.
bool SkippedWithoutBox(const BenchBox &box, benchmark::State &state)
{
    if (!box.connected())
        state.SkipWithError("no box");
    return !box.connected();
}

// The editor, shown and holding `steps`.
QPointer<UserSeq2> OpenEditor(const SequenceContent &steps)
{
    QPointer<UserSeq2> editor = Forms().form<UserSeq2>(QString::fromLatin1(UserSeq2::kName));
    editor->setProperty("NoOfSwitch", 2);
    editor->show();
    QElapsedTimer wait;
    wait.start();
    while (!editor->gridInitialized() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    editor->takeRecalled(steps);
    return editor;
}

void BM_ContinuousRun(benchmark::State &state)
{
    BenchBox box;
    if (SkippedWithoutBox(box, state))
        return;

    for (auto _ : state) {
        QPointer<UserSeq2> editor = OpenEditor(Steps(MixedDwells()));
        editor->Check1->setTicked(true);
        editor->Text5->setText(QStringLiteral("1"));

        std::vector<double> plainError;  // dwells of one plain wait
        std::vector<double> slicedError; // dwells cut into slices
        std::vector<double> overhead;
        DwellWait::Clock::time_point lastEnd{};
        editor->setDwellObserver(
            [&](int32_t ms, DwellWait::Clock::time_point begin, DwellWait::Clock::time_point end) {
                (ms > kShortDwellMs ? slicedError : plainError).push_back(MsBetween(begin, end) - ms);
                if (lastEnd != DwellWait::Clock::time_point{})
                    overhead.push_back(MsBetween(lastEnd, begin));
                lastEnd = end;
            });
        editor->Command9_Click();

        state.counters["steps"] = double(plainError.size() + slicedError.size());
        state.counters["dwell_err_median_ms"] = Percentile(plainError, 0.5);
        state.counters["dwell_err_p99_ms"] = Percentile(plainError, 0.99);
        state.counters["sliced_dwell_err_median_ms"] = Percentile(slicedError, 0.5);
        state.counters["sliced_dwell_err_p99_ms"] = Percentile(slicedError, 0.99);
        state.counters["step_overhead_median_ms"] = Percentile(overhead, 0.5);
        state.counters["step_overhead_p99_ms"] = Percentile(overhead, 0.99);
        if (qEnvironmentVariableIsSet("SEQ_BENCH_DETAIL")) {
            state.counters["dwell_err_p90_ms"] = Percentile(plainError, 0.9);
            state.counters["dwell_err_max_ms"] = Percentile(plainError, 1.0);
            state.counters["sliced_dwell_err_max_ms"] = Percentile(slicedError, 1.0);
            state.counters["step_overhead_p90_ms"] = Percentile(overhead, 0.9);
        }
        Forms().deleteAll();
    }
}
BENCHMARK(BM_ContinuousRun)->Iterations(1)->Unit(benchmark::kSecond);

void BM_StopAndTimeLimit(benchmark::State &state)
{
    constexpr int kStopAfterMs = 200;
    constexpr double kTimeLimitMs = 1000;
    BenchBox box;
    if (SkippedWithoutBox(box, state))
        return;

    for (auto _ : state) {
        // "Stop" in the middle of a 10 s dwell.
        QPointer<UserSeq2> editor = OpenEditor(Steps({10'000}));
        DwellWait::Clock::time_point stoppedAt{};
        QTimer::singleShot(kStopAfterMs, editor.data(), [&stoppedAt, editor] {
            stoppedAt = DwellWait::Clock::now();
            editor->Command7_Click();
        });
        editor->Command9_Click();
        state.counters["stop_latency_ms"] = MsBetween(stoppedAt, DwellWait::Clock::now());
        Forms().deleteAll();

        // A time limit of one second over steps of 100 ms.
        editor = OpenEditor(Steps({100, 100}));
        editor->Check2->setTicked(true);
        editor->Text6->setText(QStringLiteral("1"));
        const auto start = DwellWait::Clock::now();
        editor->Command9_Click();
        state.counters["time_limit_overshoot_ms"] = MsBetween(start, DwellWait::Clock::now()) - kTimeLimitMs;
        Forms().deleteAll();
    }
}
BENCHMARK(BM_StopAndTimeLimit)->Iterations(1)->Unit(benchmark::kSecond);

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
