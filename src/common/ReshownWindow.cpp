#include "ReshownWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

bool windowManagersWithdraw()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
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
    if (!window.testAttribute(Qt::WA_WState_Created) || !windowManagersWithdraw())
        return;
    dropNativeWindow();
}

void ReshownWindow::afterSetVisible(QWidget &window)
{
    if (!window.testAttribute(Qt::WA_WState_Created)) {
        mapped_ = false; // a native window made anew has not been shown yet
        return;
    }
    if (window.isVisible()) {
        mapped_ = true;
        return;
    }
    QWindow *native = window.windowHandle();
    if (mapped_ && native && window.isWindow() && windowManagersWithdraw() &&
        !native->findChild<WithdrawnWindowMoves *>(QString(), Qt::FindDirectChildrenOnly))
        new WithdrawnWindowMoves(native, &window);
}
