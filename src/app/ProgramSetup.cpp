/*
 * Builds the application object every program here shares and installs the services, USB settings
 * and LAN search targets.
 */
#include "ProgramSetup.h"

#include "AppSettings.h"
#include "DesignFonts.h"
#include "EventLoopPumps.h"
#include "LanSearchNetwork.h"
#include "LanSearchTargets.h"
#include "ProductionServices.h"

#include <QSettings>

ProgramApplication::DispatcherChoice::DispatcherChoice()
{
    ChooseEventDispatcher();
}

ProgramApplication::ProgramApplication(int &argc, char **argv) : app_(argc, argv)
{
    ApplyDesignFonts();
    QApplication::setOrganizationName("QVN");
    QApplication::setApplicationName("RF Switch Controller");
}

void InstallProgramServices()
{
    InstallProductionServices();
    // A default QSettings uses the organization and application names set in the
    // ProgramApplication constructor, so this must run after it.
    LoadUsbSettings(QSettings());
    LanSearchConfig().targets = &SubnetBroadcastTargets;
}
