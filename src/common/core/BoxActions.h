#pragma once
#include <QObject>
#include <functional>

// One exchange with the box at a time.
//
// A box exchange may let events run while it waits (a Telnet reply, say), so a click can arrive
// in the middle of one. What that click may do is the window's rule where it has one (a relay
// click during a poll only repaints; "Stop" is read between steps). Every other action that
// needs the box goes through RunBoxAction: it runs at once when no exchange is under way, else
// it waits and runs right after the exchange ends, in arrival order. It is never refused and
// never sent inside the running exchange.
//
// The device layer marks its exchanges (ExchangeScope) and runs the waiting actions when the
// outermost one ends.

// An exchange with a box is under way (its waits are letting events run).
bool ExchangeRunning();

// Runs `action` now, or queues it behind the running exchange (and behind actions already
// waiting). A queued action whose `owner` is gone by then is dropped.
void RunBoxAction(QObject *owner, std::function<void()> action);

// Actions waiting for the running exchange.
int QueuedBoxActions();

namespace BoxActionQueue {
// For the device layer's ExchangeScope.
void EnterExchange();
// True when the outermost exchange has ended.
bool LeaveExchange();
// Runs the waiting actions in arrival order, until none is left (an action may queue more).
void RunQueued();
// Tests: forgets every waiting action and any exchange still counted.
void ResetForTests();
} // namespace BoxActionQueue
