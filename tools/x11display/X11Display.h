#pragma once
// A real X server for what only a real one shows: input the platform holds while a wait runs,
// and input delivered inside a wait (the offscreen platform has no input queue of its own). The
// X11 input tests and the input-latency benchmark use it.
//
// The program's main() calls StartX11Display() before the application object exists: it takes
// $DISPLAY when set, else starts Xvfb on a free display and points $DISPLAY at it. Without
// either, the caller skips with X11DisplayProblem().
#include <QPoint>
#include <QString>

bool StartX11Display();
void StopX11Display();
bool X11DisplayAvailable();
// True when the display is an Xvfb StartX11Display() started (stopped by StopX11Display()).
bool X11DisplayStartedHere();
QString X11DisplayProblem();

// A window manager on the display, for the tests that check what the operator sees: started on
// the Xvfb StartX11Display() started (`program` is a command such as "openbox"), taken as it is
// on a display given by $DISPLAY. True once a manager holds the display; else
// WindowManagerProblem() says why. StopWindowManager() ends one this program started.
bool StartWindowManager(const QString &program);
void StopWindowManager();
QString WindowManagerProblem();

// A top-level window as the X server and the window manager have it: mapped and viewable (on
// screen), the state the manager set in its WM_STATE property (1 Normal, 3 Iconic; 0 Withdrawn
// or no property at all, as when the manager has let the window go), and where its client area
// is on the screen.
struct X11WindowState {
    bool viewable = false;
    long wmState = 0;
    QPoint origin;
    bool onScreen() const { return viewable && wmState == 1; }
};
X11WindowState QueryX11WindowState(unsigned long window);

// The operator, through the XTest extension: a key typed, a click at a widget's middle. Sent on a
// connection of its own, as a person's input arrives from outside the program.
void XTestTypeKey(const char *keysym);
void XTestClickAt(QPoint global);
