#include "ProductionServices.h"
#include "DialogService.h"
#include "EventPump.h"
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
int exits = 0;
void countExit()
{
    ++exits;
}

TEST(ProductionServices, AMessageThatEndsTheProgramIsCritical)
{
    DialogService *dialogsBefore = SetDialogService(nullptr);
    ProcessStarter *starterBefore = SetProcessStarter(nullptr);
    InstallProductionServices(&countExit);
    {
        ScriptedDialogs dialogs; // in front of the real dialogs
        dialogs.answer(MsgResult::OK);
        exits = 0;
        EndProgram("Error in Ethernet Connection , Check Cable and restart the program");
        EXPECT_EQ(exits, 1);
        ASSERT_EQ(dialogs.calls().size(), 1u);
        EXPECT_EQ(dialogs.calls()[0].text,
                  "Error in Ethernet Connection , Check Cable and restart the program");
        EXPECT_EQ(dialogs.calls()[0].buttons, MsgButtons::OK);
        EXPECT_EQ(dialogs.calls()[0].icon, MsgIcon::Critical);

        EndProgram(); // an end without a message shows nothing
        EXPECT_EQ(exits, 2);
        EXPECT_EQ(dialogs.calls().size(), 1u);
    }
    ProgramEndRecorder restoresTheTestHandler;
    SetEventPump(nullptr);
    SetDialogService(dialogsBefore);
    SetProcessStarter(starterBefore);
    QApplication::setQuitOnLastWindowClosed(true);
    Forms().setNoFormLeftHandler(nullptr);
}
} // namespace
