#pragma once
#include "BoxModel.h"
#include "HidBackend.h"
#include "UsbFaults.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace boxsim {

// A box plugged into the simulated bus: its device path and its model (shared with any network
// servers that serve the same box).
struct SimBox {
    std::string path;
    std::shared_ptr<BoxModel> model;
};

// An in-process HID bus of simulated boxes for tests and benchmarks. Boxes answer at once (no
// latency) unless a fault knob says otherwise. As on hidraw, opening a path twice gives two handles,
// and every input report reaches each open handle of the device (each keeps at most 64 unread
// reports). Box indices follow the order in which boxes were added (paths sort that way).
//
// Every report written to a box's handles is recorded in order, so tests can assert exact traffic.
class SimHidBus final : public device::HidBus {
public:
    static constexpr uint16_t kVendorId = 0xB0C5; // the simulated boxes' vendor ID
    static constexpr std::size_t kQueueDepth = 64;

    SimHidBus();
    ~SimHidBus() override;
    SimHidBus(const SimHidBus &) = delete;
    SimHidBus &operator=(const SimHidBus &) = delete;

    SimBox addBox(BoxState state = {}, uint16_t vendorId = kVendorId);
    SimBox addBox(std::shared_ptr<BoxModel> model, uint16_t vendorId = kVendorId);
    // A HID device that is no box (a keyboard, another maker's device). Returns its path.
    std::string addOtherDevice(uint16_t vendorId, uint16_t productId);

    // Unplugging removes the device from enumeration and breaks its open handles (reads are refused,
    // writes fail). Replugging brings it back under the same path; old handles stay broken.
    void unplug(const std::string &path);
    void replug(const std::string &path);

    void setFaults(const std::string &path, const UsbFaults &faults);
    UsbFaults faults(const std::string &path) const;

    // Reports written to the box, in order (also writes that never completed).
    std::vector<device::Report> writes(const std::string &path) const;
    void clearWrites(const std::string &path);
    // Read calls made on the box's handles.
    std::size_t reads(const std::string &path) const;
    std::size_t openHandles(const std::string &path) const;

    std::vector<device::HidInterfaceInfo> enumerate(uint16_t vendorFilter) override;
    std::unique_ptr<device::HidHandle> open(const std::string &path) override;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace boxsim
