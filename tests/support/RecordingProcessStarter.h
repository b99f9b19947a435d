#pragma once
#include "ProcessStarter.h"

#include <vector>

// A process starter for tests: records every start instead of starting anything. Installed
// while it lives; the starter before it comes back afterwards.
class RecordingProcessStarter final : public ProcessStarter {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString workingDirectory;
        int timeLimitMs = 0; // startAndWait only
    };

    RecordingProcessStarter();
    ~RecordingProcessStarter() override;
    RecordingProcessStarter(const RecordingProcessStarter &) = delete;
    RecordingProcessStarter &operator=(const RecordingProcessStarter &) = delete;

    bool startDetached(const QString &program, const QStringList &arguments,
                       const QString &workingDirectory = {}) override;
    // Recorded in waitedStarts(); answers what setWaitResult set (Ended at first).
    WaitResult startAndWait(const QString &program, const QStringList &arguments,
                            const QString &workingDirectory, int timeLimitMs) override;
    bool restartSelf() override;

    // What the next starts report (true: started).
    void setResult(bool started) { result_ = started; }
    void setWaitResult(WaitResult result) { waitResult_ = result; }

    const std::vector<Start> &starts() const { return starts_; }
    const std::vector<Start> &waitedStarts() const { return waitedStarts_; }
    int restarts() const { return restarts_; }

private:
    std::vector<Start> starts_;
    std::vector<Start> waitedStarts_;
    int restarts_ = 0;
    bool result_ = true;
    WaitResult waitResult_ = WaitResult::Ended;
    ProcessStarter *previous_ = nullptr;
};
