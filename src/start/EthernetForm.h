#pragma once
#include "Form.h"
#include "WindowNames.h"

#include <QString>
#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <string>

class CheckBoxControl;
class NetworkSettingsDriver;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The network settings window: reads a box's stored network settings (over USB or Ethernet, by
// the connection type) and the configuration it uses, lets the operator edit them and stores
// them. A panel opens it from its "Ethernet-Config" button and stays disabled until it closes.
//
// A setting whose read failed is never stored: its field is disabled, named in the line under
// the title, and left out by "Store...". Storing stops at the first setting the box refuses.
class EthernetForm : public Form {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kEthernetForm;
    static constexpr char kTitle[] = "Ethernet Device - Configuration";
    static constexpr char kResetQuestion[] = "Reset CPU now?";

    // The settings stored one by one, in the order "Store..." stores them.
    enum Setting {
        HostName,
        IPAddress,
        SubnetMask,
        Gateway,
        HttpPort,
        TelnetPort,
        SshPort,
        SshLogin,
        UsePassword,
        Password,
        UseDhcp,
        kSettingCount
    };
    static QString SettingName(Setting setting);

    EthernetForm();
    ~EthernetForm() override;

    void Command1_Click(); // "X": hides the help page
    void Command2_Click(); // "Help"
    void Command3_Click(); // ">>": copies the configuration in use into the static boxes
    void Command4_Click(); // "Refresh"
    void Command7_Click(); // "Store..."
    void UseDHCPCheckBox_Click();

    // Whether a setting was read from the box (and so may be stored).
    bool WasRead(Setting setting) const { return read_.test(setting); }

    QLabel *Label14 = nullptr; // model name
    QLabel *Label15 = nullptr; // serial number
    CheckBoxControl *UseDHCPCheckBox = nullptr;
    QLabel *HostNameLabel = nullptr;
    QLineEdit *HostNameText = nullptr;
    QLabel *IPLabel = nullptr;
    QLabel *MaskLabel = nullptr;
    QLabel *NGLabel = nullptr;
    QLabel *MACLabel = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command3 = nullptr;
    std::array<QLineEdit *, 12> IPText{};
    QLineEdit *PortText = nullptr;
    QLineEdit *TelnetPortText = nullptr;
    QLineEdit *Text2 = nullptr; // SSH port
    QLineEdit *Text3 = nullptr; // SSH login name
    QLineEdit *PWDText = nullptr;
    CheckBoxControl *UsePWDCheckBox = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command2 = nullptr;
    QFrame *Frame1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    std::array<QLabel *, 36> Label1{};
    QLabel *NotReadLabel = nullptr; // names the settings that could not be read

protected:
    void Form_Load() override;
    void Form_QueryUnload(UnloadMode mode, bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildHelp();
    void ShowSSHFields(bool visible);
    void readEverything(NetworkSettingsDriver &driver);
    void readFirmware(NetworkSettingsDriver &driver);
    void markRead(Setting setting, bool ok);
    void applyFieldStates();
    void showInUse(const int16_t (&values)[12], bool read);
    void showMac(const int16_t (&mac)[6], bool read);
    std::unique_ptr<NetworkSettingsDriver> selectedDriver() const;
    std::unique_ptr<NetworkSettingsDriver> hostNameDriver() const;

    // "Store..." in steps (EthernetFormStore.cpp).
    bool fieldsAcceptable(NetworkSettingsDriver &driver);
    bool storeAll(NetworkSettingsDriver &driver);
    bool storeOne(Setting setting, const std::function<int16_t()> &save, bool overEthernet);
    bool takeNewSettings(NetworkSettingsDriver &driver);
    void waitForConfigInUse(NetworkSettingsDriver &driver);

    std::bitset<kSettingCount> read_;
    bool fieldUsed_[kSettingCount] = {};
    bool inUseRead_ = false;
    bool storing_ = false;
    std::string FirmwareText_;
    int16_t BoxFamilyID_ = 0;
};
