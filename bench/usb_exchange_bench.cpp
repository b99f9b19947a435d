// USB driver cost against zero-latency simulated boxes: one exchange, and the box listing.
#include "SharedState.h"
#include "SimHidBus.h"
#include "USB_RF_Switch.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The bus records every report written to a box and the box logs every command it takes. Left to
// grow, their reallocations and page faults cost more than the exchange itself and grow with the
// iteration count, so both are emptied every kTrimEvery iterations (their storage is kept).
class LogTrim {
public:
    static constexpr unsigned kTrimEvery = 1024;

    LogTrim(boxsim::SimHidBus &bus, std::vector<boxsim::SimBox> boxes) : bus_(bus), boxes_(std::move(boxes))
    {
    }
    void operator()()
    {
        if (++count_ % kTrimEvery != 0)
            return;
        for (const boxsim::SimBox &box : boxes_) {
            bus_.clearWrites(box.path);
            box.model->with([](boxsim::BoxState &s) { s.commandLog.clear(); });
        }
    }

private:
    boxsim::SimHidBus &bus_;
    std::vector<boxsim::SimBox> boxes_;
    unsigned count_ = 0;
};

UsbSettings SimSettings()
{
    UsbSettings settings;
    settings.BoxVendorId = boxsim::SimHidBus::kVendorId;
    return settings;
}

boxsim::BoxState NamedBox(int index)
{
    boxsim::BoxState state;
    state.serialNumber = "SN" + std::to_string(index);
    return state;
}

void Wire(USB_RF_Switch &usb, boxsim::SimHidBus &bus, const UsbWaits &waits)
{
    usb.setBus(&bus);
    usb.setSettings(SimSettings());
    usb.setWaits(waits);
}

// Connects the driver to the one box of a zero-latency bus; false (and the benchmark skipped)
// when it does not connect.
bool ConnectZeroLatency(USB_RF_Switch &usb, boxsim::SimHidBus &bus, benchmark::State &state)
{
    Wire(usb, bus, UsbWaits{});
    Module1().DemoMode = 0;
    if (usb.Connect() == 1)
        return true;
    state.SkipWithError("no box");
    return false;
}

// One request and its reply: the heat-alarm read is a single exchange with no gate.
void BM_Exchange(benchmark::State &state)
{
    boxsim::SimHidBus bus;
    LogTrim trim(bus, {bus.addBox()});
    USB_RF_Switch usb;
    if (!ConnectZeroLatency(usb, bus, state))
        return;
    for (auto _ : state) {
        benchmark::DoNotOptimize(usb.GetHeatAlarm());
        trim();
    }
}
BENCHMARK(BM_Exchange);

// A relay command on firmware 19: the set command and the 24 V read.
void BM_SetSwitch(benchmark::State &state)
{
    boxsim::SimHidBus bus;
    LogTrim trim(bus, {bus.addBox()});
    USB_RF_Switch usb;
    if (!ConnectZeroLatency(usb, bus, state))
        return;
    int16_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(usb.Set_Switch("A", value));
        value ^= 1;
        trim();
    }
}
BENCHMARK(BM_SetSwitch);

// The listing with the driver's own waits: the serial query's 5 ms pause per box dominates.
void BM_ListingDefaultWaits(benchmark::State &state)
{
    boxsim::SimHidBus bus;
    std::vector<boxsim::SimBox> boxes;
    for (int i = 0; i < state.range(0); ++i)
        boxes.push_back(bus.addBox(NamedBox(i)));
    LogTrim trim(bus, boxes);
    USB_RF_Switch usb;
    Wire(usb, bus, UsbWaits{});
    std::string list;
    for (auto _ : state) {
        benchmark::DoNotOptimize(usb.Get_Available_SN_List(list));
        trim();
    }
}
BENCHMARK(BM_ListingDefaultWaits)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

// The listing's own cost (enumerations, opens, three exchanges per box) without the pause.
void BM_ListingDriverOverhead(benchmark::State &state)
{
    boxsim::SimHidBus bus;
    std::vector<boxsim::SimBox> boxes;
    for (int i = 0; i < state.range(0); ++i)
        boxes.push_back(bus.addBox(NamedBox(i)));
    LogTrim trim(bus, boxes);
    USB_RF_Switch usb;
    UsbWaits waits;
    waits.serialPauseMs = 0;
    Wire(usb, bus, waits);
    std::string list;
    for (auto _ : state) {
        benchmark::DoNotOptimize(usb.Get_Available_SN_List(list));
        trim();
    }
}
BENCHMARK(BM_ListingDriverOverhead)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

} // namespace
