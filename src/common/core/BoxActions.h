#pragma once
#include <QObject>
#include <functional>
#include <memory>
#include <string>

// One operator action with the box at a time.
//
// An operator action is a handler that needs the box: a click's send check, its reads and
// writes, the windows it hands over to. Its exchanges may let events run while they wait (a
// Telnet reply, an HTTP request that keeps the window painted), so the operator's next click, an
// activation or a close can arrive in the middle of one action. Were it run there, it would
// land between two exchanges of the first (the read and the write of a read-modify-write) and
// the first would then undo it.
//
// So every handler that needs the box goes through RunBoxAction. It runs at once when the box is
// free; else it waits, and runs right after the running action ends (or, outside any action,
// after the running exchange: a poll's, say), in arrival order. It is never refused, never
// dropped while its window is there, and never runs inside another action. A box action asked
// for by the running action's own code (a control it sets that raises a click) is part of it
// and runs at once.
//
// What a click may do at once is the window's own rule where it has one (a relay click during a
// poll only repaints; "Stop" is read between the steps of a run): those handlers decide before
// they get here.
//
// Timers that reach the box ask BoxTaken() first and skip their tick while it is true: a tick
// run then would find the driver busy and take its refusal for a lost box.
//
// An error that leaves an action is shown to the operator through the installed error handler
// (the dialog service installs one) and the program goes on.

// An exchange with a box is under way (its waits are letting events run).
bool ExchangeRunning();

// The box is taken: an exchange or an operator action is under way, or actions wait for it.
bool BoxTaken();

// Runs `action` now, or queues it behind the running action or exchange (and behind actions
// already waiting). A queued action whose `owner` is gone by then is dropped.
void RunBoxAction(QObject *owner, std::function<void()> action);

// Queues `action` behind the running action even when that action's own code asks for it (a
// handler that must not run inside itself); runs it now when the box is free.
void QueueBoxAction(QObject *owner, std::function<void()> action);

// RunBoxAction would queue an action asked for now.
bool BoxActionWouldWait();

// Actions waiting for the running action or exchange.
int QueuedBoxActions();

// Where the error that left an action is told (its text). Without one, it goes to the log.
void SetBoxActionErrorHandler(std::function<void(const std::string &message)> handler);

namespace BoxActionQueue {
// For the device layer's ExchangeScope.
void EnterExchange();
// True when the outermost exchange has ended.
bool LeaveExchange();
// Runs the waiting actions in arrival order, until none is left (an action may queue more);
// nothing while an exchange or an action is under way: their end runs them.
void RunQueued();

// Marks a wait that lets events run (the program's event pumps): what arrives inside it comes
// from the event loop, not from the running action's own code.
class EventsRunning {
public:
    EventsRunning();
    ~EventsRunning();
    EventsRunning(const EventsRunning &) = delete;
    EventsRunning &operator=(const EventsRunning &) = delete;
};

// A modal window that the running action opens and waits for: while it is open the action is
// paused, so the window's own activation and box actions run (the operator can reach no other
// window meanwhile); what waited for the action before keeps waiting, and the action goes on
// when the window closes.
class ActionPaused {
public:
    ActionPaused();
    ~ActionPaused();
    ActionPaused(const ActionPaused &) = delete;
    ActionPaused &operator=(const ActionPaused &) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

// Tests: forgets every waiting action, any exchange still counted and the running action.
void ResetForTests();
} // namespace BoxActionQueue
