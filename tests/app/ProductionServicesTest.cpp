#include "ProductionServices.h"
#include "DeviceEventPump.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "ProcessStarter.h"
#include "ProgramEnd.h"
#include "ProgramEndRecorder.h"
#include "QtDialogService.h"
#include "QtProcessStarter.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace {
TEST(ProductionServices, WiresTheRealServices)
{
    DialogService *dialogsBefore = SetDialogService(nullptr);
    ProcessStarter *starterBefore = SetProcessStarter(nullptr);
    {
        InstallProductionServices();
        ProgramEndRecorder ends; // ending the test process is not part of this test

        EXPECT_NE(dynamic_cast<QtDialogService *>(&Dialogs()), nullptr);
        EXPECT_NE(dynamic_cast<QtProcessStarter *>(&Processes()), nullptr);
        EXPECT_FALSE(QApplication::quitOnLastWindowClosed());

        // The device layer's pump now lets timers run.
        int ticks = 0;
        QTimer::singleShot(0, [&] { ++ticks; });
        PumpEvents();
        EXPECT_EQ(ticks, 1);
    }
    SetEventPump(nullptr);
    SetDialogService(dialogsBefore);
    SetProcessStarter(starterBefore);
    QApplication::setQuitOnLastWindowClosed(true);
    Forms().setNoFormLeftHandler(nullptr);
}
std::vector<int> exitStatuses;
void recordExit(int exitStatus)
{
    exitStatuses.push_back(exitStatus);
}

TEST(ProductionServices, AMessageThatEndsTheProgramIsCritical)
{
    DialogService *dialogsBefore = SetDialogService(nullptr);
    ProcessStarter *starterBefore = SetProcessStarter(nullptr);
    InstallProductionServices(&recordExit);
    {
        ScriptedDialogs dialogs; // in front of the real dialogs
        dialogs.answer(MsgResult::OK);
        exitStatuses.clear();
        EndProgram(kProgramEndOnError, "Error in Ethernet Connection , Check Cable and restart the program");
        EXPECT_EQ(exitStatuses, std::vector<int>{kProgramEndOnError});
        ASSERT_EQ(dialogs.calls().size(), 1u);
        EXPECT_EQ(dialogs.calls()[0].text,
                  "Error in Ethernet Connection , Check Cable and restart the program");
        EXPECT_EQ(dialogs.calls()[0].buttons, MsgButtons::OK);
        EXPECT_EQ(dialogs.calls()[0].icon, MsgIcon::Critical);

        EndProgram(); // an end without a message shows nothing
        EXPECT_EQ(exitStatuses, (std::vector<int>{kProgramEndOnError, kProgramEndNormal}));
        EXPECT_EQ(dialogs.calls().size(), 1u);
    }
    ProgramEndRecorder restoresTheTestHandler;
    SetEventPump(nullptr);
    SetDialogService(dialogsBefore);
    SetProcessStarter(starterBefore);
    QApplication::setQuitOnLastWindowClosed(true);
    Forms().setNoFormLeftHandler(nullptr);
}
// The real process end: the status each caller passes is the status the process ends with.
TEST(ProductionServicesDeathTest, TheProcessEndsWithTheCallersStatus)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, not a fork of Qt's threads
    for (const int status : {kProgramEndNormal, kProgramEndOnError}) {
        EXPECT_EXIT(
            {
                InstallProductionServices();
                EndProgram(status); // no message: no dialog to wait for
            },
            testing::ExitedWithCode(status), "")
            << "status " << status;
    }
}
} // namespace
