// Routing routines for switching, state reads and the box's settings.
#include "DeviceRouting.h"

#include "ConnectionRoad.h"
#include "DeviceNotice.h"
#include "SharedState.h"
#include "SwitchPositions.h"

namespace {

// The state word with every relay at rest. Dev_ReconnectAndClear sends it to clear the box on
// either road.
constexpr int16_t kAllSwitchesAtRest = 0;
constexpr const char *kUsbConnectionFailed = "Connection to USB IO failed";

// The Ethernet driver for the traffic: the poll connection for a timer on Telnet, else the
// command instance.
EthernetSwitchInterface &ethernetFor(SwitchTraffic traffic)
{
    return SelectPollSwitch(traffic);
}

bool isSwitchName(std::string_view sw)
{
    // An exact, case-sensitive match, so "a" or "C" is refused. The SP4T and SP6T getters then
    // return no position without asking the box anything.
    return sw == "A" || sw == "B";
}

// The Ethernet getters give -1 for a failed query or no position.
std::optional<int16_t> ethernetPosition(int16_t value)
{
    // Example: the -1 of a failed Get_1SP6T_State becomes an empty optional, while 0 (Disconnect)
    // stays a valid position.
    if (value < 0)
        return std::nullopt;
    return value;
}

// An identity text read into a scratch copy: the caller's text changes only on a read.
template <typename Read> int16_t readText(Read read, std::string &target)
{
    // The driver writes into the scratch `value`. On a result of 0, whatever it put there is
    // dropped, so the caller's text keeps its old contents.
    std::string value = target;
    const int16_t result = read(value);
    if (result != 0)
        target = value;
    return result;
}

// One operation on the box of the road in use: the Ethernet command driver, else the USB
// driver. The drivers name their operations alike, so one generic lambda serves both.
template <typename Operation> auto onBox(Operation operation)
{
    // Both returns must deduce the same type for the `auto` result, so each routine's lambda has
    // to give one type for both drivers.
    if (IsEthernet())
        return operation(EthernetSwitch());
    return operation(USBSwitch());
}

// The same for an operation a timer may run: over Ethernet the driver for `traffic`.
template <typename Operation> auto onBox(SwitchTraffic traffic, Operation operation)
{
    // Over USB the traffic kind makes no difference: one connection carries both commands and
    // polls.
    if (IsEthernet())
        return operation(ethernetFor(traffic));
    return operation(USBSwitch());
}

} // namespace

// ---- Switching --------------------------------------------------------------------------------

int16_t Dev_Set_Switch(const std::string &SwitchName, int16_t SwitchCmd)
{
    return onBox([&](auto &box) { return box.Set_Switch(SwitchName, SwitchCmd); });
}

int16_t Dev_Set_SwitchesPort(int16_t PortVal)
{
    return onBox([&](auto &box) { return box.Set_SwitchesPort(PortVal); });
}

// The traffic argument lets a panel's timer send this over the poll connection. The default sends
// it on the command instance.
int16_t Dev_Set_SP4T_COM_To(int16_t p, SwitchTraffic traffic)
{
    return onBox(traffic, [&](auto &box) { return box.Set_SP4T_COM_To(p); });
}

int16_t Dev_Set_2SP4T_COMA_To(int16_t p)
{
    return onBox([&](auto &box) { return box.Set_2SP4T_COMA_To(p); });
}

int16_t Dev_Set_2SP4T_COMB_To(int16_t p)
{
    return onBox([&](auto &box) { return box.Set_2SP4T_COMB_To(p); });
}

int16_t Dev_Set_2SP4T_COM_To(int16_t P1, int16_t P2)
{
    return onBox([&](auto &box) { return box.Set_2SP4T_COM_To(P1, P2); });
}

int16_t Dev_Set_2SP6T_COMA_To(int16_t p, SwitchTraffic traffic)
{
    return onBox(traffic, [&](auto &box) { return box.Set_2SP6T_COMA_To(p); });
}

int16_t Dev_Set_2SP6T_COMB_To(int16_t p, SwitchTraffic traffic)
{
    return onBox(traffic, [&](auto &box) { return box.Set_2SP6T_COMB_To(p); });
}

int16_t Dev_Set_1SP6T_COM_To(int16_t p, SwitchTraffic traffic)
{
    return onBox(traffic, [&](auto &box) { return box.Set_1SP6T_COM_To(p); });
}

// ---- State reads --------------------------------------------------------------------------------

SwitchStatesRead Dev_GetSwitchesStatus(SwitchTraffic traffic)
{
    // The USB driver builds the whole SwitchStatesRead itself, NoSupply included. The Ethernet
    // branch below can only give a word or NoAnswer.
    if (!IsEthernet())
        return USBSwitch().ReadSwitchStates();
    int16_t word = 0;
    // 1 only for a reply that holds a state (never negative).
    if (ethernetFor(traffic).GetSwitchesStatus(word) != 1 || word < 0)
        return SwitchStatesRead::Failed(SwitchStatesRead::Outcome::NoAnswer);
    // A non-negative int16_t keeps its value as uint16_t. Example: word 5 stays 5, bits 0 and 2,
    // so relays A and C are energized.
    return SwitchStatesRead::Of(static_cast<uint16_t>(word));
}

std::optional<int16_t> Dev_Get_2SP4T_State(std::string_view sw, SwitchTraffic traffic)
{
    // Checked before the read, so a bad name costs no exchange with the box.
    if (!isSwitchName(sw))
        return std::nullopt;
    const SwitchStatesRead states = Dev_GetSwitchesStatus(traffic);
    if (!states.ok())
        return std::nullopt;
    // Both SP4T switches share one state word, so their position comes from that word rather than
    // from a per-switch query as the SP6T getters use.
    return Sp4tPositionFromWord(states.word, sw);
}

std::optional<int16_t> Dev_Get_2SP6T_State(std::string_view sw, SwitchTraffic traffic)
{
    if (!isSwitchName(sw))
        return std::nullopt;
    if (IsEthernet())
        return ethernetPosition(ethernetFor(traffic).Get_2SP6T_State(std::string(sw)));
    return USBSwitch().ReadSp6tPosition(sw);
}

std::optional<int16_t> Dev_Get_1SP6T_State(SwitchTraffic traffic)
{
    if (IsEthernet())
        return ethernetPosition(ethernetFor(traffic).Get_1SP6T_State());
    return USBSwitch().ReadSp6tPosition("A");
}

bool Dev_GetAllSwitchCounters(std::span<int32_t> swc, SwitchTraffic traffic)
{
    // `swc` is captured by value, but a span is only a pointer and a length, so the driver still
    // writes the caller's array. Any result above 0 counts as success.
    return onBox(traffic, [swc](auto &box) { return box.GetAllSwitchCounters(swc) > 0; });
}

// ---- Identity and box settings --------------------------------------------------------------------

int16_t Dev_Read_SN(std::string &SN, SwitchTraffic traffic)
{
    // The outer lambda picks the driver for the traffic. The inner one binds that driver's Read_SN
    // to readText's scratch copy.
    return onBox(traffic, [&SN](auto &box) {
        return readText([&box](std::string &value) { return box.Read_SN(value); }, SN);
    });
}

int16_t Dev_Read_ModelName(std::string &MN)
{
    return onBox([&MN](auto &box) {
        return readText([&box](std::string &value) { return box.Read_ModelName(value); }, MN);
    });
}

std::optional<int16_t> Dev_ReadAddress()
{
    // USB already gives an optional. Below, the Ethernet getter's negative failure value becomes
    // an empty one, while address 0 stays valid.
    if (!IsEthernet())
        return USBSwitch().ReadAddress();
    const int16_t address = EthernetSwitch().Get_Address();
    if (address < 0)
        return std::nullopt;
    return address;
}

int16_t Dev_Set_Address(int16_t Address)
{
    // The explicit int16_t return makes both drivers' results one type, so onBox's two returns
    // deduce alike.
    return onBox([&](auto &box) -> int16_t { return box.Set_Address(Address); });
}

std::optional<bool> Dev_Get_OnPowerUp_LastState_Indicator()
{
    const std::optional<int16_t> indicator = IsEthernet()
                                                 ? EthernetSwitch().Get_OnPowerUp_LastState_Indicator()
                                                 : USBSwitch().ReadPowerUpIndicator();
    // An empty optional compares unequal to both 0 and 1, so no answer ends here too. So does an
    // answer such as 2 or -1.
    if (indicator != 0 && indicator != 1)
        return std::nullopt;
    return *indicator == 1;
}

int16_t Dev_OnPowerUp_LastState_ON()
{
    return onBox([](auto &box) { return box.OnPowerUp_LastState_ON(); });
}

int16_t Dev_OnPowerUp_LastState_OFF()
{
    return onBox([](auto &box) { return box.OnPowerUp_LastState_OFF(); });
}

int16_t Dev_InitiateStoreSCounters()
{
    if (IsEthernet()) {
        ETR_RF_Switch &ethernet = EthernetSwitch();
        // SendQuery and SendCommand open Telnet whenever this flag is false. Clearing it makes the
        // store's exchange open a fresh connection instead of reusing the one held.
        ethernet.TelNetIsOpen = false;
        return ethernet.InitiateStoreSCounters();
    }
    return USBSwitch().InitiateStoreSCounters();
}

int16_t Dev_Connect(const std::string &SN)
{
    // Over Ethernet, 1 is reported without contacting the box.
    return IsEthernet() ? int16_t(1) : USBSwitch().Connect(SN);
}

int16_t Dev_Check_Connection()
{
    return IsEthernet() ? int16_t(1) : USBSwitch().Check_Connection();
}

void Dev_Disconnect()
{
    if (!IsEthernet())
        USBSwitch().Disconnect();
}

void Dev_ReconnectAndClear()
{
    // No connection step comes first on Ethernet. The clearing command goes straight to the
    // command driver, which connects on its exchange.
    if (IsEthernet()) {
        EthernetSwitch().Set_SwitchesPort(kAllSwitchesAtRest);
        return;
    }
    // 0 failed (or demonstration), 1 connected, 2 already connected and answering.
    const int16_t connection = USBSwitch().Connect(Module1().SelectedSN);
    // Both 1 and 2 count as connected, so a box that was already open is cleared as well. Example:
    // 0 in demonstration mode sends nothing and shows nothing.
    if (connection > 0)
        USBSwitch().Set_SwitchesPort(kAllSwitchesAtRest);
    else if (!IsDemo())
        ShowDeviceMessage(kUsbConnectionFailed);
}
