/*
 * Moves a window to the horizontal centre of its screen's available area, one third of the way
 * down.
 */
#include "CenterOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

void CenterOnScreen(QWidget *window)
{
    if (!window)
        return;
    QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame is known only once the window has been shown.
    const QSize size = window->isVisible() ? window->frameGeometry().size() : window->size();
    // Example: an area 1920 wide and a window 800 wide give left 560; a window wider than the area
    // gets offset 0.
    const int left = area.left() + std::max(0, (area.width() - size.width()) / 2);
    const int top = area.top() + std::max(0, (area.height() - size.height()) / 3);
    window->move(left, top);
}
