/*
 * Tests for running an outside program and waiting for it while events keep running, first whole
 * runs of `/bin/sh` through `ShellAndWait`, then the counting loop of `WaitForProgram` driven by
 * scripted wait results. `ShellAndWaitTest` gives each test a temporary folder and installs a pump
 * that only counts its calls, so a test can check both the result code and how many waits timed
 * out. `ProcessKiller` reads a pid that the script writes and kills that process at scope end,
 * because the limit test leaves it running. Every fixture removes the pump in `TearDown`.
 */
#include "DeviceEventPump.h"
#include "ShellAndWait.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Passed as the wait step so that timed-out runs take tens of milliseconds.
constexpr auto kShortStep = 20ms;

// A missing file reads as empty text, which `ProcessKiller::pid` treats as "not written yet".
std::string readFile(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool fileExists(const std::string &path)
{
    return std::ifstream(path).good();
}

// Counts the pump's calls; every test starts and ends with no pump installed.
class ShellAndWaitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetEventPump([this] { ++pumps; });
    }
    void TearDown() override { SetEventPump(nullptr); }

    std::string path(const std::string &name) const
    {
        return (dir.path() + "/" + name.c_str()).toStdString();
    }

    // Runs the script through `sh -c` inside the test's folder, so relative file names in the
    // script land there.
    ShellProgram shell(const std::string &script) const
    {
        return {"/bin/sh", {"-c", script}, dir.path().toStdString()};
    }

    QTemporaryDir dir;
    int pumps = 0;
};

// Stops a program the test left running, whatever the test's outcome.
class ProcessKiller {
public:
    explicit ProcessKiller(std::string pidFile) : pidFile_(std::move(pidFile)) {}
    ~ProcessKiller()
    {
        if (const pid_t id = pid(); id > 0)
            ::kill(id, SIGKILL);
    }
    // Polls at most 200 times, 10 ms apart (about 2 s), and returns 0 if no whole line ever
    // appears, so the destructor then kills nothing.
    pid_t pid() const
    {
        // The script writes its pid first thing; give it a moment on a busy machine.
        for (int i = 0; i < 200; ++i) {
            const std::string text = readFile(pidFile_);
            // The trailing newline that `echo` adds shows the number was written in full, not
            // caught halfway.
            if (!text.empty() && text.back() == '\n')
                return static_cast<pid_t>(std::stol(text));
            std::this_thread::sleep_for(10ms);
        }
        return 0;
    }

private:
    std::string pidFile_;
};

TEST_F(ShellAndWaitTest, InvalidArgumentsStartNothing)
{
    struct Case {
        const char *name;
        std::string program;
        int32_t limit;
        int32_t style;
        int32_t breakMode;
    };
    // Each case's command would create this file, so its absence proves nothing was started.
    const std::string marker = path("started");
    const Case cases[] = {
        {"blank program", "   ", 5000, 0, 1},      {"empty program", "", 5000, 0, 1},
        {"negative limit", "/bin/sh", -1, 0, 1},   {"window style 5", "/bin/sh", 5000, 5, 1},
        {"window style 7", "/bin/sh", 5000, 7, 1}, {"window style -1", "/bin/sh", 5000, -1, 1},
        {"break mode 3", "/bin/sh", 5000, 0, 3},   {"break mode -1", "/bin/sh", 5000, 0, -1},
    };
    for (const auto &c : cases) {
        ShellProgram command{c.program, {"-c", "touch '" + marker + "'"}, {}};
        EXPECT_EQ(ShellAndWait(command, c.limit, c.style, c.breakMode, kShortStep), kShellBadArgument)
            << c.name;
        EXPECT_FALSE(fileExists(marker)) << c.name;
    }
    // Rejected arguments return before any wait, so the pump never runs.
    EXPECT_EQ(pumps, 0);
}

TEST_F(ShellAndWaitTest, EveryValidWindowStyleAndBreakModeRuns)
{
    // Style 5 is left out because the bad-argument cases show it is rejected.
    for (int32_t style : {0, 1, 2, 3, 4, 6})
        for (int32_t breakMode : {0, 1, 2})
            EXPECT_EQ(ShellAndWait(shell("exit 0"), 5000, style, breakMode, kShortStep), kShellEnded)
                << "style " << style << " break mode " << breakMode;
}

TEST_F(ShellAndWaitTest, QuickProgramEndsWithoutPumpingEvents)
{
    // The real step: a program that ends within the first wait is seen at once.
    EXPECT_EQ(ShellAndWait(shell("exit 3"), 5000, kWindowHidden, 1), kShellEnded);
    EXPECT_EQ(pumps, 0);
}

TEST_F(ShellAndWaitTest, RunsInTheWorkingDirectoryWithItsArgumentsAsGiven)
{
    // The argument carries shell syntax; it must reach the program as one plain text.
    const ShellProgram command{
        "/bin/sh",
        {"-c", "pwd > where.txt; printf '%s' \"$1\" > argument.txt", "sh", "a; touch injected"},
        dir.path().toStdString()};
    // `$1` is bound to the fourth argument ("sh" fills `$0`), so the `;` stays data, and no
    // `injected` file means no second command ran.
    ASSERT_EQ(ShellAndWait(command, 5000, kWindowHidden, 1, kShortStep), kShellEnded);
    EXPECT_EQ(readFile(path("where.txt")), dir.path().toStdString() + "\n");
    EXPECT_EQ(readFile(path("argument.txt")), "a; touch injected");
    EXPECT_FALSE(fileExists(path("injected")));
}

TEST_F(ShellAndWaitTest, ProgramThatCannotStartFails)
{
    struct Case {
        const char *name;
        ShellProgram command;
    };
    // The second case passes a whole command line as the program name, which must fail to start
    // rather than run through a shell.
    const Case cases[] = {
        {"no such program", {"/nonexistent/program", {}, {}}},
        {"command line as a name", {"true; touch injected", {}, dir.path().toStdString()}},
        {"no such working directory", {"/bin/sh", {"-c", "exit 0"}, "/nonexistent/directory"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ShellAndWait(c.command, 5000, kWindowHidden, 1, kShortStep), kShellFailed) << c.name;
    EXPECT_FALSE(fileExists(path("injected")));
}

TEST_F(ShellAndWaitTest, ProgramPastTheLimitKeepsRunning)
{
    const ProcessKiller killer(path("pid"));
    EXPECT_EQ(ShellAndWait(shell("echo $$ > pid; exec sleep 5"), 100, kWindowHidden, 1, kShortStep),
              kShellLimitPassed);
    // Six timed-out waits: the count passes 100 at 120.
    EXPECT_EQ(pumps, 6);
    const pid_t pid = killer.pid();
    ASSERT_GT(pid, 0);
    // Signal 0 only checks that the process exists: passing the limit returns without stopping the
    // program.
    EXPECT_EQ(::kill(pid, 0), 0) << "the program was stopped";
}

TEST_F(ShellAndWaitTest, NoLimitWaitsUntilTheProgramEnds)
{
    EXPECT_EQ(ShellAndWait(shell("sleep 0.3"), 0, kWindowHidden, 1, kShortStep), kShellEnded);
    // A 0.3 s program with 20 ms steps times out many times; at least 5 pumps leaves room for a
    // loaded machine.
    EXPECT_GE(pumps, 5);
}

class WaitForProgramTest : public ::testing::Test {
protected:
    void TearDown() override { SetEventPump(nullptr); }
};

TEST_F(WaitForProgramTest, CountsStepsAndStopsAsEachWaitReports)
{
    using W = ProcessWait;
    struct Case {
        const char *name;
        int32_t limit;
        std::vector<W> waits; // the last one repeats
        int32_t result;
        int waitsMade;
        int pumps;
    };
    // The case names fit a count that grows by 500 per timed-out wait and gives up only once it is
    // above the limit. For example, 11 timeouts reach 5500 > 5000, while 2 reach exactly 1000 and
    // go on. The pump runs once after every wait that did not end the program.
    const Case cases[] = {
        {"ends at once", 5000, {W::Ended}, kShellEnded, 1, 0},
        {"limit 5000 gives up at count 5500", 5000, {W::TimedOut}, kShellLimitPassed, 11, 11},
        {"count equal to the limit goes on", 1000, {W::TimedOut, W::TimedOut, W::Ended}, kShellEnded, 3, 2},
        {"no limit waits on",
         0,
         {W::TimedOut, W::TimedOut, W::TimedOut, W::TimedOut, W::Ended},
         kShellEnded,
         5,
         4},
        {"failed wait", 5000, {W::TimedOut, W::Failed}, kShellFailed, 2, 2},
        {"abandoned wait", 5000, {W::Abandoned}, kShellWaitAbandoned, 1, 1},
    };
    for (const auto &c : cases) {
        int pumps = 0;
        SetEventPump([&pumps] { ++pumps; });
        int made = 0;
        std::vector<std::chrono::milliseconds> lengths;
        const auto waiter = [&](std::chrono::milliseconds length) {
            lengths.push_back(length);
            // Past the end of the script, the last result repeats, so a single `TimedOut` keeps
            // timing out.
            const size_t at = std::min<size_t>(made++, c.waits.size() - 1);
            return c.waits[at];
        };
        EXPECT_EQ(WaitForProgram(waiter, c.limit, kShellWaitStep), c.result) << c.name;
        EXPECT_EQ(made, c.waitsMade) << c.name;
        EXPECT_EQ(pumps, c.pumps) << c.name;
        for (auto length : lengths)
            EXPECT_EQ(length, kShellWaitStep) << c.name;
    }
}

TEST_F(WaitForProgramTest, ErrorInAPumpedHandlerDoesNotEndTheWait)
{
    // Every pump throws. The wait must swallow the error and keep counting until the third wait
    // reports the end.
    SetEventPump([] { throw std::runtime_error("handler failed"); });
    int made = 0;
    const auto waiter = [&made](std::chrono::milliseconds) {
        return ++made < 3 ? ProcessWait::TimedOut : ProcessWait::Ended;
    };
    EXPECT_EQ(WaitForProgram(waiter, 5000, kShellWaitStep), kShellEnded);
    EXPECT_EQ(made, 3);
}

} // namespace
