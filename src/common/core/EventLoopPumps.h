#pragma once

// The application's event loop run in the middle of a long handler or a device wait: the Qt side
// of the device layer's installable pump (DeviceEventPump.h, whose InstallEventLoopPump maps each
// PumpKind onto one of these). These are the pumps' names: windows that let events run call them
// directly, never the device layer's PumpEvents.

// Repaints and timers run; the operator's input waits until the handler is done, so a click
// is delivered after the device call instead of landing in the middle of it.
void PumpPendingEvents();

// Everything runs, the operator's clicks included: the Telnet waits, and loops that must see a
// "Stop" click.
void PumpAllEvents();

// The operator's input that PumpPendingEvents held runs now (with posted events); timers wait
// for the next turn of the event loop, so a poll tick cannot start before that input is handled.
void PumpHeldInput();

// Called by every main() before the application object exists. The X11 platform keeps input
// that PumpPendingEvents held in a queue of its own; under the GLib event loop that queue is
// looked at only when more input arrives, so a click made during a wait could stay unhandled
// until the mouse moves again. Qt's own Unix event loop empties it on every turn.
void ChooseEventDispatcher();
