#include "QtProcessStarter.h"

#include <QCoreApplication>
#include <QProcess>

bool QtProcessStarter::startDetached(const QString &program, const QStringList &arguments,
                                     const QString &workingDirectory)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments, workingDirectory);
}

bool QtProcessStarter::restartSelf()
{
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), {}, QString());
}
