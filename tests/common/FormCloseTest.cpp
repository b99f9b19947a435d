/*
 * Checks how a form leaves the screen: by the close box or by Unload, when its query handler
 * refuses, when it is hidden or unloaded twice, and when it runs modally. The probe forms record
 * the mode of each query and count each unload, so every test asserts which handlers ran and how
 * often. FormTest's teardown clears the registry and the shared state between tests.
 */
#include "FormTimers.h"
#include "ProbeForms.h"
#include "WindowNames.h"

#include <QKeyEvent>
#include <QTimer>

namespace {
using FormCloseTest = FormTest;

TEST_F(FormCloseTest, OperatorCloseAndUnloadByCodeAreTold)
{
    struct Case {
        const char *how;
        std::function<void(ProbeForm *)> leave;
        UnloadMode expected;
    };
    const Case cases[] = {
        {"close box", [](ProbeForm *form) { form->close(); }, UnloadMode::Operator},
        {"Unload()", [](ProbeForm *form) { form->Unload(); }, UnloadMode::Code},
    };
    for (const Case &c : cases) {
        ProbeForm *form = LoadProbe("Panel");
        form->show();
        Settle();
        // The QPointer detects the deletion that happens only after Settle returns control to the
        // event loop.
        QPointer<ProbeForm> alive(form);
        c.leave(form);
        ASSERT_TRUE(alive) << c.how << ": deleted only once back in the event loop";
        // Closing from the close box reports Operator, while a call to Unload reports Code, and
        // each case records exactly one query.
        EXPECT_EQ(form->queryModes, std::vector<UnloadMode>{c.expected}) << c.how;
        EXPECT_EQ(form->unloads, 1) << c.how;
        EXPECT_TRUE(form->isUnloaded()) << c.how;
        EXPECT_FALSE(form->isVisible()) << c.how;
        EXPECT_FALSE(Forms().isLoaded("Panel")) << c.how;
        Settle();
        EXPECT_FALSE(alive) << c.how;
    }
}

TEST_F(FormCloseTest, RefusedCloseKeepsTheWindow)
{
    bool refuse = true;
    ProbeHooks hooks;
    // The hook reads refuse by reference, so flipping it later turns the refusal off without
    // registering again.
    hooks.onQueryUnload = [&](UnloadMode, bool &cancel) { cancel = refuse; };
    ProbeForm *form = LoadProbe("Panel", hooks);
    form->show();
    Settle();

    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->unloads, 0);
    EXPECT_FALSE(form->Unload());
    EXPECT_TRUE(Forms().isLoaded("Panel"));
    // A refused attempt is still recorded, so both the close and the Unload show up in order.
    EXPECT_EQ(form->queryModes, (std::vector<UnloadMode>{UnloadMode::Operator, UnloadMode::Code}));

    refuse = false;
    EXPECT_TRUE(form->Unload());
    EXPECT_FALSE(Forms().isLoaded("Panel"));
}

TEST_F(FormCloseTest, TimersStopWhenTheWindowUnloads)
{
    ProbeForm *form = LoadProbe("Panel");
    QTimer *poll = AddFormTimer(form, "PSTimer", 1000, true);
    QTimer *alarm = AddFormTimer(form, "TimerAlarm1", 5000, true);
    ASSERT_TRUE(poll->isActive());
    // Unloading stops every timer the form owns, whether or not the form was ever shown.
    form->Unload();
    EXPECT_FALSE(poll->isActive());
    EXPECT_FALSE(alarm->isActive());
}

TEST_F(FormCloseTest, UnloadOfAHiddenWindowRunsTheHandlersToo)
{
    ProbeForm *form = LoadProbe("Start");
    ASSERT_FALSE(form->isVisible());
    EXPECT_TRUE(form->Unload());
    EXPECT_EQ(form->queryModes, std::vector<UnloadMode>{UnloadMode::Code});
    EXPECT_EQ(form->unloads, 1);
}

TEST_F(FormCloseTest, UnloadTwiceRunsTheHandlersOnce)
{
    ProbeForm *form = LoadProbe("Panel");
    form->Unload();
    form->Unload();
    form->close();
    // Only the first Unload runs the handlers. The second Unload and the later close find the form
    // already unloaded.
    EXPECT_EQ(form->unloads, 1);
    EXPECT_EQ(form->queryModes.size(), 1u);
}

TEST_F(FormCloseTest, ModalWindowReturnsWhenUnloadedOrHidden)
{
    ProbeDialog *picker = LoadProbe<ProbeDialog>(WindowNames::kListForm);
    // ShowModal blocks in its own loop, so the single-shot timer, parented to the dialog, is what
    // ends it from inside.
    QTimer::singleShot(10, picker, [picker] { picker->Unload(); });
    picker->ShowModal();
    EXPECT_EQ(picker->queryModes, std::vector<UnloadMode>{UnloadMode::Code});
    EXPECT_FALSE(Forms().isLoaded(WindowNames::kListForm));

    // A hidden modal window returns too, and stays loaded.
    ProbeDialog *search = LoadProbe<ProbeDialog>("Search");
    QTimer::singleShot(10, search, [search] { search->hide(); });
    search->ShowModal();
    EXPECT_TRUE(Forms().isLoaded("Search"));
    EXPECT_EQ(search->unloads, 0);
}

TEST_F(FormCloseTest, EscapeDoesNotCloseAModalWindow)
{
    ProbeDialog *dialog = LoadProbe<ProbeDialog>("Dialog");
    dialog->show();
    Settle();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key event is delivered directly, without needing focus, and the dialog must stay visible
    // and loaded.
    QCoreApplication::sendEvent(dialog, &escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(Forms().isLoaded("Dialog"));
}

TEST_F(FormCloseTest, CaptionFromTheMainCaption)
{
    Module1().MainCaption = "Quorvane  - DEMO Mode";
    ProbeForm *form = LoadProbe(WindowNames::kTestForm8_4dual);
    form->TakeMainCaption(" - Two DP4T Configuration");
    // The suffix is appended to MainCaption exactly as given, keeping the double space, and
    // CaptionContains matches case-sensitively.
    EXPECT_EQ(form->windowTitle(), "Quorvane  - DEMO Mode - Two DP4T Configuration");
    EXPECT_TRUE(form->CaptionContains("DEMO"));
    EXPECT_FALSE(form->CaptionContains("demo"));
}
} // namespace
