#include "ProductionServices.h"

#include "DeviceEventPump.h"
#include "DeviceNotice.h"
#include "DialogService.h"
#include "EventLoopPumps.h"
#include "FormRegistry.h"
#include "ProgramEnd.h"
#include "QtDialogService.h"
#include "QtProcessStarter.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {
void exitAtOnce(int exitStatus)
{
    std::fflush(nullptr);
    std::_Exit(exitStatus);
}
} // namespace

void InstallProductionServices(void (*exitProcess)(int exitStatus))
{
    static QtDialogService dialogs;
    static QtProcessStarter processes;
    SetDialogService(&dialogs);
    SetProcessStarter(&processes);
    // The only messages that end the program are failures the operator cannot go on from
    // ("Error in Ethernet Connection , Check Cable and restart the program"): critical icon.
    SetProgramEndHandler(
        [exitProcess = exitProcess ? exitProcess : &exitAtOnce](int exitStatus, const std::string &message) {
            if (!message.empty())
                Dialogs().messageBox(QString::fromStdString(message), MsgButtons::OK, MsgIcon::Critical);
            exitProcess(exitStatus);
        });
    InstallEventLoopPump();
    SetDeviceMessageHandler(
        [](const std::string &message) { Dialogs().messageBox(QString::fromStdString(message)); });
    SetDeviceBeepHandler([] { QApplication::beep(); });
    QApplication::setQuitOnLastWindowClosed(false);
    Forms().setNoFormLeftHandler([] { QCoreApplication::quit(); });
}
