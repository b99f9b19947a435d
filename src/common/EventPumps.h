#pragma once

// Letting pending events run in the middle of a long handler or a device wait.

// Repaints and timers run; the operator's input waits until the handler is done, so a click
// is delivered after the device call instead of landing in the middle of it. The app installs
// this as the device layer's event pump.
void PumpPendingEvents();

// Everything runs, the operator's clicks included: for loops that must see a "Stop" click.
void PumpAllEvents();
