/*
 * Checks ResolveStepProgram, which turns a step's program name and a work folder into an optional
 * StepProgramPath holding the program's full path and the working directory. Names that are empty,
 * absolute, contain path separators, "..", control characters or NUL, or that come with no work
 * folder, give nullopt. An accepted name is joined to the folder, and ".exe" is appended only when
 * a file with that name exists there. Each test gets its own temporary folder.
 */
#include "StepProgram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class StepProgramTest : public ::testing::Test {
protected:
    // An empty file is enough, because the resolver only checks whether the file exists.
    void touch(const QString &name)
    {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString inFolder(const QString &name) const { return QDir(folder.path()).filePath(name); }

    // A new QTemporaryDir is made for each test and removed with it, so files touched in one test
    // never reach another.
    QTemporaryDir folder;
};

TEST_F(StepProgramTest, NamesThatReachOutsideTheWorkFolderAreRefused)
{
    // Covers empty, absolute, parent and current-folder names, both kinds of separator, a drive
    // path, ".." inside a name ("a..b") and embedded newline or NUL.
    const QStringList refused = {"",
                                 "/bin/sh",
                                 "../probe",
                                 "..",
                                 ".",
                                 "sub/probe",
                                 "..\\probe",
                                 "a..b",
                                 "C:\\probe.exe",
                                 "pro\nbe",
                                 QString("probe") + QChar(0)};
    for (const QString &name : refused)
        EXPECT_EQ(ResolveStepProgram(folder.path(), name), std::nullopt) << name.toStdString();
    // An empty work folder refuses even a name that would otherwise be accepted.
    EXPECT_EQ(ResolveStepProgram(QString(), "probe"), std::nullopt) << "no work folder";
}

TEST_F(StepProgramTest, ExeIsAppendedOnlyWhenSuchAFileExists)
{
    const std::optional<StepProgramPath> plain = ResolveStepProgram(folder.path(), "probe");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->program, inFolder("probe"));
    // The working directory is the folder's absolute path, not the path as given.
    EXPECT_EQ(plain->workingDirectory, QDir(folder.path()).absolutePath());

    touch("probe.exe");
    EXPECT_EQ(ResolveStepProgram(folder.path(), "probe")->program, inFolder("probe.exe"));
    // A name that already ends in ".EXE", in any case, is used as it is.
    EXPECT_EQ(ResolveStepProgram(folder.path(), "PROBE.EXE")->program, inFolder("PROBE.EXE"))
        << "used unchanged";
    touch("probe.bat.exe");
    // The suffix is added to the whole name, not put in place of an extension, so "probe.bat"
    // resolves to "probe.bat.exe".
    EXPECT_EQ(ResolveStepProgram(folder.path(), "probe.bat")->program, inFolder("probe.bat.exe"));
    // A leading space is kept, and with no " probe.exe" present the name is joined as typed.
    EXPECT_EQ(ResolveStepProgram(folder.path(), " probe")->program, inFolder(" probe")) << "used as typed";
}

} // namespace
