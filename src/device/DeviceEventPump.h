#pragma once
#include <cstddef>
#include <functional>

// The device layer's installable event pump: what a wait on a box lets run meanwhile. The device
// layer knows no event loop; the program installs one (InstallEventLoopPump, over the Qt pumps of
// EventLoopPumps.h) and tests may install their own.
//
// The waits of an exchange with a box come in two kinds:
//  - RunAll: the Telnet waits (connect, greeting, reply) run every pending event, the
//    operator's clicks and keys included; what a click asks of the box then waits in the
//    box-action queue (BoxActions.h) for the exchange to end;
//  - HoldInput: the waits that hold the thread toward the box (an HTTP request, an SSH call,
//    the pause before a second Telnet open) repaint and run timers, but hold the operator's
//    input until the exchange ends (see ExchangeScope, which delivers it then).
// DeliverHeldInput is the end of such an exchange: input held so far runs at once (timers
// wait for the next turn of the event loop).
//
// A test pump may count calls or inject a timer tick. With no pump installed, PumpEvents does
// nothing.
//
// The three pumps have one name each, in EventLoopPumps.h (PumpAllEvents, PumpPendingEvents,
// PumpHeldInput): windows call those; PumpEvents is the device layer's way to them.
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

// The pump of the running program: RunAll, HoldInput and DeliverHeldInput run PumpAllEvents,
// PumpPendingEvents and PumpHeldInput on the application's event loop.
void InstallEventLoopPump();
// What that pump does in a wait of `kind` (a test pump that wraps the program's calls it).
void RunEventLoopPump(PumpKind kind);
