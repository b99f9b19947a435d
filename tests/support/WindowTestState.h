#pragma once
// The process-wide state a window test changes, set up and put back in one place: the USB
// settings, the HID bus every USB driver uses, the shared drivers, the shared state, the window
// registry and the SSH host keys the drivers remember.
#include "DemoRandom.h"
#include "FormRegistry.h"
#include "HidBackend.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "UsbSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>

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
        // Host keys remembered by this test alone: boxsim's SSH server makes a new key each
        // time, so a port the system hands out again would meet the key an earlier test's
        // server left there and be refused as another machine.
        knownHostsFolder_ = std::make_unique<QTemporaryDir>();
        const std::string knownHosts = QDir(knownHostsFolder_->path()).filePath("known_hosts").toStdString();
        EthernetSwitch().SetSshKnownHostsFile(knownHosts);
        EthernetPollSwitch().SetSshKnownHostsFile(knownHosts);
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
        knownHostsFolder_.reset();
    }

private:
    UsbSettings savedUsbConfig_;
    std::unique_ptr<QTemporaryDir> knownHostsFolder_;
};
