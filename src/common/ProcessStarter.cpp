/*
 * Processes and SetProcessStarter share one InstalledService slot whose fallback is
 * MissingProcessStarter.
 */
#include "ProcessStarter.h"

#include "InstalledService.h"

#include <QtGlobal>

namespace {
// Each call only logs what it would have started and reports failure: false, or NotStarted for a
// wait.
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
    return InstalledService<ProcessStarter, MissingProcessStarter>::get();
}

ProcessStarter *SetProcessStarter(ProcessStarter *starter)
{
    return InstalledService<ProcessStarter, MissingProcessStarter>::install(starter);
}
