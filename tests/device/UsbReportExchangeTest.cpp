// The request-and-reply exchange under the driver: dropped reports, silent boxes, writes that never
// complete, late replies, short replies and a driver without a box.
#include "UsbTestBench.h"

#include <array>
#include <chrono>
#include <functional>

using boxsim::UsbFaults;

namespace {

struct FailureCase {
    const char *name;
    std::function<int(USB_RF_Switch &)> call;
    int expected;
    std::size_t expectedWrites; // reports the box receives (a failed read is never followed by a send)
};

// Each operation with the value it gives when the box does not answer. Out-arguments start with a
// marker value and must keep it.
std::vector<FailureCase> SilentBoxCases()
{
    return {
        {"GetFirmware", [](USB_RF_Switch &u) { return u.GetFirmware(); }, 0, 1},
        {"Check_Connection", [](USB_RF_Switch &u) { return u.Check_Connection(); }, 0, 1},
        {"Read_ModelName",
         [](USB_RF_Switch &u) {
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
             int16_t b1 = 1, b2 = 2, b3 = 3, b4 = 4;
             const int r = u.GetEthernet_IPAddress(b1, b2, b3, b4);
             EXPECT_EQ(b1 * 1000 + b2 * 100 + b3 * 10 + b4, 1234);
             return r;
         },
         0, 1},
        {"GetEthernet_UseDHCP", [](USB_RF_Switch &u) { return u.GetEthernet_UseDHCP(); }, -1, 1},
        {"GetEthernet_PWD",
         [](USB_RF_Switch &u) {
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
             std::string reply = "old";
             const int r = u.Send_SCPI(":MN?", reply);
             EXPECT_EQ(reply, "old");
             return r;
         },
         0, 1},
    };
}

} // namespace

class UsbExchangeTest : public UsbDriverTest {};

TEST_F(UsbExchangeTest, ForeignEchoesAreDroppedAndTheRightReplyTaken)
{
    boxsim::BoxState state = Box();
    state.modelName = "VK-2SP6T-A12";
    state.counters[0] = 1234;
    const auto box = connectTo(state);
    setFaults(box, UsbFaults{.foreignEchoesBeforeReply = 2});

    std::string name;
    EXPECT_EQ(usb.Read_ModelName(name), 1);
    EXPECT_EQ(name, "VK-2SP6T-A12");
    std::array<int32_t, 13> counters{};
    EXPECT_EQ(usb.GetAllSwitchCounters(counters), 1);
    EXPECT_EQ(counters[0], 1234);
    EXPECT_EQ(counters[1], 0) << "the foreign reports' filler must not be read as counters";
}

TEST_F(UsbExchangeTest, SilentBoxGivesEachOperationItsFailureValue)
{
    const auto box = connectTo();
    setFaults(box, UsbFaults{.silent = true});
    for (const auto &c : SilentBoxCases()) {
        SCOPED_TRACE(c.name);
        bus.clearWrites(box.path);
        EXPECT_EQ(c.call(usb), c.expected);
        EXPECT_EQ(writes(box).size(), c.expectedWrites);
    }
}

TEST_F(UsbExchangeTest, WriteThatNeverCompletesEndsTheStatusReadsWithoutReading)
{
    const auto box = connectTo();
    setFaults(box, UsbFaults{.writeNeverCompletes = true});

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
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(call(), 0);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kTestWaits.exchangeMs));
        EXPECT_EQ(bus.reads(box.path), readsBefore) << "no read after a write that timed out";
    }

    // Every other operation reads on after the write wait.
    const std::size_t readsBefore = bus.reads(box.path);
    std::string name = "x";
    EXPECT_EQ(usb.Read_ModelName(name), 0);
    EXPECT_GT(bus.reads(box.path), readsBefore);
}

TEST_F(UsbExchangeTest, LateReplyIsDroppedByTheNextExchange)
{
    boxsim::BoxState state = Box();
    state.stateWord = 0x5A;
    state.heatAlarm = 0;
    const auto box = connectTo(state);
    setFaults(box, UsbFaults{.lateReplies = 1});

    int16_t status = 0;
    EXPECT_EQ(usb.GetSwitchesStatus(status), 0) << "its reply comes only after the exchange gave up";
    // The late state reply (0x5A in byte 2) is queued first; the heat-alarm read must not take it.
    EXPECT_EQ(usb.GetHeatAlarm(), 0);
    EXPECT_EQ(usb.GetSwitchesStatus(status), 1);
    EXPECT_EQ(status, 0x5A);
}

TEST_F(UsbExchangeTest, ShortReplyIsNeverReadPastItsEnd)
{
    const auto box = connectTo();
    // Ten bytes: the echo and bytes 2 to 9 only.
    setFaults(box, UsbFaults{.shortReplyLength = 10});

    std::array<int32_t, 13> counters;
    counters.fill(55);
    EXPECT_EQ(usb.GetAllSwitchCounters(counters), 0);
    EXPECT_EQ(counters[2], 55) << "counters past the bytes read are not invented";
    int16_t v[12] = {};
    EXPECT_EQ(usb.GetEthernet_CurrentConfig(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                                            v[11]),
              0);
    std::string name;
    EXPECT_EQ(usb.Read_ModelName(name), 1);
    EXPECT_EQ(name, "VK-2SPDT") << "the name stops at the last byte read";
}

TEST_F(UsbExchangeTest, DisconnectedDriverWritesNothing)
{
    const auto box = connectTo();
    usb.Disconnect();
    usb.Disconnect(); // a second disconnect changes nothing
    EXPECT_EQ(usb.GetConnectionStatus(), 0);
    EXPECT_EQ(usb.GetUSBDeviceName(), box.path) << "the last path stays known";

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
    EXPECT_EQ(usb.GetSwitchCounter("A"), -1);
    EXPECT_EQ(text, "old");
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(writes(box).empty());
}
