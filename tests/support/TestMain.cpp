#include "DesignFonts.h"
#include "EventLoopPumps.h"
#include "ProgramEnd.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test program runs with a QApplication on the offscreen platform, so window
// tests click real widgets without a display.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each test program gets a settings folder of its own, so settings and remembered SSH
    // host keys never leak between runs or into the user's own folder.
    QTemporaryDir configHome;
    if (configHome.isValid())
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    ChooseEventDispatcher();
    QApplication app(argc, argv);
    ApplyDesignFonts();
    ::testing::InitGoogleTest(&argc, argv);
    // A test that ends the program without a recorder would otherwise leave the process
    // with "success"; make it a failure instead.
    SetProgramEndHandler([](int exitStatus, const std::string &message) {
        ADD_FAILURE() << "the program was ended (status " << exitStatus
                      << ") without a recorder: " << message;
    });
    return RUN_ALL_TESTS();
}
