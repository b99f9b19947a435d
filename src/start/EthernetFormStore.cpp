// "Store..." of the network settings window: check the fields, store every setting that was
// read, make the box take the settings, and show what it then uses.
#include "EthernetForm.h"

#include "AdminWaits.h"
#include "BlockingPause.h"
#include "CheckBoxControl.h"
#include "DialogService.h"
#include "EthernetError.h"
#include "IntegerConversion.h"
#include "LeadingNumber.h"
#include "NetworkSettingsChecks.h"
#include "NetworkSettingsDriver.h"
#include "NetworkSettingsGates.h"
#include "ProcessStarter.h"
#include "ProgramEnd.h"
#include "ReentryGuard.h"
#include "SharedDrivers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace {

// Added to the message whenever storing stops part way. The remaining settings are skipped, and
// takeNewSettings, the step that resets the box, never runs.
constexpr char kNothingAfter[] = "The settings after it were not stored, and the device was not reset.";

// Sets the busy cursor for one scope and restores it on every way out, including early returns and
// an EthernetError thrown through it. Copying is deleted so that each set is undone exactly once.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// The leading number of the box's text. When LeadingNumber or the int16 conversion yields nothing,
// the octet becomes 0.
int16_t octet(const QLineEdit *box)
{
    return ToInt16(LeadingNumber(box->text().toStdString())).value_or(0);
}
// Same as octet, but with 32-bit range, for port fields.
int32_t port(const QLineEdit *box)
{
    return ToInt32(LeadingNumber(box->text().toStdString())).value_or(0);
}
// Only a value of exactly 1 counts as ticked; every other value stores 0.
int16_t flag(const CheckBoxControl *box)
{
    return box->value() == 1 ? 1 : 0;
}

} // namespace

// Runs the checks, storeAll, takeNewSettings and waitForConfigInUse in that order. Each step is
// reached only when the one before returned true and the form still exists.
void EthernetForm::Command7_Click()
{
    // A Telnet wait lets events run: a second "Store..." meanwhile is ignored.
    ReentryGuard guard(storing_);
    if (!guard.entered())
        return;
    // Dialogs and waits let events run and the form can be destroyed meanwhile. Every later step
    // first asks stillHere and returns without touching members when it is false.
    const AliveCheck alive(*this);
    // True only while storeAll runs. So only an error thrown there gets kNothingAfter appended;
    // errors from the checks or the reset do not.
    bool storing = false;
    try {
        auto driver = selectedDriver();
        if (!fieldsAcceptable(*driver) || !alive.stillHere())
            return;
        WaitCursor cursor;
        storing = true;
        if (!storeAll(*driver) || !alive.stillHere())
            return;
        storing = false;
        if (!takeNewSettings(*driver) || !alive.stillHere())
            return;
        waitForConfigInUse(*driver);
    } catch (const EthernetError &error) {
        // The error may arrive after the form has closed; then no message is shown.
        if (!alive.stillHere())
            return;
        QString text = QString::fromStdString(error.what());
        if (storing)
            text += QStringLiteral("\n") + QString::fromLatin1(kNothingAfter);
        Dialogs().messageBox(text);
    }
}

// Shows the first problem found and returns false. Checks run in this order: the address group and
// HTTP port, then the three ports, then the host name. readFirmware refreshes FirmwareText_ and
// BoxFamilyID_ for the host name rule.
bool EthernetForm::fieldsAcceptable(NetworkSettingsDriver &driver)
{
    // A field whose read failed is not stored, so it is not checked either.
    const auto checked = [this](Setting s) { return !fieldUsed_[s] || read_.test(s); };
    AddressFields fields;
    for (int i = 0; i < 12; ++i)
        fields.octets[i] = IPText[i]->text().toStdString();
    fields.httpPort = PortText->text().toStdString();
    fields.checkGroup = {checked(IPAddress), checked(SubnetMask), checked(Gateway)};
    fields.checkHttpPort = checked(HttpPort);
    const std::string addressProblem = ValidateAddresses(fields);
    if (!addressProblem.empty()) {
        Dialogs().messageBox(QString::fromStdString(addressProblem), MsgButtons::OK, MsgIcon::Critical);
        return false;
    }
    const struct {
        Setting setting;
        QLineEdit *box;
        std::string_view message;
    } ports[] = {{TelnetPort, TelnetPortText, kIllegalTelnetPort},
                 {HttpPort, PortText, kIllegalHttpPort},
                 {SshPort, Text2, kIllegalSshPort}};
    for (const auto &p : ports) {
        if (checked(p.setting) && !IsUsableServicePort(p.box->text().toStdString())) {
            Dialogs().messageBox(QString::fromLatin1(p.message.data(), qsizetype(p.message.size())),
                                 MsgButtons::OK, MsgIcon::Information);
            return false;
        }
    }
    readFirmware(driver);
    // The host name is checked only when all three hold: its box is visible, its read did not
    // fail, and the firmware and family make the rule apply.
    if (HostNameText->isVisibleTo(this) && checked(HostName) &&
        HostNameCheckApplies(FirmwareText_, BoxFamilyID_) &&
        !IsLegalDhcpHostName(HostNameText->text().toStdString())) {
        Dialogs().messageBox(QString::fromLatin1(kIllegalHostName.data(), qsizetype(kIllegalHostName.size())),
                             MsgButtons::OK, MsgIcon::Information);
        return false;
    }
    return true;
}

// Returns true when the setting is skipped or save returns 1. Any other result returns false,
// which stops the chain in storeAll.
bool EthernetForm::storeOne(Setting setting, const std::function<int16_t()> &save, bool overEthernet)
{
    // Only what was read is written back: a setting that could not be read stays as the box has it.
    if (!read_.test(setting))
        return true;
    if (save() == 1)
        return true;
    // Over Ethernet a refused command has ended the program inside the driver already.
    if (!overEthernet)
        Dialogs().messageBox(
            QStringLiteral("Could not store the %1 in the device.\n").arg(SettingName(setting)) +
            QString::fromLatin1(kNothingAfter));
    return false;
}

// Stores in the Setting enum order, stopping at the first false. Each step checks stillHere first,
// so a form closed during one save stops before the next touches widgets. The host name goes
// through hostNameDriver; everything else goes through driver.
bool EthernetForm::storeAll(NetworkSettingsDriver &driver)
{
    const bool eth = driver.overEthernet();
    const AliveCheck alive(*this);
    const auto step = [&](Setting setting, const std::function<int16_t()> &save) {
        return alive.stillHere() && storeOne(setting, save, eth);
    };
    const std::string model = Label14->text().toStdString();
    NetworkSettingsGates gates = GatesFor(FirmwareText_, BoxFamilyID_, model);
    // IPText holds four octets per address: entries 0–3 are the IP address, 4–7 the mask, 8–11 the
    // gateway.
    const auto quad = [&](int first) {
        return std::array<int16_t, 4>{octet(IPText[first]), octet(IPText[first + 1]),
                                      octet(IPText[first + 2]), octet(IPText[first + 3])};
    };
    const auto address = quad(0), mask = quad(4), gateway = quad(8);
    const std::string hostName = HostNameText->text().toStdString();
    if (gates.hostName &&
        !step(HostName, [&] { return hostNameDriver()->SaveEthernet_DHCPHostName(hostName); }))
        return false;
    if (!step(
            IPAddress,
            [&] { return driver.SaveEthernet_IPAddress(address[0], address[1], address[2], address[3]); }) ||
        !step(SubnetMask,
              [&] { return driver.SaveEthernet_SubnetMask(mask[0], mask[1], mask[2], mask[3]); }) ||
        !step(Gateway,
              [&] {
                  return driver.SaveEthernet_NetworkGateway(gateway[0], gateway[1], gateway[2], gateway[3]);
              }) ||
        !step(HttpPort, [&] { return driver.SaveEthernet_TCPIPPort(port(PortText)); }))
        return false;

    // Firmware is read again after the first group, and the gates are rebuilt from it. This
    // decides whether the Telnet and SSH settings are stored.
    readFirmware(driver);
    if (!alive.stillHere())
        return false;
    gates = GatesFor(FirmwareText_, BoxFamilyID_, model);
    if (gates.telnetPort &&
        !step(TelnetPort, [&] { return driver.SaveEthernet_TELNETPort(port(TelnetPortText)); }))
        return false;
    if (gates.ssh) {
        const std::string login = Text3->text().toStdString();
        if (!step(SshPort, [&] { return driver.SaveEthernet_SSHPort(port(Text2)); }) ||
            !step(SshLogin, [&] { return driver.SaveEthernet_SSHLoginName(login); }))
            return false;
    }
    // Stored upper-cased: for example, "abc3" is stored as "ABC3".
    const std::string password = PWDText->text().toUpper().toStdString();
    return step(UsePassword, [&] { return driver.SaveEthernet_UsePWD(flag(UsePWDCheckBox)); }) &&
           step(Password, [&] { return driver.SaveEthernet_PWD(password); }) &&
           step(UseDhcp, [&] { return driver.SaveEthernet_UseDHCP(flag(UseDHCPCheckBox)); });
}

// Returns true when the box takes the settings without a question. On "No" it returns whether the
// form survived the dialog. On "Yes" it resets the CPU, starts a new instance, ends the program
// and returns false.
bool EthernetForm::takeNewSettings(NetworkSettingsDriver &driver)
{
    if (!AsksForCpuReset(driver.overEthernet(), BoxFamilyID_, Label14->text().toStdString())) {
        // The box restarts its network part with what was stored, no question asked.
        NetworkSettingsOver(USBSwitch())->ResetDevice();
        return true;
    }
    const AliveCheck alive(*this);
    if (Dialogs().messageBox(QString::fromLatin1(kResetQuestion), MsgButtons::YesNo, MsgIcon::Information) !=
        MsgResult::Yes)
        return alive.stillHere();
    driver.ResetCPU();
    // The box is gone from this connection: a new instance of the program starts from scratch.
    Processes().restartSelf();
    EndProgram();
    return false;
}

// Polls up to configPollCount times, pausing before each read. Each successful read replaces
// values, and a nonzero fourth entry ends the wait early. If no read succeeds, showInUse gets
// zeros with read false.
void EthernetForm::waitForConfigInUse(NetworkSettingsDriver &driver)
{
    const AliveCheck alive(*this);
    const AdminWaits &waits = AdminWaitConfig();
    int16_t values[12] = {};
    bool anyRead = false;
    for (int i = 0; i < waits.configPollCount; ++i) {
        BlockingPause(waits.configPollPauseMs);
        int16_t fresh[12] = {};
        const bool read = driver.GetEthernet_CurrentConfig(fresh) == 1;
        if (!alive.stillHere())
            return;
        if (read) {
            std::copy(std::begin(fresh), std::end(fresh), std::begin(values));
            anyRead = true;
            if (values[3] != 0)
                break;
        }
    }
    showInUse(values, anyRead);
    int16_t mac[6] = {};
    const bool macRead = driver.GetEthernet_MACAddress(mac) == 1;
    // The MAC is shown only if the form outlived the read.
    if (alive.stillHere())
        showMac(mac, macRead);
}
