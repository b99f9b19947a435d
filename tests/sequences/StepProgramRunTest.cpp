// A step's program: a file in the work folder is started and waited for; a name that reaches
// elsewhere is refused and said once.
#include "CheckBoxControl.h"
#include "EditorFixture.h"
#include "QtProcessStarter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace seqtest {
namespace {

// Fixture for running step programs from the work folder of the open editor.
class StepProgramRunTest : public EditorTest {
protected:
    // An executable script in the work folder that leaves a file behind when it runs.
    void writeProbe(const QString &name)
    {
        // The script is placed directly in the work folder, where a step program is allowed to be.
        QFile script(QDir(workDir.path()).filePath(name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // touch uses a relative name, so "ran" appears in the work folder only if the program is
        // started with the work folder as its working directory.
        script.write("#!/bin/sh\ntouch ran\n");
        script.close();
        // Owner execute permission lets the script be started directly as a program, with no shell
        // named in the call.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The existence of the file proves that the probe ran in the work folder.
    bool ran() const { return QFileInfo::exists(QDir(workDir.path()).filePath("ran")); }
};

// The real starter replaces the recording one for this test. SetProcessStarter returns the
// previous starter, which is put back at the end.
TEST_F(StepProgramRunTest, AProgramInTheWorkFolderRunsWithoutAShell)
{
    // The script's first line names /bin/sh, so without it the probe cannot run.
    if (!QFileInfo::exists("/bin/sh"))
        GTEST_SKIP() << "no /bin/sh for the probe script";
    writeProbe("probe");
    QtProcessStarter real;
    ProcessStarter *recorder = SetProcessStarter(&real);
    ASSERT_TRUE(open(Road::Usb, 2));
    addSteps(1);
    // If the name went through a shell, the ";" would start a second command and create "ran".
    setCell(1, 5, "probe;touch ran");
    click(editor()->Command8);
    EXPECT_FALSE(ran()) << "no shell: the whole name is one file name, which is not there";
    setCell(1, 5, "probe");
    click(editor()->Command8);
    EXPECT_TRUE(ran()) << "the step waits for its program to end";
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("; ").toStdString();
    SetProcessStarter(recorder);
}

// Three refused names are run over two cycles with Command9. No program is started and each name
// is reported once, giving three messages. The steps still run: 3 steps times 2 cycles gives 6
// commands.
TEST_F(StepProgramRunTest, ANameReachingOutsideIsRefusedAndSaidOncePerRun)
{
    ASSERT_TRUE(open(Road::Usb, 2));
    addSteps(3);
    setCell(1, 5, "../probe");
    setCell(2, 5, "/bin/true");
    setCell(3, 5, "..");
    click(editor()->Check1);
    editor()->Text5->setText("2");
    click(editor()->Command9);
    EXPECT_TRUE(programs.waitedStarts().empty());
    const QStringList told = dialogs.messages();
    ASSERT_EQ(told.size(), 3) << "each name once, over two cycles";
    EXPECT_TRUE(told[0].startsWith("The step program \"../probe\" is not run")) << told[0].toStdString();
    EXPECT_TRUE(told[1].startsWith("The step program \"/bin/true\" is not run"));
    EXPECT_EQ(commands().size(), 6u) << "the run goes on";
}

// Only the recorder is used here, so nothing is executed. It shows which path, working directory,
// arguments and time limit each start would get.
TEST_F(StepProgramRunTest, ExeIsAppendedOnlyWhenThatFileExists)
{
    ASSERT_TRUE(open(Road::Usb, 2));
    addSteps(1);
    // An empty file is enough, because only the file's existence decides whether ".exe" is added.
    QFile(QDir(workDir.path()).filePath("meter.exe")).open(QIODevice::WriteOnly);
    for (const char *name : {"meter", "probe", "PROBE.EXE"}) {
        setCell(1, 5, name);
        click(editor()->Command8);
    }
    const QDir folder(workDir.path());
    ASSERT_EQ(programs.waitedStarts().size(), 3u);
    EXPECT_EQ(programs.waitedStarts()[0].program, folder.filePath("meter.exe"));
    EXPECT_EQ(programs.waitedStarts()[1].program, folder.filePath("probe"));
    EXPECT_EQ(programs.waitedStarts()[2].program, folder.filePath("PROBE.EXE"));
    EXPECT_EQ(programs.waitedStarts()[0].workingDirectory, folder.absolutePath());
    EXPECT_TRUE(programs.waitedStarts()[0].arguments.isEmpty());
    EXPECT_EQ(programs.waitedStarts()[0].timeLimitMs, 5000) << "waited for at most 5 s";
}

} // namespace
} // namespace seqtest
