// While connecting, listing or searching lets pending events run, the driver refuses every other call.
#include "UsbTestBench.h"

#include <array>

namespace {

// What a timer tick or click might ask of the same driver while it pumps. Each must be refused with
// the call's failure value.
struct Intrusion {
    const char *name;
    std::function<int(USB_RF_Switch &)> call;
    // The value a refused call must return: -1 for the two state getters and 0 for every other
    // entry.
    int refused;
};

// Each entry wraps one public driver call with fixed arguments. Disconnect gives no value, so its
// wrapper returns 0.
std::vector<Intrusion> Intrusions()
{
    return {
        {"Set_Switch", [](USB_RF_Switch &u) { return u.Set_Switch("A", 1); }, 0},
        {"GetSwitchesStatus",
         [](USB_RF_Switch &u) {
             int16_t s = 0;
             return u.GetSwitchesStatus(s);
         },
         0},
        {"GetFirmware", [](USB_RF_Switch &u) { return u.GetFirmware(); }, 0},
        {"Get_2SP4T_State", [](USB_RF_Switch &u) { return u.Get_2SP4T_State("A"); }, -1},
        {"Get_2SP6T_State", [](USB_RF_Switch &u) { return u.Get_2SP6T_State("A"); }, -1},
        {"GetAllSwitchCounters",
         [](USB_RF_Switch &u) {
             std::array<int32_t, 13> c{};
             return u.GetAllSwitchCounters(c);
         },
         0},
        {"Read_SN",
         [](USB_RF_Switch &u) {
             std::string sn;
             return u.Read_SN(sn);
         },
         0},
        {"Connect", [](USB_RF_Switch &u) { return u.Connect(); }, 0},
        {"Get_Available_SN_List",
         [](USB_RF_Switch &u) {
             std::string list;
             return u.Get_Available_SN_List(list);
         },
         0},
        {"GetConnectionStatus", [](USB_RF_Switch &u) { return u.GetConnectionStatus(); }, 0},
        {"Disconnect",
         [](USB_RF_Switch &u) {
             u.Disconnect();
             return 0;
         },
         0},
        {"SaveEthernet_SSHPort", [](USB_RF_Switch &u) { return u.SaveEthernet_SSHPort(22); }, 0},
    };
}

} // namespace

class UsbBusyGuardTest : public UsbDriverTest {
protected:
    // Runs `operation` with a pump that tries every intrusion; returns how often the pump ran.
    int runWithIntrusions(const boxsim::SimBox &box, const std::function<void()> &operation)
    {
        int pumps = 0;
        // The pump runs while the driver waits in a connect, a listing or a search, and each run
        // tries every intrusion against that same driver.
        SetEventPump([&] {
            ++pumps;
            for (const auto &intrusion : Intrusions()) {
                SCOPED_TRACE(intrusion.name);
                // The write and handle counts are taken before each call so the checks below can
                // show that a refused call leaves the bus untouched.
                const std::size_t before = bus.writes(box.path).size();
                const std::size_t handlesBefore = bus.openHandles(box.path);
                EXPECT_EQ(intrusion.call(usb), intrusion.refused);
                EXPECT_EQ(bus.writes(box.path).size(), before) << "a refused call writes nothing";
                EXPECT_EQ(bus.openHandles(box.path), handlesBefore) << "nor opens or closes a handle";
            }
        });
        operation();
        // Cleared so that later calls in the test run without intrusions.
        SetEventPump(nullptr);
        return pumps;
    }
};

TEST_F(UsbBusyGuardTest, ConnectRefusesCallsWhileItPumps)
{
    const auto box = bus.addBox(Box("A1"));
    int16_t result = -1;
    // A pump count above zero shows the intrusions were actually tried; with no pump the test
    // would prove nothing.
    EXPECT_GT(runWithIntrusions(box, [&] { result = usb.Connect("A1"); }), 0);
    EXPECT_EQ(result, 1) << "the refused calls did not disturb the connect";
    EXPECT_EQ(Module1().ConnectedSN, "A1");
    EXPECT_EQ(usb.Set_Switch("A", 1), 1) << "after the connect, calls go through again";
}

TEST_F(UsbBusyGuardTest, ListingRefusesCallsWhileItPumps)
{
    const auto box = bus.addBox(Box("A1"));
    bus.addBox(Box("B2"));
    ASSERT_EQ(usb.Connect("A1"), 1);
    std::string list;
    int16_t count = 0;
    EXPECT_GT(runWithIntrusions(box, [&] { count = usb.Get_Available_SN_List(list); }), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(list, "A1 B2");
    // Disconnect was among the refused calls; had it gone through, the driver would no longer be
    // connected.
    EXPECT_EQ(usb.GetConnectionStatus(), 1) << "the refused Disconnect did nothing";
    EXPECT_EQ(usb.Set_Switch("B", 1), 1);
}

TEST_F(UsbBusyGuardTest, AddressSearchRefusesCallsWhileItPumps)
{
    boxsim::BoxState state = Box("A1");
    // The box is given address 9 so that ConnectByAddress(9) can find it.
    state.address = 9;
    const auto box = bus.addBox(state);
    int16_t result = -1;
    EXPECT_GT(runWithIntrusions(box, [&] { result = usb.ConnectByAddress(9); }), 0);
    EXPECT_EQ(result, 1);
}

TEST_F(UsbBusyGuardTest, AnotherDriverIsNotHeldOff)
{
    const auto first = bus.addBox(Box("A1"));
    const auto second = bus.addBox(Box("B2"));
    USB_RF_Switch other;
    WireToBus(other, bus);
    ASSERT_EQ(other.Connect("B2"), 1);
    int16_t duringPump = -1;
    // A second driver on the same bus switches during the first driver's pump: the guard belongs
    // to each driver, not to the bus.
    SetEventPump([&] { duringPump = other.Set_Switch("A", 1); });
    EXPECT_EQ(usb.Connect("A1"), 1);
    SetEventPump(nullptr);
    EXPECT_EQ(duringPump, 1);
    // The set reached B2, the second driver's box, which now reads 0x01, while A1 stays at 0x00.
    EXPECT_EQ(second.model->snapshot().stateWord, 0x01);
    EXPECT_EQ(first.model->snapshot().stateWord, 0x00);
}
