/*
 * Each case places a window with CenterOnScreen on the primary screen's free area. The window goes
 * half the leftover width in and a third of the leftover height down. A shown window is placed by
 * its frame. An oversized window is pinned to the area's top-left corner, and a null window is
 * ignored.
 */
#include "CenterOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(CenterOnScreen, HalfTheFreeWidthAndAThirdOfTheFreeHeight)
{
    const QRect area = availableArea();
    // The odd sizes check that integer division truncates. In a 1920x1040 area at the origin,
    // 786x317 lands at (567, 241).
    const QSize sizes[] = {{300, 200}, {786, 317}, {101, 99}};
    for (const QSize &size : sizes) {
        QWidget window;
        window.resize(size);
        CenterOnScreen(&window);
        EXPECT_EQ(window.pos(), QPoint(area.left() + (area.width() - size.width()) / 2,
                                       area.top() + (area.height() - size.height()) / 3))
            << size.width() << "x" << size.height();
    }
}

TEST(CenterOnScreen, ShownWindowCountsItsFrame)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    CenterOnScreen(&window);
    const QRect area = availableArea();
    const QSize frame = window.frameGeometry().size();
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(area.left() + (area.width() - frame.width()) / 2,
                                                       area.top() + (area.height() - frame.height()) / 3));
}

TEST(CenterOnScreen, WindowLargerThanTheScreenKeepsItsTitleBarOnIt)
{
    const QRect area = availableArea();
    QWidget window;
    // Centring this window would give negative offsets. The expected top-left corner of the area
    // shows the position is clamped so the title bar stays reachable.
    window.resize(area.width() + 200, area.height() + 300);
    CenterOnScreen(&window);
    EXPECT_EQ(window.pos(), area.topLeft());
}

TEST(CenterOnScreen, NoWindowIsIgnored)
{
    CenterOnScreen(nullptr);
}
} // namespace
