#pragma once
#include <string_view>

// What a box offers by the firmware number it reports (GetFirmware). The driver, the windows
// and boxsim all gate on these, so a box is treated the same wherever it is asked.

// The box answers the 24 V supply query; older firmware counts as supplied.
inline constexpr int kFirmwareWith24VCheck = 5;
// The windows show the supply frame with the box's own reading, and the watchdog polls the
// supply; below it the frame is hidden (a demonstration shows it fixed ON whatever the number).
inline constexpr int kFirmwareShowsSupply = 9;
// The box keeps switch counters (read, store, reset).
inline constexpr int kFirmwareWithCounters = 17;
// The box answers a switching command with its own result byte.
inline constexpr int kFirmwareWithReplyByte = 19;

// The serial number a box reports when its firmware is damaged: it only takes a firmware
// recovery.
inline constexpr std::string_view kDamagedFirmwareSerial = "FN";
