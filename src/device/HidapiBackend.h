#pragma once
#include "HidBackend.h"

namespace device {

// The production HID backend: hidapi over Linux hidraw.
//
// Report numbering: the boxes use a single, unnumbered report, and hidapi then returns an input
// report without its report-ID byte. read() therefore reads into byte 1 onward and sets byte 0 to 0,
// so callers see the protocol's numbering (byte 1 = the echo).
//
// Write time-out: hid_write has none of its own; on hidraw it blocks until the kernel has handed
// the report to the device or given up (the USB core bounds an interrupt transfer by its own
// time-out). A pending write cannot be cancelled from here, which is what the driver needs anyway
// (no transfer may still be outstanding when an exchange returns). So write() blocks until
// hid_write returns and reports completion only when it succeeded within timeoutMs.
class HidapiBus final : public HidBus {
public:
    HidapiBus();
    ~HidapiBus() override;
    HidapiBus(const HidapiBus &) = delete;
    HidapiBus &operator=(const HidapiBus &) = delete;

    std::vector<HidInterfaceInfo> enumerate(uint16_t vendorFilter) override;
    std::unique_ptr<HidHandle> open(const std::string &path) override;

private:
    bool initialised_ = false;
};

} // namespace device
