/*
 * Runs QtProcessStarter against real programs found on the search path. The detached-start test
 * checks that an argument reaches the program exactly as written, the failure test checks that
 * unstartable programs report failure, and the wait test checks how startAndWait tells a program
 * that ended within its wait from one still running. Tests that need touch or sleep skip when the
 * program is absent.
 */
#include "QtProcessStarter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Polls every 20 ms, letting Qt process events in between, until the path exists, and gives up
// after 5000 ms, which bounds how long a test waits for a detached program's effect.
bool WaitForFile(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(path)) {
        if (clock.elapsed() > 5000)
            return false;
        QTest::qWait(20);
    }
    return true;
}

TEST(QtProcessStarter, ArgumentsReachTheProgramAsTheyAreWithoutAShell)
{
    const QString touch = QStandardPaths::findExecutable("touch");
    if (touch.isEmpty())
        GTEST_SKIP() << "no touch program";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtProcessStarter starter;
    // A shell would split this at the blank and the semicolon and run "rm".
    const QString name = "a b;rm -rf x";
    // touch creates a file named exactly by its argument, so the file appearing under the whole
    // name proves the text was passed as one argument.
    ASSERT_TRUE(starter.startDetached(touch, {name}, dir.path()));
    EXPECT_TRUE(WaitForFile(QDir(dir.path()).filePath(name)));
}

TEST(QtProcessStarter, ProgramThatCannotStart)
{
    QtProcessStarter starter;
    // An empty program and a path that does not exist must both report failure rather than a
    // started process.
    EXPECT_FALSE(starter.startDetached("", {}));
    EXPECT_FALSE(starter.startDetached("/nonexistent/FlashLoader", {"FILE$?"}));
    EXPECT_EQ(starter.startAndWait("/nonexistent/probe", {}, {}, 1000),
              ProcessStarter::WaitResult::NotStarted);
}

TEST(QtProcessStarter, StartAndWaitSeesTheProgramEndOrLeavesItRunning)
{
    const QString sleep = QStandardPaths::findExecutable("sleep");
    if (sleep.isEmpty())
        GTEST_SKIP() << "no sleep program";
    QtProcessStarter starter;
    EXPECT_EQ(starter.startAndWait(sleep, {"0"}, {}, 5000), ProcessStarter::WaitResult::Ended);
    // Had it waited for the program's end, it would have seen it end.
    EXPECT_EQ(starter.startAndWait(sleep, {"3"}, {}, 600), ProcessStarter::WaitResult::StillRunning);
}
} // namespace
