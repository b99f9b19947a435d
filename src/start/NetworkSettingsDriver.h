#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class USB_RF_Switch;
class ETR_RF_Switch;

// What the network settings window asks of a box's driver, the same over USB and Ethernet: the
// identity, the firmware, every stored network setting, the configuration in use and the
// restarts. The window picks the driver; this only forwards to it. Ethernet operations may
// throw EthernetError, which the window's handlers catch.
class NetworkSettingsDriver {
public:
    virtual ~NetworkSettingsDriver() = default;

    virtual bool overEthernet() const = 0;
    virtual int16_t Read_ModelName(std::string &ModelName) = 0;
    virtual int16_t Read_SN(std::string &SN) = 0;
    // The firmware text, and the family code (always 0 over Ethernet).
    virtual void ReadFirmware(std::string &FirmwareText, int16_t &BoxFamilyID) = 0;

    virtual int16_t GetEthernet_IPAddress(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4) = 0;
    virtual int16_t GetEthernet_SubNetMask(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4) = 0;
    virtual int16_t GetEthernet_NetworkGateway(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4) = 0;
    virtual int16_t GetEthernet_TCPIPPort(int32_t &p) = 0;
    virtual int16_t GetEthernet_TELNETPort(int32_t &p) = 0;
    virtual int16_t GetEthernet_SSHPort(int32_t &p) = 0;
    virtual int16_t GetEthernet_SSHLoginName(std::string &SSHLoginName) = 0;
    virtual int16_t GetEthernet_DHCPHostName(std::string &DHCPHostName) = 0;
    virtual int16_t GetEthernet_PWD(std::string &Pwd) = 0;
    virtual int16_t GetEthernet_UsePWD() = 0;
    virtual int16_t GetEthernet_UseDHCP() = 0;
    virtual int16_t GetEthernet_CurrentConfig(int16_t (&values)[12]) = 0;
    virtual int16_t GetEthernet_MACAddress(int16_t (&mac)[6]) = 0;

    virtual int16_t SaveEthernet_IPAddress(int16_t b1, int16_t b2, int16_t b3, int16_t b4) = 0;
    virtual int16_t SaveEthernet_SubnetMask(int16_t b1, int16_t b2, int16_t b3, int16_t b4) = 0;
    virtual int16_t SaveEthernet_NetworkGateway(int16_t b1, int16_t b2, int16_t b3, int16_t b4) = 0;
    virtual int16_t SaveEthernet_TCPIPPort(int32_t p) = 0;
    virtual int16_t SaveEthernet_TELNETPort(int32_t p) = 0;
    virtual int16_t SaveEthernet_SSHPort(int32_t p) = 0;
    virtual int16_t SaveEthernet_SSHLoginName(const std::string &SSHLoginName) = 0;
    virtual int16_t SaveEthernet_DHCPHostName(const std::string &DHCPHostName) = 0;
    virtual int16_t SaveEthernet_UsePWD(int16_t UsePwd) = 0;
    virtual int16_t SaveEthernet_PWD(const std::string &Pwd) = 0;
    virtual int16_t SaveEthernet_UseDHCP(int16_t UseDHCP) = 0;

    virtual int16_t ResetCPU() = 0;
    virtual int16_t ResetDevice() = 0;
};

// The window's way to its driver. Tests may wrap what it gets (to make one read fail, say).
std::unique_ptr<NetworkSettingsDriver> NetworkSettingsOver(USB_RF_Switch &usb);
std::unique_ptr<NetworkSettingsDriver> NetworkSettingsOver(ETR_RF_Switch &ethernet);

using NetworkSettingsWrapper =
    std::function<std::unique_ptr<NetworkSettingsDriver>(std::unique_ptr<NetworkSettingsDriver>)>;
// Installs a wrapper for every driver NetworkSettingsOver hands out; an empty one removes it.
void SetNetworkSettingsWrapper(NetworkSettingsWrapper wrapper);
