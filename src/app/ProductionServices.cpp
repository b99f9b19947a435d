#include "ProductionServices.h"

#include "DeviceNotice.h"
#include "DialogService.h"
#include "EventPump.h"
#include "EventPumps.h"
#include "FormRegistry.h"
#include "ProgramEnd.h"
#include "QtDialogService.h"
#include "QtProcessStarter.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {
void endProgramAtOnce(const std::string &message)
{
    if (!message.empty())
        Dialogs().messageBox(QString::fromStdString(message));
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}
} // namespace

void InstallProductionServices()
{
    static QtDialogService dialogs;
    static QtProcessStarter processes;
    SetDialogService(&dialogs);
    SetProcessStarter(&processes);
    SetProgramEndHandler(&endProgramAtOnce);
    SetEventPump(&PumpPendingEvents);
    SetDeviceMessageHandler([](const std::string &message) { Dialogs().messageBox(QString::fromStdString(message)); });
    SetDeviceBeepHandler([] { QApplication::beep(); });
    QApplication::setQuitOnLastWindowClosed(false);
    Forms().setNoFormLeftHandler([] { QCoreApplication::quit(); });
}
