/*
 * Helpers for windows: switching stay-on-top without moving or hiding a window, mouse-dragging a
 * control inside its parent, and a quadrant-based vector angle. DragControl creates a ControlDrag
 * owned by the control. That drag filters all application mouse events, moves the control by each
 * change in the confined cursor, and removes itself once every button from the press is up.
 */
#include "WindowRoutines.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

void setStaysOnTop(QWidget *window, bool onTop)
{
    if (!window)
        return;
    QWidget *top = window->window();
    // Returning early when the flag already matches avoids the hide-and-show that setWindowFlag
    // causes.
    if (top->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing a window's flags hides it; show it again where it was.
    const bool visible = top->isVisible();
    const QRect geometry = top->geometry();
    top->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible) {
        top->setGeometry(geometry);
        top->show();
    }
}

// Follows the mouse for one drag. It watches the application's mouse events, so the drag goes
// on whichever widget the events are delivered to (the control, a child of it, or its window).
class ControlDrag : public QObject {
public:
    // Parenting to the control destroys the drag with it. last_ starts confined, so the first move
    // compares like with like.
    ControlDrag(QWidget *control, QWidget *container, QPoint start, Qt::MouseButtons buttons)
        : QObject(control), control_(control), container_(container), buttons_(buttons),
          last_(confined(start))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ControlDrag() override { finish(); }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (finished_)
            return false;
        if (event->type() == QEvent::MouseMove) {
            follow(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            // Only moves aimed at the control or its children are swallowed; other widgets still
            // get theirs.
            return isControlOrChild(receiver);
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            follow(mouse->globalPosition().toPoint());
            // buttons() here lists those still down. After a press with left and right, releasing
            // right alone keeps the drag going.
            if (!(mouse->buttons() & buttons_)) {
                finish();
                // deleteLater because the object is still inside its own eventFilter call.
                deleteLater();
            }
        }
        return false;
    }

private:
    // The cursor as if held inside the container's area.
    QPoint confined(QPoint global) const
    {
        // QRect::right() is left + width - 1, so the clamp stays on the container's pixels.
        const QRect area(container_->mapToGlobal(QPoint(0, 0)), container_->size());
        return {std::clamp(global.x(), area.left(), area.right()),
                std::clamp(global.y(), area.top(), area.bottom())};
    }

    void follow(QPoint global)
    {
        const QPoint position = confined(global);
        if (position == last_)
            return;
        // From last (100, 100) to cursor (130, 90), the control moves by (30, -10). Past the edge
        // the clamped point stops changing, so the control stops too.
        control_->move(control_->pos() + (position - last_));
        container_->update();
        last_ = position;
    }

    bool isControlOrChild(QObject *receiver) const
    {
        const auto *widget = qobject_cast<QWidget *>(receiver);
        return widget && (widget == control_ || control_->isAncestorOf(widget));
    }

    void finish()
    {
        if (finished_)
            return;
        finished_ = true;
        // The application may already be gone during shutdown.
        if (auto *application = QCoreApplication::instance())
            application->removeEventFilter(this);
    }

    QWidget *control_;
    QWidget *container_;
    Qt::MouseButtons buttons_;
    QPoint last_;
    bool finished_ = false;
};

} // namespace

void SetTopMost(QWidget *window)
{
    setStaysOnTop(window, true);
}

void SetNotTopMost(QWidget *window)
{
    setStaysOnTop(window, false);
}

void DragControl(QWidget *control, const QMouseEvent &press)
{
    if (!control || !control->parentWidget() || press.buttons() == Qt::NoButton)
        return;
    // A new drag of the same control replaces one still running.
    const QObjectList children = control->children();
    // Deleting runs the destructor, whose finish removes that drag's filter before the new one
    // starts.
    for (QObject *child : children) {
        if (auto *running = dynamic_cast<ControlDrag *>(child))
            delete running;
    }
    new ControlDrag(control, control->parentWidget(), press.globalPosition().toPoint(), press.buttons());
}

double VectorAngle(double y, double x)
{
    constexpr double pi = std::numbers::pi;
    // Arguments come y first, as with atan2. Note that (y=0, x=-3) gives 0, not pi.
    if (x == 0 || y == 0)
        return 0;
    if (x > 0)
        return y > 0 ? std::atan(y / x) : 2 * pi - std::atan(-y / x);
    // Examples: (y=1, x=-1) gives 3pi/4, (y=-1, x=-1) gives 5pi/4, and (y=-1, x=1) earlier gives
    // 7pi/4.
    return y > 0 ? pi - std::atan(y / -x) : pi + std::atan(y / x);
}
