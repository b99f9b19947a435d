#pragma once
#include <cstddef>
#include <functional>

// Letting pending events run in the middle of a device operation.
//
// The waits of an exchange with a box come in two kinds:
//  - RunAll: the Telnet waits (connect, greeting, reply) run every pending event, the
//    operator's clicks and keys included, as the box's controller always did;
//  - HoldInput: the waits that hold the thread toward the box (an HTTP request, an SSH call,
//    the pause before a second Telnet open) repaint and run timers, but hold the operator's
//    input until the exchange ends (see ExchangeScope, which delivers it then).
// DeliverHeldInput is the end of such an exchange: input held so far runs at once (timers
// wait for the next turn of the event loop).
//
// The app installs a pump; tests may install one that counts calls or injects a timer tick.
// With no pump installed, PumpEvents does nothing.
enum class PumpKind { RunAll, HoldInput, DeliverHeldInput };

void SetEventPump(std::function<void(PumpKind)> pump);
// A pump that does the same in every wait (tests count calls with it); the end of an exchange
// (DeliverHeldInput) is no wait and does not call it.
void SetEventPump(std::function<void()> pump);
void SetEventPump(std::nullptr_t); // no pump
void PumpEvents(PumpKind kind = PumpKind::HoldInput);

// Waits `ms` toward the box (the pause before a second Telnet open) with the window painted and
// its timers running; the operator's input is held (PumpKind::HoldInput).
void PauseHoldingInput(int ms);

// The pump of the running program: the kinds above on the application's event loop
// (PumpAllEvents, PumpPendingEvents, DeliverHeldInput).
void InstallEventLoopPump();
