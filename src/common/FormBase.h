#pragma once
#include <QString>
#include <functional>

class QCloseEvent;
class QShowEvent;
class QWidget;

// How a window is leaving: the operator's close box, or Unload() from code. Panels act only
// on the operator's close (store counters, show the start window); hand-offs unload by code.
enum class UnloadMode { Operator = 0, Code = 1 };

// What the operator's close of a window waits for, by what the close does.
enum class CloseWaits {
    // It reaches the box (counters stored, a disconnect, the program ended) or a box action of
    // the window's own: it waits for the action under way, as a click does.
    ForTheBox,
    // It steers a long action that reads it (a sequence run and its schematic): it is taken at
    // that action's next event point, never between two exchanges of a step nor behind the whole
    // action; with no long action under way it waits like ForTheBox.
    ForAnEventPoint,
    // It reaches neither (a view, a dialog): it waits only for the exchange under way.
    ForTheExchange,
};

// What every window of the program shares, whatever its Qt class (see Form and DialogForm):
// the handlers the windows override, the unload that forgets the window, and the caption.
//
// Life of a window:
//   created by the registry on first use (Forms().form<T>("Name")), then Form_Load;
//   Form_Activate on its first showing and whenever it becomes the active window coming
//     from another window of this program (see ActivationTracker);
//   Form_QueryUnload (may cancel) and Form_Unload when it closes; the window's timers stop,
//     the registry forgets it and it is deleted once control is back in the event loop.
// Code never calls close() on a window: it calls Unload(), so the handlers can tell the
// operator's close from a hand-off.
class FormBase {
public:
    virtual ~FormBase();
    FormBase(const FormBase &) = delete;
    FormBase &operator=(const FormBase &) = delete;

    QWidget *widget() const { return self_; }
    // The window's name, as other windows know it ("TestForm_2SP6T").
    QString formName() const;

    // Unloads the window from code (UnloadMode::Code). Returns false when a handler refused.
    // After it the registry hands out a fresh window under this name.
    bool Unload();
    bool isUnloaded() const { return unloaded_; }
    bool isLoading() const { return loading_; }

    // Runs the activation handler now, for code that must redo what a window does on activation
    // (a panel re-reads its box after a reconnect). The tracker uses the same entry. An activation asked
    // for while one runs is the same return to the window: it is not run a second time.
    void RunActivate();
    bool isActivating() const { return activateDepth_ > 0; }
    // How many activations have started; a caller that runs the activation after a prompt
    // compares it to skip one the prompt's closing already ran (RunActivateUnlessRunSince).
    int activationCount() const { return activationCount_; }
    void RunActivateUnlessRunSince(int count);

    // Runs a call that may let events run (a box exchange, a prompt, a modal window), during
    // which the operator may close this window or a handler unload it. False when this window
    // did not survive: the caller then returns at once, touching nothing of the window.
    //   if (!Survives([&] { status = Dev_GetSwitchesStatus(...); })) return;
    template <class Call> [[nodiscard]] bool Survives(Call &&call)
    {
        const AliveCheck alive(*this);
        call();
        return alive.stillHere();
    }
    // A control's handler that needs the box (a command, a read, a window that talks to it):
    //   connect(Command1, &QPushButton::clicked, this, BoxAction([this] { Command1_Click(); }));
    // It runs at once, or right after the action or exchange under way ends (RunBoxAction); not
    // at all when this window has unloaded by then. An error it throws is the operator's message.
    template <class Handler> auto BoxAction(Handler handler)
    {
        return [this, handler] { RunBoxActionOfForm(std::function<void()>(handler)); };
    }
    void RunBoxActionOfForm(std::function<void()> handler);

    // The same test after the fact: true while the window is loaded.
    class AliveCheck {
    public:
        explicit AliveCheck(FormBase &form);
        ~AliveCheck();
        AliveCheck(const AliveCheck &) = delete;
        AliveCheck &operator=(const AliveCheck &) = delete;
        [[nodiscard]] bool stillHere() const;

    private:
        struct Impl;
        Impl *impl_;
    };

    // The title every panel takes: the shared main caption, with an optional suffix
    // (" - Two DP4T Configuration").
    void TakeMainCaption(const QString &suffix = {});
    // Case-sensitive test of the window's title ("DEMO" marks demonstration mode).
    bool CaptionContains(const QString &text) const;

protected:
    explicit FormBase(QWidget *self);

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(UnloadMode /*mode*/, bool & /*cancel*/) {}
    virtual void Form_Unload() {}
    // What the operator's close of this window waits for before it is weighed (see CloseWaits).
    virtual CloseWaits OperatorCloseWaits() const { return CloseWaits::ForTheBox; }

    // Called by Form and DialogForm from their event handlers.
    void handleShowEvent(const QShowEvent *event);
    void handleCloseEvent(QCloseEvent *event);

private:
    friend class FormRegistry;
    friend class ActivationTracker;

    void runLoad();
    bool operatorCloseMustWait() const;
    void queueOperatorClose();
    void finishUnload();

    QWidget *self_;
    bool loading_ = false;
    bool unloadingByCode_ = false;
    bool closing_ = false;
    bool unloaded_ = false;
    int activateDepth_ = 0;
    int activationCount_ = 0;
    bool activationPending_ = false;
    bool closeQueued_ = false; // the operator's close waits for the running action or exchange
};
