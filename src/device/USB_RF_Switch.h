#pragma once
#include "BoxIdentity.h"
#include "HidBackend.h"
#include "SwitchStatesRead.h"
#include "UsbReportExchange.h"
#include "UsbSettings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The USB driver of one switch box: 65-byte HID reports, one request and its echoed reply per
// operation. Results are small integers (0 = failed or no answer; see each group below); no error
// leaves the driver.
//
// Texts are UTF-8 here; the box keeps one byte per character, so a text to store must hold only
// characters U+0000..U+00FF.
//
// Connecting, listing and the search by serial number or address let pending events run between
// exchanges (PumpEvents). While they do, the object refuses every call with that call's failure
// value and writes nothing: its handles are half-way between open and closed then.
class USB_RF_Switch {
public:
    USB_RF_Switch();
    ~USB_RF_Switch();
    USB_RF_Switch(const USB_RF_Switch &) = delete;
    USB_RF_Switch &operator=(const USB_RF_Switch &) = delete;

    // Wiring: the bus (default: DefaultHidBus() when the driver is made), settings (a copy of
    // UsbConfig() when the driver is made) and waits.
    void setBus(device::HidBus *bus) { bus_ = bus; }
    void setSettings(const UsbSettings &settings) { settings_ = settings; }
    const UsbSettings &settings() const { return settings_; }
    void setWaits(const UsbWaits &waits) { waits_ = waits; }
    const UsbWaits &waits() const { return waits_; }

    // True when no BoxVendorId is configured: no box can be found until it is set.
    bool BoxVendorIdMissing() const { return settings_.BoxVendorId == 0; }

    // What Connect read; FirmwareVersion gates the command set.
    int16_t firmwareVersion() const { return FirmwareVersion; }
    const std::string &boxModel() const { return BoxModel; }

    // ---- Discovery, identity and connection --------------------------------------------------
    int16_t Get_Available_SN_List(std::string &SN_List);
    int16_t Get_Available_Address_List(std::string &SN_List);
    int16_t CheckHowManyPID_0x12_Exist();
    int16_t Read_SN(std::string &SN);
    int16_t Read_ModelName(std::string &ModelName);
    int16_t Read_ModelName_Special(std::string &ModelName);
    int16_t GetFirmware();
    int16_t GetExtFirmware(int16_t &a0, int16_t &a1, int16_t &a22, int16_t &a3, std::string &DocFirmware);
    int16_t GetExtFirmware_Special(int16_t &a0, int16_t &a1, int16_t &a22, int16_t &a3,
                                   std::string &DocFirmware);
    int16_t Connect(const std::string &SN = {});
    int16_t Connect4Recover(const std::string &SN = {});
    int16_t ConnectByAddress(int16_t Address);
    void Disconnect();
    int16_t Check_Connection();
    int16_t GetUSBConnectionStatus();
    int16_t GetConnectionStatus() const;
    std::string GetUSBDeviceName() const;

    // ---- Switching and state ------------------------------------------------------------------
    int16_t Set_Switch(std::string_view SwitchName, int16_t val);
    int16_t Set_SwitchesPort(int16_t val);
    int16_t Set_Switches2Ports(int16_t val1, int16_t val2);
    // 1 and the state word, or 0 without an answer. From kFirmwareWith24VCheck on, a box that
    // reports its 24 V supply missing (0) reads as the word 0: ReadSwitchStates tells that case
    // apart.
    int16_t GetSwitchesStatus(int16_t &StatusRet);
    int16_t Get_24V_Indicator();
    int16_t GetHeatAlarm();
    int16_t Get_FAN_Indicator();
    float GetDeviceTemperature(int16_t TSensor);
    int16_t GetResetCause();

    // Multi-throw switches. The getters give -1 when the box did not answer or reported no position
    // (two bits in an SP4T nibble, an SP4T read while the 24 V supply is missing, an SP6T position
    // above 6): never a position that a panel could send back. 0 with no box open. A dual-SP4T
    // setter that finds the supply missing sends nothing and gives 2, the switching result for it.
    int16_t Set_SP4T_COM_To(int16_t p);
    int16_t Set_2SP4T_COMA_To(int16_t p);
    int16_t Set_2SP4T_COMB_To(int16_t p);
    int16_t Set_2SP4T_COM_To(int16_t P1, int16_t P2);
    int16_t Get_2SP4T_State(std::string_view sw);
    int16_t Set_2SP6T_COMA_To(int16_t p);
    int16_t Set_2SP6T_COMB_To(int16_t p);
    int16_t Set_1SP6T_COM_To(int16_t p);
    int16_t Set_2SP6T_COM_To(int16_t P1, int16_t P2);
    int16_t Get_2SP6T_State(std::string_view sw);
    int16_t Get_1SP6T_State();

    // The reads above with every failure told apart from a value, for the routing routines: nothing
    // (or NoAnswer) with no box open, without an answer, or for a reply that is no value.
    SwitchStatesRead ReadSwitchStates();
    std::optional<int16_t> ReadSp6tPosition(std::string_view sw); // "A" or "B"
    std::optional<int16_t> ReadAddress();
    std::optional<int16_t> ReadPowerUpIndicator(); // 1 restores the last state, 0 does not

    // ---- Counters -----------------------------------------------------------------------------
    int32_t GetSwitchCounter(std::string_view sw);
    int16_t GetAllSwitchCounters(std::span<int32_t> swc);
    int16_t ResetSwitchCounter(int16_t scounter);
    int16_t InitiateStoreSCounters();

    // ---- Box settings and restarts --------------------------------------------------------------
    uint8_t Set_Address(int16_t Address);
    int16_t Get_Address();
    int16_t WriteEEPROM_LastByte(int16_t val);
    int16_t OnPowerUp_LastState_ON();
    int16_t OnPowerUp_LastState_OFF();
    int16_t Get_OnPowerUp_LastState_Indicator();
    int16_t Set_FAN_ON();
    int16_t Set_FAN_OFF();
    uint8_t ResetCPU();
    uint8_t ResetCPU_BL();
    uint8_t ResetDevice();

    // ---- Network settings ---------------------------------------------------------------------
    int16_t SaveEthernet_IPAddress(int16_t b1, int16_t b2, int16_t b3, int16_t b4);
    int16_t GetEthernet_IPAddress(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4);
    int16_t SaveEthernet_SubnetMask(int16_t b1, int16_t b2, int16_t b3, int16_t b4);
    int16_t GetEthernet_SubNetMask(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4);
    int16_t SaveEthernet_NetworkGateway(int16_t b1, int16_t b2, int16_t b3, int16_t b4);
    int16_t GetEthernet_NetworkGateway(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4);
    int16_t SaveEthernet_TCPIPPort(int32_t p);
    int16_t GetEthernet_TCPIPPort(int32_t &p);
    int16_t SaveEthernet_UsePWD(int16_t UsePwd);
    int16_t GetEthernet_UsePWD();
    int16_t SaveEthernet_PWD(const std::string &Pwd);
    int16_t GetEthernet_PWD(std::string &Pwd);
    int16_t SaveEthernet_UseDHCP(int16_t UseDHCP);
    int16_t GetEthernet_UseDHCP();
    int16_t SaveEthernet_TELNETPort(int32_t p);
    int16_t GetEthernet_TELNETPort(int32_t &p);
    int16_t SaveEthernet_SSHPort(int32_t p);
    int16_t GetEthernet_SSHPort(int32_t &p);
    int16_t SaveEthernet_SSHLoginName(const std::string &SSHLoginName);
    int16_t GetEthernet_SSHLoginName(std::string &SSHLoginName);
    int16_t SaveEthernet_DHCPHostName(const std::string &DHCPHostName);
    int16_t GetEthernet_DHCPHostName(std::string &DHCPHostName);
    int16_t GetEthernet_MACAddress(int16_t &MAC1, int16_t &MAC2, int16_t &MAC3, int16_t &MAC4, int16_t &MAC5,
                                   int16_t &MAC6);
    int16_t GetEthernet_CurrentConfig(int16_t &IP1, int16_t &IP2, int16_t &IP3, int16_t &IP4, int16_t &Mask1,
                                      int16_t &Mask2, int16_t &Mask3, int16_t &Mask4, int16_t &Gateway1,
                                      int16_t &Gateway2, int16_t &Gateway3, int16_t &Gateway4);
    int16_t Send_SCPI(const std::string &sndSTR, std::string &retSTR);

private:
    using HandlePtr = std::unique_ptr<device::HidHandle>;

    // Opening and enumeration.
    bool openPair(const std::string &path, HandlePtr &request, HandlePtr &reply);
    bool OpenDevice(const std::string &path);
    bool OpenDevice_Special(const std::string &path);
    bool FindDevicePath(int16_t &count, int16_t wantedIndex, std::string &path);
    int16_t CountDevices();
    std::string boxPath(int16_t index); // "" when there is no box at that index
    void closeMain();
    void closeProbe();
    void letEventsRun();

    // Identity on either pair of handles.
    enum class ReplyHandle { Reopen, Keep };
    int16_t serialQuery(device::HidHandle *request, HandlePtr &reply, ReplyHandle replyHandle,
                        std::string &SN);
    int16_t Read_SN_Retry(std::string &SN);
    int16_t Read_SN_Special(std::string &SN);
    int16_t readModelName(device::HidHandle *request, device::HidHandle *reply, std::string &ModelName);
    int16_t readExtFirmware(device::HidHandle *request, device::HidHandle *reply, FamilyNaming naming,
                            int16_t &a0, int16_t &a1, int16_t &a22, int16_t &a3, std::string &DocFirmware);
    int16_t readAddress(device::HidHandle *request, device::HidHandle *reply);
    int16_t Get_Address_Special();
    int16_t Get_Address_OnHandle();

    // Listing and searching. The walks let events run between their steps.
    void forEachBoxOnProbe(int16_t count, const std::function<void()> &examine);
    // A listing's frame: 0 while busy or with no box present, else `list` of the count present.
    int16_t listPresentBoxes(const std::function<int16_t(int16_t present)> &list);
    std::string findOnMain(const std::function<bool()> &matches);
    std::vector<std::string> Build_SN_List(int16_t count);
    std::string Build_Address_List(int16_t count);
    std::string FindDeviceBySN(const std::string &SN);
    std::string FindDeviceByAddress(int16_t Address);
    void OpenDeviceBySN(const std::string &SN);
    void OpenDeviceByAddress(int16_t Address);
    void openForConnection(bool searched, const std::function<std::string()> &search);
    void openFoundPath(const std::string &path);
    int16_t connectedAndAnswering();
    // What Connect and Connect4Recover share: 2 while the connected box answers, 0 when the box
    // did not open; nothing when it opened and the connect goes on.
    std::optional<int16_t> openForConnect(const std::string &SN);

    // Exchanges on the main handles.
    ExchangeOutcome exchange(const device::Report &request,
                             OnWriteTimeout onWriteTimeout = OnWriteTimeout::ReadOn);
    bool mainOpen() const { return !busy_ && WriteHandle && ReadHandle; }
    int16_t switchingResult(const ExchangeOutcome &setOutcome);
    std::optional<uint8_t> read24V();
    std::optional<uint8_t> answeredByte(const device::Report &request,
                                        OnWriteTimeout onWriteTimeout = OnWriteTimeout::ReadOn);
    int16_t setSp4tWord(int16_t p, uint8_t keepMask, int shift);
    int16_t setSp6t(uint8_t which, int16_t p);
    int16_t getSp6t(uint8_t letter);
    uint8_t restart(const device::Report &request);
    int16_t setFan(uint8_t on);
    int16_t simpleByteRead(uint8_t code, std::initializer_list<uint8_t> params = {});

    // Network settings over USB.
    bool networkGateOpen() const;
    int16_t storeSetting(uint8_t setting, std::initializer_list<int> values, bool gated);
    int16_t storePort(uint8_t setting, int32_t port, bool gated);
    int16_t storeText(uint8_t setting, const std::string &text, bool gated);
    int16_t readOctets(uint8_t setting, std::span<int16_t *const, 4> octets, bool sendHeld);
    int16_t readPort(uint8_t setting, int32_t &port, bool gated);
    int16_t readFlag(uint8_t setting);
    int16_t readText(uint8_t setting, std::string &text, bool gated);

    device::HidBus *bus_;
    UsbSettings settings_;
    UsbWaits waits_;
    bool busy_ = false; // raised while this object lets pending events run

    int16_t Connected = 0;
    HandlePtr WriteHandle;
    HandlePtr ReadHandle;
    HandlePtr ProbeWriteHandle;
    HandlePtr ProbeReadHandle;
    int16_t FirmwareVersion = 0;
    std::string BoxModel;
    std::string DevicePath;
    int16_t DeviceOpened = 0;
};
