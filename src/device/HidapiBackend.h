#pragma once
#include "HidBackend.h"

namespace device {

// The production HID backend: hidapi over Linux hidraw.
//
// Report numbering: the boxes use a single, unnumbered report, and hidapi then returns an input
// report without its report-ID byte. read() therefore reads into byte 1 onward and sets byte 0 to 0,
// so callers see the protocol's numbering (byte 1 = the echo).
//
// Write time-out: hid_write has none of its own; on hidraw it is a plain write() on the node,
// which returns once the kernel has handed the report to the device or given up. It cannot be
// bounded from here: hidraw ignores O_NONBLOCK on writes and poll() always reports the node
// writable, and the transfer cannot be cancelled. The kernel's USB HID driver bounds it with its
// own transfer time-out (5 s), so a write never hangs for good. A write left running on a helper
// thread would only hide the wait: the report could still reach the box after the exchange gave
// up, and the box's echo answer a later request. So write() blocks until hid_write returns and
// reports completion only when it succeeded within timeoutMs.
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
