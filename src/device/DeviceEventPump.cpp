/*
 * Keeps the one installed event pump that device waits call, and wraps each call in an
 * EventsRunning scope for the box queue. A pump takes a PumpKind; a plain pump with no argument is
 * adapted to that form. InstallEventLoopPump maps the kinds onto the Qt pumps, and
 * PauseHoldingInput waits out a time while pumping with input held.
 */
#include "DeviceEventPump.h"

#include "BoxActions.h"
#include "EventLoopPumps.h"
#include "ExchangeDeadline.h"

#include <chrono>
#include <thread>

namespace {
std::function<void(PumpKind)> &installedPump()
{
    static std::function<void(PumpKind)> pump;
    return pump;
}
} // namespace

void SetEventPump(std::function<void(PumpKind)> pump)
{
    installedPump() = std::move(pump);
}

void SetEventPump(std::function<void()> pump)
{
    if (!pump)
        installedPump() = nullptr;
    else
        installedPump() = [pump = std::move(pump)](PumpKind kind) {
            // With a plain pump, DeliverHeldInput does nothing, while RunAll and HoldInput both
            // call the same pump.
            if (kind != PumpKind::DeliverHeldInput)
                pump();
        };
}

void SetEventPump(std::nullptr_t)
{
    installedPump() = nullptr;
}

void PumpEvents(PumpKind kind)
{
    // Copy first: the pump may install another pump while it runs.
    const auto pump = installedPump();
    // With no pump installed, a device wait lets no events run and opens no EventsRunning scope.
    if (!pump)
        return;
    // Whatever the pump runs arrived from outside the code that waits.
    const BoxActionQueue::EventsRunning events;
    pump(kind);
}

void PauseHoldingInput(int ms)
{
    const ExchangeDeadline deadline(ms);
    while (!deadline.Passed()) {
        PumpEvents(PumpKind::HoldInput);
        std::this_thread::sleep_for(std::chrono::milliseconds(deadline.SliceMs()));
    }
}

void RunEventLoopPump(PumpKind kind)
{
    switch (kind) {
    case PumpKind::RunAll:
        PumpAllEvents();
        break;
    case PumpKind::HoldInput:
        PumpPendingEvents();
        break;
    case PumpKind::DeliverHeldInput:
        PumpHeldInput();
        break;
    }
}

void InstallEventLoopPump()
{
    SetEventPump([](PumpKind kind) { RunEventLoopPump(kind); });
}
