/*
 * Turns a step's program name into a path inside the work folder. IsRefused rejects names that
 * could leave it, and ResolveStepProgram joins the rest to the folder, adding ".exe" where such a
 * file exists.
 */
#include "StepProgram.h"

#include <QDir>
#include <QFileInfo>

namespace {
bool IsRefused(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return true;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    // "." alone would name the folder itself, so it is refused. A name like "a.b" passes.
    return name == QLatin1String(".");
}
} // namespace

std::optional<StepProgramPath> ResolveStepProgram(const QString &workDir, const QString &name)
{
    if (IsRefused(name) || workDir.isEmpty())
        return std::nullopt;
    const QDir folder(workDir);
    QString file = folder.filePath(name);
    if (!name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        const QString withExe = file + QStringLiteral(".exe");
        if (QFileInfo(withExe).isFile())
            file = withExe;
    }
    return StepProgramPath{QDir::cleanPath(QFileInfo(file).absoluteFilePath()), folder.absolutePath()};
}
