// The request-and-reply exchange under the driver: dropped reports, silent boxes, writes that never
// complete, late replies, short replies and a driver without a box.
#include "UsbTestBench.h"

#include <array>
#include <chrono>
#include <functional>
#include <vector>

using boxsim::UsbFaults;

namespace {

// One row of the silent-box table: an operation and what it must return and send when no reply
// ever comes.
struct FailureCase {
    const char *name;
    // Operations whose result is not int are wrapped in int(...) so every row fits one signature.
    std::function<int(USB_RF_Switch &)> call;
    // Most rows expect 0. GetSwitchCounter, the Get_2SP4T, Get_2SP6T and Get_1SP6T state reads,
    // and GetEthernet_UseDHCP expect -1 instead.
    int expected;
    // Read_SN is the only row expecting more than one report: it expects 4.
    std::size_t expectedWrites; // reports the box receives (a failed read is never followed by a send)
};

// Each operation with the value it gives when the box does not answer. Out-arguments start with a
// marker value and must keep it.
std::vector<FailureCase> SilentBoxCases()
{
    // Rows that check out-arguments differ. Read_ModelName and Read_SN clear their string to "".
    // GetExtFirmware sets its text to "A0" and a1 to 0. GetSwitchesStatus, GetAllSwitchCounters,
    // GetEthernet_IPAddress, GetEthernet_PWD and Send_SCPI leave their markers untouched.
    return {
        {"GetFirmware", [](USB_RF_Switch &u) { return u.GetFirmware(); }, 0, 1},
        {"Check_Connection", [](USB_RF_Switch &u) { return u.Check_Connection(); }, 0, 1},
        {"Read_ModelName",
         [](USB_RF_Switch &u) {
             // Starts as "old" so the row can tell that a failed read empties the name rather than
             // leaving it.
             std::string name = "old";
             const int r = u.Read_ModelName(name);
             EXPECT_EQ(name, "");
             return r;
         },
         0, 1},
        {"Read_SN",
         [](USB_RF_Switch &u) {
             std::string sn = "old";
             const int r = u.Read_SN(sn);
             EXPECT_EQ(sn, "");
             return r;
         },
         0, 4},
        {"GetExtFirmware",
         [](USB_RF_Switch &u) {
             // All four start at 9; only a1 and the text are checked after the failure.
             int16_t a0 = 9, a1 = 9, a22 = 9, a3 = 9;
             std::string text;
             const int r = u.GetExtFirmware(a0, a1, a22, a3, text);
             EXPECT_EQ(text, "A0");
             EXPECT_EQ(a1, 0);
             return r;
         },
         0, 1},
        {"Set_Switch", [](USB_RF_Switch &u) { return u.Set_Switch("A", 1); }, 0, 1},
        {"Set_SwitchesPort", [](USB_RF_Switch &u) { return u.Set_SwitchesPort(3); }, 0, 1},
        {"GetSwitchesStatus",
         [](USB_RF_Switch &u) {
             // 77 is a marker: a failed status read must not write the state.
             int16_t state = 77;
             const int r = u.GetSwitchesStatus(state);
             EXPECT_EQ(state, 77);
             return r;
         },
         0, 1},
        {"Get_24V_Indicator", [](USB_RF_Switch &u) { return u.Get_24V_Indicator(); }, 0, 1},
        {"GetHeatAlarm", [](USB_RF_Switch &u) { return u.GetHeatAlarm(); }, 0, 1},
        {"GetAllSwitchCounters",
         [](USB_RF_Switch &u) {
             // Filled with 55 so a write by the failed read would show in counters[0].
             std::array<int32_t, 13> counters;
             counters.fill(55);
             const int r = u.GetAllSwitchCounters(counters);
             EXPECT_EQ(counters[0], 55);
             return r;
         },
         0, 1},
        {"GetSwitchCounter", [](USB_RF_Switch &u) { return u.GetSwitchCounter("A"); }, -1, 1},
        {"ResetSwitchCounter", [](USB_RF_Switch &u) { return u.ResetSwitchCounter(0); }, 0, 1},
        {"Get_2SP4T_State", [](USB_RF_Switch &u) { return u.Get_2SP4T_State("A"); }, -1, 1},
        {"Set_2SP4T_COMA_To", [](USB_RF_Switch &u) { return u.Set_2SP4T_COMA_To(2); }, 0, 1},
        {"Set_2SP4T_COMB_To", [](USB_RF_Switch &u) { return u.Set_2SP4T_COMB_To(2); }, 0, 1},
        {"Get_2SP6T_State", [](USB_RF_Switch &u) { return u.Get_2SP6T_State("B"); }, -1, 1},
        {"Get_1SP6T_State", [](USB_RF_Switch &u) { return u.Get_1SP6T_State(); }, -1, 1},
        {"Set_2SP6T_COMA_To", [](USB_RF_Switch &u) { return u.Set_2SP6T_COMA_To(3); }, 0, 1},
        {"Set_Address", [](USB_RF_Switch &u) { return int(u.Set_Address(5)); }, 0, 1},
        {"Get_Address", [](USB_RF_Switch &u) { return u.Get_Address(); }, 0, 1},
        {"Get_OnPowerUp_LastState_Indicator",
         [](USB_RF_Switch &u) { return u.Get_OnPowerUp_LastState_Indicator(); }, 0, 1},
        {"GetDeviceTemperature", [](USB_RF_Switch &u) { return int(u.GetDeviceTemperature(1)); }, 0, 1},
        {"GetResetCause", [](USB_RF_Switch &u) { return u.GetResetCause(); }, 0, 1},
        {"ResetCPU", [](USB_RF_Switch &u) { return int(u.ResetCPU()); }, 0, 1},
        {"Set_FAN_ON", [](USB_RF_Switch &u) { return u.Set_FAN_ON(); }, 0, 1},
        {"GetEthernet_IPAddress",
         [](USB_RF_Switch &u) {
             // Each marker is one digit, so b1*1000+b2*100+b3*10+b4 equals 1234 only if all four
             // are untouched. Zeroing b1 alone would give 234.
             int16_t b1 = 1, b2 = 2, b3 = 3, b4 = 4;
             const int r = u.GetEthernet_IPAddress(b1, b2, b3, b4);
             EXPECT_EQ(b1 * 1000 + b2 * 100 + b3 * 10 + b4, 1234);
             return r;
         },
         0, 1},
        {"GetEthernet_UseDHCP", [](USB_RF_Switch &u) { return u.GetEthernet_UseDHCP(); }, -1, 1},
        {"GetEthernet_PWD",
         [](USB_RF_Switch &u) {
             // The password must keep "old" when the read fails.
             std::string pwd = "old";
             const int r = u.GetEthernet_PWD(pwd);
             EXPECT_EQ(pwd, "old");
             return r;
         },
         0, 1},
        {"SaveEthernet_IPAddress", [](USB_RF_Switch &u) { return u.SaveEthernet_IPAddress(10, 0, 0, 5); }, 0,
         1},
        {"Send_SCPI",
         [](USB_RF_Switch &u) {
             // The SCPI reply must keep "old" when no answer comes.
             std::string reply = "old";
             const int r = u.Send_SCPI(":MN?", reply);
             EXPECT_EQ(reply, "old");
             return r;
         },
         0, 1},
    };
}

// A reply handle on a hand-moved clock: each read takes the next scripted report once its delay has
// passed on the clock, or times out after the whole wait when the report would come later. The
// last report of an endless script comes again and again.
class ScriptedReplyHandle final : public device::HidHandle {
public:
    using Clock = std::chrono::steady_clock;
    // One scripted report the box sends in answer to a read.
    struct Arrival {
        // If this delay exceeds the read's timeout, that read times out instead, and the arrival
        // waits for the next read.
        int afterMs;   // on the clock, from the read that takes it
        bool echoesIt; // echoes the request's code; else a foreign report
    };

    // With endless set, the last arrival is handed out again on every read once it is reached.
    ScriptedReplyHandle(std::vector<Arrival> script, bool endless)
        : script_(std::move(script)), endless_(endless)
    {
    }

    // A log entry: when a read started on the clock and how long it was allowed to wait.
    struct Read {
        Clock::time_point at;
        int waitMs;
    };

    // The clock only moves inside read(), starting from a default-constructed time point.
    Clock::time_point now() const { return now_; }
    const std::vector<Read> &reads() const { return reads_; }

    // Writes always succeed, so the exchange under test goes straight to reading.
    bool write(const device::Report &, int) override { return true; }
    device::HidReadResult read(device::Report &report, int timeoutMs) override
    {
        // Logged before the clock moves, so `at` is the read's start.
        reads_.push_back({now_, timeoutMs});
        // Zeroed first, so a timed-out read leaves no data from an earlier report.
        report.fill(0);
        // Times out when the script is used up or the next report would come too late, charging
        // the whole wait. Example with {60,false},{39,true} and a 100 ms deadline: the first read
        // takes the foreign report at 60; the second, allowed 40, takes the echo at 99.
        if (next_ >= script_.size() || script_[next_].afterMs > timeoutMs) {
            now_ += std::chrono::milliseconds(timeoutMs);
            return {device::HidReadStatus::TimedOut, 0};
        }
        const Arrival arrival = script_[next_];
        // For an endless script, next_ stops on the last entry. With {7,false} and 100 ms, reads
        // take foreign reports at 7, 14 … 98; then 2 ms remain, which is less than 7, so the read
        // times out at 100.
        if (!endless_ || next_ + 1 < script_.size())
            ++next_;
        now_ += std::chrono::milliseconds(arrival.afterMs);
        // A foreign report flips the top bit of the code (0x2A becomes 0xAA). Its byte 2 is 0xEE,
        // unlike the echo's 0x42, so a kept foreign payload would show.
        report[1] = arrival.echoesIt ? kCode : uint8_t(kCode ^ 0x80);
        report[2] = arrival.echoesIt ? 0x42 : 0xEE;
        return {device::HidReadStatus::Read, device::kReportSize};
    }

    // The code the test's request carries and every echo repeats.
    static constexpr uint8_t kCode = 0x2A;

private:
    std::vector<Arrival> script_;
    bool endless_;
    // Index of the next arrival to hand out.
    std::size_t next_ = 0;
    std::vector<Read> reads_;
    Clock::time_point now_{};
};

// A deadline scenario: its script, whether the echo must be found, and how far the scripted clock
// must move.
struct DeadlineCase {
    const char *name;
    std::vector<ScriptedReplyHandle::Arrival> script;
    bool endless;
    bool echoed;
    // Expected totals: 10+10+10+10 = 40. Three 30 ms foreign reports reach 90, then the echo would
    // be late, so the exchange ends at 100. 60+39 = 99. Silence costs one full 100.
    int tookMs; // on the handle's clock
};

} // namespace

// One deadline for the whole exchange: foreign reports are dropped and never restart the wait.
TEST(ReportExchangeDeadline, ForeignReportsNeverExtendTheWait)
{
    constexpr int kWaitMs = 100;
    const DeadlineCase cases[] = {
        {"a foreign report every 7 ms, endlessly", {{7, false}}, true, false, kWaitMs},
        {"three foreign reports, then the echo",
         {{10, false}, {10, false}, {10, false}, {10, true}},
         false,
         true,
         40},
        {"foreign reports, then the echo after the deadline",
         {{30, false}, {30, false}, {30, false}, {30, true}},
         false,
         false,
         kWaitMs},
        {"the echo just before the deadline", {{60, false}, {39, true}}, false, true, 99},
        {"silence", {}, false, false, kWaitMs},
    };
    for (const DeadlineCase &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedReplyHandle handle(c.script, c.endless);
        const auto start = handle.now();
        // The handle serves as both writer and reader. The last argument makes the exchange
        // measure its deadline on the scripted clock instead of wall time.
        const ExchangeOutcome outcome =
            ReportExchange(&handle, &handle, MakeRequest(ScriptedReplyHandle::kCode), kWaitMs,
                           OnWriteTimeout::ReadOn, 0, [&handle] { return handle.now(); });
        EXPECT_EQ(outcome.echoed, c.echoed);
        // byte(2) reads 0 when nothing was echoed, so 0xEE must never survive.
        EXPECT_EQ(outcome.byte(2), c.echoed ? 0x42 : 0) << "a foreign report's data is never kept";
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(handle.now() - start).count(),
                  c.tookMs);
        // Each read waits only for what is left of the one deadline.
        for (const auto &read : handle.reads())
            EXPECT_LE(read.at + std::chrono::milliseconds(read.waitMs),
                      start + std::chrono::milliseconds(kWaitMs));
    }
}

// A named fixture over UsbDriverTest, which supplies the bus, the driver and connectTo.
class UsbExchangeTest : public UsbDriverTest {};

TEST_F(UsbExchangeTest, ForeignEchoesAreDroppedAndTheRightReplyTaken)
{
    boxsim::BoxState state = Box();
    state.modelName = "VK-2SP6T-A12";
    // counters[0] is seeded so a correct reply can be told from the foreign reports' filler.
    state.counters[0] = 1234;
    const auto box = connectTo(state);
    // Designated initializers set one fault; every other UsbFaults field keeps its default.
    setFaults(box, UsbFaults{.foreignEchoesBeforeReply = 2});

    std::string name;
    EXPECT_EQ(usb.Read_ModelName(name), 1);
    EXPECT_EQ(name, "VK-2SP6T-A12");
    std::array<int32_t, 13> counters{};
    EXPECT_EQ(usb.GetAllSwitchCounters(counters), 1);
    EXPECT_EQ(counters[0], 1234);
    EXPECT_EQ(counters[1], 0) << "the foreign reports' filler must not be read as counters";
}

// A box that keeps sending reports with other codes holds an exchange no longer than its wait: each
// such report takes the box kChatterMs, so an exchange that ends on time reads at most
// exchangeMs / kChatterMs of them (fewer on a slow machine, never more).
TEST_F(UsbExchangeTest, AChatteringBoxDoesNotHoldAnExchangePastItsWait)
{
    // With kTestWaits.exchangeMs = 30, at most 30/3 + 1 = 11 reads fit into one exchange.
    constexpr int kChatterMs = 3;
    const auto box = connectTo();
    // Silent, yet sending foreign reports every 3 ms, so no echo ever comes.
    setFaults(box, UsbFaults{.silent = true, .foreignReportEveryMs = kChatterMs});
    // Counting from here leaves out the connect's reads.
    const std::size_t readsBefore = bus.reads(box.path);
    EXPECT_EQ(usb.GetHeatAlarm(), 0) << "no echo came";
    const std::size_t reads = bus.reads(box.path) - readsBefore;
    EXPECT_GE(reads, 1u);
    EXPECT_LE(reads, std::size_t(kTestWaits.exchangeMs / kChatterMs + 1))
        << "the foreign reports restarted the wait";

    // The reply still comes through the chatter.
    setFaults(box, UsbFaults{.foreignReportEveryMs = kChatterMs});
    // heatAlarm 1 makes a real reply differ from the failure value 0.
    box.model->with([](boxsim::BoxState &s) { s.heatAlarm = 1; });
    EXPECT_EQ(usb.GetHeatAlarm(), 1);
}

TEST_F(UsbExchangeTest, SilentBoxGivesEachOperationItsFailureValue)
{
    const auto box = connectTo();
    setFaults(box, UsbFaults{.silent = true});
    for (const auto &c : SilentBoxCases()) {
        SCOPED_TRACE(c.name);
        // Cleared per row, so expectedWrites counts only this operation's reports.
        bus.clearWrites(box.path);
        EXPECT_EQ(c.call(usb), c.expected);
        EXPECT_EQ(writes(box).size(), c.expectedWrites);
    }
}

TEST_F(UsbExchangeTest, WriteThatNeverCompletesEndsTheStatusReadsWithoutReading)
{
    const auto box = connectTo();
    setFaults(box, UsbFaults{.writeNeverCompletes = true});

    // These three operations expect no read at all after a write that timed out.
    const std::vector<std::pair<const char *, std::function<int()>>> stopAfterWrite{
        {"GetFirmware", [&] { return usb.GetFirmware(); }},
        {"GetResetCause", [&] { return usb.GetResetCause(); }},
        {"GetSwitchesStatus",
         [&] {
             int16_t state = 0;
             return usb.GetSwitchesStatus(state);
         }},
    };
    for (const auto &[name, call] : stopAfterWrite) {
        SCOPED_TRACE(name);
        const std::size_t readsBefore = bus.reads(box.path);
        // Wall-clock time: the failed write must still use up at least the whole exchange wait.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(call(), 0);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kTestWaits.exchangeMs));
        EXPECT_EQ(bus.reads(box.path), readsBefore) << "no read after a write that timed out";
    }

    // Every other operation reads on after the write wait.
    const std::size_t readsBefore = bus.reads(box.path);
    // Read_ModelName fails but, unlike the three above, still reads after the write wait.
    std::string name = "x";
    EXPECT_EQ(usb.Read_ModelName(name), 0);
    EXPECT_GT(bus.reads(box.path), readsBefore);
}

TEST_F(UsbExchangeTest, LateReplyIsDroppedByTheNextExchange)
{
    boxsim::BoxState state = Box();
    // 0x5A marks the late reply, so it cannot pass for a fresh heat-alarm reply of 0.
    state.stateWord = 0x5A;
    state.heatAlarm = 0;
    const auto box = connectTo(state);
    // One late reply: the first exchange gives up before its reply arrives.
    setFaults(box, UsbFaults{.lateReplies = 1});

    int16_t status = 0;
    EXPECT_EQ(usb.GetSwitchesStatus(status), 0) << "its reply comes only after the exchange gave up";
    // The late state reply (0x5A in byte 2) is queued first; the heat-alarm read must not take it.
    EXPECT_EQ(usb.GetHeatAlarm(), 0);
    // The third exchange gets its own reply and sees 0x5A.
    EXPECT_EQ(usb.GetSwitchesStatus(status), 1);
    EXPECT_EQ(status, 0x5A);
}

TEST_F(UsbExchangeTest, ShortReplyIsNeverReadPastItsEnd)
{
    const auto box = connectTo();
    // Ten bytes: the echo and bytes 2 to 9 only.
    setFaults(box, UsbFaults{.shortReplyLength = 10});

    // 55 in every slot shows whether the failed read wrote past the ten bytes it received.
    std::array<int32_t, 13> counters;
    counters.fill(55);
    EXPECT_EQ(usb.GetAllSwitchCounters(counters), 0);
    EXPECT_EQ(counters[2], 55) << "counters past the bytes read are not invented";
    int16_t v[12] = {};
    EXPECT_EQ(usb.GetEthernet_CurrentConfig(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                                            v[11]),
              0);
    std::string name;
    // The name read still succeeds from the bytes that came, and must end at the last of them.
    EXPECT_EQ(usb.Read_ModelName(name), 1);
    EXPECT_EQ(name, "VK-2SPDT") << "the name stops at the last byte read";
}

// After Disconnect, every operation must fail without sending anything.
TEST_F(UsbExchangeTest, DisconnectedDriverWritesNothing)
{
    const auto box = connectTo();
    usb.Disconnect();
    usb.Disconnect(); // a second disconnect changes nothing
    EXPECT_EQ(usb.GetConnectionStatus(), 0);
    EXPECT_EQ(usb.GetUSBDeviceName(), box.path) << "the last path stays known";

    // Markers that each failing call must leave as they are.
    std::string text = "old";
    int16_t value = 7;
    int16_t b1 = 1, b2 = 2, b3 = 3, b4 = 4;
    std::array<int32_t, 13> counters{};
    const std::vector<std::pair<const char *, std::function<int()>>> noBox{
        {"GetFirmware", [&] { return usb.GetFirmware(); }},
        {"Read_SN", [&] { return usb.Read_SN(text); }},
        {"Read_ModelName", [&] { return usb.Read_ModelName(text); }},
        {"GetExtFirmware", [&] { return usb.GetExtFirmware(b1, b2, b3, b4, text); }},
        {"Set_Switch", [&] { return usb.Set_Switch("A", 1); }},
        {"GetSwitchesStatus", [&] { return usb.GetSwitchesStatus(value); }},
        {"Get_2SP4T_State B", [&] { return usb.Get_2SP4T_State("B"); }},
        {"Set_2SP4T_COMA_To", [&] { return usb.Set_2SP4T_COMA_To(1); }},
        {"Get_2SP6T_State", [&] { return usb.Get_2SP6T_State("A"); }},
        {"Set_2SP6T_COMB_To", [&] { return usb.Set_2SP6T_COMB_To(1); }},
        {"GetAllSwitchCounters", [&] { return usb.GetAllSwitchCounters(counters); }},
        {"Set_Address", [&] { return int(usb.Set_Address(3)); }},
        {"ResetDevice", [&] { return int(usb.ResetDevice()); }},
        {"GetEthernet_IPAddress", [&] { return usb.GetEthernet_IPAddress(b1, b2, b3, b4); }},
        {"GetEthernet_UsePWD", [&] { return usb.GetEthernet_UsePWD(); }},
        {"GetEthernet_SSHPort",
         [&] {
             int32_t port = 5;
             return usb.GetEthernet_SSHPort(port);
         }},
        {"Send_SCPI", [&] { return usb.Send_SCPI(std::string(70, 'x'), text); }},
    };
    for (const auto &[name, call] : noBox) {
        SCOPED_TRACE(name);
        EXPECT_EQ(call(), 0);
    }
    // Kept out of the loop because its failure value is -1, not 0.
    EXPECT_EQ(usb.GetSwitchCounter("A"), -1);
    EXPECT_EQ(text, "old");
    EXPECT_EQ(value, 7);
    // No report reached the box from any call after the disconnect.
    EXPECT_TRUE(writes(box).empty());
}
