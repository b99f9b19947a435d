#pragma once
#include <QObject>
#include <QPointer>
#include <array>
#include <cstdint>
#include <string>

// How the start window reached the box.
enum class ConnectionKind : int16_t { Demonstration = 0, Usb = 1, Ethernet = 3 };

// What the windows of the program share. Plain values, no notification: a window writes
// one and others read it at their own events. Everything starts at zero or empty and
// keeps its last value for the program's life. One user-interface thread, no lock.
struct SharedState {
    // Connection mode chosen in the start window; the start window writes them, every other
    // reader asks CurrentRoad() (src/device/ConnectionRoad.h).
    int16_t EthernetMode = 0; // -1: the box is driven through EthernetSwitch
    int16_t DemoMode = 0;     // 1: demonstration without a box
    ConnectionKind ConnectionType = ConnectionKind::Demonstration;
    std::string DemoModelName;
    std::string MainCaption;

    // Host and ports typed in the start window or picked in the LAN search.
    std::string SelectedIPAddress;
    std::string SelectedHttpPort;
    std::string SelectedTelnetPort;
    std::string SelectedSSHPort;
    int16_t SelectedProtocol = 0;

    // USB box identity.
    std::string ConnectedSN; // serial of the box USBSwitch has open
    std::string SelectedSN;  // serial to connect or reconnect to; "" = first box found

    int16_t UpdatingFromDevice = 0; // -1 while a window copies the state word into its check boxes
    QPointer<QObject> CallingForm;  // the panel that opened a network-settings or firmware window
    int16_t FirmwareRecoveryMode = 0;
    int16_t SNSelectCancelled = 0;
    int16_t FirmwareFamilyFlag = 0;
    std::string SelectedFirmwareFile;

    // Identity read by ReadDeviceInfo.
    std::string DeviceModelName;
    std::string DeviceSN;
    int16_t DeviceFirmware = 0;

    std::array<int32_t, 13> SwitchCounters{};
    int16_t CountersFromDual = 0;
    std::string WorkDir;
};

// The one shared instance.
SharedState &Module1();
