#include "X11Display.h"

#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <memory>
#include <sys/stat.h>

namespace {
std::unique_ptr<QProcess> xvfb;
QString problem;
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
    for (int number = 140; number < 200; ++number) {
        struct stat info {};
        if (::stat(QStringLiteral("/tmp/.X11-unix/X%1").arg(number).toLocal8Bit().constData(), &info) == 0)
            continue;
        const QByteArray name = ":" + QByteArray::number(number);
        xvfb = std::make_unique<QProcess>();
        xvfb->start(program,
                    {QString::fromLatin1(name), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                     // Else it starts afresh whenever its last client leaves, and the probe
                     // below would leave it in the middle of that.
                     QStringLiteral("-noreset")});
        if (!xvfb->waitForStarted(5000)) {
            xvfb.reset();
            continue;
        }
        for (int tries = 0; tries < 100 && xvfb->state() == QProcess::Running; ++tries) {
            if (displayAnswers(name)) {
                qputenv("DISPLAY", name);
                available = true;
                return true;
            }
            QThread::msleep(50);
        }
        xvfb->kill();
        xvfb->waitForFinished(2000);
        xvfb.reset();
    }
    problem = QStringLiteral("Xvfb did not start on any display :140 to :199");
    return false;
}

void StopX11Display()
{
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
