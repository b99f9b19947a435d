/*
 * Stands in for the process starter while it lives: it records each detached start, waited start
 * and self-restart, and answers with the results the test set.
 */
#include "RecordingProcessStarter.h"

RecordingProcessStarter::RecordingProcessStarter()
{
    // Keeps the starter it replaces so the destructor can put it back; nested recorders therefore
    // have to be destroyed in reverse order.
    previous_ = SetProcessStarter(this);
}

RecordingProcessStarter::~RecordingProcessStarter()
{
    SetProcessStarter(previous_);
}

bool RecordingProcessStarter::startDetached(const QString &program, const QStringList &arguments,
                                            const QString &workingDirectory)
{
    starts_.push_back({program, arguments, workingDirectory});
    return result_;
}

ProcessStarter::WaitResult RecordingProcessStarter::startAndWait(const QString &program,
                                                                 const QStringList &arguments,
                                                                 const QString &workingDirectory,
                                                                 int timeLimitMs)
{
    waitedStarts_.push_back({program, arguments, workingDirectory, timeLimitMs});
    return waitResult_;
}

bool RecordingProcessStarter::restartSelf()
{
    ++restarts_;
    // A restart is only counted, and reports the same result_ that setResult gives detached
    // starts.
    return result_;
}
