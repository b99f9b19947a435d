/*
 * Carries HID reports through hidapi: the bus initialises the library when built and finalises it
 * when destroyed, lists and opens device paths, and each handle owns one hid_device that it closes
 * on destruction. When hid_init fails, the bus lists nothing and opens nothing.
 */
#include "HidapiBackend.h"

#include <algorithm>
#include <chrono>
#include <hidapi/hidapi.h>

namespace device {

namespace {

class HidapiHandle final : public HidHandle {
public:
    explicit HidapiHandle(hid_device *device) : device_(device) {}
    ~HidapiHandle() override { hid_close(device_); }
    HidapiHandle(const HidapiHandle &) = delete;
    HidapiHandle &operator=(const HidapiHandle &) = delete;

    bool write(const Report &report, int timeoutMs) override
    {
        const auto start = std::chrono::steady_clock::now();
        const int written = hid_write(device_, report.data(), report.size());
        const auto elapsed = std::chrono::steady_clock::now() - start;
        // Success needs both a non-negative hid_write result and a call that returned within
        // timeoutMs, so a late but complete write still reports false.
        return written >= 0 && elapsed <= std::chrono::milliseconds(timeoutMs);
    }

    HidReadResult read(Report &report, int timeoutMs) override
    {
        report.fill(0);
        // Unnumbered reports come without their ID byte: read into byte 1 onward.
        const int got =
            hid_read_timeout(device_, report.data() + 1, report.size() - 1, std::max(timeoutMs, 0));
        if (got < 0)
            return {HidReadStatus::Refused, 0};
        if (got == 0)
            return {HidReadStatus::TimedOut, 0};
        // The count includes byte 0, so 64 bytes read give a length of 65.
        return {HidReadStatus::Read, static_cast<std::size_t>(got) + 1};
    }

private:
    hid_device *device_;
};

} // namespace

HidapiBus::HidapiBus() : initialised_(hid_init() == 0) {}

HidapiBus::~HidapiBus()
{
    if (initialised_)
        hid_exit();
}

std::vector<HidInterfaceInfo> HidapiBus::enumerate(uint16_t vendorFilter)
{
    std::vector<HidInterfaceInfo> found;
    if (!initialised_)
        return found;
    // Product 0 matches every product of the filtered vendor.
    hid_device_info *list = hid_enumerate(vendorFilter, 0);
    for (const hid_device_info *info = list; info != nullptr; info = info->next) {
        if (info->path != nullptr)
            found.push_back({info->path, info->vendor_id, info->product_id});
    }
    hid_free_enumeration(list);
    // Several hidraw nodes or usages can report the same path: keep one per path, in path order,
    // so a box index means the same box from one enumeration to the next.
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.path < b.path; });
    // After sorting, std::unique keeps the first entry of each run of equal paths.
    found.erase(std::unique(found.begin(), found.end(),
                            [](const auto &a, const auto &b) { return a.path == b.path; }),
                found.end());
    return found;
}

std::unique_ptr<HidHandle> HidapiBus::open(const std::string &path)
{
    if (!initialised_)
        return nullptr;
    hid_device *device = hid_open_path(path.c_str());
    if (device == nullptr)
        return nullptr;
    return std::make_unique<HidapiHandle>(device);
}

} // namespace device
