#pragma once
// A real X server for the tests that only a real one shows: input the platform holds while a
// wait runs, and input delivered inside a wait. The offscreen platform has no input queue of its
// own, so it cannot show either.
//
// The test program's main() calls StartX11Display() before the application object exists: it
// takes $DISPLAY when set, else starts Xvfb on a free display. Without either, every test here
// skips with the reason.
#include <QPoint>
#include <QString>

bool StartX11Display();
void StopX11Display();
bool X11DisplayAvailable();
QString X11DisplayProblem();

// The operator, through the XTest extension: a key typed, a click at a widget's middle. Sent on a
// connection of its own, as a person's input arrives from outside the program.
void XTestTypeKey(const char *keysym);
void XTestClickAt(QPoint global);
