#include "ReshownWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QWindow>

namespace {

bool windowManagersWithdraw()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Asked of the window itself, not of the widget's created flag: a change of window flags
// (keeping a window above the others) clears that flag and then takes up the same native window
// again.
bool hasNativeWindow(const QWidget &window)
{
    const QWindow *native = window.windowHandle();
    return native && native->handle();
}

// Sits on a hidden window's old native window until that is dropped, and keeps the moves and
// resizes the window manager makes of it while withdrawing it from reaching the window.
class WithdrawnWindowMoves : public QObject {
public:
    WithdrawnWindowMoves(QWindow *native, QWidget *window) : QObject(native), window_(window)
    {
        native->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        const bool geometry = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        return geometry && window_ && !window_->isVisible();
    }

private:
    QPointer<QWidget> window_;
};

} // namespace

void ReshownWindow::beforeSetVisible(QWidget &window, bool visible,
                                     const std::function<void()> &dropNativeWindow) const
{
    if (!visible || !mapped_ || window.isVisible() || !window.isWindow())
        return;
    if (!hasNativeWindow(window) || !windowManagersWithdraw())
        return;
    // Once Qt knows the window's frame, the client area's place is exact: the new window asks
    // for it frame left out, which openbox, fluxbox and icewm honour alike. Before that (the window hidden
    // before it was framed) Qt holds the place the program asked for, frame included, and makes
    // the new window as it made the first.
    const QRect client = window.geometry();
    const bool framed = window.pos() != client.topLeft();
    dropNativeWindow();
    if (framed)
        window.setGeometry(client);
}

void ReshownWindow::afterSetVisible(QWidget &window)
{
    if (!hasNativeWindow(window)) {
        mapped_ = false; // a native window made anew has not been shown yet
        return;
    }
    if (window.isVisible()) {
        mapped_ = true;
        return;
    }
    QWindow *native = window.windowHandle();
    if (mapped_ && window.isWindow() && windowManagersWithdraw() &&
        !native->findChild<WithdrawnWindowMoves *>(QString(), Qt::FindDirectChildrenOnly))
        new WithdrawnWindowMoves(native, &window);
}
