/*
 * Starts the window manager once for the whole suite (the program named by $RFSW_X11_WM, else
 * openbox) and records whether it came up. Each test's SetUp then skips when there is no X display
 * or no manager. WaitUntilOnScreen polls Qt's visibility together with the X server's state of the
 * window.
 */
#include "WindowManagerSuite.h"

#include "EventWaits.h"

namespace x11test {

namespace {
QString managerProgram()
{
    const QString named = qEnvironmentVariable("RFSW_X11_WM");
    return named.isEmpty() ? QStringLiteral("openbox") : named;
}

// Set only by SetUpTestSuite; SetUp skips every test of the suite while it is false.
bool managerReady = false;
} // namespace

void WindowManagerSuite::SetUpTestSuite()
{
    managerReady = X11DisplayAvailable() && StartWindowManager(managerProgram());
}

void WindowManagerSuite::TearDownTestSuite()
{
    StopWindowManager();
    managerReady = false;
}

int WindowManagerSuite::Rounds(int byDefault)
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("RFSW_X11_ROUNDS", &ok);
    // An unparsed value, or one not above the default, keeps the default: RFSW_X11_ROUNDS=10 with
    // 30 gives 30.
    return ok && asked > byDefault ? asked : byDefault;
}

std::string WindowManagerSuite::ManagerName()
{
    return managerProgram().toStdString();
}

void WindowManagerSuite::SetUp()
{
    if (!X11DisplayAvailable())
        GTEST_SKIP() << "needs a real X server: " << X11DisplayProblem().toStdString();
    if (!managerReady)
        GTEST_SKIP() << "needs a window manager: " << WindowManagerProblem().toStdString();
}

bool WaitUntilOnScreen(QWidget &window, X11WindowState &seen, int limitMs)
{
    return eventwaits::WaitFor(
        [&] {
            // A hidden window leaves seen at its default state instead of keeping one read before
            // the hide.
            seen = window.isVisible() ? QueryX11WindowState(window.winId()) : X11WindowState{};
            return window.isVisible() && seen.onScreen();
        },
        limitMs);
}

std::string Describe(const X11WindowState &state)
{
    return "viewable " + std::to_string(int(state.viewable)) + ", WM_STATE " + std::to_string(state.wmState);
}

} // namespace x11test
