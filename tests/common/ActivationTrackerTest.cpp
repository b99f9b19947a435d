#include "ActivationTracker.h"
#include "EventPumps.h"
#include "ProbeForms.h"

#include <QDialog>
#include <QTimer>

namespace {
using ActivationTrackerTest = FormTest;

// The platform tells a window it is active again after another application had the focus.
void FocusLeavesTheProgramAndComesBack(QWidget *window)
{
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(window, &deactivate);
    Settle();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &activate);
    Settle();
}

TEST_F(ActivationTrackerTest, FirstShowActivatesOnce)
{
    ProbeForm *a = LoadProbe("A");
    EXPECT_EQ(a->activations, 0) << "loading alone does not activate";
    a->show();
    EXPECT_EQ(a->activations, 0) << "the handler runs from the event loop, not inside show()";
    Settle();
    EXPECT_EQ(a->activations, 1);
    Settle();
    EXPECT_EQ(a->activations, 1) << "the platform's own activation of the new window is the same one";
}

TEST_F(ActivationTrackerTest, SwitchingBetweenWindowsOfTheProgram)
{
    ProbeForm *a = LoadProbe("A");
    ProbeForm *b = LoadProbe("B");
    a->show();
    Settle();
    b->show();
    Settle();
    ASSERT_EQ(a->activations, 1);
    ASSERT_EQ(b->activations, 1);

    a->activateWindow();
    Settle();
    EXPECT_EQ(a->activations, 2);
    b->activateWindow();
    Settle();
    EXPECT_EQ(b->activations, 2);
    a->activateWindow();
    Settle();
    EXPECT_EQ(a->activations, 3);
    EXPECT_EQ(b->activations, 2);
}

TEST_F(ActivationTrackerTest, ReturnFromADialogOfTheProgram)
{
    ProbeForm *panel = LoadProbe("Panel");
    panel->show();
    Settle();
    ASSERT_EQ(panel->activations, 1);

    ProbeDialog *dialog = LoadProbe<ProbeDialog>("Dialog");
    dialog->show();
    Settle();
    EXPECT_EQ(dialog->activations, 1);
    dialog->Unload();
    Settle();
    panel->activateWindow(); // the window manager hands the activation back
    Settle();
    EXPECT_EQ(panel->activations, 2);

    // Any window of the program counts, a plain message box too.
    auto *box = new QDialog;
    box->show();
    Settle();
    delete box;
    panel->activateWindow();
    Settle();
    EXPECT_EQ(panel->activations, 3);
}

TEST_F(ActivationTrackerTest, FocusBackFromAnotherApplicationIsNoActivation)
{
    ProbeForm *a = LoadProbe("A");
    a->show();
    Settle();
    ASSERT_EQ(a->activations, 1);
    FocusLeavesTheProgramAndComesBack(a);
    EXPECT_EQ(a->activations, 1);
}

TEST_F(ActivationTrackerTest, HandlerThatHidesAndShowsItsWindowDoesNotRunAgain)
{
    // While the hub is hidden another window of the program is active; showing the hub
    // again from its own handler is still the same activation.
    ProbeForm *other = LoadProbe("Other");
    other->show();
    Settle();
    ProbeHooks hooks;
    hooks.onActivate = [other](FormBase &form) {
        form.widget()->hide();
        other->activateWindow();
        PumpAllEvents();
        Settle();
        form.widget()->setWindowTitle("routed");
        form.widget()->show();
        form.widget()->activateWindow();
        PumpAllEvents();
    };
    ProbeForm *hub = LoadProbe("Hub", hooks);
    hub->show();
    Settle();
    Settle();
    EXPECT_EQ(hub->activations, 1);
    EXPECT_TRUE(hub->isVisible());
    EXPECT_EQ(hub->windowTitle(), "routed");
}

TEST_F(ActivationTrackerTest, MessageBoxInsideTheHandlerDoesNotActivateAgain)
{
    ProbeHooks hooks;
    hooks.onActivate = [](FormBase &) {
        QDialog box;
        QTimer::singleShot(10, &box, &QDialog::accept);
        box.exec();
    };
    ProbeForm *panel = LoadProbe("Panel", hooks);
    panel->show();
    Settle();
    ASSERT_EQ(panel->activations, 1);
    // The window manager gives the activation back after the box closed, when the handler
    // has already returned.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(panel, &activate);
    Settle();
    EXPECT_EQ(panel->activations, 1);
}

TEST_F(ActivationTrackerTest, WindowShownDuringItsLoadActivatesAfterTheLoad)
{
    QStringList log;
    ProbeHooks hooks;
    hooks.onLoad = [](FormBase &form) {
        form.widget()->show();
        PumpAllEvents(); // a device wait lets events run in the middle of the load
        Settle();
    };
    ASSERT_TRUE(LoadProbe("Hub", hooks, &log));
    Settle();
    EXPECT_EQ(log, QStringList({"Hub:load", "Hub:load-end", "Hub:activate"}));
}

TEST_F(ActivationTrackerTest, WindowUnloadedBeforeItsActivationRunsIsNotActivated)
{
    ProbeForm *a = LoadProbe("A");
    QPointer<ProbeForm> alive(a);
    a->show();
    a->Unload();
    Settle();
    EXPECT_TRUE(!alive || alive->activations == 0);
}

TEST_F(ActivationTrackerTest, CodeShowingAWindowAgainWhileAnotherWasActive)
{
    ProbeForm *start = LoadProbe("Start");
    ProbeForm *panel = LoadProbe("Panel");
    start->show();
    Settle();
    start->hide(); // the start window hides on the Ethernet road
    panel->show();
    Settle();
    ASSERT_EQ(start->activations, 1);
    start->show(); // the panel closes and shows the start window again
    Settle();
    EXPECT_EQ(start->activations, 2);
}

TEST_F(ActivationTrackerTest, DirectActivationRunsTheHandler)
{
    ProbeForm *a = LoadProbe("A");
    a->RunActivate();
    EXPECT_EQ(a->activations, 1);
    EXPECT_FALSE(a->isActivating());
}
} // namespace
