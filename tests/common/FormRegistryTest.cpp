/*
 * Checks the form registry: forms are created on first use and then handed out again by name,
 * forgotten on unload, created through registered creators, and cleared in bulk. It also checks
 * how the registry reports a name with no creator and when it calls the handler for the last
 * window closing. Typed access and access by name reach the same stored window.
 */
#include "ProbeForms.h"
#include "ScriptedDialogs.h"

namespace {
using FormRegistryTest = FormTest;

TEST_F(FormRegistryTest, CreatesOnFirstUseAndHandsOutTheSameWindow)
{
    QPointer<ProbeForm> first = Forms().form<ProbeForm>("TestForm_A");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->objectName(), "TestForm_A");
    EXPECT_EQ(first->formName(), "TestForm_A");
    EXPECT_EQ(first->loads, 1);
    QPointer<ProbeForm> second = Forms().form<ProbeForm>("TestForm_A");
    EXPECT_EQ(first, second);
    // Asking again returns the stored window without running Form_Load a second time.
    EXPECT_EQ(second->loads, 1) << "the load handler runs once per creation";
    EXPECT_TRUE(Forms().isLoaded("TestForm_A"));
}

TEST_F(FormRegistryTest, UnloadForgetsAndTheNextUseCreatesAnew)
{
    QPointer<ProbeForm> first = Forms().form<ProbeForm>("TestForm_A");
    ASSERT_TRUE(first->Unload());
    EXPECT_FALSE(Forms().isLoaded("TestForm_A"));
    // Both isLoaded and loaded must stop seeing the window as soon as Unload returns, before its
    // deletion.
    EXPECT_FALSE(Forms().loaded("TestForm_A"));

    QPointer<ProbeForm> again = Forms().form<ProbeForm>("TestForm_A");
    ASSERT_TRUE(again);
    EXPECT_NE(again.data(), first.data());
    EXPECT_EQ(again->loads, 1) << "a fresh window runs its load handler again";
    // Only the deferred-delete events are flushed here, so the unloaded window goes while the new
    // one survives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "the unloaded window is deleted once back in the event loop";
    EXPECT_TRUE(again);
}

TEST_F(FormRegistryTest, LoadedNeverCreates)
{
    EXPECT_FALSE(Forms().loaded("TestForm_A"));
    // loaded and loadedForm only look up existing windows and give null for an unknown name.
    EXPECT_EQ(Forms().loadedForm("TestForm_A"), nullptr);
    Forms().form<ProbeForm>("TestForm_A");
    EXPECT_NE(Forms().loadedForm("TestForm_A"), nullptr);
}

TEST_F(FormRegistryTest, ByNameThroughTheRegisteredCreator)
{
    int created = 0;
    Forms().registerCreator("TestForm_B", [&] {
        ++created;
        return static_cast<FormBase *>(new ProbeForm);
    });
    EXPECT_TRUE(Forms().hasCreator("TestForm_B"));
    ASSERT_TRUE(Forms().show("TestForm_B"));
    QWidget *window = Forms().loaded("TestForm_B");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Forms().show("TestForm_B"));
    // The second show reuses the loaded window, so the creator has run just once.
    EXPECT_EQ(created, 1);
    // The typed access finds the window that was created by name.
    EXPECT_EQ(Forms().form<ProbeForm>("TestForm_B").data(), window);
    // The lookup checks the stored window's type and gives null on a mismatch, rather than a wrong
    // cast.
    EXPECT_FALSE(Forms().form<ProbeDialog>("TestForm_B")) << "a window of another type is not handed out";
}

TEST_F(FormRegistryTest, WindowThatUnloadsItselfDuringItsLoadIsNotHandedOut)
{
    ProbeHooks hooks;
    hooks.onLoad = [](FormBase &form) { form.Unload(); };
    Forms().registerCreator("TestForm_C", [hooks] { return static_cast<FormBase *>(new ProbeForm(hooks)); });
    // The creator runs and the load handler unloads the window at once, so load, show and isLoaded
    // all report failure.
    EXPECT_FALSE(Forms().load("TestForm_C"));
    EXPECT_FALSE(Forms().show("TestForm_C"));
    EXPECT_FALSE(Forms().isLoaded("TestForm_C"));
}

TEST_F(FormRegistryTest, AWindowNobodyRegisteredTellsTheOperatorAndTheProgramGoesOn)
{
    ScriptedDialogs dialogs;
    // Each unknown name gets the same message with its name in front, shown with an OK button and
    // no icon.
    for (const QString &text : {QStringLiteral("NoSuchWindow"), QStringLiteral("TestForm_9")}) {
        dialogs.answer(MsgResult::OK);
        EXPECT_FALSE(Forms().show(text)) << text.toStdString();
        ASSERT_FALSE(dialogs.calls().empty());
        EXPECT_EQ(dialogs.calls().back().text, text + ": this model's panel is not available yet");
        EXPECT_EQ(dialogs.calls().back().buttons, MsgButtons::OK);
        EXPECT_EQ(dialogs.calls().back().icon, MsgIcon::None);
    }
    // Still usable: other windows open as before.
    EXPECT_TRUE(Forms().form<ProbeForm>("TestForm_A"));
}

TEST_F(FormRegistryTest, LastWindowUnloadedCallsTheHandlerFromTheEventLoop)
{
    int noFormLeft = 0;
    Forms().setNoFormLeftHandler([&] { ++noFormLeft; });

    // A window that unloads itself and shows the next one in the same handler keeps the
    // program going.
    QPointer<ProbeForm> a = Forms().form<ProbeForm>("TestForm_A");
    // At this moment no window is loaded, but B is shown in the same handler before the event loop
    // runs, so the no-form handler does not fire.
    a->Unload();
    Forms().form<ProbeForm>("TestForm_B")->show();
    Settle();
    EXPECT_EQ(noFormLeft, 0);

    Forms().loadedForm("TestForm_B")->Unload();
    EXPECT_EQ(noFormLeft, 0) << "not inside the handler that unloaded the window";
    // The handler is run from the event loop, so the count changes only after Settle.
    Settle();
    EXPECT_EQ(noFormLeft, 1);
}

TEST_F(FormRegistryTest, DeleteAllDeletesWithoutCloseHandlers)
{
    QPointer<ProbeForm> a = Forms().form<ProbeForm>("TestForm_A");
    // deleteAll destroys the windows at once, without queries or unload handlers, and forgets
    // them.
    Forms().deleteAll();
    EXPECT_FALSE(a);
    EXPECT_FALSE(Forms().isLoaded("TestForm_A"));
}
} // namespace
