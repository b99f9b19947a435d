// Input latency while the program talks to a box, on a real X server: keys typed through XTest
// reach the program the way an operator's do. Two measures:
//  - a key typed into a line edit, timed until the edit's text changes, while a poll timer runs
//    GetSwitchesStatus on the shared Ethernet driver against boxsim (Telnet, HTTP and SSH; a box
//    that answers, one that answers 0.5 s late, one that never answers);
//  - the longest gap between the paints of a widget that asks for one every 10 ms, while a
//    Telnet query waits out its pause before a second open.
// Goals, printed with PASS or FAIL beside the figures: on Telnet (its waits run every event) a
// median under 50 ms and a max under 150 ms; on HTTP and SSH (their waits hold the operator's
// input) each key handled within 100 ms of the end of the exchange it arrived in; during the
// pause, paints at most 100 ms apart. The exit code is 0 whatever the figures.
//
// Without DISPLAY, an Xvfb of its own is started on a free display and stopped at the end
// (X11Display).
#include "BenchStats.h"
#include "BoxServers.h"
#include "DeviceEventPump.h"
#include "ETR_RF_Switch.h"
#include "EthernetTimings.h"
#include "EventLoopPumps.h"
#include "SharedDrivers.h"
#include "X11Display.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Xlib's Display. Its header comes at the end of this file: its macros (None, Bool, KeyPress)
// clash with Qt's names.
struct _XDisplay;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPollIntervalMs = 200; // the configuration frames' poll, the quickest of the panels'
constexpr int kSlowBoxMs = 500;
constexpr int kRepaintIntervalMs = 10;
// Between one key's handling and the next key, drawn at random so that keys land at every
// phase of the poll: in an exchange and between two.
constexpr int kKeyGapMinMs = 20;
constexpr int kKeyGapMaxMs = 320;
constexpr int kKeyLostMs = 12000; // longer than any exchange here
// An X event's trip from the server into the program: a key typed this shortly before an
// exchange starts arrives inside it.
constexpr int kArrivalSlackMs = 5;
constexpr int kWarmUpKeys = 3;
constexpr int kPauseRuns = 2;
constexpr int kFocusWaitMs = 5000;
constexpr const char *kSshPassword = "secret";

// The silent box only: one exchange takes 2 s instead of 8 (HTTP, two attempts of one stage)
// or 9 (SSH), so that enough keys fit in the run.
constexpr int kSilentHttpStageMs = 1000;
constexpr int kSilentSshTimeoutMs = 2000;

constexpr double kTelnetMedianGoalMs = 50;
constexpr double kTelnetMaxGoalMs = 150;
constexpr double kAfterExchangeGoalMs = 100;
constexpr double kPaintGapGoalMs = 100;

double MsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double Max(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// ---------------------------------------------------------------------------------------------
// The keyboard

// Types keys through XTest on a display connection of its own, so that the program learns of
// each key from the X server, as it learns of an operator's.
class KeyTyper {
public:
    explicit KeyTyper(const std::string &displayName);
    ~KeyTyper();
    KeyTyper(const KeyTyper &) = delete;
    KeyTyper &operator=(const KeyTyper &) = delete;

    bool connected() const { return display_ != nullptr; }
    bool ready() const { return display_ && key_ != 0; }
    void movePointerTo(int x, int y);
    void typeKey(); // "a", pressed and released

private:
    _XDisplay *display_ = nullptr;
    unsigned key_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The window and the keys

// One key at a time between the typist's thread and the window: when the line edit took it.
class KeyHandoff {
public:
    void expect()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        pending_ = true;
        handledAt_.reset();
    }

    // On the window's thread: the edit's text changed.
    void handled()
    {
        const Clock::time_point now = Clock::now();
        {
            std::lock_guard<std::mutex> guard(mutex_);
            if (!pending_)
                return;
            pending_ = false;
            handledAt_ = now;
        }
        changed_.notify_one();
    }

    std::optional<Clock::time_point> waitHandled()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, std::chrono::milliseconds(kKeyLostMs),
                          [this] { return handledAt_.has_value(); });
        pending_ = false;
        return handledAt_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool pending_ = false;
    std::optional<Clock::time_point> handledAt_;
};

struct KeySample {
    Clock::time_point typed;
    std::optional<Clock::time_point> handled; // none: lost
};

std::vector<KeySample> TypeKeys(KeyTyper &typer, KeyHandoff &handoff, int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> gapMs(kKeyGapMinMs, kKeyGapMaxMs);
    std::vector<KeySample> samples;
    for (int i = 0; i < count; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(gapMs(random)));
        handoff.expect();
        KeySample sample{Clock::now(), std::nullopt};
        typer.typeKey();
        sample.handled = handoff.waitHandled();
        samples.push_back(sample);
    }
    return samples;
}

// Asks for a paint every 10 ms, as a blinking alarm or a running counter does, and notes each.
class Ticker : public QWidget {
public:
    Ticker()
    {
        setFixedSize(60, 20);
        connect(&timer_, &QTimer::timeout, this, [this] { update(); });
        timer_.start(kRepaintIntervalMs);
    }
    const std::vector<Clock::time_point> &paints() const { return paints_; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        paints_.push_back(Clock::now());
        QPainter(this).fillRect(rect(), paints_.size() % 2 ? Qt::darkGreen : Qt::green);
    }

private:
    QTimer timer_;
    std::vector<Clock::time_point> paints_;
};

class BenchWindow {
public:
    explicit BenchWindow(KeyHandoff &handoff) : edit_(new QLineEdit(&window_)), ticker_(new Ticker)
    {
        auto *layout = new QVBoxLayout(&window_);
        layout->addWidget(edit_);
        layout->addWidget(ticker_);
        window_.setWindowTitle(QStringLiteral("Input latency"));
        window_.resize(300, 100);
        QObject::connect(edit_, &QLineEdit::textEdited, [&handoff] { handoff.handled(); });
    }

    bool showWithFocus()
    {
        window_.show();
        window_.activateWindow();
        edit_->setFocus();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kFocusWaitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (window_.isActiveWindow() && edit_->hasFocus())
                return true;
        }
        return false;
    }

    QPoint editCentre() const { return edit_->mapToGlobal(edit_->rect().center()); }
    void clearEdit() { edit_->clear(); }
    const std::vector<Clock::time_point> &paints() const { return ticker_->paints(); }

private:
    QWidget window_;
    QLineEdit *edit_;
    Ticker *ticker_;
};

struct Bench {
    Bench(KeyTyper &keys, std::string hostsFile) : typer(keys), knownHosts(std::move(hostsFile)) {}

    KeyHandoff handoff;
    BenchWindow window{handoff};
    KeyTyper &typer;
    std::string knownHosts;
};

// Types `count` keys from a thread of its own while the event loop runs here.
std::vector<KeySample> RunWhileTyping(Bench &bench, int count, unsigned seed)
{
    QEventLoop loop;
    std::vector<KeySample> samples;
    std::thread typist([&] {
        samples = TypeKeys(bench.typer, bench.handoff, count, seed);
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
    typist.join();
    return samples;
}

// The longest time without a paint from `from` to `to`, counted from the last paint before
// `from` (the event loop ran then) and only up to `to` (what follows is the bench's own work).
double LongestPaintGap(const std::vector<Clock::time_point> &paints, Clock::time_point from,
                       Clock::time_point to)
{
    auto paint = std::upper_bound(paints.begin(), paints.end(), from);
    Clock::time_point previous = paint == paints.begin() ? from : *std::prev(paint);
    double longest = 0;
    for (; paint != paints.end() && *paint <= to; ++paint) {
        longest = std::max(longest, MsBetween(previous, *paint));
        previous = *paint;
    }
    return std::max(longest, MsBetween(previous, to));
}

// ---------------------------------------------------------------------------------------------
// The box and the poll

boxsim::BoxState BoxWithSshLogin()
{
    boxsim::BoxState state;
    state.net.password = kSshPassword;
    return state;
}

struct SimulatedBox {
    boxsim::BoxModel model{BoxWithSshLogin()};
    boxsim::BoxServers servers{model, {.http = 0, .telnet = 0, .ssh = 0}};
};

// The shared driver pointed at `box`, the connection of an earlier case dropped.
ETR_RF_Switch &DriverFor(SimulatedBox &box, EthernetProtocol protocol, const EthernetTimings &timings,
                         const std::string &knownHosts)
{
    ETR_RF_Switch &driver = EthernetSwitch();
    driver.DropConnections();
    const boxsim::ServerPorts ports = box.servers.ports();
    driver.DeviceIPAddress = "127.0.0.1";
    driver.DeviceHttpPort = std::to_string(ports.http);
    driver.DeviceTelnetPort = std::to_string(ports.telnet);
    driver.DeviceSSHPort = ports.ssh;
    driver.DeviceSSH_User = "ssh_user";
    driver.DeviceSSH_PWD = kSshPassword;
    driver.SetSshKnownHostsFile(knownHosts);
    driver.PreferedProtocol = protocol;
    driver.SetTimings(timings);
    return driver;
}

struct Exchange {
    Clock::time_point start;
    Clock::time_point end;
};

// The panels' poll: GetSwitchesStatus on the shared driver from a timer, so that the event loop
// turns between exchanges as in the program.
class Poller {
public:
    Poller()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(kPollIntervalMs);
    }
    const std::vector<Exchange> &exchanges() const { return exchanges_; }
    int failures() const { return failures_; }

private:
    void poll()
    {
        const Clock::time_point start = Clock::now();
        int16_t status = 0;
        try {
            if (EthernetSwitch().GetSwitchesStatus(status) != 1)
                ++failures_;
        } catch (const std::exception &) {
            ++failures_;
        }
        exchanges_.push_back({start, Clock::now()});
    }

    QTimer timer_;
    std::vector<Exchange> exchanges_;
    int failures_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The cases

enum class BoxHealth { Answers, Slow, Silent };

struct KeyCase {
    const char *protocolName;
    EthernetProtocol protocol;
    BoxHealth health;
    int keys;
};

constexpr KeyCase kKeyCases[] = {
    {"Telnet", EthernetProtocol::Telnet, BoxHealth::Answers, 30},
    {"Telnet", EthernetProtocol::Telnet, BoxHealth::Slow, 30},
    {"Telnet", EthernetProtocol::Telnet, BoxHealth::Silent, 30},
    {"HTTP", EthernetProtocol::Http, BoxHealth::Answers, 30},
    {"HTTP", EthernetProtocol::Http, BoxHealth::Slow, 20},
    {"HTTP", EthernetProtocol::Http, BoxHealth::Silent, 8},
    {"SSH", EthernetProtocol::Ssh, BoxHealth::Answers, 30},
    {"SSH", EthernetProtocol::Ssh, BoxHealth::Slow, 20},
    {"SSH", EthernetProtocol::Ssh, BoxHealth::Silent, 8},
};

const char *HealthName(BoxHealth health)
{
    switch (health) {
    case BoxHealth::Answers:
        return "box answers";
    case BoxHealth::Slow:
        return "box answers 0.5 s late";
    case BoxHealth::Silent:
        return "box never answers";
    }
    return "";
}

EthernetTimings TimingsFor(const KeyCase &c)
{
    EthernetTimings timings;
    if (c.health == BoxHealth::Silent) {
        timings.httpStageMs = kSilentHttpStageMs;
        timings.sshTimeoutMs = kSilentSshTimeoutMs;
    }
    return timings;
}

std::string ShortenedWaits(const KeyCase &c)
{
    const EthernetTimings usual;
    const EthernetTimings used = TimingsFor(c);
    if (c.protocol == EthernetProtocol::Http && used.httpStageMs != usual.httpStageMs)
        return "driver's HTTP stage shortened to " + std::to_string(used.httpStageMs) + " ms (usually " +
               std::to_string(usual.httpStageMs) + ")";
    if (c.protocol == EthernetProtocol::Ssh && used.sshTimeoutMs != usual.sshTimeoutMs)
        return "driver's SSH time-out shortened to " + std::to_string(used.sshTimeoutMs) + " ms (usually " +
               std::to_string(usual.sshTimeoutMs) + ")";
    return {};
}

// Telnet and SSH connect before the keys start, while the box still answers, as a panel's
// connection was made before the box went slow or quiet.
bool Connect(ETR_RF_Switch &driver, EthernetProtocol protocol)
{
    if (protocol == EthernetProtocol::Telnet)
        return driver.OpenTelNet() == 1;
    if (protocol == EthernetProtocol::Ssh)
        return driver.OpenSSH() == 1;
    return true;
}

void MakeBoxMisbehave(boxsim::BoxServers &servers, BoxHealth health)
{
    if (health == BoxHealth::Slow)
        servers.faults().replyDelayMs = kSlowBoxMs;
    if (health == BoxHealth::Silent)
        servers.faults().silent = true;
}

struct KeyCaseRun {
    std::vector<KeySample> samples;
    std::vector<Exchange> exchanges;
    int failedExchanges = 0;
    double longestPaintGap = 0;
};

std::optional<KeyCaseRun> RunKeyCase(const KeyCase &c, Bench &bench, unsigned seed)
{
    SimulatedBox box;
    ETR_RF_Switch &driver = DriverFor(box, c.protocol, TimingsFor(c), bench.knownHosts);
    if (!Connect(driver, c.protocol))
        return std::nullopt;
    MakeBoxMisbehave(box.servers, c.health);
    bench.window.clearEdit();

    KeyCaseRun run;
    {
        const Poller poller;
        run.samples = RunWhileTyping(bench, c.keys, seed);
        run.exchanges = poller.exchanges();
        run.failedExchanges = poller.failures();
    }
    driver.DropConnections();
    if (!run.exchanges.empty())
        run.longestPaintGap =
            LongestPaintGap(bench.window.paints(), run.exchanges.front().start, run.exchanges.back().end);
    return run;
}

struct PauseRun {
    double callMs = 0;
    double longestPaintGap = 0;
};

// A query whose Telnet opens are both refused: it waits out the pause between them, then asks
// over HTTP. Started from a timer, as a poll is.
PauseRun RunPause(Bench &bench)
{
    SimulatedBox box;
    box.servers.faults().telnetRefuseOpens = 2;
    ETR_RF_Switch &driver = DriverFor(box, EthernetProtocol::Telnet, EthernetTimings{}, bench.knownHosts);
    Clock::time_point start;
    Clock::time_point end;
    QEventLoop loop;
    QTimer::singleShot(kPollIntervalMs, &loop, [&] {
        start = Clock::now();
        int16_t status = 0;
        try {
            driver.GetSwitchesStatus(status);
        } catch (const std::exception &) {
        }
        end = Clock::now();
        loop.quit();
    });
    loop.exec();
    driver.DropConnections();
    return {MsBetween(start, end), LongestPaintGap(bench.window.paints(), start, end)};
}

// As long as the pause, with the event loop idle and no box: what this machine and its X server
// give without any exchange, to read the pause's figure against.
double IdlePaintGap(Bench &bench)
{
    Clock::time_point start;
    QEventLoop loop;
    QTimer::singleShot(kPollIntervalMs, &loop, [&start] { start = Clock::now(); });
    QTimer::singleShot(kPollIntervalMs + EthernetTimings{}.telnetReopenPauseMs, &loop,
                       [&loop] { loop.quit(); });
    loop.exec();
    return LongestPaintGap(bench.window.paints(), start, Clock::now());
}

// ---------------------------------------------------------------------------------------------
// The report

std::vector<std::string> &MissedGoals()
{
    static std::vector<std::string> missed;
    return missed;
}

const char *Verdict(bool met, const std::string &what)
{
    if (!met)
        MissedGoals().push_back(what);
    return met ? "PASS" : "FAIL";
}

// How long the exchange a key arrived in still had to run when the key was typed; 0 when it
// arrived between exchanges.
double TimeLeftInExchange(const std::vector<Exchange> &exchanges, Clock::time_point typed)
{
    const Clock::time_point arrival = typed + std::chrono::milliseconds(kArrivalSlackMs);
    for (const Exchange &exchange : exchanges)
        if (exchange.end >= typed && exchange.start <= arrival)
            return MsBetween(typed, exchange.end);
    return 0;
}

void PrintFigures(const char *what, const std::vector<double> &values, const std::string &goal,
                  const char *verdict)
{
    std::printf("    %-36s median %7.1f  max %7.1f   %-32s %s\n", what, Percentile(values, 0.5), Max(values),
                goal.c_str(), verdict);
}

struct KeyFigures {
    std::vector<double> latency;
    std::vector<double> afterExchange; // the latency less the time left in the key's exchange
    int lost = 0;
    int typedInExchange = 0;
};

KeyFigures FiguresOf(const KeyCaseRun &run)
{
    KeyFigures figures;
    for (const KeySample &sample : run.samples) {
        if (!sample.handled) {
            ++figures.lost;
            continue;
        }
        const double ms = MsBetween(sample.typed, *sample.handled);
        const double left = TimeLeftInExchange(run.exchanges, sample.typed);
        figures.typedInExchange += left > 0 ? 1 : 0;
        figures.latency.push_back(ms);
        figures.afterExchange.push_back(ms - left);
    }
    return figures;
}

void ReportKeyCase(const KeyCase &c, const KeyCaseRun &run)
{
    const std::string name = std::string(c.protocolName) + ", " + HealthName(c.health);
    const KeyFigures figures = FiguresOf(run);
    std::printf("%s: %zu keys, %d typed during an exchange, %d lost; exchanges %zu, failed %d\n",
                name.c_str(), run.samples.size(), figures.typedInExchange, figures.lost, run.exchanges.size(),
                run.failedExchanges);
    if (const std::string note = ShortenedWaits(c); !note.empty())
        std::printf("    (%s)\n", note.c_str());
    char goal[64];
    if (c.protocol == EthernetProtocol::Telnet) {
        std::snprintf(goal, sizeof goal, "goal: median < %.0f, max < %.0f", kTelnetMedianGoalMs,
                      kTelnetMaxGoalMs);
        const bool met = figures.lost == 0 && Percentile(figures.latency, 0.5) < kTelnetMedianGoalMs &&
                         Max(figures.latency) < kTelnetMaxGoalMs;
        PrintFigures("key to text change", figures.latency, goal, Verdict(met, name));
    } else {
        PrintFigures("key to text change", figures.latency, "", "");
        std::snprintf(goal, sizeof goal, "goal: max < %.0f", kAfterExchangeGoalMs);
        const bool met = figures.lost == 0 && Max(figures.afterExchange) < kAfterExchangeGoalMs;
        PrintFigures("less the time left in its exchange", figures.afterExchange, goal, Verdict(met, name));
    }
    std::printf("    %-36s %22.1f\n", "longest paint gap meanwhile", run.longestPaintGap);
}

void ReportPauses(const std::vector<PauseRun> &runs, double idleGapMs)
{
    std::printf("Telnet, both opens refused (the pause before the second open):\n");
    for (size_t i = 0; i < runs.size(); ++i) {
        const bool met = runs[i].longestPaintGap < kPaintGapGoalMs;
        std::printf("    query %zu took %6.0f; longest paint gap %6.1f   goal: < %.0f   %s\n", i + 1,
                    runs[i].callMs, runs[i].longestPaintGap, kPaintGapGoalMs,
                    Verdict(met, "paint gap in pause " + std::to_string(i + 1)));
    }
    std::printf("    for reference, the event loop idle as long: longest paint gap %6.1f\n", idleGapMs);
}

// A folder of its own for the SSH host keys the driver remembers.
struct KnownHostsFolder {
    std::filesystem::path path;
    KnownHostsFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "input-latency-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~KnownHostsFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

int RunAll(Bench &bench)
{
    if (!bench.window.showWithFocus())
        std::printf("warning: the line edit did not get the keyboard focus\n");
    const QPoint centre = bench.window.editCentre();
    bench.typer.movePointerTo(centre.x(), centre.y());
    const std::vector<KeySample> warmUp = RunWhileTyping(bench, kWarmUpKeys, 1);
    if (std::any_of(warmUp.begin(), warmUp.end(), [](const KeySample &s) { return !s.handled; })) {
        std::printf("keys typed through XTest do not reach the line edit; nothing measured\n");
        return 1;
    }
    std::printf("poll every %d ms; keys %d-%d ms apart; times in ms\n\n", kPollIntervalMs, kKeyGapMinMs,
                kKeyGapMaxMs);
    unsigned seed = 1;
    for (const KeyCase &c : kKeyCases) {
        const std::optional<KeyCaseRun> run = RunKeyCase(c, bench, ++seed);
        if (!run) {
            std::printf("%s, %s: no connection to the box; not measured\n", c.protocolName,
                        HealthName(c.health));
            Verdict(false, std::string(c.protocolName) + " connection");
            continue;
        }
        ReportKeyCase(c, *run);
        std::fflush(stdout);
    }
    std::vector<PauseRun> pauses;
    for (int i = 0; i < kPauseRuns; ++i)
        pauses.push_back(RunPause(bench));
    ReportPauses(pauses, IdlePaintGap(bench));
    std::printf("\n");
    if (MissedGoals().empty())
        std::printf("every goal met\n");
    for (const std::string &missed : MissedGoals())
        std::printf("goal missed: %s\n", missed.c_str());
    std::fflush(stdout);
    return 0;
}

} // namespace

// Under LeakSanitizer: the X platform's D-Bus connection is left for the end of the process to
// free (the tests suppress it the same way, in scripts/lsan.supp).
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus\n";
}

int RunOnDisplay(int argc, char **argv, const std::string &display);

int main(int argc, char **argv)
{
    if (!StartX11Display()) {
        std::printf("input_latency_bench skipped: %s\n", qPrintable(X11DisplayProblem()));
        return 0;
    }
    const std::string display = qEnvironmentVariable("DISPLAY").toStdString();
    std::printf("X display %s%s\n", display.c_str(),
                X11DisplayStartedHere() ? " (an Xvfb started here)" : "");
    const int status = RunOnDisplay(argc, argv, display);
    StopX11Display();
    return status;
}

int RunOnDisplay(int argc, char **argv, const std::string &display)
{
    KeyTyper typer(display);
    if (!typer.ready()) {
        std::printf("input_latency_bench skipped: %s display %s\n",
                    typer.connected() ? "no XTest on" : "cannot connect to", display.c_str());
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    ChooseEventDispatcher();
    QApplication app(argc, argv);
    InstallEventLoopPump();

    const KnownHostsFolder folder;
    Bench bench(typer, (folder.path / "ssh_known_hosts").string());
    try {
        return RunAll(bench);
    } catch (const std::exception &error) {
        std::printf("input_latency_bench stopped: %s\n", error.what());
        return 1;
    }
}

// Xlib last: see the declaration of _XDisplay at the top.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

KeyTyper::KeyTyper(const std::string &displayName) : display_(XOpenDisplay(displayName.c_str()))
{
    int event = 0, error = 0, major = 0, minor = 0;
    if (display_ && XTestQueryExtension(display_, &event, &error, &major, &minor))
        key_ = XKeysymToKeycode(display_, XK_a);
}

KeyTyper::~KeyTyper()
{
    if (display_)
        XCloseDisplay(display_);
}

// Also for an X server whose focus follows the pointer.
void KeyTyper::movePointerTo(int x, int y)
{
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
}

void KeyTyper::typeKey()
{
    XTestFakeKeyEvent(display_, key_, True, CurrentTime);
    XTestFakeKeyEvent(display_, key_, False, CurrentTime);
    XFlush(display_);
}

} // namespace
