#pragma once
#include "ChoiceTable.h"

#include <vector>

// What one configuration panel's frame does, as data: the frames of the three-, four- and
// eight-relay families differ only in these fields.

// How the panel's load reaches the box and puts its relays at rest.
enum class LoadReset {
    ReconnectAndClear,        // Dev_ReconnectAndClear: a failed USB connection is reported
    ReconnectAndClearQuietly, // the same steps, a failed USB connection not reported
    PickBoxThenClear,         // the panel lists the USB boxes and lets the operator pick one
    AllAtRest,                // one "every relay at rest" command on the connection in use
    None                      // the load neither connects nor resets
};

// Where the model name and serial number come from.
enum class IdentitySource {
    None,
    DeviceInfo,               // ReadDeviceInfo, then DeviceModelName and DeviceSN
    DeviceInfoModelNotInDemo, // the same, the model name left alone in demonstration
    ConnectionDriver,         // Dev_Read_ModelName and Dev_Read_SN
    UsbWhenConnected          // the USB box's, read only when it answers
};

// Which firmware number decides the 24 V frame. On USB all three give the box's number.
enum class FirmwareSource {
    DeviceFirmware, // as ReadDeviceInfo last read it
    UsbFirmware,    // USBSwitch.GetFirmware (0 over Ethernet: the USB driver has no box)
    FirmwareNumber  // GetFirmwareNumber (over Ethernet the number in the firmware text)
};

// AtLoad: right after the reset, before the identity is read (the eight-relay panels' starting
// positions, one relay at a time).
enum class InitialChoiceMoment { None, EveryActivation, AtLoad };

enum class PollKind {
    None,                // no PSTimer: no presence check, no 24 V display
    Standard,            // the 200 ms watchdog: USB presence and the 24 V supply
    StandardWithIdentity // ReadDeviceInfo at the start of every tick, then the watchdog
};

struct ConfigurationFramePolicy {
    const char *parent = nullptr;              // shown again when the panel closes; none: nothing
    const char *parentTitleOnReturn = nullptr; // written into the parent's title by the back button
    int widthTwips = 12600;
    int heightTwips = 9390;
    const char *titleSuffix = ""; // after MainCaption in the window title
    LoadReset reset = LoadReset::ReconnectAndClear;
    IdentitySource identityAtLoad = IdentitySource::None;
    IdentitySource identityAtActivation = IdentitySource::ConnectionDriver;
    bool trimIdentity = false;           // blanks around a read text are dropped before the test for empty
    bool hideTerminationsFor4050 = true; // model names holding "SPDT-50" or "SPDT-40"
    InitialChoiceMoment initialMoment = InitialChoiceMoment::None;
    std::vector<Choice> initialChoices;

    // The 24 V frame.
    bool supplyFrame = true;
    FirmwareSource supplyFirmware = FirmwareSource::UsbFirmware;
    bool ethernetShowsSupplyFrame = true; // over Ethernet the frame shows whatever the firmware
    bool ethernetOnAtActivation = false;  // "ON" set at activation, else from the first tick

    PollKind poll = PollKind::Standard;
    bool heatAlarm = true;
};
