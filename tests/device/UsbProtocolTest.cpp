// The command and setting codes on the wire. boxsim answers by the same constants as the driver,
// so a mistyped constant would go unnoticed in every other test: here each operation's first
// report is compared with the box's own numbers.
#include "UsbTestBench.h"

#include <array>
#include <functional>
#include <string>

namespace {

// Where the read operations put what they read; fresh for every case.
struct Outputs {
    // Destinations for the GetEthernet_ address, mask and gateway reads. Their start values are
    // never checked here, because each case looks only at the first report the driver writes.
    int16_t b1 = 1, b2 = 2, b3 = 3, b4 = 4;
    // Receives the port number from the TCP/IP, Telnet and SSH port reads.
    int32_t port = 0;
    std::string text;
    // Receives GetAllSwitchCounters' output; the `{}` zeroes all twelve entries before the call.
    std::array<int32_t, 12> counters{};
};

// One row of the table: a name for the failure trace, the call that drives one operation, and the
// bytes its first written report must carry.
struct Case {
    const char *operation;
    // Gets the connected driver and a fresh Outputs, so operations with out-arguments have
    // somewhere to write.
    std::function<void(USB_RF_Switch &, Outputs &)> call;
    uint8_t code;     // request byte 1
    // Rows that give only three initializers keep -1 and skip the byte-2 check. For example,
    // "Set_Switch A" gives only code 1.
    int setting = -1; // request byte 2 for the network settings; -1: not checked
};

// Save rows all share code 250 and Get rows 251; byte 2 tells the setting apart (201 IP address
// through 217 DHCP host name). The Set_Switch rows show the switch letter choosing the code: "A"
// gives 1 and "H" gives 8. Temperature sensors 1, 2 and 3 give 114, 115 and 118, which are not
// consecutive.
const Case kCases[] = {
    {"Set_Switch A", [](USB_RF_Switch &u, Outputs &) { u.Set_Switch("A", 1); }, 1},
    {"Set_Switch H", [](USB_RF_Switch &u, Outputs &) { u.Set_Switch("H", 1); }, 8},
    {"Set_SwitchesPort", [](USB_RF_Switch &u, Outputs &) { u.Set_SwitchesPort(0); }, 9},
    {"Set_2SP6T_COMA_To", [](USB_RF_Switch &u, Outputs &) { u.Set_2SP6T_COMA_To(1); }, 12},
    {"Get_2SP6T_State", [](USB_RF_Switch &u, Outputs &) { u.Get_2SP6T_State("A"); }, 13},
    {"GetSwitchesStatus",
     [](USB_RF_Switch &u, Outputs &) {
         // GetSwitchesStatus takes its result by reference, so it needs a local. Its value is not
         // checked.
         int16_t s = 0;
         u.GetSwitchesStatus(s);
     },
     15},
    {"GetSwitchCounter", [](USB_RF_Switch &u, Outputs &) { u.GetSwitchCounter("A"); }, 17},
    {"GetAllSwitchCounters", [](USB_RF_Switch &u, Outputs &o) { u.GetAllSwitchCounters(o.counters); }, 18},
    {"ResetSwitchCounter", [](USB_RF_Switch &u, Outputs &) { u.ResetSwitchCounter(0); }, 19},
    {"Set_Address", [](USB_RF_Switch &u, Outputs &) { u.Set_Address(1); }, 21},
    {"Get_Address", [](USB_RF_Switch &u, Outputs &) { u.Get_Address(); }, 22},
    {"Set_FAN_ON", [](USB_RF_Switch &u, Outputs &) { u.Set_FAN_ON(); }, 38},
    {"Set_Switches2Ports", [](USB_RF_Switch &u, Outputs &) { u.Set_Switches2Ports(0, 0); }, 39},
    {"Read_ModelName", [](USB_RF_Switch &u, Outputs &o) { u.Read_ModelName(o.text); }, 40},
    {"Read_SN", [](USB_RF_Switch &u, Outputs &o) { u.Read_SN(o.text); }, 41},
    {"Send_SCPI", [](USB_RF_Switch &u, Outputs &o) { u.Send_SCPI("*IDN?", o.text); }, 42},
    {"InitiateStoreSCounters", [](USB_RF_Switch &u, Outputs &) { u.InitiateStoreSCounters(); }, 88},
    {"OnPowerUp_LastState_ON", [](USB_RF_Switch &u, Outputs &) { u.OnPowerUp_LastState_ON(); }, 89},
    {"Get_OnPowerUp_LastState_Indicator",
     [](USB_RF_Switch &u, Outputs &) { u.Get_OnPowerUp_LastState_Indicator(); }, 90},
    {"GetFirmware", [](USB_RF_Switch &u, Outputs &) { u.GetFirmware(); }, 99},
    {"ResetCPU", [](USB_RF_Switch &u, Outputs &) { u.ResetCPU(); }, 100},
    {"ResetDevice", [](USB_RF_Switch &u, Outputs &) { u.ResetDevice(); }, 101},
    {"GetDeviceTemperature 1", [](USB_RF_Switch &u, Outputs &) { u.GetDeviceTemperature(1); }, 114},
    {"GetDeviceTemperature 2", [](USB_RF_Switch &u, Outputs &) { u.GetDeviceTemperature(2); }, 115},
    {"Get_24V_Indicator", [](USB_RF_Switch &u, Outputs &) { u.Get_24V_Indicator(); }, 116},
    {"GetHeatAlarm", [](USB_RF_Switch &u, Outputs &) { u.GetHeatAlarm(); }, 117},
    {"GetDeviceTemperature 3", [](USB_RF_Switch &u, Outputs &) { u.GetDeviceTemperature(3); }, 118},
    {"Get_FAN_Indicator", [](USB_RF_Switch &u, Outputs &) { u.Get_FAN_Indicator(); }, 119},
    {"GetResetCause", [](USB_RF_Switch &u, Outputs &) { u.GetResetCause(); }, 254},
    {"SaveEthernet_IPAddress", [](USB_RF_Switch &u, Outputs &) { u.SaveEthernet_IPAddress(10, 0, 0, 5); },
     250, 201},
    {"GetEthernet_IPAddress",
     [](USB_RF_Switch &u, Outputs &o) { u.GetEthernet_IPAddress(o.b1, o.b2, o.b3, o.b4); }, 251, 201},
    {"SaveEthernet_SubnetMask", [](USB_RF_Switch &u, Outputs &) { u.SaveEthernet_SubnetMask(255, 0, 0, 0); },
     250, 202},
    {"GetEthernet_SubNetMask",
     [](USB_RF_Switch &u, Outputs &o) { u.GetEthernet_SubNetMask(o.b1, o.b2, o.b3, o.b4); }, 251, 202},
    {"SaveEthernet_NetworkGateway",
     [](USB_RF_Switch &u, Outputs &) { u.SaveEthernet_NetworkGateway(10, 0, 0, 1); }, 250, 203},
    {"GetEthernet_NetworkGateway",
     [](USB_RF_Switch &u, Outputs &o) { u.GetEthernet_NetworkGateway(o.b1, o.b2, o.b3, o.b4); }, 251, 203},
    {"SaveEthernet_TCPIPPort", [](USB_RF_Switch &u, Outputs &) { u.SaveEthernet_TCPIPPort(80); }, 250, 204},
    {"GetEthernet_TCPIPPort", [](USB_RF_Switch &u, Outputs &o) { u.GetEthernet_TCPIPPort(o.port); }, 251,
     204},
    {"SaveEthernet_UsePWD", [](USB_RF_Switch &u, Outputs &) { u.SaveEthernet_UsePWD(1); }, 250, 205},
    {"GetEthernet_UsePWD", [](USB_RF_Switch &u, Outputs &) { u.GetEthernet_UsePWD(); }, 251, 205},
    {"SaveEthernet_PWD", [](USB_RF_Switch &u, Outputs &) { u.SaveEthernet_PWD("PW"); }, 250, 206},
    {"GetEthernet_PWD", [](USB_RF_Switch &u, Outputs &o) { u.GetEthernet_PWD(o.text); }, 251, 206},
    {"SaveEthernet_UseDHCP", [](USB_RF_Switch &u, Outputs &) { u.SaveEthernet_UseDHCP(0); }, 250, 207},
    {"GetEthernet_UseDHCP", [](USB_RF_Switch &u, Outputs &) { u.GetEthernet_UseDHCP(); }, 251, 207},
    {"SaveEthernet_TELNETPort", [](USB_RF_Switch &u, Outputs &) { u.SaveEthernet_TELNETPort(23); }, 250, 214},
    {"GetEthernet_TELNETPort", [](USB_RF_Switch &u, Outputs &o) { u.GetEthernet_TELNETPort(o.port); }, 251,
     214},
    {"SaveEthernet_SSHPort", [](USB_RF_Switch &u, Outputs &) { u.SaveEthernet_SSHPort(22); }, 250, 215},
    {"GetEthernet_SSHPort", [](USB_RF_Switch &u, Outputs &o) { u.GetEthernet_SSHPort(o.port); }, 251, 215},
    {"SaveEthernet_SSHLoginName", [](USB_RF_Switch &u, Outputs &) { u.SaveEthernet_SSHLoginName("admin"); },
     250, 216},
    {"GetEthernet_SSHLoginName", [](USB_RF_Switch &u, Outputs &o) { u.GetEthernet_SSHLoginName(o.text); },
     251, 216},
    {"SaveEthernet_DHCPHostName", [](USB_RF_Switch &u, Outputs &) { u.SaveEthernet_DHCPHostName("BOX"); },
     250, 217},
    {"GetEthernet_DHCPHostName", [](USB_RF_Switch &u, Outputs &o) { u.GetEthernet_DHCPHostName(o.text); },
     251, 217},
    {"GetEthernet_MACAddress",
     [](USB_RF_Switch &u, Outputs &) {
         // Six int16_t out-arguments for the MAC address, zeroed first; only the sent code is
         // checked.
         int16_t m[6] = {};
         u.GetEthernet_MACAddress(m[0], m[1], m[2], m[3], m[4], m[5]);
     },
     252},
    {"GetEthernet_CurrentConfig",
     [](USB_RF_Switch &u, Outputs &) {
         // Twelve out-arguments for the current configuration; like the MAC case, only byte 1 of
         // the request matters here.
         int16_t v[12] = {};
         u.GetEthernet_CurrentConfig(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                                     v[11]);
     },
     253},
};

// For each row: build a fresh simulated box and driver, connect, run the operation, and compare
// the first report written after connecting.
TEST(UsbProtocolTest, EveryOperationSendsTheBoxsCommandCode)
{
    for (const Case &c : kCases) {
        // The loop runs inside one test, so this trace is what names the failing row.
        SCOPED_TRACE(c.operation);
        // A fresh state for every row, so settings written by one case cannot change what the next
        // one sees.
        boxsim::BoxState state = Box("A1", 19); // every firmware gate open
        state.modelName = "VK-2SPDT-50";        // a box with a network part
        // ConnectedCase clears the connect's writes, so the first write left on the bus belongs to
        // the operation.
        ConnectedCase bench(state);
        // ASSERT returns from the whole test body, so a failed connect also ends the remaining
        // rows.
        ASSERT_EQ(bench.connected, 1);
        Outputs outputs;
        c.call(bench.usb, outputs);
        // All reports sent to this box's path since the connect's traffic was cleared.
        const auto sent = bench.bus.writes(bench.box.path);
        // Checked before front() is used, so an empty list is never indexed; a failure here also
        // ends the loop.
        ASSERT_FALSE(sent.empty()) << "nothing was sent";
        // Byte 0 of every HID report is the report ID, which must be 0.
        EXPECT_EQ(sent.front()[0], 0) << "report ID";
        EXPECT_EQ(sent.front()[1], c.code);
        // Only the network-setting rows carry a setting byte to compare.
        if (c.setting >= 0) {
            EXPECT_EQ(sent.front()[2], c.setting);
        }
    }
}

} // namespace
