#include "ProcessStarter.h"

#include <QtGlobal>

namespace {
ProcessStarter *&installedStarter()
{
    static ProcessStarter *starter = nullptr;
    return starter;
}

class MissingProcessStarter final : public ProcessStarter {
public:
    bool startDetached(const QString &program, const QStringList &, const QString &) override
    {
        qWarning("no process starter installed; not started: %s", qUtf8Printable(program));
        return false;
    }
    WaitResult startAndWait(const QString &program, const QStringList &, const QString &, int) override
    {
        qWarning("no process starter installed; not started: %s", qUtf8Printable(program));
        return WaitResult::NotStarted;
    }
    bool restartSelf() override
    {
        qWarning("no process starter installed; not restarted");
        return false;
    }
};
} // namespace

ProcessStarter &Processes()
{
    static MissingProcessStarter missing;
    ProcessStarter *starter = installedStarter();
    return starter ? *starter : missing;
}

ProcessStarter *SetProcessStarter(ProcessStarter *starter)
{
    ProcessStarter *previous = installedStarter();
    installedStarter() = starter;
    return previous;
}
