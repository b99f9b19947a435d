/*
 * Hands new drivers the installed HID bus, or else one hidapi bus built on first use and kept.
 */
#include "HidBackend.h"

#include "HidapiBackend.h"

namespace device {

namespace {
HidBus *&installedBus()
{
    static HidBus *bus = nullptr;
    return bus;
}
} // namespace

HidBus *DefaultHidBus()
{
    if (HidBus *bus = installedBus())
        return bus;
    static HidapiBus hidapiBus;
    return &hidapiBus;
}

void SetDefaultHidBus(HidBus *bus)
{
    installedBus() = bus;
}

} // namespace device
