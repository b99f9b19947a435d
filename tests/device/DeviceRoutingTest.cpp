// The routing routines of switching, state reads and box settings, on both roads.
#include "DeviceRouting.h"
#include "DeviceRoutingBench.h"
#include "UsbProtocol.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace routingtest;

class DeviceRoutingTest : public RoutingBench {};

// What one routing routine does, and how to tell on a box that it got there.
struct RoutedCall {
    const char *name;
    std::function<void(const boxsim::BoxState &target)> call; // runs the routine, checks its result
    // Compares the box's snapshots taken before and after the call. Reads use nothingVisible
    // because their check runs inside call.
    std::function<bool(const boxsim::BoxState &before, const boxsim::BoxState &after)> reached;
};

// The order matters: Dev_Set_SwitchesPort's check needs the word left by Dev_Set_Switch, 0b10, to
// differ from 0x25.
std::vector<RoutedCall> RoutedCalls()
{
    // Guards against a box whose word was already 0x25 passing without the call reaching it.
    const auto wordChanged = [](const boxsim::BoxState &before, const boxsim::BoxState &after) {
        return before.stateWord != after.stateWord;
    };
    // Reads change nothing on the box; what they return is checked inside call.
    const auto nothingVisible = [](const boxsim::BoxState &, const boxsim::BoxState &) { return true; };
    return {
        {"Dev_Set_Switch", [](const boxsim::BoxState &) { EXPECT_EQ(Dev_Set_Switch("B", 1), 1); },
         [](const boxsim::BoxState &, const boxsim::BoxState &after) { return after.stateWord == 0b10; }},
        {"Dev_Set_SwitchesPort", [](const boxsim::BoxState &) { EXPECT_EQ(Dev_Set_SwitchesPort(0x25), 1); },
         [wordChanged](const boxsim::BoxState &before, const boxsim::BoxState &after) {
             return wordChanged(before, after) && after.stateWord == 0x25;
         }},
        {"Dev_Read_SN",
         [](const boxsim::BoxState &target) {
             std::string sn;
             EXPECT_EQ(Dev_Read_SN(sn), 1);
             // Compared with the target box's own serial, so a read taken from the other road's
             // box would fail.
             EXPECT_EQ(sn, target.serialNumber);
         },
         nothingVisible},
        {"Dev_Read_ModelName",
         [](const boxsim::BoxState &target) {
             std::string mn;
             EXPECT_EQ(Dev_Read_ModelName(mn), 1);
             EXPECT_EQ(mn, target.modelName);
         },
         nothingVisible},
        {"Dev_ReadAddress",
         [](const boxsim::BoxState &target) { EXPECT_EQ(Dev_ReadAddress(), target.address); },
         nothingVisible},
    };
}

TEST_F(DeviceRoutingTest, UsbModeReachesTheUsbBoxOnly)
{
    useUsb();
    for (const auto &routed : RoutedCalls()) {
        SCOPED_TRACE(routed.name);
        // Cleared for each routine, so the check below sees only its own reports.
        bus.clearWrites(usbBox.path);
        const auto before = usbBox.model->snapshot();
        routed.call(before);
        EXPECT_TRUE(routed.reached(before, usbBox.model->snapshot()));
        // At least one report reached the USB box.
        EXPECT_FALSE(bus.writes(usbBox.path).empty());
        EXPECT_TRUE(etherReceived().empty());
    }
}

TEST_F(DeviceRoutingTest, EthernetModeReachesTheEthernetBoxEvenWithAUsbBoxOpen)
{
    for (EthernetProtocol protocol : {EthernetProtocol::Http, EthernetProtocol::Telnet}) {
        // The protocol's code goes into the trace, so a failure names the pass it came from.
        SCOPED_TRACE("protocol " + std::to_string(ProtocolCode(protocol)));
        ResetSharedDriversForTests();
        useUsb(); // the USB box is open...
        useEthernet(protocol);
        for (const auto &routed : RoutedCalls()) {
            SCOPED_TRACE(routed.name);
            bus.clearWrites(usbBox.path);
            forgetEtherTraffic();
            const auto before = etherModel.snapshot();
            routed.call(before);
            EXPECT_TRUE(routed.reached(before, etherModel.snapshot()));
            // Each routine sends exactly one text to the Ethernet box on both protocols.
            EXPECT_EQ(etherReceived().size(), 1u);
            EXPECT_TRUE(bus.writes(usbBox.path).empty()); // ...and hears nothing
        }
        // Returns the Ethernet box to 0 so the Telnet pass starts from the same word as the HTTP
        // pass; after HTTP the box would hold 0x25.
        etherModel.with([](boxsim::BoxState &s) { s.stateWord = 0; });
    }
    // No routine asked the program to end.
    EXPECT_TRUE(services.endings.empty());
}

// ---- Every routine on every road -------------------------------------------------------------

// Where a routine goes: the USB box, or the Ethernet box over HTTP or Telnet; `traffic` is what
// routines that take one are given (on Telnet, Timer traffic belongs to the poll connection).
struct Road {
    const char *name;
    bool ethernet;
    EthernetProtocol protocol;
    SwitchTraffic traffic;
};
// On USB roads the protocol only fills the field. take and checkTraffic look at it only when
// ethernet is true.
constexpr Road kUsb{"USB", false, EthernetProtocol::Http, SwitchTraffic::Command};
constexpr Road kUsbTimer{"USB timer", false, EthernetProtocol::Http, SwitchTraffic::Timer};
constexpr Road kHttp{"HTTP", true, EthernetProtocol::Http, SwitchTraffic::Command};
constexpr Road kHttpTimer{"HTTP timer", true, EthernetProtocol::Http, SwitchTraffic::Timer};
constexpr Road kTelnet{"Telnet", true, EthernetProtocol::Telnet, SwitchTraffic::Command};
constexpr Road kTelnetTimer{"Telnet timer", true, EthernetProtocol::Telnet, SwitchTraffic::Timer};

using State = boxsim::BoxState;

struct RoutineCase {
    const char *name;
    std::function<void(State &)> arrange;           // the box before the call (either road)
    std::function<std::string(SwitchTraffic)> call; // runs the routine, shows its result
    std::string answered;                           // the result from a box that answers
    std::string silent;                             // the result from a silent box ("": not asked)
    std::vector<int> usbCodes;                      // the reports the USB box receives
    std::vector<std::string> ethernetTexts;         // the texts the Ethernet box receives
    std::function<bool(const State &)> effect;      // the box afterwards; empty: nothing to see
    bool command = false; // changes the box; on a silent Ethernet box the driver's own rules apply
    // Marks routines that take a SwitchTraffic argument. checkTraffic uses it to decide which
    // Telnet connection should be left open.
    bool takesTraffic = false;
};

// Arrange step for cases that need no earlier state on the box.
void Nothing(State &) {}

std::vector<RoutineCase> RoutineCases()
{
    using usb::kGet24V;
    // A plain set sends two USB reports, the set and then a kGet24V read. stateRead is the same
    // pair for a status read.
    const std::vector<int> setAndSupply{usb::kSetSwitchesPort, kGet24V};
    const std::vector<int> stateRead{usb::kGetSwitchesStatus, kGet24V};
    // word(w) builds an arrange step that sets the state word; wordIs(w) builds the matching
    // effect check.
    const auto word = [](uint8_t w) { return [w](State &s) { s.stateWord = w; }; };
    const auto wordIs = [](uint8_t w) { return [w](const State &s) { return s.stateWord == w; }; };
    // On a dual-SP4T box, port n of A is bit n-1 and port n of B is bit n+3. So COMA_To(3) on 0x21
    // keeps B's 0x20 and gives 0x24, sent as SETP=36, and COM_To(2, 3) gives 0x02|0x40 = 0x42,
    // sent as SETP=66. The single-switch moves read first (swPORT?) to keep the other switch;
    // COM_To sets both and reads nothing.
    return {
        // Switching.
        {"Dev_Set_Switch",
         word(0),
         [](SwitchTraffic) { return Show(Dev_Set_Switch("C", 1)); },
         "1",
         "0",
         {3, kGet24V},
         {"SETC=1"},
         wordIs(0x04),
         true},
        {"Dev_Set_SwitchesPort",
         word(0),
         [](SwitchTraffic) { return Show(Dev_Set_SwitchesPort(0x25)); },
         "1",
         "0",
         setAndSupply,
         {"SETP=37"},
         wordIs(0x25),
         true},
        {"Dev_Set_SP4T_COM_To",
         word(0),
         [](SwitchTraffic t) { return Show(Dev_Set_SP4T_COM_To(3, t)); },
         "1",
         "0",
         setAndSupply,
         {"SETP=4"},
         wordIs(0x04),
         true,
         true},
        {"Dev_Set_2SP4T_COMA_To",
         word(0x21),
         [](SwitchTraffic) { return Show(Dev_Set_2SP4T_COMA_To(3)); },
         "1",
         "0",
         {usb::kGetSwitchesStatus, kGet24V, usb::kSetSwitchesPort, kGet24V},
         {"swPORT?", "SETP=36"},
         wordIs(0x24),
         true},
        {"Dev_Set_2SP4T_COMB_To",
         word(0x21),
         [](SwitchTraffic) { return Show(Dev_Set_2SP4T_COMB_To(4)); },
         "1",
         "0",
         {usb::kGetSwitchesStatus, kGet24V, usb::kSetSwitchesPort, kGet24V},
         {"swPORT?", "SETP=129"},
         wordIs(0x81),
         true},
        {"Dev_Set_2SP4T_COM_To",
         word(0),
         [](SwitchTraffic) { return Show(Dev_Set_2SP4T_COM_To(2, 3)); },
         "1",
         "0",
         setAndSupply,
         {"SETP=66"},
         wordIs(0x42),
         true},
        {"Dev_Set_2SP6T_COMA_To",
         Nothing,
         [](SwitchTraffic t) { return Show(Dev_Set_2SP6T_COMA_To(5, t)); },
         "1",
         "0",
         {usb::kSetSp6t},
         {":SP6TA:State:5"},
         [](const State &s) { return s.sp6tA == 5; },
         true,
         true},
        {"Dev_Set_2SP6T_COMB_To",
         Nothing,
         [](SwitchTraffic t) { return Show(Dev_Set_2SP6T_COMB_To(6, t)); },
         "1",
         "0",
         {usb::kSetSp6t},
         {":SP6TB:State:6"},
         [](const State &s) { return s.sp6tB == 6; },
         true,
         true},
        {"Dev_Set_1SP6T_COM_To",
         [](State &s) { s.sp6tA = 4; },
         [](SwitchTraffic t) { return Show(Dev_Set_1SP6T_COM_To(0, t)); },
         "1",
         "0",
         {usb::kSetSp6t},
         {":SP6TA:State:0"},
         [](const State &s) { return s.sp6tA == 0; },
         true,
         true},

        // State reads. 0 is a state and a position like any other; a failure is none of them.
        {"Dev_GetSwitchesStatus",
         word(0x5A),
         [](SwitchTraffic t) { return Show(Dev_GetSwitchesStatus(t)); },
         "Read 90",
         "NoAnswer 0",
         stateRead,
         {"swPORT?"},
         {},
         false,
         true},
        {"Dev_GetSwitchesStatus at rest",
         word(0),
         [](SwitchTraffic t) { return Show(Dev_GetSwitchesStatus(t)); },
         "Read 0",
         "NoAnswer 0",
         stateRead,
         {"swPORT?"},
         {},
         false,
         true},
        {"Dev_Get_2SP4T_State B",
         word(0x41),
         [](SwitchTraffic t) { return Show(Dev_Get_2SP4T_State("B", t)); },
         "3",
         "none",
         stateRead,
         {"swPORT?"},
         {},
         false,
         true},
        {"Dev_Get_2SP4T_State A disconnected",
         word(0x40),
         [](SwitchTraffic t) { return Show(Dev_Get_2SP4T_State("A", t)); },
         "0",
         "none",
         stateRead,
         {"swPORT?"},
         {},
         false,
         true},
        {"Dev_Get_2SP4T_State other name",
         word(0x41),
         [](SwitchTraffic t) { return Show(Dev_Get_2SP4T_State("a", t)); },
         "none",
         "none",
         {},
         {},
         {},
         false,
         true},
        {"Dev_Get_2SP6T_State A",
         [](State &s) { s.sp6tA = 4; },
         [](SwitchTraffic t) { return Show(Dev_Get_2SP6T_State("A", t)); },
         "4",
         "none",
         {usb::kGetSp6t},
         {"SP6TA:STATE?"},
         {},
         false,
         true},
        {"Dev_Get_2SP6T_State B disconnected",
         [](State &s) { s.sp6tB = 0; },
         [](SwitchTraffic t) { return Show(Dev_Get_2SP6T_State("B", t)); },
         "0",
         "none",
         {usb::kGetSp6t},
         {"SP6TB:STATE?"},
         {},
         false,
         true},
        {"Dev_Get_2SP6T_State other name",
         Nothing,
         [](SwitchTraffic t) { return Show(Dev_Get_2SP6T_State("C", t)); },
         "none",
         "none",
         {},
         {},
         {},
         false,
         true},
        {"Dev_Get_1SP6T_State",
         [](State &s) { s.sp6tA = 6; },
         [](SwitchTraffic t) { return Show(Dev_Get_1SP6T_State(t)); },
         "6",
         "none",
         {usb::kGetSp6t},
         {"SP6TA:STATE?"},
         {},
         false,
         true},
        {"Dev_GetAllSwitchCounters",
         [](State &s) {
             // Only two of the 13 counters are set, and the call's text shows exactly those
             // indices, 0 and 11.
             s.counters[0] = 11;
             s.counters[11] = 99;
         },
         [](SwitchTraffic t) {
             std::array<int32_t, 13> counters; // a failed read leaves it as it was
             // Filled with -5 so an untouched array shows as "-5 -5" in the silent result.
             counters.fill(-5);
             const bool read = Dev_GetAllSwitchCounters(counters, t);
             // The text joins the success flag with the two counters, so one string compare checks
             // both.
             return std::string(read ? "read " : "not read ") + std::to_string(counters[0]) + " " +
                    std::to_string(counters[11]);
         },
         "read 11 99",
         "not read -5 -5",
         {usb::kGetAllSwitchCounters},
         {"scALL?"},
         {},
         false,
         true},

        // Identity and box settings. A failed read leaves the caller's text as it was.
        {"Dev_Read_SN",
         Nothing,
         [](SwitchTraffic t) {
             // "kept" is the marker behind the silent result "0 kept".
             std::string sn = "kept";
             const int16_t read = Dev_Read_SN(sn, t);
             return Show(read) + " " + sn;
         },
         "1 <serial>",
         "0 kept",
         {usb::kReadSerial},
         {":SN?"},
         {},
         false,
         true},
        {"Dev_Read_ModelName",
         Nothing,
         [](SwitchTraffic) {
             std::string mn = "kept";
             // Takes no traffic argument, so takesTraffic stays false and on the Telnet timer road
             // it uses the command connection.
             const int16_t read = Dev_Read_ModelName(mn);
             return Show(read) + " " + mn;
         },
         "1 <model>",
         "0 kept",
         {usb::kReadModelName},
         {":MN?"},
         {}},
        {"Dev_ReadAddress",
         [](State &s) { s.address = 0; },
         [](SwitchTraffic) { return Show(Dev_ReadAddress()); },
         "0",
         "none",
         {usb::kMemoryRead},
         {"ADD?"},
         {}},
        {"Dev_ReadAddress of a box with an address",
         [](State &s) { s.address = 200; },
         [](SwitchTraffic) { return Show(Dev_ReadAddress()); },
         "200",
         "none",
         {usb::kMemoryRead},
         {"ADD?"},
         {}},
        {"Dev_Set_Address",
         Nothing,
         [](SwitchTraffic) { return Show(Dev_Set_Address(42)); },
         "1",
         "0",
         {usb::kMemoryWrite},
         {"SetADD=42"},
         [](const State &s) { return s.address == 42; },
         true},
        {"Dev_Get_OnPowerUp_LastState_Indicator on",
         [](State &s) { s.powerUpLastState = 1; },
         [](SwitchTraffic) { return Show(Dev_Get_OnPowerUp_LastState_Indicator()); },
         "true",
         "none",
         {usb::kGetPowerUpMode},
         {"OnPowerUp:LastState?"},
         {}},
        {"Dev_Get_OnPowerUp_LastState_Indicator off",
         [](State &s) { s.powerUpLastState = 0; },
         [](SwitchTraffic) { return Show(Dev_Get_OnPowerUp_LastState_Indicator()); },
         "false",
         "none",
         {usb::kGetPowerUpMode},
         {"OnPowerUp:LastState?"},
         {}},
        {"Dev_OnPowerUp_LastState_ON",
         [](State &s) { s.powerUpLastState = 0; },
         [](SwitchTraffic) { return Show(Dev_OnPowerUp_LastState_ON()); },
         "1",
         "0",
         {usb::kSetPowerUpMode},
         {"ONPOWERUP:LASTSTATE:ON"},
         [](const State &s) { return s.powerUpLastState == 1; },
         true},
        {"Dev_OnPowerUp_LastState_OFF",
         [](State &s) { s.powerUpLastState = 1; },
         [](SwitchTraffic) { return Show(Dev_OnPowerUp_LastState_OFF()); },
         "1",
         "0",
         {usb::kSetPowerUpMode},
         {"ONPOWERUP:LASTSTATE:OFF"},
         [](const State &s) { return s.powerUpLastState == 0; },
         true},
        {"Dev_InitiateStoreSCounters",
         [](State &s) { s.countersStoredCount = 0; },
         [](SwitchTraffic) { return Show(Dev_InitiateStoreSCounters()); },
         "1",
         "0",
         {usb::kStoreCounters},
         {"SCOUNTERS:STORE:INITIATE"},
         [](const State &s) { return s.countersStoredCount == 1; },
         true},
    };
}

// The expected text with the target box's identity filled in.
std::string Expected(std::string text, const State &target)
{
    // Replaces the first occurrence of each placeholder with the target's serial or model; a text
    // without a placeholder comes back unchanged.
    for (const auto &[key, value] : {std::pair<std::string, std::string>{"<serial>", target.serialNumber},
                                     std::pair<std::string, std::string>{"<model>", target.modelName}}) {
        if (const auto at = text.find(key); at != std::string::npos)
            text.replace(at, key.size(), value);
    }
    return text;
}

class DeviceRoutingTableTest : public RoutingBench {
protected:
    // A fresh set of drivers on the road; the USB box is open on every road, so an Ethernet road
    // shows that it hears nothing.
    void take(const Road &road, const EthernetTimings &timings = etrtest::ShortTimings())
    {
        // Fresh drivers, so nothing from the previous case carries over, such as an open
        // connection or the firmware text a driver keeps.
        ResetSharedDriversForTests();
        useUsb();
        if (road.ethernet)
            useEthernet(road.protocol, timings);
        // Clears the traffic of opening the roads, so checkTraffic sees only the routine's own
        // traffic.
        bus.clearWrites(usbBox.path);
        forgetEtherTraffic();
    }
    // The box the road should reach: the Ethernet model on Ethernet roads, otherwise the USB box's
    // model.
    boxsim::BoxModel &target(const Road &road) { return road.ethernet ? etherModel : *usbBox.model; }

    // Expects exactly the case's texts on Ethernet or exactly its codes on USB, with the other
    // road hearing nothing.
    void checkTraffic(const Road &road, const RoutineCase &c)
    {
        if (road.ethernet) {
            EXPECT_EQ(etherReceived(), c.ethernetTexts);
            EXPECT_TRUE(usbCodes().empty());
        } else {
            EXPECT_EQ(usbCodes(), c.usbCodes);
            EXPECT_TRUE(etherReceived().empty());
        }
        // On Telnet a timer's traffic goes over the poll connection, everything else over the
        // command connection.
        const bool pollConnection = road.protocol == EthernetProtocol::Telnet && road.ethernet &&
                                    road.traffic == SwitchTraffic::Timer && c.takesTraffic;
        // On kTelnetTimer, Dev_GetSwitchesStatus leaves the poll connection open and the command
        // one closed, while Dev_Set_Address, which takes no traffic, leaves the command one open.
        // Cases that send no text leave both closed, and USB and HTTP leave both closed.
        const bool anyTraffic =
            !c.ethernetTexts.empty() && road.ethernet && road.protocol == EthernetProtocol::Telnet;
        EXPECT_EQ(EthernetPollSwitch().TelNetIsOpen, anyTraffic && pollConnection);
        EXPECT_EQ(EthernetSwitch().TelNetIsOpen, anyTraffic && !pollConnection);
    }
};

TEST_F(DeviceRoutingTableTest, EveryRoutineReachesTheBoxOfItsRoad)
{
    // Every case runs on all six roads. Routines without a traffic argument run unchanged on the
    // timer roads.
    for (const Road &road : {kUsb, kUsbTimer, kHttp, kHttpTimer, kTelnet, kTelnetTimer}) {
        for (const RoutineCase &c : RoutineCases()) {
            SCOPED_TRACE(std::string(road.name) + ": " + c.name);
            take(road);
            target(road).with(c.arrange);
            // Taken after arranging; Expected fills the placeholders from it.
            const State before = target(road).snapshot();

            EXPECT_EQ(c.call(road.traffic), Expected(c.answered, before));

            checkTraffic(road, c);
            // Reads have no effect check; their result string is the check.
            if (c.effect) {
                EXPECT_TRUE(c.effect(target(road).snapshot()));
            }
        }
    }
    EXPECT_TRUE(services.endings.empty());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DeviceRoutingTableTest, ASilentBoxGivesNoReadingOnEitherRoad)
{
    // Nothing answers: the waits can be short.
    EthernetTimings quick = etrtest::ShortTimings();
    // Every wait the Ethernet driver makes is cut, because a silent box makes each one run to its
    // end.
    quick.httpStageMs = 100;
    quick.telnetGreetingMs = 100;
    quick.telnetQueryWaitMs = 100;
    quick.telnetReopenPauseMs = 10;
    // One road each for USB, HTTP and Telnet; the Telnet one goes over the poll connection.
    for (const Road &road : {kUsb, kHttp, kTelnetTimer}) {
        for (const RoutineCase &c : RoutineCases()) {
            // A command the silent Ethernet box never confirms ends the program inside the driver.
            if ((road.ethernet && c.command) || c.silent.empty())
                continue;
            SCOPED_TRACE(std::string(road.name) + ": " + c.name);
            take(road, quick);
            target(road).with(c.arrange);
            // Both roads are made silent, so whichever box the road picks gives no answer.
            bus.setFaults(usbBox.path, {.silent = true});
            servers.faults().silent = true;

            EXPECT_EQ(c.call(road.traffic), c.silent);

            // Both boxes answer again before the next case's take.
            bus.setFaults(usbBox.path, {});
            servers.faults().silent = false;
        }
    }
    EXPECT_TRUE(services.endings.empty());
}

TEST_F(DeviceRoutingTableTest, AMultiThrowPositionThatIsNotOnePortIsNoReading)
{
    struct Case {
        uint8_t word; // the state word of a dual-SP4T box
        std::optional<int16_t> a;
        std::optional<int16_t> b;
    };
    // 0x03 sets two A ports, so A gives no reading while B's empty nibble reads 0. 0x3C sets two
    // bits on each switch and gives neither. In 0xF8, A is port 4 and B has all four bits set, so
    // B gives no reading.
    const Case cases[] = {
        {0x00, 0, 0},  {0x81, 1, 4},   {0x24, 3, 2},  {0x03, {}, 0}, {0x0C, {}, 0},
        {0x30, 0, {}}, {0x3C, {}, {}}, {0x0F, {}, 0}, {0xF8, 4, {}},
    };
    for (const Road &road : {kUsb, kHttp, kTelnetTimer}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(road.name) + ": word " + std::to_string(c.word));
            take(road);
            target(road).with([&c](State &s) { s.stateWord = c.word; });
            EXPECT_EQ(Dev_Get_2SP4T_State("A", road.traffic), c.a);
            EXPECT_EQ(Dev_Get_2SP4T_State("B", road.traffic), c.b);
        }
        // An SP6T switch reports a port number; one it lacks is no position either.
        for (const uint8_t reported : {uint8_t{7}, uint8_t{0x11}, uint8_t{255}}) {
            SCOPED_TRACE(std::string(road.name) + ": SP6T " + std::to_string(reported));
            take(road);
            // Both switches get the same value, so the two-switch reads and the single-switch read
            // all see it.
            target(road).with([reported](State &s) { s.sp6tA = s.sp6tB = reported; });
            EXPECT_EQ(Dev_Get_2SP6T_State("A", road.traffic), std::nullopt);
            EXPECT_EQ(Dev_Get_2SP6T_State("B", road.traffic), std::nullopt);
            EXPECT_EQ(Dev_Get_1SP6T_State(road.traffic), std::nullopt);
        }
    }
}

TEST_F(DeviceRoutingTableTest, AStateReadWithoutTheSupplyIsNoSupplyAndNothingIsSentBack)
{
    take(kUsb);
    usbBox.model->with([](State &s) {
        s.stateWord = 0x12;
        s.supply24V = 0;
    });
    // With no supply the outcome is NoSupply, not a reading of the word 0x12.
    const SwitchStatesRead read = Dev_GetSwitchesStatus(SwitchTraffic::Timer);
    EXPECT_EQ(read.outcome, SwitchStatesRead::Outcome::NoSupply);
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(Dev_Get_2SP4T_State("A", SwitchTraffic::Timer), std::nullopt);
    EXPECT_EQ(Dev_Get_2SP4T_State("B", SwitchTraffic::Timer), std::nullopt);
    // Moving one switch keeps the other where the box has it: with no reading, nothing is sent.
    bus.clearWrites(usbBox.path);
    // Both moves return 2 and send no set, since the other switch's position cannot be read.
    EXPECT_EQ(Dev_Set_2SP4T_COMA_To(3), 2);
    EXPECT_EQ(Dev_Set_2SP4T_COMB_To(3), 2);
    for (const int code : usbCodes())
        EXPECT_NE(code, usb::kSetSwitchesPort);
    // The box keeps 0x12.
    EXPECT_EQ(usbWord(), 0x12);

    // The supply back: the same box reads as its state again.
    usbBox.model->with([](State &s) { s.supply24V = 1; });
    // 0x12 reads as 18.
    EXPECT_EQ(Show(Dev_GetSwitchesStatus(SwitchTraffic::Timer)), "Read 18");
}

TEST_F(DeviceRoutingTableTest, DemonstrationModeAsksNothingAndReadsNothing)
{
    take(kUsb);
    // Disconnected and put in demonstration mode, so neither an open connection nor the box is
    // used.
    USBSwitch().Disconnect();
    Module1().DemoMode = 1;
    bus.clearWrites(usbBox.path);
    // Reads give NoAnswer or nullopt.
    EXPECT_EQ(Dev_GetSwitchesStatus(SwitchTraffic::Timer).outcome, SwitchStatesRead::Outcome::NoAnswer);
    EXPECT_EQ(Dev_Get_2SP4T_State("A", SwitchTraffic::Command), std::nullopt);
    EXPECT_EQ(Dev_Get_2SP6T_State("B", SwitchTraffic::Command), std::nullopt);
    EXPECT_EQ(Dev_Get_1SP6T_State(SwitchTraffic::Timer), std::nullopt);
    EXPECT_EQ(Dev_ReadAddress(), std::nullopt);
    EXPECT_EQ(Dev_Get_OnPowerUp_LastState_Indicator(), std::nullopt);
    // Sets give 0.
    EXPECT_EQ(Dev_Set_2SP6T_COMA_To(3), 0);
    EXPECT_EQ(Dev_Set_Switch("A", 1), 0);
    // Neither road hears anything.
    EXPECT_TRUE(usbCodes().empty());
    EXPECT_TRUE(etherReceived().empty());
}
} // namespace
