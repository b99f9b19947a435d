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

// The operator, through the XTest extension: a key typed, a click at a widget's middle. Sent on a
// connection of its own, as a person's input arrives from outside the program.
void XTestTypeKey(const char *keysym);
void XTestClickAt(QPoint global);
