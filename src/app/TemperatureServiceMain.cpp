// rfswitch-temperature: the temperature service window on its own. It connects to the first
// USB box and ends when its window closes.
#include "AllWindows.h"
#include "FormRegistry.h"
#include "ProgramSetup.h"
#include "TestTemperatures.h"

int main(int argc, char **argv)
{
    ProgramApplication app(argc, argv);
    InstallProgramServices();
    RegisterAllWindows();
    if (!Forms().show(QString::fromLatin1(TestTemperatures::kName)))
        return 1;
    return app.exec();
}
