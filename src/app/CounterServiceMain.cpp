// rfswitch-counters: the counter service window on its own; it works with the one USB box
// plugged in and ends when its window closes.
//   rfswitch-counters                  opens the window
//   rfswitch-counters --set-password   reads a new CounterResetPassword from standard input
//                                      (one line) and stores its salted hash in the settings
#include "AllWindows.h"
#include "CounterResetPassword.h"
#include "FormRegistry.h"
#include "ProgramSetup.h"
#include "ResetSwitchesCountersForm.h"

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
    ProgramApplication app(argc, argv);
    if (QApplication::arguments().contains(QStringLiteral("--set-password")))
        return setPassword();
    InstallProgramServices();
    RegisterAllWindows();
    if (!Forms().show(QString::fromLatin1(ResetSwitchesCountersForm::kName)))
        return 1;
    return app.exec();
}
