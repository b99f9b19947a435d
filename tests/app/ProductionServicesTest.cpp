#include "ProductionServices.h"
#include "DialogService.h"
#include "EventPump.h"
#include "FormRegistry.h"
#include "ProcessStarter.h"
#include "ProgramEndRecorder.h"
#include "QtDialogService.h"
#include "QtProcessStarter.h"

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
} // namespace
