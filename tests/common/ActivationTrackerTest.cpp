#include "ActivationTracker.h"
#include "EventLoopPumps.h"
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

// The platform reports a window active, in its own time.
void PlatformActivates(QWidget *window)
{
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &activate);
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

TEST_F(ActivationTrackerTest, LateActivationsAfterAClickThatOpensAWindowRunNothingAgain)
{
    // An X server without a window manager activates a window only when it is clicked, and
    // reports that activation after whatever the click opened is already showing: first the
    // clicked window, then the new one. The new window's first activation ran at its show;
    // neither report is a new activation. (Seen as the LAN search running twice and listing
    // the box twice.)
    for (const bool modal : {true, false}) {
        SCOPED_TRACE(modal ? "modal" : "not modal");
        ProbeForm *start = LoadProbe("Start");
        start->show();
        Settle();
        ASSERT_EQ(start->activations, 1);
        QWidget elsewhere; // until it is clicked, the start window is not the active one
        elsewhere.show();
        Settle();
        ProbeDialog *search = LoadProbe<ProbeDialog>("Search");

        QTest::mousePress(start, Qt::LeftButton); // the operator clicks "Search"
        int startRuns = 0;
        int searchRuns = 0;
        const auto platformCatchesUp = [&] {
            PlatformActivates(start); // the click's activation, reported late
            Settle();                 // the search window's own activation runs
            PlatformActivates(search);
            Settle();
            startRuns = start->activations;
            searchRuns = search->activations;
        };
        if (modal) {
            QTimer::singleShot(0, search, [&] {
                platformCatchesUp();
                search->hide();
            });
            search->ShowModal();
        } else {
            search->show();
            platformCatchesUp();
        }
        EXPECT_EQ(searchRuns, 1);
        EXPECT_EQ(startRuns, 1);

        if (!modal) {
            // The operator's next click on the start window is a new activation.
            QTest::mousePress(start, Qt::LeftButton);
            PlatformActivates(start);
            Settle();
            EXPECT_EQ(start->activations, 2);
            EXPECT_EQ(search->activations, 1);
        }
        search->Unload();
        start->Unload();
        Settle();
    }
}

TEST_F(ActivationTrackerTest, AWindowBehindAModalOneIsNotActivated)
{
    // Whatever the window manager reports, a window the modal window blocks cannot become the
    // active one, and the modal window's return to the front is no new activation.
    ProbeForm *panel = LoadProbe("Panel");
    panel->show();
    Settle();
    ProbeDialog *picker = LoadProbe<ProbeDialog>("Picker");
    QTimer::singleShot(0, picker, [&] {
        Settle();
        PlatformActivates(panel);
        PlatformActivates(picker);
        Settle();
        picker->hide();
    });
    picker->ShowModal();
    EXPECT_EQ(panel->activations, 1);
    EXPECT_EQ(picker->activations, 1);
}

TEST_F(ActivationTrackerTest, DirectActivationRunsTheHandler)
{
    ProbeForm *a = LoadProbe("A");
    a->RunActivate();
    EXPECT_EQ(a->activations, 1);
    EXPECT_FALSE(a->isActivating());
}
} // namespace
