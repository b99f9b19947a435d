// rfswitch-temperature: the temperature service window on its own. It connects to the first
// USB box and ends when its window closes.
#include "AppSettings.h"
#include "DesignFonts.h"
#include "EventPumps.h"
#include "FormRegistry.h"
#include "ProductionServices.h"
#include "TestTemperatures.h"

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
    const QString name = QString::fromLatin1(TestTemperatures::kName);
    Forms().registerForm<TestTemperatures>(name);
    if (!Forms().show(name))
        return 1;
    return app.exec();
}
