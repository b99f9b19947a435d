#include "X11Display.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <memory>

namespace {
constexpr int kWindowManagerStartMs = 30000;
constexpr int kWindowManagerAttempts = 3;

std::unique_ptr<QProcess> xvfb;
std::unique_ptr<QProcess> windowManager;
QString problem;
QString windowManagerProblem;
bool available = false;

bool displayAnswers(const QByteArray &name)
{
    Display *display = XOpenDisplay(name.constData());
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}

struct Connection {
    Display *display = XOpenDisplay(nullptr);
    ~Connection()
    {
        if (display)
            XCloseDisplay(display);
    }
};
// Catches the X errors of the requests made while it lives (Xlib would end the program on one),
// and tells which it saw. One at a time: Xlib's handler is a plain function.
class XErrorTrap {
public:
    explicit XErrorTrap(Display *display) : display_(display), previous_(XSetErrorHandler(&note))
    {
        seen() = 0;
    }
    ~XErrorTrap() { XSetErrorHandler(previous_); }
    XErrorTrap(const XErrorTrap &) = delete;
    XErrorTrap &operator=(const XErrorTrap &) = delete;

    // The first error of the requests so far, 0 for none; waits for their answers.
    int firstError()
    {
        XSync(display_, False);
        return seen();
    }

private:
    static int &seen()
    {
        static int code = 0;
        return code;
    }
    static int note(Display *, XErrorEvent *error)
    {
        if (seen() == 0)
            seen() = error->error_code;
        return 0;
    }

    Display *display_;
    XErrorHandler previous_;
};

// Without an event loop QProcess hears of its child's end only when asked.
bool stillRunning(QProcess &process)
{
    process.waitForFinished(0);
    return process.state() != QProcess::NotRunning;
}

// Only one client at a time may redirect the root window's children: a window manager does.
bool windowManagerHoldsDisplay()
{
    Connection c;
    if (!c.display)
        return false;
    XErrorTrap trap(c.display);
    XSelectInput(c.display, DefaultRootWindow(c.display), SubstructureRedirectMask);
    return trap.firstError() == BadAccess;
}

long wmStateOf(Display *display, Window window)
{
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char *data = nullptr;
    long state = 0;
    if (XGetWindowProperty(display, window, wmState, 0, 2, False, wmState, &type, &format, &count, &left,
                           &data) == Success &&
        data && format == 32 && count >= 1)
        state = reinterpret_cast<long *>(data)[0];
    if (data)
        XFree(data);
    return state;
}

// A manager takes the display before it is ready for windows: openbox drops a window mapped in
// its first moments. A small window of our own, mapped until the manager takes it in (WM_STATE
// Normal), tells that it is; one that waits too long is made anew.
bool windowManagerTakesWindows(QProcess &manager)
{
    Connection c;
    if (!c.display)
        return false;
    for (int probe = 0; probe < 20 && stillRunning(manager); ++probe) {
        const Window window =
            XCreateSimpleWindow(c.display, DefaultRootWindow(c.display), 0, 0, 10, 10, 0, 0, 0);
        XMapWindow(c.display, window);
        XSync(c.display, False);
        bool taken = false;
        for (int tries = 0; tries < 20 && !taken; ++tries) {
            QThread::msleep(25);
            taken = wmStateOf(c.display, window) == 1;
        }
        XDestroyWindow(c.display, window);
        XSync(c.display, False);
        if (taken)
            return true;
    }
    return false;
}
} // namespace

bool StartX11Display()
{
    const QByteArray given = qgetenv("DISPLAY");
    if (!given.isEmpty() && displayAnswers(given)) {
        available = true;
        return true;
    }
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        problem = QStringLiteral("Xvfb is not installed (Debian package xvfb)");
        return false;
    }
    // Xvfb picks a free display itself and says which once it listens: test programs started
    // at once (several suites repeated side by side) never meet on one display.
    xvfb = std::make_unique<QProcess>();
    xvfb->setStandardErrorFile(QProcess::nullDevice());
    xvfb->start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"),
                          // Else it starts afresh whenever its last client leaves, and the probes
                          // of the display would leave it in the middle of that.
                          QStringLiteral("-noreset")});
    QByteArray said;
    if (xvfb->waitForStarted(5000)) {
        while (!said.contains('\n') && xvfb->waitForReadyRead(20000))
            said += xvfb->readAllStandardOutput();
    }
    bool numbered = false;
    const int number = said.trimmed().toInt(&numbered);
    const QByteArray name = ":" + QByteArray::number(number);
    if (numbered && displayAnswers(name)) {
        qputenv("DISPLAY", name);
        available = true;
        return true;
    }
    xvfb->kill();
    xvfb->waitForFinished(2000);
    xvfb.reset();
    problem = QStringLiteral("Xvfb did not start");
    return false;
}

void StopX11Display()
{
    StopWindowManager();
    if (!xvfb)
        return;
    xvfb->terminate();
    if (!xvfb->waitForFinished(3000))
        xvfb->kill();
    xvfb.reset();
}

bool X11DisplayAvailable()
{
    return available;
}

bool X11DisplayStartedHere()
{
    return xvfb != nullptr;
}

QString X11DisplayProblem()
{
    return problem;
}

namespace {
// Starts the manager and waits until it takes windows: empty then, else what went wrong.
QString launchWindowManager(const QString &path, const QString &program)
{
    windowManager = std::make_unique<QProcess>();
    // What it says goes to a file, read only when it fails to come up.
    const QString log =
        QDir::temp().filePath(QStringLiteral("rfsw-wm-%1.log").arg(QCoreApplication::applicationPid()));
    windowManager->setStandardOutputFile(QProcess::nullDevice());
    windowManager->setStandardErrorFile(log);
    windowManager->start(path, {});
    windowManager->waitForStarted(5000);
    // A loaded machine (the whole test run at once) can take seconds to start it.
    QElapsedTimer clock;
    clock.start();
    bool holds = false;
    while (!holds && clock.elapsed() < kWindowManagerStartMs && stillRunning(*windowManager)) {
        holds = windowManagerHoldsDisplay();
        if (!holds)
            QThread::msleep(25);
    }
    if (holds && windowManagerTakesWindows(*windowManager)) {
        QFile::remove(log);
        return {};
    }
    const bool ended = !stillRunning(*windowManager);
    const int exitCode = windowManager->exitCode();
    StopWindowManager();
    QFile said(log);
    const QString words =
        said.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(said.readAll()).trimmed() : QString();
    said.remove();
    return program +
           (holds   ? QStringLiteral(" took the display but no window")
            : ended ? QStringLiteral(" ended at its start (exit code %1)").arg(exitCode)
                    : QStringLiteral(" did not take the display")) +
           (words.isEmpty() ? QString() : QStringLiteral(": ") + words);
}

} // namespace

bool StartWindowManager(const QString &program)
{
    windowManagerProblem.clear();
    if (!available) {
        windowManagerProblem = QStringLiteral("no X server");
        return false;
    }
    if (windowManagerHoldsDisplay())
        return true;
    if (!xvfb) {
        windowManagerProblem = QStringLiteral("the display $DISPLAY names has no window manager");
        return false;
    }
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        windowManagerProblem = program + QStringLiteral(" is not installed (Debian package ") + program + ')';
        return false;
    }
    // Now and then openbox ends at its start on a display free for a while: it is tried again.
    for (int attempt = 0; attempt < kWindowManagerAttempts; ++attempt) {
        windowManagerProblem = launchWindowManager(path, program);
        if (windowManagerProblem.isEmpty())
            return true;
    }
    return false;
}

void StopWindowManager()
{
    if (!windowManager)
        return;
    windowManager->terminate();
    if (!windowManager->waitForFinished(3000))
        windowManager->kill();
    windowManager->waitForFinished(3000);
    windowManager.reset();
    // The X server lets the display go a moment after the manager ends; a manager started before
    // that finds it held and ends at once.
    QElapsedTimer clock;
    clock.start();
    while (windowManagerHoldsDisplay() && clock.elapsed() < 3000)
        QThread::msleep(10);
}

QString WindowManagerProblem()
{
    return windowManagerProblem;
}

X11WindowState QueryX11WindowState(unsigned long window)
{
    X11WindowState state;
    Connection c;
    if (!c.display || window == 0)
        return state;
    XErrorTrap trap(c.display); // a window gone meanwhile
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(c.display, window, &attributes) && trap.firstError() == 0)
        state.viewable = attributes.map_state == IsViewable;
    int x = 0;
    int y = 0;
    Window child = None;
    if (XTranslateCoordinates(c.display, window, DefaultRootWindow(c.display), 0, 0, &x, &y, &child) &&
        trap.firstError() == 0)
        state.origin = QPoint(x, y);
    state.wmState = wmStateOf(c.display, window);
    return state;
}

void XTestTypeKey(const char *keysym)
{
    Connection c;
    if (!c.display)
        return;
    const KeyCode code = XKeysymToKeycode(c.display, XStringToKeysym(keysym));
    XTestFakeKeyEvent(c.display, code, True, CurrentTime);
    XTestFakeKeyEvent(c.display, code, False, CurrentTime);
    XFlush(c.display);
}

void XTestClickAt(QPoint middle)
{
    Connection c;
    if (!c.display)
        return;
    XTestFakeMotionEvent(c.display, -1, middle.x(), middle.y(), CurrentTime);
    XTestFakeButtonEvent(c.display, 1, True, CurrentTime);
    XTestFakeButtonEvent(c.display, 1, False, CurrentTime);
    XFlush(c.display);
}
