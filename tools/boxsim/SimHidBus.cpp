/*
 * Simulates HID devices in process, each with a box model, fault knobs, a log of writes and one
 * input queue per open handle, all guarded by the single mutex in Impl. A write on a handle
 * records the report, has the model answer it, and delivers the reply, shaped by the faults, to
 * every open handle's queue. Readers wait on one shared condition variable for their own queue.
 * Unplugging, or an answer that restarts the box, marks the handles broken and detaches them.
 * Handles keep Impl alive through a shared_ptr, so the mutex and the devices they point to outlive
 * the SimHidBus.
 */
#include "SimHidBus.h"

#include "BoxUsbProtocol.h"
#include "UsbProtocol.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

using device::HidReadResult;
using device::HidReadStatus;
using device::Report;

namespace boxsim {

namespace {

// Flipping twice restores the code, so an echo never equals the code asked about: 0x05 becomes
// 0x85, and 0x85 becomes 0x05.
constexpr uint8_t kForeignCodeFlip = 0x80; // a foreign report echoes the code with its top bit flipped
constexpr uint8_t kForeignFiller = 0xEE;   // and carries data no operation should ever show

// length lets a shortened reply be delivered; read copies only that many bytes into a zeroed
// report.
struct QueuedReport {
    Report bytes{};
    std::size_t length = device::kReportSize;
};

// A report echoing another code than `code`, with data no operation should ever show.
QueuedReport ForeignReport(uint8_t code)
{
    QueuedReport foreign;
    foreign.bytes.fill(kForeignFiller);
    foreign.bytes[0] = 0;
    foreign.bytes[1] = code ^ kForeignCodeFlip;
    return foreign;
}

// The input queue of one open handle.
struct HandleQueue {
    std::deque<QueuedReport> reports;
    // Once set, the queue is also gone from its device's handle list, so it receives nothing more.
    bool broken = false;
};

struct Device {
    std::string path;
    uint16_t vendorId = 0;
    uint16_t productId = 0; // for devices that are no box; boxes report 0x22 or, in the loader, 0x12
    std::shared_ptr<BoxModel> model;
    bool present = true;
    UsbFaults faults;
    // Appended on every write that reaches a live handle, also those that never complete; emptied
    // only by clearWrites.
    std::vector<Report> writes;
    // Counts every read call, including those that time out or are refused.
    std::size_t reads = 0;
    // Shared with the handles; each handle's destructor removes its own queue.
    std::vector<std::shared_ptr<HandleQueue>> handles;
    std::vector<QueuedReport> heldReplies; // late replies waiting for the next request
};

} // namespace

struct SimHidBus::Impl {
    // Guards every Device field and all queues; mutable so that the const queries can lock it.
    mutable std::mutex mutex;
    // One variable for all devices: notify_all wakes every waiting reader, and each rechecks only
    // its own queue.
    std::condition_variable arrived;
    // unique_ptr keeps each Device at one address while the vector grows, which the Device& held
    // by handles needs.
    std::vector<std::unique_ptr<Device>> devices;

    // Caller holds the mutex. An unknown path throws, so the public queries throw rather than
    // return empty data.
    Device &find(const std::string &path) const
    {
        for (const auto &device : devices) {
            if (device->path == path)
                return *device;
        }
        throw std::invalid_argument("no simulated HID device at " + path);
    }

    // Numbered by the count of devices already added: the fourth device gets "/dev/simhid0003".
    // Zero-padding keeps string order equal to add order.
    std::string nextPath() const
    {
        char path[32];
        std::snprintf(path, sizeof path, "/dev/simhid%04zu", devices.size());
        return path;
    }

    // Caller holds the mutex. Every open handle gets its own copy, so two handles each see the
    // same reply.
    void deliver(Device &device, const QueuedReport &report)
    {
        for (const auto &queue : device.handles) {
            if (queue->reports.size() >= kQueueDepth)
                queue->reports.pop_front(); // hidraw drops the oldest unread report
            queue->reports.push_back(report);
        }
        arrived.notify_all();
    }

    // Detached queues miss later deliveries; the flag makes their reads return Refused and writes
    // fail, and the notify wakes readers blocked in wait_for.
    void breakHandles(Device &device)
    {
        for (const auto &queue : device.handles)
            queue->broken = true;
        device.handles.clear();
        arrived.notify_all();
    }
};

namespace {

class SimHidHandle final : public device::HidHandle {
public:
    SimHidHandle(std::shared_ptr<SimHidBus::Impl> bus, Device &device, std::shared_ptr<HandleQueue> queue)
        : bus_(std::move(bus)), device_(device), queue_(std::move(queue))
    {
    }

    // If the device was unplugged, the queue is already gone and the erase removes nothing.
    ~SimHidHandle() override
    {
        std::lock_guard lock(bus_->mutex);
        auto &handles = device_.handles;
        handles.erase(std::remove(handles.begin(), handles.end(), queue_), handles.end());
    }

    SimHidHandle(const SimHidHandle &) = delete;
    SimHidHandle &operator=(const SimHidHandle &) = delete;

    bool write(const Report &report, int timeoutMs) override
    {
        std::unique_lock lock(bus_->mutex);
        if (queue_->broken)
            return false;
        device_.writes.push_back(report);
        if (device_.faults.writeNeverCompletes) {
            // The lock is released so other handles and readers go on during the sleep; a negative
            // timeout sleeps zero.
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(std::max(timeoutMs, 0)));
            return false;
        }
        // Replies held back from earlier requests arrive first.
        for (const auto &held : device_.heldReplies)
            bus_->deliver(device_, held);
        device_.heldReplies.clear();
        if (device_.faults.silent)
            return true;

        const UsbAnswer answer =
            device_.model->with([&](BoxState &state) { return AnswerUsbRequest(state, report); });
        if (answer.reply)
            queueReply(*answer.reply, report[1]);
        // Every handle, this one included, breaks; this write still returns true. Read checks
        // broken before the queue, so a reply queued just above is never read.
        if (answer.restarts)
            bus_->breakHandles(device_);
        return true;
    }

    HidReadResult read(Report &report, int timeoutMs) override
    {
        // Zeroing first leaves the bytes past a short reply's length at zero.
        report.fill(0);
        std::unique_lock lock(bus_->mutex);
        ++device_.reads;
        const int chatterMs = device_.faults.foreignReportEveryMs;
        // Example: with chatter every 50 ms and a 200 ms timeout the read waits 50 ms and, if
        // nothing came, returns a foreign report; with a 30 ms timeout it waits 30 ms and times
        // out.
        const bool chatters = chatterMs > 0 && timeoutMs >= chatterMs;
        bus_->arrived.wait_for(lock, std::chrono::milliseconds(chatters ? chatterMs : std::max(timeoutMs, 0)),
                               [&] { return queue_->broken || !queue_->reports.empty(); });
        if (queue_->broken)
            return {HidReadStatus::Refused, 0};
        if (queue_->reports.empty() && chatters) {
            // The last report written on any handle of the device supplies the code; 0 when
            // nothing was written.
            const uint8_t lastCode = device_.writes.empty() ? 0 : device_.writes.back()[1];
            report = ForeignReport(lastCode).bytes;
            return {HidReadStatus::Read, device::kReportSize};
        }
        if (queue_->reports.empty())
            return {HidReadStatus::TimedOut, 0};
        const QueuedReport got = queue_->reports.front();
        queue_->reports.pop_front();
        std::copy_n(got.bytes.begin(), got.length, report.begin());
        return {HidReadStatus::Read, got.length};
    }

private:
    // Foreign echoes are delivered first, so a reader meets them before the reply. With
    // lateReplies at 1, this reply is held and delivered at the start of the next write, ahead of
    // that write's own reply.
    void queueReply(const Report &reply, uint8_t code)
    {
        UsbFaults &faults = device_.faults;
        for (int i = 0; i < faults.foreignEchoesBeforeReply; ++i)
            bus_->deliver(device_, ForeignReport(code));
        QueuedReport queued{reply, device::kReportSize};
        if (faults.shortReplyLength != 0)
            queued.length = std::min(faults.shortReplyLength, device::kReportSize);
        if (faults.lateReplies > 0) {
            // The counter lives in the device's faults, so faults() afterwards reports the lowered
            // count.
            --faults.lateReplies;
            device_.heldReplies.push_back(queued);
            return;
        }
        bus_->deliver(device_, queued);
    }

    std::shared_ptr<SimHidBus::Impl> bus_;
    Device &device_;
    std::shared_ptr<HandleQueue> queue_;
};

} // namespace

SimHidBus::SimHidBus() : impl_(std::make_shared<Impl>()) {}

SimHidBus::~SimHidBus() = default;

SimBox SimHidBus::addBox(BoxState state, uint16_t vendorId)
{
    return addBox(std::make_shared<BoxModel>(std::move(state)), vendorId);
}

SimBox SimHidBus::addBox(std::shared_ptr<BoxModel> model, uint16_t vendorId)
{
    std::lock_guard lock(impl_->mutex);
    auto device = std::make_unique<Device>();
    device->path = impl_->nextPath();
    device->vendorId = vendorId;
    // The model is shared by the device and the returned SimBox, so changes through either are
    // seen by both.
    device->model = model;
    SimBox box{device->path, std::move(model)};
    impl_->devices.push_back(std::move(device));
    return box;
}

std::string SimHidBus::addOtherDevice(uint16_t vendorId, uint16_t productId)
{
    std::lock_guard lock(impl_->mutex);
    auto device = std::make_unique<Device>();
    device->path = impl_->nextPath();
    device->vendorId = vendorId;
    device->productId = productId;
    // It answers nothing: a box model that stays in its loader is the simplest silent device.
    BoxState silent;
    silent.inLoader = true;
    device->model = std::make_shared<BoxModel>(std::move(silent));
    device->faults.silent = true;
    impl_->devices.push_back(std::move(device));
    return impl_->devices.back()->path;
}

void SimHidBus::unplug(const std::string &path)
{
    std::lock_guard lock(impl_->mutex);
    Device &device = impl_->find(path);
    // Held replies are dropped so that answers from before the unplug never appear after a replug.
    device.present = false;
    device.heldReplies.clear();
    impl_->breakHandles(device);
}

void SimHidBus::replug(const std::string &path)
{
    std::lock_guard lock(impl_->mutex);
    // Only presence returns; old handles stay broken, while faults, writes and the read count are
    // kept. A new open gets a fresh queue.
    impl_->find(path).present = true;
}

void SimHidBus::setFaults(const std::string &path, const UsbFaults &faults)
{
    std::lock_guard lock(impl_->mutex);
    // Replaces the whole set, which also resets any lateReplies count still running.
    impl_->find(path).faults = faults;
}

UsbFaults SimHidBus::faults(const std::string &path) const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->find(path).faults;
}

std::vector<Report> SimHidBus::writes(const std::string &path) const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->find(path).writes;
}

void SimHidBus::clearWrites(const std::string &path)
{
    std::lock_guard lock(impl_->mutex);
    impl_->find(path).writes.clear();
}

std::size_t SimHidBus::reads(const std::string &path) const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->find(path).reads;
}

std::size_t SimHidBus::openHandles(const std::string &path) const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->find(path).handles.size();
}

std::vector<device::HidInterfaceInfo> SimHidBus::enumerate(uint16_t vendorFilter)
{
    std::lock_guard lock(impl_->mutex);
    std::vector<device::HidInterfaceInfo> found;
    for (const auto &device : impl_->devices) {
        // A filter of 0 lists devices of every vendor.
        if (!device->present || (vendorFilter != 0 && device->vendorId != vendorFilter))
            continue;
        uint16_t product = device->productId;
        // A product ID of 0 marks a box, whose ID follows its inLoader state at the time of each
        // enumeration.
        if (product == 0)
            product = device->model->with([](const BoxState &s) { return s.inLoader; })
                          ? usb::kLoaderProductId
                          : usb::kBoxProductId;
        found.push_back({device->path, device->vendorId, product});
    }
    return found; // paths are numbered in the order devices were added, so this is sorted by path
}

std::unique_ptr<device::HidHandle> SimHidBus::open(const std::string &path)
{
    std::lock_guard lock(impl_->mutex);
    for (const auto &device : impl_->devices) {
        if (device->path != path)
            continue;
        // Unplugged, refusing and unknown paths all give nullptr; open throws for none of them,
        // unlike find.
        if (!device->present || device->faults.refuseOpen)
            return nullptr;
        auto queue = std::make_shared<HandleQueue>();
        device->handles.push_back(queue);
        return std::make_unique<SimHidHandle>(impl_, *device, std::move(queue));
    }
    return nullptr;
}

} // namespace boxsim
