#pragma once
#include "EthernetProtocol.h"

#include <cstdint>
#include <span>
#include <string>

// What a window may do with a switch box on Ethernet, whichever instance carries it: the
// command instance `EthernetSwitch` (ETR_RF_Switch) or the poll instance `EthernetPollSwitch`
// (ETR_RF_Switch2). A panel holds one reference of this type and calls either.
//
// To add an Ethernet driver: derive from EthernetDriver (it implements every operation over
// HTTP, Telnet and SSH), choose its EthernetTimings, and add the operations only it offers.
//
// Results, one code for every operation: 1 done, 0 failed, -1 no value; a query whose transport
// failed reads "-1". Operations that can throw EthernetError are listed in EthernetError.h.
class EthernetSwitchInterface {
public:
    // Connection settings, filled by the start window (and copied into the poll instance).
    std::string DeviceIPAddress; // host of the box, without port
    std::string DeviceHttpPort;  // HTTP port as typed
    std::string DevicePWD;       // "" or "PWD=" & password & ";": before every HTTP and Telnet text
    EthernetProtocol PreferedProtocol = EthernetProtocol::Http;
    bool TelNetIsOpen = false;    // false: the next exchange opens the Telnet connection first
    std::string DeviceTelnetPort; // Telnet port as typed
    int32_t DeviceSSHPort = 0;
    std::string DeviceSSH_User;
    std::string DeviceSSH_PWD;
    bool SshIsOpen = false; // false: the next exchange opens an SSH session first

    virtual ~EthernetSwitchInterface() = default;

    // Connections.
    virtual int16_t OpenTelNet() = 0;
    virtual int16_t CloseTelNet() = 0;
    virtual int16_t OpenSSH() = 0;
    virtual int16_t CloseSSH() = 0;

    // Status, identity and firmware.
    virtual int16_t GetSwitchesStatus(int16_t &StatusRet) = 0;
    virtual std::string GetFirmware() = 0;
    virtual std::string GetHeatAlarm() = 0;
    virtual int16_t GetAllSwitchCounters(std::span<int32_t> swc) = 0;
    virtual int32_t GetSwitchCounter(const std::string &sw) = 0;
    virtual int16_t Get_OnPowerUp_LastState_Indicator() = 0;
    virtual int16_t Get_Address() = 0;
    virtual int16_t Get_24V_Indicator() = 0;
    virtual int16_t Get_2SP6T_State(const std::string &sw) = 0;
    virtual int16_t Get_1SP6T_State() = 0;
    virtual int16_t Read_ModelName(std::string &MN) = 0;
    virtual int16_t Read_SN(std::string &SN) = 0;
    virtual int16_t Get_2SP4T_State(const std::string &sw) = 0;

    // Commands.
    virtual int16_t InitiateStoreSCounters() = 0;
    virtual int16_t OnPowerUp_LastState_ON() = 0;
    virtual int16_t OnPowerUp_LastState_OFF() = 0;
    virtual int16_t Set_Switch(const std::string &SwitchName, int16_t SwitchCmd) = 0;
    virtual int16_t Set_SwitchesPort(int16_t PortVal) = 0;
    virtual int16_t Set_2SP6T_COMA_To(int16_t p) = 0;
    virtual int16_t Set_1SP6T_COM_To(int16_t p) = 0;
    virtual int16_t Set_2SP6T_COMB_To(int16_t p) = 0;
    virtual int16_t Set_Address(int16_t Address) = 0;
    virtual int16_t Set_SP4T_COM_To(int16_t p) = 0;
    virtual int16_t Set_2SP4T_COM_To(int16_t P1, int16_t P2) = 0;
    virtual int16_t Set_2SP4T_COMA_To(int16_t p) = 0;
    virtual int16_t Set_2SP4T_COMB_To(int16_t p) = 0;

    // Network settings stored in the box.
    virtual int16_t SaveEthernet_IPAddress(int16_t b1, int16_t b2, int16_t b3, int16_t b4) = 0;
    virtual int16_t GetEthernet_IPAddress(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4) = 0;
    virtual int16_t SaveEthernet_SubnetMask(int16_t b1, int16_t b2, int16_t b3, int16_t b4) = 0;
    virtual int16_t GetEthernet_SubNetMask(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4) = 0;
    virtual int16_t SaveEthernet_NetworkGateway(int16_t b1, int16_t b2, int16_t b3, int16_t b4) = 0;
    virtual int16_t GetEthernet_NetworkGateway(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4) = 0;
    virtual int16_t SaveEthernet_TCPIPPort(int32_t p) = 0;
    virtual int16_t GetEthernet_TCPIPPort(int32_t &p) = 0;
    virtual int16_t SaveEthernet_UsePWD(int16_t UsePwd) = 0;
    virtual int16_t GetEthernet_UsePWD() = 0;
    virtual int16_t SaveEthernet_PWD(const std::string &Pwd) = 0;
    virtual int16_t GetEthernet_PWD(std::string &Pwd) = 0;
    virtual int16_t SaveEthernet_UseDHCP(int16_t UseDHCP) = 0;
    virtual int16_t GetEthernet_UseDHCP() = 0;
    virtual int16_t SaveEthernet_TELNETPort(int32_t p) = 0;
    virtual int16_t GetEthernet_TELNETPort(int32_t &p) = 0;
    virtual int16_t SaveEthernet_SSHPort(int32_t p) = 0;
    virtual int16_t GetEthernet_SSHPort(int32_t &p) = 0;
    virtual int16_t SaveEthernet_SSHLoginName(const std::string &SSHLoginName) = 0;
    virtual int16_t GetEthernet_SSHLoginName(std::string &SSHLoginName) = 0;
    virtual int16_t GetEthernet_MACAddress(int16_t &MAC1, int16_t &MAC2, int16_t &MAC3, int16_t &MAC4,
                                           int16_t &MAC5, int16_t &MAC6) = 0;
    virtual int16_t GetEthernet_CurrentConfig(int16_t &IP1, int16_t &IP2, int16_t &IP3, int16_t &IP4,
                                              int16_t &Mask1, int16_t &Mask2, int16_t &Mask3, int16_t &Mask4,
                                              int16_t &Gateway1, int16_t &Gateway2, int16_t &Gateway3,
                                              int16_t &Gateway4) = 0;
    virtual int16_t SaveEthernet_TELNETPromptEn(int16_t en) = 0;
    virtual int16_t ResetDevice() = 0;
    virtual int16_t ResetCPU() = 0;

protected:
    EthernetSwitchInterface() = default;
    EthernetSwitchInterface(const EthernetSwitchInterface &) = default;
    EthernetSwitchInterface &operator=(const EthernetSwitchInterface &) = default;
};
