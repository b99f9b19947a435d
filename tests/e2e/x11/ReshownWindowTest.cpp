// A window of the program hidden and shown again right away, as an activation does, under a
// reparenting window manager: each time it is on screen, at the place and size it had, and a
// window the program hides right after showing it stays off screen.
#include "DialogForm.h"
#include "EventLoopPumps.h"
#include "EventWaits.h"
#include "Form.h"
#include "FormRegistry.h"
#include "WindowManagerSuite.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QTimer>

#include <string>

namespace {

using x11test::Describe;
using x11test::WaitUntilOnScreen;

class ReshownWindowTest : public x11test::WindowManagerSuite {
protected:
    void TearDown() override { Forms().clear(); }
};

class PlainForm : public Form {};
class PlainDialog : public DialogForm {};

// A panel's activation: the window hidden while it reads its box, then shown.
class HidingPanel : public Form {
public:
    int activations = 0;

protected:
    void Form_Activate() override
    {
        ++activations;
        hide();
        PumpPendingEvents();
        show();
    }
};

// Hides the window and shows it again with the events that were pending run in between, as a
// panel's activation does before it reads its box.
void HideAndShowAgain(QWidget &window)
{
    window.hide();
    QCoreApplication::processEvents();
    window.show();
}

// A window's activation hides it within milliseconds of its first show and shows it again: the
// manager is then still taking in the first map when the withdrawal and the new map come.
TEST_F(ReshownWindowTest, AWindowHiddenRightAfterItsFirstShowAndShownAgainIsOnScreen)
{
    const auto placed = [](PlainForm &form) {
        form.setFixedSize(320, 200);
        form.move(200, 150);
    };
    QPoint firstShowOrigin; // where a window shown once stands
    {
        PlainForm reference;
        placed(reference);
        reference.show();
        X11WindowState seen;
        ASSERT_TRUE(WaitUntilOnScreen(reference, seen)) << Describe(seen);
        firstShowOrigin = seen.origin;
    }
    const int rounds = Rounds(30);
    std::string lost;
    int lostCount = 0;
    for (int round = 0; round < rounds; ++round) {
        PlainForm form;
        placed(form);
        form.show();
        eventwaits::Settle(round % 4);
        HideAndShowAgain(form);
        X11WindowState seen;
        if (!WaitUntilOnScreen(form, seen)) {
            ++lostCount;
            lost += " round " + std::to_string(round) + " (" + Describe(seen) + ")";
            continue;
        }
        EXPECT_EQ(seen.origin, firstShowOrigin) << "round " << round << ": where its first show put it";
    }
    EXPECT_EQ(lostCount, 0) << "off screen under " << ManagerName() << ":" << lost;
}

TEST_F(ReshownWindowTest, AWindowHiddenAndShownAgainAtOnceIsOnScreenAtItsPlace)
{
    const int rounds = Rounds(30);
    PlainForm form;
    form.setWindowTitle(QStringLiteral("Reshown"));
    form.setFixedSize(320, 200);
    form.move(200, 150);
    form.show();
    X11WindowState seen;
    ASSERT_TRUE(WaitUntilOnScreen(form, seen)) << Describe(seen);
    const QPoint origin = seen.origin;

    for (int round = 0; round < rounds; ++round) {
        HideAndShowAgain(form);
        ASSERT_TRUE(WaitUntilOnScreen(form, seen))
            << "round " << round << " under " << ManagerName() << ": " << Describe(seen);
        EXPECT_EQ(seen.origin, origin) << "round " << round << ": at its place on the screen";
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Reshown"));
    }
}

// The new native window the show makes is activated by the manager: that is the same window
// coming back, not a new activation.
TEST_F(ReshownWindowTest, AnActivationThatHidesAndShowsItsWindowRunsOnce)
{
    Forms().registerForm<HidingPanel>(QStringLiteral("HidingPanel"));
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(Forms().show(QStringLiteral("HidingPanel")));
        const QPointer<HidingPanel> panel = Forms().form<HidingPanel>(QStringLiteral("HidingPanel"));
        X11WindowState seen;
        ASSERT_TRUE(WaitUntilOnScreen(*panel, seen)) << "round " << round << ": " << Describe(seen);
        eventwaits::Settle(300);
        EXPECT_EQ(panel->activations, 1) << "round " << round;
        EXPECT_TRUE(QueryX11WindowState(panel->winId()).onScreen()) << "round " << round;
        panel->Unload();
    }
}

// Keeping a window above the others changes its flags, which hides it and shows it again.
TEST_F(ReshownWindowTest, AWindowPutAboveTheOthersAndBackStaysOnScreenAtItsPlace)
{
    PlainForm form;
    form.setFixedSize(320, 200);
    form.move(300, 200);
    form.show();
    X11WindowState seen;
    ASSERT_TRUE(WaitUntilOnScreen(form, seen)) << Describe(seen);
    eventwaits::Settle(50);
    const QPoint origin = QueryX11WindowState(form.winId()).origin;
    for (int round = 0; round < 10; ++round) {
        if (round % 2 == 0)
            SetTopMost(&form);
        else
            SetNotTopMost(&form);
        ASSERT_TRUE(WaitUntilOnScreen(form, seen)) << "round " << round << ": " << Describe(seen);
        EXPECT_EQ(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint), round % 2 == 0) << "round " << round;
        EXPECT_EQ(seen.origin, origin) << "round " << round;
    }
}

// A window the program never placed keeps the place the window manager gave it.
TEST_F(ReshownWindowTest, AWindowTheManagerPlacedKeepsItsPlace)
{
    PlainForm other;
    other.resize(500, 400);
    other.show();
    X11WindowState seen;
    ASSERT_TRUE(WaitUntilOnScreen(other, seen)) << Describe(seen);
    PlainForm form;
    form.resize(300, 200);
    form.show();
    ASSERT_TRUE(WaitUntilOnScreen(form, seen)) << Describe(seen);
    eventwaits::Settle(100);
    const QPoint origin = QueryX11WindowState(form.winId()).origin;

    for (int round = 0; round < 5; ++round) {
        HideAndShowAgain(form);
        ASSERT_TRUE(WaitUntilOnScreen(form, seen)) << "round " << round << ": " << Describe(seen);
        EXPECT_EQ(seen.origin, origin) << "round " << round;
    }
}

// The question window of the schematic: a modal window hidden by its answer and shown modal again
// for the next question.
TEST_F(ReshownWindowTest, AModalWindowShownAgainIsOnScreenAndModal)
{
    const int rounds = Rounds(30);
    PlainDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Question"));
    dialog.setFixedSize(240, 90);
    dialog.move(300, 300);
    for (int round = 0; round < rounds; ++round) {
        X11WindowState seen;
        bool onScreen = false;
        bool modal = false;
        QTimer::singleShot(0, &dialog, [&] {
            onScreen = WaitUntilOnScreen(dialog, seen);
            modal = QApplication::activeModalWidget() == &dialog;
            dialog.hide(); // the answer
        });
        dialog.ShowModal();
        EXPECT_TRUE(onScreen) << "question " << round << " under " << ManagerName() << ": " << Describe(seen);
        EXPECT_TRUE(modal) << "question " << round;
        if (!onScreen)
            break;
    }
}

// A window shown and hidden again at once, before the manager has taken it in: the program keeps
// it hidden, so it must not come on screen.
TEST_F(ReshownWindowTest, AWindowHiddenRightAfterItsShowStaysOffScreen)
{
    PlainForm shown;
    shown.resize(300, 200);
    shown.move(100, 100);
    for (int round = 0; round < 10; ++round) {
        shown.show();
        QCoreApplication::processEvents();
        const WId window = shown.winId();
        shown.hide();
        eventwaits::Settle(150);
        // Not viewable is off screen; fluxbox leaves WM_STATE Normal on a window it has withdrawn.
        const X11WindowState seen = QueryX11WindowState(window);
        EXPECT_FALSE(seen.viewable) << "round " << round << ": " << Describe(seen);
    }
}

} // namespace
