#pragma once
#include <QString>
#include <QStringList>

// Starting other programs: the external firmware upgrade program, this program itself anew
// after a box reset, and a sequence step's program (started and waited for). No shell is
// involved: the program is a file name and each argument reaches it as one argument. The app
// installs the real starter; tests install a recorder.
class ProcessStarter {
public:
    // What became of a program started and waited for.
    enum class WaitResult { Ended, NotStarted, StillRunning };

    virtual ~ProcessStarter() = default;
    // True when the program was started.
    virtual bool startDetached(const QString &program, const QStringList &arguments,
                               const QString &workingDirectory = {}) = 0;
    // Starts the program hidden (its standard streams go nowhere) and waits at most
    // `timeLimitMs` for it to end, letting pending events run meanwhile. A program still
    // running then keeps running; it is never stopped.
    virtual WaitResult startAndWait(const QString &program, const QStringList &arguments,
                                    const QString &workingDirectory, int timeLimitMs) = 0;
    // Starts this program's own executable again, in a normal window.
    virtual bool restartSelf() = 0;
};

// The installed starter. With none installed nothing is started and the result is false.
ProcessStarter &Processes();
// Installs a starter (not owned); returns the one installed before.
ProcessStarter *SetProcessStarter(ProcessStarter *starter);
