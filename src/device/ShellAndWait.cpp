#include "ShellAndWait.h"

#include "BlankText.h"
#include "DeviceEventPump.h"
#include "UniqueFd.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// A process descriptor (pidfd): readable once the process has ended, whoever its parent is.
// Our programs are started detached, so they are not our children and waitpid cannot see them.
class ProcessHandle {
public:
    explicit ProcessHandle(int fd) : fd_(fd) {}

    ProcessWait wait(std::chrono::milliseconds step) const
    {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + step;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd entry{fd_.get(), POLLIN, 0};
            const int ready = ::poll(&entry, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
            if (ready > 0)
                return ProcessWait::Ended;
            if (ready == 0)
                return ProcessWait::TimedOut;
            if (errno != EINTR)
                return ProcessWait::Failed;
        }
    }

private:
    UniqueFd fd_;
};

int openProcess(qint64 pid)
{
    return static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
}

bool validWindowStyle(int32_t style)
{
    switch (style) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
        return true;
    default:
        return false;
    }
}

// Starts the program detached and gives its process id, or 0 when it could not be started.
qint64 startDetached(const ShellProgram &command, int32_t windowStyle)
{
    QProcess process;
    process.setProgram(QString::fromStdString(command.program));
    QStringList arguments;
    for (const auto &argument : command.arguments)
        arguments << QString::fromStdString(argument);
    process.setArguments(arguments);
    if (!command.workingDirectory.empty())
        process.setWorkingDirectory(QString::fromStdString(command.workingDirectory));
    if (windowStyle == kWindowHidden) {
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    }
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        return 0;
    return pid;
}

} // namespace

int32_t WaitForProgram(const ProcessWaiter &waitOnce, int32_t timeLimitMs, std::chrono::milliseconds waitStep)
{
    long long elapsedMs = 0;
    for (ProcessWait status = waitOnce(waitStep); status != ProcessWait::Ended; status = waitOnce(waitStep)) {
        // An error in a handler run by the pump must not end the wait on a program still running.
        try {
            PumpEvents();
        } catch (...) {
        }
        switch (status) {
        case ProcessWait::Abandoned:
            return kShellWaitAbandoned;
        case ProcessWait::Failed:
            return kShellFailed;
        case ProcessWait::TimedOut:
            elapsedMs += waitStep.count();
            if (timeLimitMs > 0 && elapsedMs > timeLimitMs)
                return kShellLimitPassed;
            break;
        case ProcessWait::Ended:
            break;
        }
    }
    return kShellEnded;
}

int32_t ShellAndWait(const ShellProgram &command, int32_t timeLimitMs, int32_t windowStyle, int32_t breakMode,
                     std::chrono::milliseconds waitStep)
{
    if (IsBlank(command.program) || timeLimitMs < 0 || breakMode < 0 || breakMode > 2 ||
        !validWindowStyle(windowStyle))
        return kShellBadArgument;

    qint64 pid = 0;
    try {
        pid = startDetached(command, windowStyle);
    } catch (...) {
        return kShellFailed;
    }
    if (pid <= 0)
        return kShellFailed;

    const int fd = openProcess(pid);
    if (fd < 0) {
        // Already ended and gone before we could look: the program ran and ended.
        return errno == ESRCH ? kShellEnded : kShellFailed;
    }
    const ProcessHandle handle(fd);
    const auto step = std::max(waitStep, std::chrono::milliseconds(1));
    return WaitForProgram([&handle](std::chrono::milliseconds ms) { return handle.wait(ms); }, timeLimitMs,
                          step);
}
