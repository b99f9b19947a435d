#pragma once
#include <QString>
#include <QStringList>

// Starting other programs without waiting for them: the external firmware upgrade program,
// and this program itself anew after a box reset. No shell is involved: the program is a
// file name and each argument reaches it as one argument. The app installs the real starter;
// tests install a recorder.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // True when the program was started.
    virtual bool startDetached(const QString &program, const QStringList &arguments,
                               const QString &workingDirectory = {}) = 0;
    // Starts this program's own executable again, in a normal window.
    virtual bool restartSelf() = 0;
};

// The installed starter. With none installed nothing is started and the result is false.
ProcessStarter &Processes();
// Installs a starter (not owned); returns the one installed before.
ProcessStarter *SetProcessStarter(ProcessStarter *starter);
