// rfswitch: the program starts on its start window, from which the operator chooses USB,
// Ethernet or the demonstration mode.
#include "AdminForms.h"
#include "AppSettings.h"
#include "CenterOnScreen.h"
#include "ChooseDemoForm.h"
#include "DesignFonts.h"
#include "EventPumps.h"
#include "FormRegistry.h"
#include "LanSearchNetwork.h"
#include "LanSearchTargets.h"
#include "MultiThrowPanels.h"
#include "OctalPanels.h"
#include "ProductionServices.h"
#include "QuadPanels.h"
#include "SchematicViews.h"
#include "SequenceWindows.h"
#include "SmallPanels.h"
#include "StartForms.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char **argv)
{
    ChooseEventDispatcher();
    QApplication app(argc, argv);
    ApplyDesignFonts();
    QApplication::setOrganizationName("QVN");
    QApplication::setApplicationName("RF Switch Controller");
    InstallProductionServices();
    LoadUsbSettings(QSettings());
    LanSearchConfig().targets = &SubnetBroadcastTargets;

    RegisterStartForms();
    RegisterAdminForms();
    RegisterSmallPanels();
    RegisterQuadPanels();
    RegisterMultiThrowPanels();
    RegisterOctalPanels();
    RegisterSequenceWindows();
    InstallSchematicViews();
    const QString start = QString::fromLatin1(ChooseDemoForm::kName);
    if (!Forms().show(start))
        return 1;
    CenterOnScreen(Forms().loaded(start));
    return app.exec();
}
