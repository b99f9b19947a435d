#pragma once
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

// One operator action with the box at a time.
//
// An operator action is a handler that needs the box: a click's send check, its reads and
// writes, the windows it hands over to. Its exchanges may let events run while they wait (a
// Telnet reply, an HTTP request that keeps the window painted), so the operator's next click, an
// activation, a timer or a close can arrive in the middle of one action. Were it run there, it
// would land between two exchanges of the first (the read and the write of a read-modify-write)
// and the first would then undo it.
//
// What arrives is let in by what it needs:
//  - RunBoxAction: a handler that needs the box (a click, a configuration press, a close that
//    stores counters or disconnects) runs at once when the box is free; else it waits, and runs
//    right after the running action ends (or, outside any action, after the running exchange),
//    in arrival order. It is never refused, never dropped while its window is there, and never
//    runs inside another action. One asked for by the running action's own code (a control it
//    sets that raises a click) is part of it and runs at once.
//  - RunBoxActionAfterThisOne: the same, but never part of the running action, even when that
//    action's own code asks for it (a choice made while a choice is being sent).
//  - RunAtEventPoint: a window's activation, and what steers a long action (a sequence run's
//    "View Switches", the close of its schematic or of its editor): it waits like a box action,
//    except that a long action lets it in at its next event point (below), never between two
//    exchanges of a step and never behind the whole long action.
//  - RunBoxTimerTick: a timer's tick (a poll, the heat alarm) runs only where it cannot find the
//    driver busy and take the refusal for a lost box, nor cut between two exchanges of a
//    handler: when the box is free, or at an event point of the running action. A tick that
//    falls due anywhere else is kept, one per timer however many intervals pass, and runs at
//    the next such place: the running action's next event point, or as soon as the box is free
//    again (from the event loop, where the operator's input held during the exchange runs too:
//    an exchange's end lets that in before its caller goes on). Stopping the
//    timer (SetTimerEnabled) drops it: a handler that switches its poll off and on again gets
//    the next tick a full interval later. A tick is one unit, like an action: what arrives
//    during its reads and writes runs after the whole tick, so a tick that writes back what it
//    read cannot undo a click.
//  - RunBetweenExchanges: window work that reaches no box and steers nothing (the close of a
//    view the run does not draw on) waits only for the exchange under way.
//
// Event points: a long action (a sequence run) opens an EventPoint where it lets events run
// between its steps; there box timers tick (the sequence editor's poll and heat alarm: the panel
// that opened the editor is unloaded), and the activations and steering work run, as they would
// with the box free. Operator actions that need the box still wait for the whole long action.
//
// What a click may do at once is the window's own rule where it has one (a relay click during a
// poll only repaints; "Stop" is read between the steps of a run): those handlers decide before
// they get here.
//
// An error that leaves an action or a tick is shown to the operator through the installed error
// handler (the dialog service installs one) and the program goes on.

// An exchange with a box is under way (its waits are letting events run).
bool ExchangeRunning();

// The box is taken: an exchange or an operator action is under way, or actions wait for it.
bool BoxTaken();

// Runs `action` now, or queues it behind the running action or exchange (and behind actions
// already waiting). A queued action whose `owner` is gone by then is dropped.
void RunBoxAction(QObject *owner, std::function<void()> action);

// Runs `action` once the running action has ended, even when that action's own code asks for
// it; at once when the box is free.
void RunBoxActionAfterThisOne(QObject *owner, std::function<void()> action);

// A window's activation, or what steers a long action: a box action that a long action also
// lets in at its next event point.
void RunAtEventPoint(QObject *owner, std::function<void()> work);

// RunAtEventPoint would keep work asked for now until later.
bool EventPointWorkWouldWait();

// A box timer's tick: run now as one unit, or kept for the next place where it may run (see
// above). `timer` names the timer whose tick it is.
void RunBoxTimerTick(QTimer *timer, std::function<void()> tick);

// A timer was stopped: a tick of it still waiting to run is dropped.
void DropPendingTick(QTimer *timer);

// Runs `work` now, or as soon as the exchange under way has ended (inside the running action).
void RunBetweenExchanges(QObject *owner, std::function<void()> work);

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
// Runs what waited for the exchange that has just ended, then the waiting actions in arrival
// order until none is left (an action may queue more), then hands the kept ticks to the event
// loop's next turn; inside a running action only what it lets in (at an event point, the
// activations and steering work, then the kept ticks).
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

// Opened by a long action's own code where it lets events run between its steps: while it is
// open, box timers tick and activations and steering work run (each as a unit inside the long
// action); what waited for it (that work, and the ticks that fell due in the step's exchanges)
// runs at once.
class EventPoint {
public:
    EventPoint();
    ~EventPoint();
    EventPoint(const EventPoint &) = delete;
    EventPoint &operator=(const EventPoint &) = delete;

private:
    bool outer_;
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

// Timers with a tick waiting for its place.
int PendingTicks();

// Tests: forgets every waiting action and tick, any exchange still counted and the running action.
void ResetForTests();
} // namespace BoxActionQueue
