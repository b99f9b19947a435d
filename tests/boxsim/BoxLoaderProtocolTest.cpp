/*
 * Drives a simulated box over a simulated HID bus through its loader protocol: entering the
 * loader, taking text records until the end record, refusing a chosen record, and a box with
 * damaged firmware. The helpers pack text into reports, send one report per freshly opened handle,
 * and read the product id from enumeration. After each exchange the test checks the result through
 * the model's snapshot() and the product id the bus reports. Each test builds its own bus and
 * boxes, so no state carries between them.
 */
#include "BoxLoaderProtocol.h"
#include "FirmwareCapabilities.h"
#include "SimHidBus.h"
#include "UsbProtocol.h"
#include "UsbReportExchange.h"

#include <gtest/gtest.h>

namespace {

using boxsim::BoxState;
using device::Report;

// Copies the text into the report starting at byte 1 and leaves byte 0 zero; text longer than the
// report less one byte is cut off, and unused bytes stay zero.
Report record(const std::string &text)
{
    Report r{};
    for (std::size_t i = 0; i < text.size() && i + 1 < r.size(); ++i)
        r[i + 1] = static_cast<uint8_t>(text[i]);
    return r;
}

// Writes one report on a fresh handle of the box and returns what came back (nothing: silent).
std::optional<Report> exchange(boxsim::SimHidBus &bus, const std::string &path, const Report &request)
{
    // Each call opens a new handle, so a box that changed identity is reached afresh. The write
    // gets 50 ms and the read 20 ms, and any read status other than Read counts as no reply.
    auto handle = bus.open(path);
    if (!handle || !handle->write(request, 50))
        return std::nullopt;
    Report reply{};
    if (handle->read(reply, 20).status != device::HidReadStatus::Read)
        return std::nullopt;
    return reply;
}

// Returns 0 when the path is not among the enumerated devices.
uint16_t productOf(boxsim::SimHidBus &bus, const std::string &path)
{
    for (const auto &info : bus.enumerate(0))
        if (info.path == path)
            return info.productId;
    return 0;
}

// The reset request carries the three reset guard bytes, then the loader guard when a restart into
// the loader is wanted, or 0 for a plain restart.
Report resetCpu(const UsbCommandGuards &guards, bool intoLoader)
{
    return MakeRequest(usb::kResetCpu, {guards.reset[0], guards.reset[1], guards.reset[2],
                                        static_cast<uint8_t>(intoLoader ? guards.loader : 0)});
}

TEST(BoxLoaderProtocol, TheBoxEntersItsLoaderByEitherRestart)
{
    // Both routes must end in the loader: a plain restart after writing 'Y' to the last byte
    // location, or a restart that carries the loader guard.
    for (bool byLoaderRestart : {false, true}) {
        SCOPED_TRACE(byLoaderRestart ? "loader restart" : "last byte Y, then restart");
        boxsim::SimHidBus bus;
        const boxsim::SimBox box = bus.addBox();
        const UsbCommandGuards guards;
        if (!byLoaderRestart)
            exchange(bus, box.path,
                     MakeRequest(usb::kMemoryWrite, {guards.memoryWrite, usb::kLastByteLocation, 1, 'Y'}));
        EXPECT_EQ(productOf(bus, box.path), usb::kBoxProductId);
        exchange(bus, box.path, resetCpu(guards, byLoaderRestart));
        EXPECT_TRUE(box.model->snapshot().inLoader);
        EXPECT_EQ(productOf(bus, box.path), usb::kLoaderProductId);
        EXPECT_FALSE(exchange(bus, box.path, MakeRequest(41))) << "the loader answers no command";
    }

    boxsim::SimHidBus bus;
    const boxsim::SimBox box = bus.addBox();
    // Without the 'Y' written beforehand, the same plain restart leaves the box out of its loader.
    exchange(bus, box.path, resetCpu(UsbCommandGuards{}, false));
    EXPECT_FALSE(box.model->snapshot().inLoader) << "a plain restart comes back with the firmware";
}

TEST(BoxLoaderProtocol, RecordsAreTakenUntilTheEndRecord)
{
    BoxState state;
    state.inLoader = true;
    state.lastMemoryByte = 'Y';
    boxsim::SimHidBus bus;
    const boxsim::SimBox box = bus.addBox(state);
    // A start record, a ';' comment line and the end record; the first two are acknowledged 'O'
    // and only the end record gets 'F'.
    const std::string records[] = {":020000040000FA\r\n", ";note\r\n", ":00000001FF\r\n"};
    const char expected[] = {'O', 'O', 'F'};
    for (int i = 0; i < 3; ++i) {
        const auto reply = exchange(bus, box.path, record(records[i]));
        ASSERT_TRUE(reply) << records[i];
        EXPECT_EQ((*reply)[1], records[i][0]) << "the echo of the record's first character";
        EXPECT_EQ((*reply)[2], expected[i]) << records[i];
    }
    const BoxState s = box.model->snapshot();
    EXPECT_EQ(s.flashedRecords, (std::vector<std::string>{records[0], records[1], records[2]}));
    EXPECT_FALSE(s.inLoader) << "finished: the box runs its new firmware";
    // Finishing also clears the 'Y' byte, so the next plain restart does not return to the loader.
    EXPECT_EQ(s.lastMemoryByte, 0);
    EXPECT_EQ(productOf(bus, box.path), usb::kBoxProductId);
}

TEST(BoxLoaderProtocol, RefusalKnobAndADamagedBox)
{
    BoxState state;
    state.inLoader = true;
    // Record index 1 is refused, counted from 0: the first record is taken and the second is
    // answered with the chosen status and not stored.
    state.loaderRefuseRecord = 1;
    state.loaderRefusalStatus = 0x45;
    boxsim::SimHidBus bus;
    const boxsim::SimBox box = bus.addBox(state);
    EXPECT_EQ((*exchange(bus, box.path, record(":00\r\n")))[2], 'O');
    EXPECT_EQ((*exchange(bus, box.path, record(":01\r\n")))[2], 0x45);
    EXPECT_EQ(box.model->snapshot().flashedRecords.size(), 1u);

    // A box whose firmware is damaged answers its identity and takes records at once.
    BoxState damaged;
    // This serial number alone makes the box answer command 41 with its own code and take a record
    // at once, without entering the loader first.
    damaged.serialNumber = kDamagedFirmwareSerial;
    const boxsim::SimBox fn = bus.addBox(damaged);
    EXPECT_EQ(productOf(bus, fn.path), usb::kBoxProductId);
    EXPECT_EQ((*exchange(bus, fn.path, MakeRequest(41)))[1], 41);
    EXPECT_EQ((*exchange(bus, fn.path, record(":00000001FF\r\n")))[2], 'F');
}

} // namespace
