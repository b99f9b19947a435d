/*
 * A function-local static makes one UsbSettings, built on the first call and shared by every
 * caller.
 */
#include "UsbSettings.h"

UsbSettings &UsbConfig()
{
    static UsbSettings settings;
    return settings;
}
