// The simulated HID bus: handles, input queues, unplugging and the fault knobs.
#include "SimHidBus.h"
#include "UsbProtocol.h"

#include <gtest/gtest.h>

#include <chrono>

using boxsim::BoxState;
using boxsim::SimHidBus;
using boxsim::UsbFaults;
using device::HidReadStatus;
using device::Report;

namespace {
// Every read and write in these tests waits at most this long, so each expected timeout costs
// about 20 ms.
constexpr int kWaitMs = 20;

// Reads one report into `report`. The result's status is Read, TimedOut or Refused, and its length
// is how many bytes came.
device::HidReadResult Read(device::HidHandle &handle, Report &report)
{
    return handle.read(report, kWaitMs);
}
} // namespace

TEST(SimHidBusTest, EnumeratesInPathOrderWithVendorFilterAndLoaderProduct)
{
    SimHidBus bus;
    const auto a = bus.addBox();
    BoxState loading;
    loading.inLoader = true;
    const auto b = bus.addBox(loading);
    const std::string other = bus.addOtherDevice(0x046D, 0xC077);

    // Vendor 0 lists every device. The two boxes and the other device come in the order they were
    // added, which is also the order of their paths.
    const auto all = bus.enumerate(0);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].path, a.path);
    EXPECT_EQ(all[1].path, b.path);
    EXPECT_EQ(all[2].path, other);
    EXPECT_LT(all[0].path, all[1].path);
    EXPECT_LT(all[1].path, all[2].path);
    EXPECT_EQ(all[0].productId, usb::kBoxProductId);
    // A box started in its loader reports the loader's product id instead of the box's.
    EXPECT_EQ(all[1].productId, usb::kLoaderProductId);
    // Filtering by the bus's vendor id leaves out the other device. An unknown vendor matches
    // nothing.
    EXPECT_EQ(bus.enumerate(SimHidBus::kVendorId).size(), 2u);
    EXPECT_TRUE(bus.enumerate(0x1234).empty());
}

TEST(SimHidBusTest, EveryOpenHandleGetsItsOwnCopyOfEachReport)
{
    SimHidBus bus;
    const auto box = bus.addBox();
    auto first = bus.open(box.path);
    auto second = bus.open(box.path);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(bus.openHandles(box.path), 2u);

    // One write makes the box reply once, and a copy of that reply is queued on each open handle.
    EXPECT_TRUE(first->write(MakeRequest(usb::kReadSerial), kWaitMs));
    Report a{}, b{};
    ASSERT_EQ(Read(*first, a).status, HidReadStatus::Read);
    ASSERT_EQ(Read(*second, b).status, HidReadStatus::Read);
    EXPECT_EQ(a, b);
    // Byte 1 of the reply carries the request's command byte.
    EXPECT_EQ(a[1], usb::kReadSerial);
    // A read takes the handle's copy, so a second read on the same handle times out.
    EXPECT_EQ(Read(*second, b).status, HidReadStatus::TimedOut);

    // Dropping a handle closes it on the bus.
    second.reset();
    EXPECT_EQ(bus.openHandles(box.path), 1u);
    // The bus records each request exactly as it was written.
    ASSERT_EQ(bus.writes(box.path).size(), 1u);
    EXPECT_EQ(bus.writes(box.path)[0], MakeRequest(usb::kReadSerial));
}

TEST(SimHidBusTest, QueueKeepsTheNewestSixtyFourReports)
{
    SimHidBus bus;
    const auto box = bus.addBox();
    auto writer = bus.open(box.path);
    auto reader = bus.open(box.path);
    // 70 answered requests arrive at a reader that never reads in between. Its queue holds 64, so
    // only 64 reads succeed.
    for (int i = 0; i < 70; ++i)
        writer->write(MakeRequest(usb::kMemoryRead, {static_cast<uint8_t>(i)}), kWaitMs);
    int received = 0;
    Report report{};
    while (Read(*reader, report).status == HidReadStatus::Read)
        ++received;
    EXPECT_EQ(received, 64);
}

TEST(SimHidBusTest, UnplugBreaksOpenHandlesAndReplugServesNewOnes)
{
    SimHidBus bus;
    const auto box = bus.addBox();
    auto handle = bus.open(box.path);
    // Unplugging removes the box from enumeration and refuses new opens. The handle already open
    // refuses reads and fails writes.
    bus.unplug(box.path);
    EXPECT_TRUE(bus.enumerate(0).empty());
    EXPECT_EQ(bus.open(box.path), nullptr);
    Report report{};
    EXPECT_EQ(Read(*handle, report).status, HidReadStatus::Refused);
    EXPECT_FALSE(handle->write(MakeRequest(usb::kReadSerial), kWaitMs));

    // Replugging lets new opens succeed but does not revive a handle opened before the unplug.
    bus.replug(box.path);
    EXPECT_FALSE(handle->write(MakeRequest(usb::kReadSerial), kWaitMs)) << "an old handle stays broken";
    auto fresh = bus.open(box.path);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->write(MakeRequest(usb::kReadSerial), kWaitMs));
    EXPECT_EQ(Read(*fresh, report).status, HidReadStatus::Read);
}

TEST(SimHidBusTest, FaultKnobs)
{
    SimHidBus bus;
    const auto box = bus.addBox();
    auto handle = bus.open(box.path);
    Report report{};

    // silent: the write is accepted, but no reply is ever queued.
    bus.setFaults(box.path, UsbFaults{.silent = true});
    EXPECT_TRUE(handle->write(MakeRequest(usb::kReadSerial), kWaitMs));
    EXPECT_EQ(Read(*handle, report).status, HidReadStatus::TimedOut);

    // writeNeverCompletes: the write fails only after waiting its full timeout, and nothing is
    // queued.
    bus.setFaults(box.path, UsbFaults{.writeNeverCompletes = true});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(handle->write(MakeRequest(usb::kReadSerial), kWaitMs));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kWaitMs));
    EXPECT_EQ(Read(*handle, report).status, HidReadStatus::TimedOut);

    // lateReplies = 1: one reply is held back, so the first read times out. It is then delivered
    // ahead of the next request's reply.
    bus.setFaults(box.path, UsbFaults{.lateReplies = 1});
    handle->write(MakeRequest(usb::kReadSerial), kWaitMs);
    EXPECT_EQ(Read(*handle, report).status, HidReadStatus::TimedOut);
    handle->write(MakeRequest(usb::kReadModelName), kWaitMs);
    ASSERT_EQ(Read(*handle, report).status, HidReadStatus::Read);
    EXPECT_EQ(report[1], usb::kReadSerial) << "the late reply arrives first";
    ASSERT_EQ(Read(*handle, report).status, HidReadStatus::Read);
    EXPECT_EQ(report[1], usb::kReadModelName);

    // One foreign report comes before the real reply, and the reply is cut to 8 bytes. The read
    // reports length 8, and the report's later bytes are zero.
    bus.setFaults(box.path, UsbFaults{.foreignEchoesBeforeReply = 1, .shortReplyLength = 8});
    handle->write(MakeRequest(usb::kReadSerial), kWaitMs);
    ASSERT_EQ(Read(*handle, report).status, HidReadStatus::Read);
    EXPECT_NE(report[1], usb::kReadSerial);
    const auto got = Read(*handle, report);
    EXPECT_EQ(got.length, 8u);
    EXPECT_EQ(report[1], usb::kReadSerial);
    EXPECT_EQ(report[8], 0) << "bytes past a short report read as 0";

    // refuseOpen: opening the box fails even though it is plugged in.
    bus.setFaults(box.path, UsbFaults{.refuseOpen = true});
    EXPECT_EQ(bus.open(box.path), nullptr);
}

TEST(SimHidBusTest, RestartBreaksHandlesButTheBoxStaysPresent)
{
    SimHidBus bus;
    const auto box = bus.addBox();
    auto handle = bus.open(box.path);
    // The guard bytes from UsbCommandGuards go in as the reset request's first three data bytes.
    const UsbCommandGuards guards;
    EXPECT_TRUE(handle->write(
        MakeRequest(usb::kResetCpu, {guards.reset[0], guards.reset[1], guards.reset[2]}), kWaitMs));
    Report report{};
    // The reset breaks the open handle, yet the box stays enumerated and can be opened again.
    EXPECT_EQ(Read(*handle, report).status, HidReadStatus::Refused);
    EXPECT_EQ(bus.enumerate(0).size(), 1u);
    EXPECT_NE(bus.open(box.path), nullptr);
}
