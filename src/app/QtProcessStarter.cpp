/*
 * Starts other programs detached through QProcess, or waits on one through ShellAndWait with a
 * hidden window and a time limit, and restarts this program's own executable.
 */
#include "QtProcessStarter.h"

#include "ShellAndWait.h"

#include <QCoreApplication>
#include <QProcess>

bool QtProcessStarter::startDetached(const QString &program, const QStringList &arguments,
                                     const QString &workingDirectory)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments, workingDirectory);
}

ProcessStarter::WaitResult QtProcessStarter::startAndWait(const QString &program,
                                                          const QStringList &arguments,
                                                          const QString &workingDirectory, int timeLimitMs)
{
    ShellProgram command{program.toStdString(), {}, workingDirectory.toStdString()};
    for (const QString &argument : arguments)
        command.arguments.push_back(argument.toStdString());
    // ShellAndWait's status becomes a WaitResult: Ended if it finished in time, StillRunning once
    // the limit passed, and any other status counts as NotStarted.
    switch (ShellAndWait(command, timeLimitMs, kWindowHidden, 1)) {
    case kShellEnded:
        return WaitResult::Ended;
    case kShellLimitPassed:
        return WaitResult::StillRunning;
    default:
        return WaitResult::NotStarted;
    }
}

bool QtProcessStarter::restartSelf()
{
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), {}, QString());
}
