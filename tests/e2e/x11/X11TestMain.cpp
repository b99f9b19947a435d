#include "DesignFonts.h"
#include "EventLoopPumps.h"
#include "ProgramEnd.h"
#include "X11Display.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

// The input tests need a real X server: this program starts one (Xvfb) unless $DISPLAY names
// one, and runs its windows on it. Listing the tests needs none.
int main(int argc, char **argv)
{
    // Looked for before GoogleTest takes its own flags out of argv.
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    ::testing::InitGoogleTest(&argc, argv);
    if (listing)
        return RUN_ALL_TESTS();

    QTemporaryDir configHome;
    if (configHome.isValid())
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    const bool x11 = StartX11Display();
    // The offscreen platform keeps the application object usable when no X server is there;
    // every test then skips and says why.
    qputenv("QT_QPA_PLATFORM", x11 ? "xcb" : "offscreen");
    ChooseEventDispatcher();
    int status = 0;
    {
        QApplication app(argc, argv);
        ApplyDesignFonts();
        SetProgramEndHandler([](int exitStatus, const std::string &message) {
            ADD_FAILURE() << "the program was ended (status " << exitStatus
                          << ") without a recorder: " << message;
        });
        status = RUN_ALL_TESTS();
    }
    StopX11Display();
    return status;
}
