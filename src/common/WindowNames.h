#pragma once

// Registry names (FormRegistry) of the windows that windows of other folders open or look up:
// the start window, the hub panel of the two-relay box, and the firmware window. Each window's
// own kName is the same name.
namespace WindowNames {
inline constexpr char kStart[] = "ChooseDemoForm";
inline constexpr char kHubPanel[] = "TestForm";
inline constexpr char kFirmware[] = "FirmwareInfoForm";
} // namespace WindowNames
