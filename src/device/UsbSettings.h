#pragma once
#include <array>
#include <cstdint>

// Guard bytes that some commands carry before the box accepts them. The box's firmware fixes their
// values; the ones below are PLACEHOLDERS (ASCII mnemonics) until the app loads the firmware's
// values from its settings file. boxsim expects the same bytes, so tests and the simulator agree.
struct UsbCommandGuards {
    std::array<uint8_t, 3> reset{'R', 'S', 'T'};   // ResetCPU, ResetCPU_BL, ResetDevice: bytes 2 to 4
    uint8_t loader = 'L';                          // ResetCPU_BL: byte 5
    uint8_t memoryWrite = 'W';                     // command 21: byte 2
    std::array<uint8_t, 2> counterReset{'C', 'R'}; // ResetSwitchCounter: bytes 2 and 3
    std::array<uint8_t, 2> fan{'F', 'N'};          // Set_FAN_ON/OFF, Set_Switches2Ports: bytes 2 and 3

    bool operator==(const UsbCommandGuards &) const = default;
};

// What the USB driver takes from configuration.
struct UsbSettings {
    // The boxes' USB vendor ID. 0 means "not configured": listing then finds no box, and
    // USB_RF_Switch::BoxVendorIdMissing() lets a window say which setting to fill in.
    uint16_t BoxVendorId = 0;
    UsbCommandGuards guards;
};

// The process-wide settings that each new USB_RF_Switch copies. The app fills them from its
// settings file before the first driver is made.
UsbSettings &UsbConfig();

// How long the driver waits; tests shorten them.
struct UsbWaits {
    int exchangeMs = 3000; // one exchange, its write and all its reads together
    int serialStepMs = 10; // serial-number query: attempt i waits (i + 1) times this
    int serialPauseMs = 5; // serial-number query: pause after each write
};
