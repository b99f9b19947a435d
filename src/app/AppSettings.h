#pragma once
#include "UsbSettings.h"

class QSettings;

// The program's settings file (QSettings): what the USB driver takes from configuration.
//
//   BoxVendorId            the boxes' USB vendor ID, decimal or 0x-hex ("0x1234"); unset or 0:
//                          no USB box is listed, and the start window says so
//   CommandGuards/Reset         three bytes, e.g. "0x52,0x53,0x54"
//   CommandGuards/Loader        one byte
//   CommandGuards/MemoryWrite   one byte
//   CommandGuards/CounterReset  two bytes
//   CommandGuards/Fan           two bytes
//
// A value that does not read as the right number of bytes keeps the built-in value and is
// reported on standard error, naming the key.
UsbSettings ReadUsbSettings(const QSettings &settings);

// ReadUsbSettings into UsbConfig(), before the first USB driver is made.
void LoadUsbSettings(const QSettings &settings);
