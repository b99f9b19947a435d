#pragma once
// Adding a HID backend:
//   1. derive a handle class from HidHandle (write, read; close in its destructor) and a bus from HidBus;
//   2. make enumerate() list the present interfaces sorted by path, one entry per path;
//   3. install it with SetDefaultHidBus() (every driver made later uses it) or USB_RF_Switch::setBus().
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace device {

// Every report of the box protocol, both ways: byte 0 is the report ID (0), byte 1 the command code
// (or its echo), the data from byte 2 on.
inline constexpr std::size_t kReportSize = 65;
using Report = std::array<uint8_t, kReportSize>;

struct HidInterfaceInfo {
    std::string path;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
};

enum class HidReadStatus {
    Read,     // a report arrived; length says how many bytes
    TimedOut, // nothing arrived within the wait
    Refused,  // the read could not start (device gone, handle broken)
};

struct HidReadResult {
    HidReadStatus status = HidReadStatus::TimedOut;
    std::size_t length = 0; // bytes of the report that are valid, counting byte 0
};

// One open device path. Closing happens in the destructor.
class HidHandle {
public:
    virtual ~HidHandle() = default;
    // Writes one 65-byte report; true when the transfer completed within timeoutMs.
    virtual bool write(const Report &report, int timeoutMs) = 0;
    // Reads one input report into `report`, numbered as the protocol numbers it (byte 1 = the echo).
    // Bytes past the returned length are 0.
    virtual HidReadResult read(Report &report, int timeoutMs) = 0;
};

class HidBus {
public:
    virtual ~HidBus() = default;
    // The present HID interfaces, sorted by path, each path once. vendorFilter 0 lists every vendor.
    virtual std::vector<HidInterfaceInfo> enumerate(uint16_t vendorFilter) = 0;
    // Opens a path for reading and writing; nullptr when it does not open. Opening one path twice gives
    // two handles, each receiving its own copy of every input report.
    virtual std::unique_ptr<HidHandle> open(const std::string &path) = 0;
};

// The bus that new drivers take: the hidapi backend unless a test or boxsim installed another.
// SetDefaultHidBus(nullptr) restores the hidapi backend. The bus must outlive the drivers using it.
HidBus *DefaultHidBus();
void SetDefaultHidBus(HidBus *bus);

} // namespace device
