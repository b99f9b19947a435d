#pragma once
#include <functional>

// Letting pending events run in the middle of a device operation.
// The app installs a pump (repaint and timers, user input deferred); tests may install one
// that counts calls or injects a timer tick. With no pump installed, PumpEvents does nothing.
void SetEventPump(std::function<void()> pump);
void PumpEvents();
