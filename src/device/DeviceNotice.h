#pragma once
#include <functional>
#include <string>

// Messages and beeps the device layer gives the operator without knowing about windows.
// The app installs handlers that show a message box (OK only, no icon, the program's title)
// and sound the standard beep; tests install recorders. With no handler installed, a message
// goes to standard error and a beep does nothing.
using DeviceMessageHandler = std::function<void(const std::string &message)>;
using DeviceBeepHandler = std::function<void()>;

void SetDeviceMessageHandler(DeviceMessageHandler handler);
void SetDeviceBeepHandler(DeviceBeepHandler handler);

void ShowDeviceMessage(const std::string &message);
void DeviceBeep();
