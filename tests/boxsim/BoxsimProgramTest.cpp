// The boxsim program as a person starts it: prints its ports, serves, ends on SIGTERM.
#include "NetTestClient.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <thread>

namespace boxsim {
namespace {

using namespace boxsim::testing;

// The program is built next to this test program: build/tools/boxsim/boxsim.
std::filesystem::path ProgramPath()
{
    // /proc/self/exe names this test binary. For a test at build/tests/boxsim/x, the first
    // parent_path gives build/tests/boxsim and the next two give build, so the result is
    // build/tools/boxsim/boxsim.
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    return self.parent_path().parent_path().parent_path() / "tools" / "boxsim" / "boxsim";
}

// Spawns the program with its stdout fed into a pipe that the test reads. The destructor kills and
// reaps the program unless endWith has already reaped it.
class RunningProgram {
public:
    explicit RunningProgram(const std::vector<std::string> &args)
    {
        int out[2];
        // Both pipe ends are close-on-exec. dup2 puts a copy on STDOUT that survives exec, so the
        // child keeps only its stdout. If pipe2 fails, pid_ stays -1 and started() reports false.
        if (::pipe2(out, O_CLOEXEC) != 0)
            return;
        output_ = TestSocket(out[0]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        std::vector<std::string> all{ProgramPath().string()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char *> argv;
        for (auto &a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // argv[0] is the full path, because posix_spawn does not search PATH. environ passes on
        // this process's environment.
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        // Closing the parent's write end next leaves the child as the only writer, so reads end
        // when the child exits.
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
    }
    ~RunningProgram()
    {
        // pid_ is -1 after a failed spawn or after endWith has reaped the child, so an old pid is
        // never signalled.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // The "name address:port" lines, read until `count` have come.
    std::map<std::string, std::string> served(size_t count)
    {
        std::map<std::string, std::string> lines;
        // ReadLines returns once count lines have come. The text splits on whitespace into
        // name/address pairs, and a repeated name keeps its last address.
        std::istringstream text(ReadLines(output_, count));
        std::string name, where;
        while (text >> name >> where)
            lines[name] = where;
        return lines;
    }

    // Sends the signal and returns the exit status, or -1 when it did not end in time.
    int endWith(int signal)
    {
        ::kill(pid_, signal);
        // Polls up to 500 times with 10 ms between checks, about five seconds in all. A program
        // ended by a signal reports 128 plus the signal number.
        for (int i = 0; i < 500; ++i) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

    bool started() const { return pid_ > 0; }

private:
    TestSocket output_;
    pid_t pid_ = -1;
};

int PortOf(const std::string &where)
{
    return std::stoi(where.substr(where.rfind(':') + 1));
}

TEST(BoxsimProgram, PrintsItsPortsServesAndEndsOnSignal)
{
    if (!std::filesystem::exists(ProgramPath()))
        GTEST_SKIP() << "boxsim program not built at " << ProgramPath();
    // Each signal gets a freshly started program.
    for (int signal : {SIGTERM, SIGINT}) {
        RunningProgram program(
            {"--model", "VK-2SP6T-A12", "--password", "3916", "--http", "0", "--telnet", "0"});
        ASSERT_TRUE(program.started());
        const auto served = program.served(2);
        ASSERT_EQ(served.size(), 2u);
        EXPECT_EQ(served.at("http").rfind("127.0.0.1:", 0), 0u);
        TestSocket telnet = ConnectTcp(PortOf(served.at("telnet")));
        // The telnet server first sends an empty line. The password and the query then travel in
        // one line, separated by ';'.
        EXPECT_EQ(ReadLines(telnet, 1), "\r\n");
        ASSERT_TRUE(SendText(telnet, "PWD=3916;:MN?\r\n"));
        EXPECT_EQ(ReadLines(telnet, 1), "MN=VK-2SP6T-A12\r\n");
        TestSocket http = ConnectTcp(PortOf(served.at("http")));
        ASSERT_TRUE(SendText(http, HttpGet("/:MN?")));
        // An HTTP query sent without the password is refused, so --password guards HTTP as well.
        EXPECT_EQ(ReadHttpReply(http).body, "Incorrect Password\r\n");
        EXPECT_EQ(program.endWith(signal), 0) << "signal " << signal;
    }
}

TEST(BoxsimProgram, RefusesUnknownOptions)
{
    if (!std::filesystem::exists(ProgramPath()))
        GTEST_SKIP() << "boxsim program not built at " << ProgramPath();
    RunningProgram program({"--colour", "red"});
    ASSERT_TRUE(program.started());
    EXPECT_EQ(program.endWith(0), 2); // signal 0 only checks; the program ends by itself
}

} // namespace
} // namespace boxsim
