#pragma once
// Tests of what the operator sees under a reparenting window manager: the suite starts one on the
// test program's X server (openbox; $RFSW_X11_WM names another for a manual run, such as fluxbox
// or icewm) and asks the X server and the manager whether a window is on screen, never Qt alone.
// $RFSW_X11_ROUNDS raises the number of rounds the scenarios repeat (a manual run of 100).
#include "X11Display.h"

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace x11test {

class WindowManagerSuite : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // The rounds a scenario repeats: `byDefault`, or $RFSW_X11_ROUNDS when that is larger.
    static int Rounds(int byDefault);
    // The window manager in use, for messages.
    static std::string ManagerName();

protected:
    void SetUp() override;
};

// Lets the program's events run until `window` is shown by Qt and on screen for the X server
// (viewable) and the window manager (WM_STATE Normal), at most `limitMs`. The state last seen is
// left in `seen`.
bool WaitUntilOnScreen(QWidget &window, X11WindowState &seen, int limitMs = 3000);

// "viewable 1, WM_STATE 1" for a failure message.
std::string Describe(const X11WindowState &state);

} // namespace x11test
