#pragma once
// The process-wide state a window test changes, set up and put back in one place: the USB
// settings, the HID bus every USB driver uses, the shared drivers, the shared state and the
// window registry.
#include "DemoRandom.h"
#include "FormRegistry.h"
#include "HidBackend.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "UsbSettings.h"

#include <QCoreApplication>

#include <cstdint>

class WindowTestState {
public:
    // Points the USB drivers at `bus`, which answers as vendor `vendorId`, with fresh drivers.
    void enter(device::HidBus &bus, uint16_t vendorId)
    {
        savedUsbConfig_ = UsbConfig();
        UsbConfig().BoxVendorId = vendorId;
        device::SetDefaultHidBus(&bus);
        ResetSharedDriversForTests();
        SeedDemoRandom(); // the demonstration counters do not depend on earlier tests
    }

    // Closes every window (running their deferred deletes), drops the drivers, gives the
    // drivers the real HID backend again and restores the settings and the shared state.
    void leave()
    {
        Forms().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSharedDriversForTests();
        device::SetDefaultHidBus(nullptr);
        UsbConfig() = savedUsbConfig_;
        Module1() = SharedState{};
    }

private:
    UsbSettings savedUsbConfig_;
};
