/*
 * Keeps one message handler and one beep handler in function-local statics that the Set functions
 * replace. ShowDeviceMessage and DeviceBeep copy the handler before running it. With no message
 * handler, the text goes to standard error.
 */
#include "DeviceNotice.h"

#include <cstdio>

namespace {
DeviceMessageHandler &messageHandler()
{
    static DeviceMessageHandler handler;
    return handler;
}

DeviceBeepHandler &beepHandler()
{
    static DeviceBeepHandler handler;
    return handler;
}
} // namespace

void SetDeviceMessageHandler(DeviceMessageHandler handler)
{
    messageHandler() = std::move(handler);
}
void SetDeviceBeepHandler(DeviceBeepHandler handler)
{
    beepHandler() = std::move(handler);
}

void ShowDeviceMessage(const std::string &message)
{
    // Copy first: the handler may run a dialog's event loop and install another handler.
    const auto handler = messageHandler();
    if (handler) {
        handler(message);
        return;
    }
    std::fprintf(stderr, "%s\n", message.c_str());
}

void DeviceBeep()
{
    const auto handler = beepHandler();
    if (handler)
        handler();
}
