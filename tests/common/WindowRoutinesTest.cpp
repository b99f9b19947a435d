/*
 * Tests small window helpers. VectorAngle(y, x) gives the angle from the positive x axis turning
 * toward positive y, in the range 0 to 2π, and 0 whenever either component is 0. MinOf and MaxOf
 * give the smaller and larger value. SetTopMost and SetNotTopMost switch the stay-on-top flag and
 * accept null. DragControl, called from a control's mouse press, moves the control by the cursor's
 * motion, held inside its parent, while a button of that press stays down. The fixture shows a
 * container with one draggable box and records held buttons so TearDown can release them.
 */
#include "WindowRoutines.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(VectorAngleTest, AngleFromThePositiveXAxisTurningTowardsPositiveY)
{
    struct Case {
        double y;
        double x;
        double angle;
    };
    // For example, y of -1 and x of -√3 lies in the third quadrant, 30 degrees past π, giving
    // 7π/6. Cases with y or x equal to 0, including (0, -3) and (2, 0), all give 0.
    const Case cases[] = {
        {1, 1, kPi / 4},
        {1, -1, 3 * kPi / 4},
        {-1, -1, 5 * kPi / 4},
        {-1, 1, 7 * kPi / 4},
        {0, -3, 0},
        {2, 0, 0},
        {0, 0, 0},
        {-2, 0, 0},
        {0, 5, 0},
        {std::sqrt(3.0), 1, kPi / 3},
        {-1, -std::sqrt(3.0), 7 * kPi / 6},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(VectorAngle(c.y, c.x), c.angle, 1e-12) << "y " << c.y << " x " << c.x;
}

TEST(MinMaxTest, SmallerAndLargerOfTwoValues)
{
    struct Case {
        double a;
        double b;
        double min;
        double max;
    };
    const Case cases[] = {
        {1, 2, 1, 2},         {2, 1, 1, 2}, {-3, 4, -3, 4}, {700, 1037.5, 700, 1037.5},
        {700, 414, 414, 700}, {5, 5, 5, 5},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(MinOf(c.a, c.b), c.min) << c.a << ", " << c.b;
        EXPECT_EQ(MaxOf(c.a, c.b), c.max) << c.a << ", " << c.b;
    }
    // Integer arguments are accepted too and give integer-comparable results.
    EXPECT_EQ(MinOf(7, 12), 7);
    EXPECT_EQ(MaxOf(7, 12), 12);
    // Equal values give b: told apart by the sign of zero.
    EXPECT_TRUE(std::signbit(MinOf(0.0, -0.0)));
    EXPECT_TRUE(std::signbit(MaxOf(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(MinOf(-0.0, 0.0)));
}

TEST(TopMostTest, FlagChangesWhilePositionSizeAndVisibilityStay)
{
    // Qt hides a visible window when its flags change, so the routines must show the window again
    // and keep its geometry. Both a shown and a hidden window are checked.
    for (bool shown : {true, false}) {
        QWidget window;
        window.setGeometry(120, 90, 300, 200);
        if (shown) {
            window.show();
            // Waits until the window is mapped, so its geometry is the one the windowing system
            // applied.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        }
        const QRect geometry = window.geometry();

        SetTopMost(&window);
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "shown " << shown;
        EXPECT_EQ(window.isVisible(), shown);
        EXPECT_EQ(window.geometry(), geometry) << "shown " << shown;

        SetTopMost(&window); // again: nothing changes
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        SetNotTopMost(&window);
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "shown " << shown;
        EXPECT_EQ(window.isVisible(), shown);
        EXPECT_EQ(window.geometry(), geometry) << "shown " << shown;
    }
    // A null window is accepted.
    SetTopMost(nullptr);
    SetNotTopMost(nullptr);
}

// A help box as the sequence editor has one: pressing a mouse button on it starts a drag.
class DragBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Hooks DragControl in from the press handler, the way a draggable control uses it.
    void mousePressEvent(QMouseEvent *event) override { DragControl(this, *event); }
};

class DragControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The box starts at kStart, at 60 by 30 inside the 300 by 200 container. The container is
        // shown and exposed so mouse positions map to real screen points.
        container.resize(kWidth, kHeight);
        box = new DragBox(&container);
        box->setGeometry(kStart.x(), kStart.y(), 60, 30);
        container.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&container));
    }
    void TearDown() override
    {
        // Leave no button held in QTest's own record for the next test.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (held.testFlag(button))
                QTest::mouseRelease(&container, button, {}, QPoint(1, 1));
    }

    // Sends the press to the box in box coordinates and notes the button in held.
    void press(Qt::MouseButton button, QPoint inBox)
    {
        QTest::mousePress(box, button, {}, inBox);
        held |= button;
    }
    // Sends the release to the container in container coordinates, since by then the cursor may
    // have left the box.
    void release(Qt::MouseButton button, QPoint inContainer)
    {
        QTest::mouseRelease(&container, button, {}, inContainer);
        held &= ~Qt::MouseButtons(button);
    }

    static constexpr int kWidth = 300;
    static constexpr int kHeight = 200;
    static constexpr QPoint kStart{50, 40};
    QWidget container;
    DragBox *box = nullptr;
    // Buttons the test has pressed and not yet released.
    Qt::MouseButtons held;
};

TEST_F(DragControlTest, ControlFollowsTheCursorByItsMotion)
{
    // The move to (75, 55) is a motion of (20, 10) from the press point, taking the box from (50,
    // 40) to (70, 50). The next move of (-10, 40) takes it to (60, 90).
    press(Qt::LeftButton, QPoint(5, 5)); // container point (55, 45)
    QTest::mouseMove(&container, QPoint(75, 55));
    EXPECT_EQ(box->pos(), QPoint(70, 50));
    QTest::mouseMove(&container, QPoint(65, 95));
    EXPECT_EQ(box->pos(), QPoint(60, 90));
    release(Qt::LeftButton, QPoint(65, 95));
    // After the release the control stays put.
    QTest::mouseMove(&container, QPoint(10, 10));
    EXPECT_EQ(box->pos(), QPoint(60, 90));
}

TEST_F(DragControlTest, CursorCountsAsHeldInsideTheContainer)
{
    struct Case {
        const char *name;
        QPoint to;       // where the mouse goes, in container coordinates
        QPoint expected; // where the box ends up
    };
    // Press at container point (55, 45); the cursor is held to x 0..299, y 0..199.
    const Case cases[] = {
        {"past the left edge", {-80, 45}, {-5, 40}}, {"past the right edge", {900, 45}, {294, 40}},
        {"past the top", {55, -40}, {50, -5}},       {"past the bottom", {55, 700}, {50, 194}},
        {"past a corner", {-10, 900}, {-5, 194}},
    };
    for (const auto &c : cases) {
        box->move(kStart);
        press(Qt::LeftButton, QPoint(5, 5));
        // For example, x of -80 is held at 0, a motion of -55 from 55, so the box goes from x 50
        // to -5. Likewise 900 is held at 299, a motion of 244 that gives 294.
        QTest::mouseMove(&container, c.to);
        EXPECT_EQ(box->pos(), c.expected) << c.name;
        // Coming back inside moves the box by the motion from the edge, not from where the mouse was.
        QTest::mouseMove(&container, QPoint(55, 45));
        EXPECT_EQ(box->pos(), kStart) << c.name;
        release(Qt::LeftButton, QPoint(55, 45));
    }
}

TEST_F(DragControlTest, DragLastsWhileAButtonOfThePressStaysDown)
{
    // A right-button drag. Pressing and releasing the left button in between does not end it, so
    // the move to (70, 45) still adds 10 to x. Once the right button is released, moving to (90,
    // 45) leaves the box where it was.
    press(Qt::RightButton, QPoint(5, 5));
    QTest::mouseMove(&container, QPoint(60, 45));
    EXPECT_EQ(box->pos(), QPoint(55, 40));
    // A button that was not down at the press changes nothing.
    QTest::mousePress(&container, Qt::LeftButton, {}, QPoint(60, 45));
    // Recorded by hand, because this press bypasses the fixture's press helper.
    held |= Qt::LeftButton;
    release(Qt::LeftButton, QPoint(60, 45));
    QTest::mouseMove(&container, QPoint(70, 45));
    EXPECT_EQ(box->pos(), QPoint(65, 40));
    release(Qt::RightButton, QPoint(70, 45));
    QTest::mouseMove(&container, QPoint(90, 45));
    EXPECT_EQ(box->pos(), QPoint(65, 40));
}

TEST_F(DragControlTest, NoButtonDownOrNoContainerMovesNothing)
{
    const QPointF at(5, 5);
    // A press event that carries no button at all.
    const QMouseEvent noButton(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                               Qt::NoModifier);
    DragControl(box, noButton);
    // The test expects DragControl to have added no child object to the box when no button was
    // down.
    EXPECT_TRUE(box->children().isEmpty());
    // A button pressed elsewhere afterwards does not carry the box along.
    QTest::mousePress(&container, Qt::LeftButton, {}, QPoint(200, 150));
    held |= Qt::LeftButton;
    QTest::mouseMove(&container, QPoint(220, 170));
    release(Qt::LeftButton, QPoint(220, 170));
    EXPECT_EQ(box->pos(), kStart);

    QWidget alone;
    const QMouseEvent left(QEvent::MouseButtonPress, at, alone.mapToGlobal(at), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
    // A widget with no parent, and a null control, are both accepted without starting a drag.
    DragControl(&alone, left);
    DragControl(nullptr, left);
    EXPECT_TRUE(alone.children().isEmpty());
}

// The counter moves by the drag's motion of (10, 10), from (150, 100) to (160, 110), yet its own
// mouseMoveEvent never runs: the drag keeps those moves from reaching the control.
TEST_F(DragControlTest, MovesAreKeptFromTheDraggedControl)
{
    // A second box that records the moves it sees.
    class MoveCounter : public QWidget {
    public:
        using QWidget::QWidget;
        int moves = 0;

    protected:
        void mousePressEvent(QMouseEvent *event) override { DragControl(this, *event); }
        void mouseMoveEvent(QMouseEvent *) override { ++moves; }
    };
    // Owned by the container, which deletes it.
    auto *counter = new MoveCounter(&container);
    counter->setGeometry(150, 100, 40, 40);
    counter->show();
    QTest::mousePress(counter, Qt::LeftButton, {}, QPoint(2, 2));
    held |= Qt::LeftButton;
    // In counter coordinates, (12, 12) is container point (162, 112), ten pixels past the press
    // point on each axis.
    QTest::mouseMove(counter, QPoint(12, 12));
    EXPECT_EQ(counter->pos(), QPoint(160, 110));
    EXPECT_EQ(counter->moves, 0);
    release(Qt::LeftButton, QPoint(162, 112));
}

TEST_F(DragControlTest, ControlDeletedDuringTheDragEndsIt)
{
    press(Qt::LeftButton, QPoint(5, 5));
    delete box;
    // Nulled, so the fixture holds no pointer to the deleted box.
    box = nullptr;
    QTest::mouseMove(&container, QPoint(90, 90)); // must not touch the deleted control
    release(Qt::LeftButton, QPoint(90, 90));
}

} // namespace
