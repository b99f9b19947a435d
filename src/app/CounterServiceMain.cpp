// rfswitch-counters: the counter service window on its own; it works with the one USB box
// plugged in and ends when its window closes.
//   rfswitch-counters                  opens the window
//   rfswitch-counters --set-password   reads a new CounterResetPassword from standard input
//                                      (one line) and stores its salted hash in the settings
#include "AppSettings.h"
#include "CounterResetPassword.h"
#include "DesignFonts.h"
#include "EventPumps.h"
#include "FormRegistry.h"
#include "ProductionServices.h"
#include "ResetSwitchesCountersForm.h"

#include <QApplication>
#include <QSettings>
#include <QTextStream>
#include <cstdio>

namespace {

int setPassword()
{
    QTextStream in(stdin);
    std::fputs("New counter reset password: ", stderr);
    const QString password = in.readLine();
    if (password.isEmpty()) {
        std::fputs("No password given; nothing changed.\n", stderr);
        return 1;
    }
    QSettings settings;
    CounterResetPassword(settings).Set(password);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        std::fputs("The settings file could not be written.\n", stderr);
        return 1;
    }
    std::fputs("Stored.\n", stderr);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    ChooseEventDispatcher();
    QApplication app(argc, argv);
    ApplyDesignFonts();
    QApplication::setOrganizationName("QVN");
    QApplication::setApplicationName("RF Switch Controller");
    if (QApplication::arguments().contains(QStringLiteral("--set-password")))
        return setPassword();
    InstallProductionServices();
    LoadUsbSettings(QSettings());
    const QString name = QString::fromLatin1(ResetSwitchesCountersForm::kName);
    Forms().registerForm<ResetSwitchesCountersForm>(name);
    if (!Forms().show(name))
        return 1;
    return app.exec();
}
