#pragma once
#include "EthernetSwitchInterface.h"
#include "EthernetTimings.h"
#include "EthernetTransport.h"

#include <memory>
#include <optional>
#include <string>

class HttpTransport;
class TelnetTransport;
class SshTransport;

// The Ethernet command set over its three transports (HTTP, Telnet, SSH), shared by the
// command instance ETR_RF_Switch and the poll instance ETR_RF_Switch2. Every operation is one
// text through SendQuery or SendCommand on the transport that PreferedProtocol names.
//
// Before anything is sent, the host, the port and password texts the transport uses and the
// command text are checked (EthernetInputCheck); an unsafe one throws EthernetInputError.
// A command whose result is 0 (only HTTP gives one) ends the program through EndProgram.
//
// An open Telnet connection or SSH session serves only the box it was opened to: when the
// host, port or login in the public fields change, the next exchange opens a new one. The
// firmware text is kept only for the connection settings it was read with.
class EthernetDriver : public EthernetSwitchInterface {
public:
    ~EthernetDriver() override;
    EthernetDriver(const EthernetDriver &) = delete;
    EthernetDriver &operator=(const EthernetDriver &) = delete;

    void SetTimings(const EthernetTimings &timings) { timings_ = timings; }
    const EthernetTimings &Timings() const { return timings_; }

    // The file where the SSH host keys of the boxes are remembered (the program's own; ~/.ssh
    // is never read).
    void SetSshKnownHostsFile(std::string path);

    int16_t OpenTelNet() override;
    int16_t CloseTelNet() override;
    int16_t OpenSSH() override;
    int16_t CloseSSH() override;

    // Before a connection to a box (maybe another one): closes the Telnet connection and the SSH
    // session and forgets the firmware text. While an exchange is under way (its wait lets
    // events run) both are only marked closed; the next exchange opens them afresh.
    void DropConnections();

    int16_t GetSwitchesStatus(int16_t &StatusRet) override;
    std::string GetFirmware() override;
    std::string GetHeatAlarm() override;
    int16_t GetAllSwitchCounters(std::span<int32_t> swc) override;
    int32_t GetSwitchCounter(const std::string &sw) override;
    int16_t Get_OnPowerUp_LastState_Indicator() override;
    int16_t Get_Address() override;
    int16_t Get_24V_Indicator() override;
    int16_t Get_2SP6T_State(const std::string &sw) override;
    int16_t Get_1SP6T_State() override;
    int16_t Read_ModelName(std::string &MN) override;
    int16_t Read_SN(std::string &SN) override;
    int16_t Get_2SP4T_State(const std::string &sw) override;

    int16_t InitiateStoreSCounters() override;
    int16_t OnPowerUp_LastState_ON() override;
    int16_t OnPowerUp_LastState_OFF() override;
    int16_t Set_Switch(const std::string &SwitchName, int16_t SwitchCmd) override;
    int16_t Set_SwitchesPort(int16_t PortVal) override;
    int16_t Set_2SP6T_COMA_To(int16_t p) override;
    int16_t Set_1SP6T_COM_To(int16_t p) override;
    int16_t Set_2SP6T_COMB_To(int16_t p) override;
    int16_t Set_Address(int16_t Address) override;
    int16_t Set_SP4T_COM_To(int16_t p) override;
    int16_t Set_2SP4T_COM_To(int16_t P1, int16_t P2) override;
    int16_t Set_2SP4T_COMA_To(int16_t p) override;
    int16_t Set_2SP4T_COMB_To(int16_t p) override;

    int16_t SaveEthernet_IPAddress(int16_t b1, int16_t b2, int16_t b3, int16_t b4) override;
    int16_t GetEthernet_IPAddress(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4) override;
    int16_t SaveEthernet_SubnetMask(int16_t b1, int16_t b2, int16_t b3, int16_t b4) override;
    int16_t GetEthernet_SubNetMask(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4) override;
    int16_t SaveEthernet_NetworkGateway(int16_t b1, int16_t b2, int16_t b3, int16_t b4) override;
    int16_t GetEthernet_NetworkGateway(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4) override;
    int16_t SaveEthernet_TCPIPPort(int32_t p) override;
    int16_t GetEthernet_TCPIPPort(int32_t &p) override;
    int16_t SaveEthernet_UsePWD(int16_t UsePwd) override;
    int16_t GetEthernet_UsePWD() override;
    int16_t SaveEthernet_PWD(const std::string &Pwd) override;
    int16_t GetEthernet_PWD(std::string &Pwd) override;
    int16_t SaveEthernet_UseDHCP(int16_t UseDHCP) override;
    int16_t GetEthernet_UseDHCP() override;
    int16_t SaveEthernet_TELNETPort(int32_t p) override;
    int16_t GetEthernet_TELNETPort(int32_t &p) override;
    int16_t SaveEthernet_SSHPort(int32_t p) override;
    int16_t GetEthernet_SSHPort(int32_t &p) override;
    int16_t SaveEthernet_SSHLoginName(const std::string &SSHLoginName) override;
    int16_t GetEthernet_SSHLoginName(std::string &SSHLoginName) override;
    int16_t GetEthernet_MACAddress(int16_t &MAC1, int16_t &MAC2, int16_t &MAC3, int16_t &MAC4, int16_t &MAC5,
                                   int16_t &MAC6) override;
    int16_t GetEthernet_CurrentConfig(int16_t &IP1, int16_t &IP2, int16_t &IP3, int16_t &IP4, int16_t &Mask1,
                                      int16_t &Mask2, int16_t &Mask3, int16_t &Mask4, int16_t &Gateway1,
                                      int16_t &Gateway2, int16_t &Gateway3, int16_t &Gateway4) override;
    int16_t SaveEthernet_TELNETPromptEn(int16_t en) override;
    int16_t ResetDevice() override;
    int16_t ResetCPU() override;

protected:
    explicit EthernetDriver(const EthernetTimings &timings);

    // The two entry points every operation goes through.
    EthernetReply SendQuery(const std::string &text);
    int16_t SendCommand(const std::string &text);

    // A text setting: read into `value` (the reply, or the failure text) and 1, or 0 on failure.
    int16_t readTextSetting(const std::string &query, std::string &value);
    // A text setting stored as `command` + value + ";"; an unsafe value throws EthernetInputError.
    int16_t storeTextSetting(const std::string &command, const std::string &value, const std::string &what);

private:
    EthernetEndpoint endpoint() const;
    void checkHttpInputs(const EthernetEndpoint &box) const;
    void checkInputs(const EthernetEndpoint &box, const std::string &text) const;
    int16_t openTelnet(const EthernetEndpoint &box);
    int16_t openSsh(const EthernetEndpoint &box);
    int16_t storeCommand(const std::string &text);
    int16_t numberQuery(const std::string &text);
    int16_t positionQuery(const std::string &text);
    // Marks a connection closed when the settings now name another box than it was opened to.
    void forgetConnectionsToOtherBoxes(const EthernetEndpoint &box);
    bool firmwareKeptFor(const EthernetEndpoint &box) const;
    void keepFirmware(const std::string &text);
    int16_t readQuad(const std::string &query, int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4);
    int16_t storeQuad(const std::string &command, int16_t b1, int16_t b2, int16_t b3, int16_t b4);
    int16_t readPort(const std::string &query, int32_t &port);
    int16_t readFlag(const std::string &query);

    EthernetTimings timings_;
    std::unique_ptr<HttpTransport> http_;
    std::unique_ptr<TelnetTransport> telnet_;
    std::unique_ptr<SshTransport> ssh_;
    std::string FirmwareCache;
    // The settings FirmwareCache was read with, and those the open connections were opened to.
    EthernetProtocol firmwareProtocol_ = EthernetProtocol::Http;
    std::optional<EthernetEndpoint> firmwareFrom_;
    std::optional<EthernetEndpoint> telnetOpenedTo_;
    std::optional<EthernetEndpoint> sshOpenedTo_;
    // Set while an exchange runs: the Telnet waits let events run, and an event handler must
    // not start a second exchange on the same connection.
    bool busy_ = false;
};
