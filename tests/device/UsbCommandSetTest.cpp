// Switching, state, multi-throw switches, counters, box settings and restarts over USB.
#include "FirmwareCapabilities.h"
#include "UsbTestBench.h"

#include <array>
#include <functional>

using boxsim::BoxState;
using boxsim::UsbFaults;
using device::Report;

class UsbCommandSetTest : public UsbDriverTest {};

TEST_F(UsbCommandSetTest, SetSwitchMapsTheFirstLetterToTheRelayCode)
{
    // Each row is a name, a value and what must follow. A code of 0 means the call must return 0
    // and write nothing, so energize is not used in that row.
    struct Case {
        const char *name;
        int16_t val;
        int code; // 0: nothing may be sent
        uint8_t energize;
    };
    // Only the first letter picks the relay: A to H give codes 1 to 8, so "HX" acts as "H". A
    // positive value energizes (5 sends 1), while 0 and -1 both send 0. Lower case, letters past
    // H, digits, "@" and the empty name are refused.
    const Case cases[] = {
        {"A", 1, 1, 1}, {"H", 1, 8, 1}, {"HX", 0, 8, 0}, {"C", 5, 3, 1}, {"C", -1, 3, 0},
        {"a", 1, 0, 0}, {"I", 1, 0, 0}, {"1", 1, 0, 0},  {"", 1, 0, 0},  {"@", 1, 0, 0},
    };
    const auto box = connectTo();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("name \"") + c.name + "\" val " + std::to_string(c.val));
        // Writes are cleared for each case, so sent holds only the requests of this call.
        bus.clearWrites(box.path);
        const int16_t result = usb.Set_Switch(c.name, c.val);
        const auto sent = writes(box);
        if (c.code == 0) {
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(sent.empty());
            continue;
        }
        // ASSERT instead of EXPECT, so front() is never called on an empty list.
        ASSERT_FALSE(sent.empty());
        // Only the first request is compared; others may follow it.
        EXPECT_EQ(sent.front(), Request(static_cast<uint8_t>(c.code), {c.energize}));
    }
}

TEST_F(UsbCommandSetTest, FirmwareGatesTheSupplyCheckAndTheReplyByte)
{
    struct Case {
        uint8_t firmware;
        uint8_t supply; // what the box reports for its 24 V supply
        uint8_t replyByte;
        int16_t expected;
        std::size_t expectedWrites;
    };
    // Firmware 4 sends one request and answers 1 whatever the supply says. From firmware 5 each
    // call sends two requests, and any supply value other than 1 gives 2. With the supply present,
    // firmware 5 to 18 give 1, and from 19 the result is the box's reply byte, so a reply of 0
    // gives 0.
    const Case cases[] = {
        {4, 0, 7, 1, 1},                    // no 24 V check below firmware 5
        {5, 0, 7, 2, 2},                    // supply missing
        {5, 2, 7, 2, 2},                    // any value but 1 counts as missing
        {5, 1, 7, 1, 2},                    // below 19 the result is 1
        {18, 1, 7, 1, 2}, {19, 1, 7, 7, 2}, // from 19 on the box's own reply byte
        {19, 1, 0, 0, 2}, {19, 0, 7, 2, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("firmware " + std::to_string(c.firmware) + " supply " + std::to_string(c.supply));
        BoxState state = Box("A1", c.firmware);
        state.supply24V = c.supply;
        state.setCommandReply = c.replyByte;
        // A fresh bench per case, so firmware, supply and reply byte are in place when the driver
        // connects.
        ConnectedCase bench(state);
        ASSERT_EQ(bench.connected, 1);
        EXPECT_EQ(bench.usb.Set_Switch("B", 1), c.expected);
        EXPECT_EQ(bench.writesSent(), c.expectedWrites);
        // The count is reset so the requests of Set_SwitchesPort are counted alone; it follows the
        // same rules as Set_Switch.
        bench.forgetWrites();
        EXPECT_EQ(bench.usb.Set_SwitchesPort(3), c.expected);
        EXPECT_EQ(bench.writesSent(), c.expectedWrites);
    }
}

TEST_F(UsbCommandSetTest, FirmwareGatesTheCounters)
{
    // Firmware 16 and 17 are tried, and every expectation is derived from kFirmwareWithCounters,
    // so the three counter calls either all work or all refuse.
    for (const uint8_t firmware : {uint8_t{16}, uint8_t{17}}) {
        SCOPED_TRACE("firmware " + std::to_string(firmware));
        BoxState state = Box("A1", firmware);
        state.counters[1] = 42;
        ConnectedCase bench(state);
        ASSERT_EQ(bench.connected, 1);
        // Thirteen slots pre-filled with -5 show which entries the call writes.
        std::array<int32_t, 13> counters;
        counters.fill(-5);
        const bool hasCounters = firmware >= kFirmwareWithCounters;
        // Without counters, GetAllSwitchCounters gives 0 and leaves the array alone,
        // GetSwitchCounter gives -1 and the reset gives 0. Nothing is written and the box keeps
        // 42. With counters, "B" reads counters[1] and ResetSwitchCounter(1) clears that same
        // entry.
        EXPECT_EQ(bench.usb.GetAllSwitchCounters(counters), hasCounters ? 1 : 0);
        EXPECT_EQ(counters[1], hasCounters ? 42 : -5);
        EXPECT_EQ(bench.usb.GetSwitchCounter("B"), hasCounters ? 42 : -1);
        EXPECT_EQ(bench.usb.ResetSwitchCounter(1), hasCounters ? 1 : 0);
        EXPECT_EQ(bench.writesSent(), hasCounters ? 3u : 0u);
        EXPECT_EQ(bench.box.model->snapshot().counters[1], hasCounters ? 0u : 42u);
    }
}

TEST_F(UsbCommandSetTest, SupplyIndicatorAndStateRead)
{
    struct Case {
        uint8_t firmware;
        uint8_t supply;
        int16_t expectedIndicator;
        int16_t expectedState;
    };
    // The indicator returns the raw supply value, so supply 2 reads 2. Supply 1 and supply 2 both
    // leave the box's 0x35 as the state. GetSwitchesStatus returns 1 in every row.
    const Case cases[] = {
        {4, 1, 0, 0x35}, // below 5 the indicator is not asked and reads 0
        {5, 1, 1, 0x35},
        {5, 0, 0, 0},    // a box without supply reads as all relays at rest
        {5, 2, 2, 0x35}, // only 0 clears the state
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("firmware " + std::to_string(c.firmware) + " supply " + std::to_string(c.supply));
        BoxState state = Box("A1", c.firmware);
        state.supply24V = c.supply;
        state.stateWord = 0x35;
        ConnectedCase bench(state);
        ASSERT_EQ(bench.connected, 1);
        EXPECT_EQ(bench.usb.Get_24V_Indicator(), c.expectedIndicator);
        // Only the indicator call has run so far: one request from kFirmwareWith24VCheck on, none
        // below it.
        EXPECT_EQ(bench.writesSent(), c.firmware >= kFirmwareWith24VCheck ? 1u : 0u);
        int16_t status = -9;
        EXPECT_EQ(bench.usb.GetSwitchesStatus(status), 1);
        EXPECT_EQ(status, c.expectedState);
    }
}

TEST_F(UsbCommandSetTest, AStateReadWithoutSupplyIsToldApartAndNeverSentBack)
{
    using Outcome = SwitchStatesRead::Outcome;
    struct Case {
        uint8_t firmware;
        uint8_t supply;
        Outcome outcome;
        uint16_t word; // what ReadSwitchStates gives
    };
    // NoSupply carries word 0 at firmware 5 and at 19. Supply 2 reads like a present supply.
    const Case cases[] = {
        {4, 0, Outcome::Read, 0x12}, // below 5 the supply is not asked
        {5, 1, Outcome::Read, 0x12}, {5, 0, Outcome::NoSupply, 0}, {19, 0, Outcome::NoSupply, 0},
        {5, 2, Outcome::Read, 0x12}, // as GetSwitchesStatus: only 0 is a missing supply
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("firmware " + std::to_string(c.firmware) + " supply " + std::to_string(c.supply));
        BoxState state = Box("A1", c.firmware);
        state.supply24V = c.supply;
        state.stateWord = 0x12; // SP4T A at port 2, B at port 1
        ConnectedCase bench(state);
        ASSERT_EQ(bench.connected, 1);
        const SwitchStatesRead read = bench.usb.ReadSwitchStates();
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.word, c.word);
        // ok() is true only for Outcome::Read.
        EXPECT_EQ(read.ok(), c.outcome == Outcome::Read);

        const bool noSupply = c.outcome == Outcome::NoSupply;
        // 0x12 puts A at port 2, so a good read gives 2 and a missing supply gives -1.
        EXPECT_EQ(bench.usb.Get_2SP4T_State("A"), noSupply ? -1 : 2);
        bench.forgetWrites();
        // The other switch keeps its reported place; without a supply nothing is reported, so
        // nothing is sent (the old way sent 0x03 and moved SP4T B to "Disconnect").
        const int16_t setResult = c.firmware >= kFirmwareWith24VCheck && c.supply != 1 ? 2 : 1;
        EXPECT_EQ(bench.usb.Set_2SP4T_COMA_To(3), setResult);
        int setCount = 0;
        // Only set requests are counted, because the state and supply reads are in the same write
        // list.
        for (const Report &r : bench.bus.writes(bench.box.path))
            setCount += r[1] == usb::kSetSwitchesPort ? 1 : 0;
        EXPECT_EQ(setCount, noSupply ? 0 : 1);
        // Port 3 of A is 0x04 in the low nibble. B's high nibble 0x1 stays, so 0x12 becomes 0x14.
        EXPECT_EQ(bench.box.model->snapshot().stateWord, noSupply ? 0x12 : 0x14);
    }
}

TEST_F(UsbCommandSetTest, NoStateReadWithoutABoxOrAnAnswer)
{
    // With no box open, each read gives NoAnswer or nullopt.
    EXPECT_EQ(usb.ReadSwitchStates().outcome, SwitchStatesRead::Outcome::NoAnswer) << "no box open";
    EXPECT_EQ(usb.ReadSp6tPosition("A"), std::nullopt);
    EXPECT_EQ(usb.ReadAddress(), std::nullopt);
    EXPECT_EQ(usb.ReadPowerUpIndicator(), std::nullopt);
    const auto box = connectTo();
    // A silent box is open but never replies, and it must give the same results as no box.
    setFaults(box, {.silent = true});
    EXPECT_EQ(usb.ReadSwitchStates().outcome, SwitchStatesRead::Outcome::NoAnswer);
    EXPECT_EQ(usb.ReadSp6tPosition("B"), std::nullopt);
    EXPECT_EQ(usb.ReadAddress(), std::nullopt);
    EXPECT_EQ(usb.ReadPowerUpIndicator(), std::nullopt);
}

TEST_F(UsbCommandSetTest, StateReadFailsWhenTheSupplyReadFails)
{
    // Firmware 5: the state read is followed by a 24 V read. When only the first is answered there is
    // no state at all, rather than "all relays at rest".
    BoxState state = Box("A1", 5);
    state.stateWord = 0x21;
    const auto box = connectTo(state);
    // Only the box model changes. The driver still sends the supply read, which now goes
    // unanswered, as the count of two writes below shows.
    box.model->with([](BoxState &s) { s.firmwareNumber = 4; }); // the box stops knowing command 116
    int16_t status = -9;
    // The failed read returns 0 and leaves status at its -9.
    EXPECT_EQ(usb.GetSwitchesStatus(status), 0);
    EXPECT_EQ(status, -9);
    bus.clearWrites(box.path);
    // The set reads the state first, so it fails with 0 before any set request, and the box keeps
    // 0x21.
    EXPECT_EQ(usb.Set_2SP4T_COMA_To(3), 0);
    EXPECT_EQ(writes(box).size(), 2u) << "state and supply reads only; nothing is set";
    EXPECT_EQ(box.model->snapshot().stateWord, 0x21);
}

TEST_F(UsbCommandSetTest, Sp4tNibbleArithmetic)
{
    struct Case {
        const char *name;
        uint8_t boxState;
        // The call takes the driver, so one table can hold every set and get method.
        std::function<int16_t(USB_RF_Switch &)> call;
        int16_t expected;
        int sentWord; // -1: no set command may be sent
    };
    // The low nibble is A and the high nibble is B, with port n as bit n-1 and 0 as an empty
    // nibble. COMA(3) on 0x21 keeps B's 0x2 and makes A 0x4, giving 0x24. COMB(4) puts 0x8 high,
    // giving 0x81, and COM_To(4,1) gives 0x18. Ports above 4 or below 0 send nothing and return 0.
    // Set_SP4T_COM_To works on the low nibble. Reads reverse this: 0x81 gives B 4 and A 1, and
    // 0xF0 gives A 0.
    const Case cases[] = {
        {"COMA(3) on 0x21", 0x21, [](USB_RF_Switch &u) { return u.Set_2SP4T_COMA_To(3); }, 1, 0x24},
        {"COMB(0) on 0x21", 0x21, [](USB_RF_Switch &u) { return u.Set_2SP4T_COMB_To(0); }, 1, 0x01},
        {"COMB(4) on 0x21", 0x21, [](USB_RF_Switch &u) { return u.Set_2SP4T_COMB_To(4); }, 1, 0x81},
        {"COMA(5)", 0x21, [](USB_RF_Switch &u) { return u.Set_2SP4T_COMA_To(5); }, 0, -1},
        {"COMB(-1)", 0x21, [](USB_RF_Switch &u) { return u.Set_2SP4T_COMB_To(-1); }, 0, -1},
        {"COM_To(4,1)", 0x00, [](USB_RF_Switch &u) { return u.Set_2SP4T_COM_To(4, 1); }, 1, 0x18},
        {"COM_To(5,1)", 0x00, [](USB_RF_Switch &u) { return u.Set_2SP4T_COM_To(5, 1); }, 0, -1},
        {"SP4T_COM_To(0)", 0x08, [](USB_RF_Switch &u) { return u.Set_SP4T_COM_To(0); }, 1, 0x00},
        {"SP4T_COM_To(4)", 0x00, [](USB_RF_Switch &u) { return u.Set_SP4T_COM_To(4); }, 1, 0x08},
        {"SP4T_COM_To(5)", 0x00, [](USB_RF_Switch &u) { return u.Set_SP4T_COM_To(5); }, 0, -1},
        {"State B of 0x81", 0x81, [](USB_RF_Switch &u) { return u.Get_2SP4T_State("B"); }, 4, -1},
        {"State A of 0x81", 0x81, [](USB_RF_Switch &u) { return u.Get_2SP4T_State("A"); }, 1, -1},
        // Two bits in a nibble are no position the switch can take: no reading, never a made-up port.
        {"State A of 0x03", 0x03, [](USB_RF_Switch &u) { return u.Get_2SP4T_State("A"); }, -1, -1},
        {"State A of 0x0C", 0x0C, [](USB_RF_Switch &u) { return u.Get_2SP4T_State("A"); }, -1, -1},
        {"State B of 0x31", 0x31, [](USB_RF_Switch &u) { return u.Get_2SP4T_State("B"); }, -1, -1},
        {"State A of 0x31", 0x31, [](USB_RF_Switch &u) { return u.Get_2SP4T_State("A"); }, 1, -1},
        {"State A of 0xF0", 0xF0, [](USB_RF_Switch &u) { return u.Get_2SP4T_State("A"); }, 0, -1},
        {"State a", 0x81, [](USB_RF_Switch &u) { return u.Get_2SP4T_State("a"); }, -1, -1},
    };
    const auto box = connectTo();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes the box's word directly, so every set starts from the word given in its
        // row.
        box.model->with([&](BoxState &s) { s.stateWord = c.boxState; });
        bus.clearWrites(box.path);
        EXPECT_EQ(c.call(usb), c.expected);
        int setCount = 0;
        for (const Report &r : writes(box)) {
            // r[1] holds the command code and r[2] the new word of a set request.
            if (r[1] != usb::kSetSwitchesPort)
                continue;
            ++setCount;
            EXPECT_EQ(r[2], c.sentWord);
        }
        // Exactly one set request when a word is expected, none otherwise.
        EXPECT_EQ(setCount, c.sentWord < 0 ? 0 : 1);
    }
}

TEST_F(UsbCommandSetTest, Sp6tPositions)
{
    const auto box = connectTo();
    // Name "C" and port 7 are refused by the driver, with no request sent.
    EXPECT_EQ(usb.Get_2SP6T_State("C"), 0);
    EXPECT_EQ(usb.Set_2SP6T_COM_To(7, 1), 0);
    EXPECT_TRUE(writes(box).empty());

    // Set_2SP6T_COMA_To passes port 7 on to the box, which refuses it. Set_2SP6T_COM_To refused
    // the same port without sending.
    EXPECT_EQ(usb.Set_2SP6T_COMA_To(7), 0) << "the box refuses position 7";
    ASSERT_EQ(writes(box).size(), 1u);
    EXPECT_EQ(writes(box)[0], Request(usb::kSetSp6t, {1, 7}));

    EXPECT_EQ(usb.Set_2SP6T_COM_To(3, 6), 1);
    EXPECT_EQ(usb.Get_2SP6T_State("A"), 3);
    EXPECT_EQ(usb.Get_2SP6T_State("B"), 6);
    // The single SP6T is switch A, as its read request and the later ReadSp6tPosition("A") show.
    EXPECT_EQ(usb.Set_1SP6T_COM_To(2), 1);
    EXPECT_EQ(usb.Get_1SP6T_State(), 2);
    EXPECT_EQ(writes(box).back(), Request(usb::kGetSp6t, {'A'}));
    EXPECT_EQ(usb.Set_2SP6T_COMB_To(256), 0) << "not a byte";
    EXPECT_EQ(usb.ReadSp6tPosition("A"), 2);
    EXPECT_EQ(usb.ReadSp6tPosition("B"), 6);
    bus.clearWrites(box.path);
    EXPECT_EQ(usb.ReadSp6tPosition("C"), std::nullopt);
    EXPECT_TRUE(writes(box).empty()) << "another name asks nothing";

    // A port the switch lacks is no position, never one made up or sent back.
    for (const uint8_t reported : {uint8_t{7}, uint8_t{0x21}, uint8_t{255}}) {
        SCOPED_TRACE(int(reported));
        box.model->with([reported](BoxState &s) { s.sp6tA = reported; });
        EXPECT_EQ(usb.Get_2SP6T_State("A"), -1);
        EXPECT_EQ(usb.Get_1SP6T_State(), -1);
        EXPECT_EQ(usb.ReadSp6tPosition("A"), std::nullopt);
    }
}

TEST_F(UsbCommandSetTest, CountersDecodeLittleEndianAndStopAtTheFirstThatDoesNotFit)
{
    BoxState state = Box();
    // Twelve counters. 0x000F4240 is 1000000, sent least significant byte first.
    state.counters = {0x000F4240, 1, 2, 0xFFFFFFFF, 4, 5, 6, 7, 8, 9, 10, 11};
    const auto box = connectTo(state);

    std::array<int32_t, 13> counters;
    counters.fill(-5);
    // Counter 3 is above the int32_t maximum, so decoding stops there. Entries 0 to 2 are filled,
    // entries from 3 on stay -5, and the call returns 0.
    EXPECT_EQ(usb.GetAllSwitchCounters(counters), 0);
    EXPECT_EQ(counters[0], 1000000) << "bytes 0x40 0x42 0x0F 0x00";
    EXPECT_EQ(counters[2], 2);
    EXPECT_EQ(counters[3], -5) << "4,294,967,295 does not fit a signed counter";
    EXPECT_EQ(counters[4], -5);
    // GetSwitchCounter hits the same limit: "D" is counter 3 and gives -1.
    EXPECT_EQ(usb.GetSwitchCounter("D"), -1);
    EXPECT_EQ(usb.GetSwitchCounter("A"), 1000000);

    box.model->with([](BoxState &s) { s.counters[3] = 3; });
    counters.fill(-5);
    // When all twelve fit, the call returns 1 and the thirteenth slot stays unwritten.
    EXPECT_EQ(usb.GetAllSwitchCounters(counters), 1);
    EXPECT_EQ(counters[11], 11);
    EXPECT_EQ(counters[12], -5);

    // A 9-slot array receives counters 0 to 8, yet the call returns 0.
    std::array<int32_t, 9> shortArray;
    shortArray.fill(-5);
    EXPECT_EQ(usb.GetAllSwitchCounters(shortArray), 0) << "the array ends before counter 11";
    EXPECT_EQ(shortArray[8], 8);
}

TEST_F(UsbCommandSetTest, TemperatureIsTheNumberTheReplyTextBeginsWith)
{
    struct Case {
        const char *text;
        float expected;
    };
    // The leading number is taken and text after it is ignored. A text that starts with no number
    // gives 0, and " 1 2" reads as 12.
    const Case cases[] = {{"23.5", 23.5f}, {"-4.25C", -4.25f}, {"C12", 0.0f}, {"", 0.0f}, {" 1 2", 12.0f}};
    const auto box = connectTo();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Sensor 2 reads temperatures[1].
        box.model->with([&](BoxState &s) { s.temperatures[1] = c.text; });
        EXPECT_FLOAT_EQ(usb.GetDeviceTemperature(2), c.expected);
    }
    bus.clearWrites(box.path);
    // Sensor 7 sends the first sensor's command and sensor 3 its own. Only the command byte r[1]
    // is compared.
    usb.GetDeviceTemperature(7);
    usb.GetDeviceTemperature(3);
    ASSERT_EQ(writes(box).size(), 2u);
    EXPECT_EQ(writes(box)[0][1], usb::kTemperature1);
    EXPECT_EQ(writes(box)[1][1], usb::kTemperature3);
}

TEST_F(UsbCommandSetTest, AddressAndPowerUpSettings)
{
    const auto box = connectTo();
    // Default-built guards; the address write below succeeds with them on the default box.
    const UsbCommandGuards guards;
    // Addresses outside 0 to 255 are refused before any request.
    EXPECT_EQ(usb.Set_Address(256), 0);
    EXPECT_EQ(usb.Set_Address(-1), 0);
    EXPECT_TRUE(writes(box).empty());
    EXPECT_EQ(usb.Set_Address(12), 1);
    // The write carries the guard byte, then 40, 1 and the value. The read sends the same 40, 1.
    EXPECT_EQ(writes(box).back(), Request(usb::kMemoryWrite, {guards.memoryWrite, 40, 1, 12}));
    EXPECT_EQ(usb.Get_Address(), 12);
    EXPECT_EQ(writes(box).back(), Request(usb::kMemoryRead, {40, 1}));

    EXPECT_EQ(usb.OnPowerUp_LastState_ON(), 1);
    EXPECT_EQ(usb.Get_OnPowerUp_LastState_Indicator(), 1);
    EXPECT_EQ(usb.OnPowerUp_LastState_OFF(), 1);
    EXPECT_EQ(usb.Get_OnPowerUp_LastState_Indicator(), 0);
    // InitiateStoreSCounters raises the box's countersStoredCount by one.
    EXPECT_EQ(usb.InitiateStoreSCounters(), 1);
    EXPECT_EQ(box.model->snapshot().countersStoredCount, 1);

    EXPECT_EQ(usb.WriteEEPROM_LastByte('Y'), 1);
    EXPECT_EQ(box.model->snapshot().lastMemoryByte, 'Y');
    box.model->with([](BoxState &s) { s.heatAlarm = 3; });
    EXPECT_EQ(usb.GetHeatAlarm(), 3);
    EXPECT_EQ(usb.Set_FAN_ON(), 1);
    EXPECT_EQ(usb.Get_FAN_Indicator(), 1);
    EXPECT_EQ(usb.Set_FAN_OFF(), 1);
    EXPECT_EQ(usb.Get_FAN_Indicator(), 0);
}

TEST_F(UsbCommandSetTest, GuardBytesComeFromTheSettings)
{
    // Only the memory-write guard differs from the default.
    UsbSettings custom = SimSettings();
    custom.guards.memoryWrite = 0x5C;
    usb.setSettings(custom);
    const auto box = connectTo();
    // The request carries 0x5C, but the box still holds its own guards and refuses. Once the box
    // takes the same guards, the same call returns 1.
    EXPECT_EQ(usb.Set_Address(9), 0) << "the box expects its own guard";
    EXPECT_EQ(writes(box).back()[2], 0x5C);
    box.model->with([&](BoxState &s) { s.usbGuards = custom.guards; });
    EXPECT_EQ(usb.Set_Address(9), 1);
}

TEST_F(UsbCommandSetTest, Restarts)
{
    const UsbCommandGuards guards;
    const auto box = connectTo();
    // ResetDevice sends kResetNetwork with the three reset guard bytes and gets an answer.
    EXPECT_EQ(usb.ResetDevice(), 1) << "the network part restarts; USB answers";
    EXPECT_EQ(writes(box).back(),
              Request(usb::kResetNetwork, {guards.reset[0], guards.reset[1], guards.reset[2]}));
    EXPECT_EQ(box.model->snapshot().networkRestarts, 1);

    const std::size_t readsBefore = bus.reads(box.path);
    // ResetCPU gets no answer because the box restarts, so it returns 0. At most one read follows,
    // and the connection is reported broken afterwards.
    EXPECT_EQ(usb.ResetCPU(), 0) << "the box restarts instead of answering";
    EXPECT_LE(bus.reads(box.path) - readsBefore, 1u) << "a broken handle is not read again";
    EXPECT_EQ(writes(box).back(),
              Request(usb::kResetCpu, {guards.reset[0], guards.reset[1], guards.reset[2]}));
    EXPECT_EQ(box.model->snapshot().cpuRestarts, 1);
    EXPECT_EQ(usb.GetUSBConnectionStatus(), 0) << "the restart broke the handles";

    usb.Disconnect();
    // A new connection is needed before ResetCPU_BL, which adds the loader guard as a fourth byte.
    ASSERT_EQ(usb.Connect(), 1);
    EXPECT_EQ(usb.ResetCPU_BL(), 0);
    EXPECT_EQ(writes(box).back(),
              Request(usb::kResetCpu, {guards.reset[0], guards.reset[1], guards.reset[2], guards.loader}));
    // The box then waits in its loader, where it is counted but not put in the serial list.
    EXPECT_EQ(usb.CheckHowManyPID_0x12_Exist(), 1) << "the box waits in its loader";
    std::string list = "untouched";
    EXPECT_EQ(usb.Get_Available_SN_List(list), 0);
}
