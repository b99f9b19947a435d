#include "EventPump.h"

namespace {
std::function<void()> &installedPump()
{
    static std::function<void()> pump;
    return pump;
}
} // namespace

void SetEventPump(std::function<void()> pump) { installedPump() = std::move(pump); }

void PumpEvents()
{
    // Copy first: the pump may install another pump while it runs.
    const auto pump = installedPump();
    if (pump)
        pump();
}
