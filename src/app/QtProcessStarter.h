#pragma once
#include "ProcessStarter.h"

// Starts programs detached with QProcess: the program name is a file, never a command line.
class QtProcessStarter final : public ProcessStarter {
public:
    bool startDetached(const QString &program, const QStringList &arguments,
                       const QString &workingDirectory = {}) override;
    WaitResult startAndWait(const QString &program, const QStringList &arguments,
                            const QString &workingDirectory, int timeLimitMs) override;
    bool restartSelf() override;
};
