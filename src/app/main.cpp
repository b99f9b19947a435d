// rfswitch: the program starts on its start window, from which the operator chooses USB,
// Ethernet or the demonstration mode.
#include "AllWindows.h"
#include "CenterOnScreen.h"
#include "ChooseDemoForm.h"
#include "FormRegistry.h"
#include "ProgramSetup.h"

int main(int argc, char **argv)
{
    ProgramApplication app(argc, argv);
    InstallProgramServices();
    RegisterAllWindows();
    const QString start = QString::fromLatin1(ChooseDemoForm::kName);
    if (!Forms().show(start))
        return 1;
    CenterOnScreen(Forms().loaded(start));
    return app.exec();
}
