/*
 * The network settings window. It reads the box's stored Ethernet settings through a
 * NetworkSettingsDriver chosen by connection type, together with the configuration currently in
 * use and the MAC address. Each read notes in fieldUsed_ that the setting was asked for and in
 * read_ whether the answer came back (a result of 1), and applyFieldStates turns those two sets
 * into enabled controls and the line listing settings not read. Firmware gates decide whether the
 * Telnet port, host name and SSH fields are read or given fixed values. In demonstration mode
 * nothing is read, so every box keeps the sample text it was built with.
 */
#include "EthernetForm.h"

#include "CenterOnScreen.h"
#include "CheckBoxControl.h"
#include "Colors.h"
#include "ConnectionRoad.h"
#include "DialogService.h"
#include "EthernetError.h"
#include "IdentityLabels.h"
#include "NetworkSettingsChecks.h"
#include "NetworkSettingsDriver.h"
#include "NetworkSettingsGates.h"
#include "PanelContract.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "Twips.h"
#include "WidgetKit.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Maximum lengths for an address octet, a port, and a name or password.
constexpr int kOctetChars = 3;
constexpr int kPortChars = 5;
constexpr int kNameChars = 20;
constexpr char kSampleHost[] = "192.168.9.40";
// Starts the NotReadLabel line that applyFieldStates builds from the settings asked for but not
// read.
constexpr char kNotReadPrefix[] = "Not read from the device, so left out by \"Store...\": ";
// What the Telnet port, SSH port and SSH login show when the firmware gates leave those settings
// out.
constexpr char kTelnetPortWhenAbsent[] = "23";
constexpr char kSshPortWhenAbsent[] = "22";
constexpr char kSshLoginWhenAbsent[] = "ssh_user";

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

// The address boxes: centred, as long as their field may be.
QLineEdit *makeBox(QWidget *parent, const QString &name, const QString &text, int maxChars,
                   const QRect &where)
{
    QLineEdit *box = MakeTextBox(parent, name, text, where);
    box->setMaxLength(maxChars);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// Boxed, centred labels in 12-point bold navy that show the model name and serial number.
QLabel *makeIdentityLabel(QWidget *parent, const QString &name, const QString &text, const QRect &where)
{
    QLabel *label = MakeLabel(parent, name, text, where, DesignFont(12, FontStyle::Bold));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Colors::Navy);
    label->setPalette(palette);
    return label;
}

// The in-use labels start with a placeholder until showInUse replaces it, with empty text when
// nothing was read.
QLabel *makeInUseLabel(QWidget *parent, const QString &name, const QRect &where)
{
    QLabel *label = MakeLabel(parent, name, QStringLiteral("255.255.255.255"), where);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ColorFromBgr(0xC0FFFF));
    label->setPalette(palette);
    return label;
}

void setLabelColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

// Names used in the not-read line. kSettingCount is not a setting and gives empty text.
QString EthernetForm::SettingName(Setting setting)
{
    switch (setting) {
    case HostName:
        return QStringLiteral("DHCP Host Name");
    case IPAddress:
        return QStringLiteral("IP Address");
    case SubnetMask:
        return QStringLiteral("Subnet Mask");
    case Gateway:
        return QStringLiteral("Network Gateway");
    case HttpPort:
        return QStringLiteral("HTTP Port");
    case TelnetPort:
        return QStringLiteral("Telnet Port");
    case SshPort:
        return QStringLiteral("SSH Port");
    case SshLogin:
        return QStringLiteral("SSH Login Name");
    case UsePassword:
        return QStringLiteral("Use Password");
    case Password:
        return QStringLiteral("Password");
    case UseDhcp:
        return QStringLiteral("Use DHCP");
    case kSettingCount:
        break;
    }
    return {};
}

// The window flags keep only the title and close button, and the size is fixed from design twips.
EthernetForm::EthernetForm()
{
    setWindowTitle(QString::fromLatin1(kTitle));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsSize(14175, 8235));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Colors::LightGrey);
    setPalette(palette);
    buildControls();
    buildHelp();
}

EthernetForm::~EthernetForm() = default;

void EthernetForm::buildControls()
{
    // Identity.
    MakeLabel(this, QStringLiteral("Label13"), QStringLiteral("Model Name:"), TwipsRect(240, 120, 1800, 300));
    Label14 =
        makeIdentityLabel(this, "Label14", QStringLiteral("HNX-4SPDT-A18"), TwipsRect(2040, 60, 3600, 400));
    MakeLabel(this, QStringLiteral("Label7"), QStringLiteral("Serial Number:"),
              TwipsRect(5880, 120, 1800, 300));
    Label15 = makeIdentityLabel(this, "Label15", QStringLiteral("Not Exist"), TwipsRect(7680, 60, 3600, 400));
    NotReadLabel = MakeLabel(this, QStringLiteral("NotReadLabel"), {}, TwipsRect(240, 540, 13700, 300));
    setLabelColor(NotReadLabel, Colors::DarkRed);

    // DHCP.
    UseDHCPCheckBox = new CheckBoxControl(QStringLiteral("Use DHCP ( Dynamic IP)"), this);
    UseDHCPCheckBox->setObjectName(QStringLiteral("UseDHCPCheckBox"));
    UseDHCPCheckBox->setGeometry(TwipsRect(240, 960, 3600, 300));
    connect(UseDHCPCheckBox, &CheckBoxControl::Click, this, BoxAction([this] { UseDHCPCheckBox_Click(); }));
    HostNameLabel = MakeLabel(this, QStringLiteral("HostNameLabel"), QStringLiteral("Host Name:"),
                              TwipsRect(3960, 960, 1200, 300));
    HostNameText = makeBox(this, "HostNameText", QStringLiteral("HostName"), kNameChars,
                           TwipsRect(5160, 930, 2400, 360));
    // The host name controls stay hidden until readEverything finds the firmware gate for them.
    HostNameLabel->hide();
    HostNameText->hide();

    // Configuration in use.
    Label1[22] =
        MakeLabel(this, {}, QStringLiteral("Current Configuration:"), TwipsRect(9000, 960, 3000, 300));
    const char *inUseCaptions[] = {"IP Address:", "Subnet Mask:", "Network Gateway:", "MAC Address:"};
    QLabel **inUse[] = {&IPLabel, &MaskLabel, &NGLabel, &MACLabel};
    const char *inUseNames[] = {"IPLabel", "MaskLabel", "NGLabel", "MACLabel"};
    // The four in-use rows are 480 twips apart, so the gateway row (i = 2) has its top at 2340.
    for (int i = 0; i < 4; ++i) {
        const double top = 1380 + i * 480;
        Label1[23 + i] =
            MakeLabel(this, {}, QString::fromLatin1(inUseCaptions[i]), TwipsRect(9000, top, 1800, 300));
        *inUse[i] = makeInUseLabel(this, inUseNames[i], TwipsRect(10800, top - 30, 2400, 360));
    }
    Command4 = MakeButton(this, QStringLiteral("Command4"), QStringLiteral("Refresh"),
                          TwipsRect(10800, 3360, 1200, 420));
    Command4->setToolTip(QStringLiteral("Copy..."));
    connect(Command4, &QPushButton::clicked, this, BoxAction([this] { Command4_Click(); }));
    Command3 =
        MakeButton(this, QStringLiteral("Command3"), QStringLiteral(">>"), TwipsRect(7920, 1860, 780, 480));
    Command3->setToolTip(QStringLiteral("Copy..."));
    Command3->setFont(DesignFont(12, FontStyle::Bold));
    connect(Command3, &QPushButton::clicked, this, BoxAction([this] { Command3_Click(); }));

    // Static configuration.
    Label1[27] =
        MakeLabel(this, {}, QStringLiteral("Static Configuration:"), TwipsRect(240, 1380, 3000, 300));
    const char *staticCaptions[] = {"IP Address:", "Subnet Mask:", "Network Gateway:"};
    const char *initial[] = {"192", "168", "9", "40", "255", "255", "0", "0", "192", "168", "9", "1"};
    // IPText is filled as group * 4 + k, so the address uses 0 to 3, the mask 4 to 7 and the
    // gateway 8 to 11. For example, the gateway's third octet is IPText[10] and starts as "9".
    // Dots sit between octets only, hence k < 3.
    for (int group = 0; group < 3; ++group) {
        const double top = 1800 + group * 480;
        Label1[group * 4] =
            MakeLabel(this, {}, QString::fromLatin1(staticCaptions[group]), TwipsRect(240, top, 1800, 300));
        for (int k = 0; k < 4; ++k) {
            const int i = group * 4 + k;
            const double left = 2160 + k * 1380;
            const QByteArray name = "IPText_" + QByteArray::number(i);
            IPText[i] = makeBox(this, name.constData(), QString::fromLatin1(initial[i]), kOctetChars,
                                TwipsRect(left, top - 30, 1080, 360));
            if (k < 3)
                MakeLabel(this, {}, QStringLiteral("."), TwipsRect(left + 1140, top, 180, 300));
        }
    }
    Label1[16] = MakeLabel(this, {}, QStringLiteral("HTTP Port:"), TwipsRect(240, 3360, 1800, 300));
    PortText = makeBox(this, "PortText", QStringLiteral("800"), kPortChars, TwipsRect(2160, 3330, 1080, 360));
    Label1[28] = MakeLabel(this, {}, QStringLiteral("Telnet Port:"), TwipsRect(3540, 3360, 1500, 300));
    TelnetPortText =
        makeBox(this, "TelnetPortText", QStringLiteral("800"), kPortChars, TwipsRect(5040, 3330, 1080, 360));
    auto *hint =
        MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("To disable protocol - Set port to: 65535 "),
                  TwipsRect(240, 3780, 6000, 300));
    setLabelColor(hint, ColorFromBgr(0x80));
    Label1[31] = MakeLabel(this, {}, QStringLiteral("SSH Port:"), TwipsRect(240, 4260, 1800, 300));
    Text2 = makeBox(this, "Text2", QStringLiteral("22"), kPortChars, TwipsRect(2160, 4230, 1080, 360));
    // Read-only until ShowSSHFields(true) allows editing.
    Text2->setReadOnly(true);
    Label1[32] = MakeLabel(this, {}, QStringLiteral("SSH Login as:"), TwipsRect(3540, 4260, 1500, 300));
    // Ends before the examples' heading at 7200, which it would otherwise hide.
    Text3 = makeBox(this, "Text3", QStringLiteral("user1"), kNameChars, TwipsRect(5040, 4230, 2040, 360));
    Label1[35] = MakeLabel(this, {}, QStringLiteral("Password ( must use for SSH ):"),
                           TwipsRect(240, 4740, 3300, 300));
    PWDText = makeBox(this, "PWDText", QStringLiteral("3916"), kNameChars, TwipsRect(3600, 4710, 2400, 360));
    PWDText->setEchoMode(QLineEdit::Password);
    // The window filters this box's key presses; see eventFilter.
    PWDText->installEventFilter(this);
    Label1[12] = MakeLabel(this, {}, QStringLiteral("(max 20 characters)"), TwipsRect(3600, 5100, 2400, 300));
    UsePWDCheckBox = new CheckBoxControl(QStringLiteral("use password for HTTP/Telnet"), this);
    UsePWDCheckBox->setObjectName(QStringLiteral("UsePWDCheckBox"));
    UsePWDCheckBox->setGeometry(TwipsRect(240, 5460, 3600, 300));

    // Storing.
    Label1[17] = MakeLabel(this, {}, QStringLiteral("Store Ethernet-Configuration in the Device Memory Now:"),
                           TwipsRect(240, 6060, 6000, 300));
    Command7 = MakeButton(this, QStringLiteral("Command7"), QStringLiteral("Store..."),
                          TwipsRect(240, 6420, 3000, 720));
    Command7->setFont(DesignFont(18));
    connect(Command7, &QPushButton::clicked, this, BoxAction([this] { Command7_Click(); }));

    // Examples, framed as one group (made first: the lines are painted over its inside).
    auto *examplesFrame = new QFrame(this);
    examplesFrame->setObjectName(QStringLiteral("ExamplesFrame"));
    examplesFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
    examplesFrame->setGeometry(TwipsRect(7140, 3960, 6900, 3180));
    const QString host = QString::fromLatin1(kSampleHost);
    Label1[13] =
        MakeLabel(this, {}, QStringLiteral("Examples for  HTTP Commands:"), TwipsRect(7200, 4080, 6600, 300));
    const QString examples[] = {
        host + "/SETA=1",
        host + "/SETB=0",
        host + "/SETP=15",
        host + "/SETP=0",
        host + ":800/PWD=3916&SETP=255",
        host + ":800/PWD=3916&SW_PORT?",
        host + ":800/PWD=3916&SN?",
        QStringLiteral("Note:  If  HTTP Port is 80 it may be omitted from the HTTP command.")};
    for (int i = 0; i < 8; ++i)
        MakeLabel(this, {}, examples[i], TwipsRect(7320, 4440 + i * 330, 6600, 300));

    Command2 = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("Help"),
                          TwipsRect(12600, 7320, 1200, 480));
    connect(Command2, &QPushButton::clicked, this, BoxAction([this] { Command2_Click(); }));
}

// A wait cursor covers the reads and is restored on both exits. The SSH fields and the help frame
// start hidden, and in demonstration mode nothing is read. Only EthernetError is caught. If the
// window was closed during the reads, it returns before applyFieldStates touches its controls.
void EthernetForm::Form_Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CenterOnScreen(this);
    ShowSSHFields(false);
    Frame1->hide();
    const bool fromBox = Module1().ConnectionType != ConnectionKind::Demonstration;
    if (fromBox) {
        const AliveCheck alive(*this);
        try {
            readEverything(*selectedDriver());
        } catch (const EthernetError &error) {
            if (alive.stillHere())
                Dialogs().messageBox(QString::fromStdString(error.what()));
        }
        if (!alive.stillHere()) {
            QApplication::restoreOverrideCursor();
            return;
        }
    }
    applyFieldStates();
    QApplication::restoreOverrideCursor();
}

// Over Ethernet the Ethernet driver is used; every other connection type, demonstration included,
// uses the USB driver.
std::unique_ptr<NetworkSettingsDriver> EthernetForm::selectedDriver() const
{
    if (Module1().ConnectionType == ConnectionKind::Ethernet)
        return NetworkSettingsOver(EthernetSwitch());
    return NetworkSettingsOver(USBSwitch());
}

// Chooses by IsEthernet() instead of ConnectionType, and serves only the DHCP host name read.
std::unique_ptr<NetworkSettingsDriver> EthernetForm::hostNameDriver() const
{
    if (IsEthernet())
        return NetworkSettingsOver(EthernetSwitch());
    return NetworkSettingsOver(USBSwitch());
}

// Both are cleared first, so a failed read leaves empty text and family 0 for GatesFor.
void EthernetForm::readFirmware(NetworkSettingsDriver &driver)
{
    FirmwareText_.clear();
    BoxFamilyID_ = 0;
    driver.ReadFirmware(FirmwareText_, BoxFamilyID_);
}

// fieldUsed_ records that the setting was asked for; read_ records whether the answer came back.
void EthernetForm::markRead(Setting setting, bool ok)
{
    fieldUsed_[setting] = true;
    read_.set(setting, ok);
}

// Every read counts as successful only when it returns 1. A failed read leaves its boxes empty
// rather than keeping the sample text, and marks the setting as not read.
void EthernetForm::readEverything(NetworkSettingsDriver &driver)
{
    // A name that could not be read is shown as none (never the sample text or a failure text).
    ReadIdentityOrNone(Label14, [&driver](std::string &text) { return driver.Read_ModelName(text); });
    ReadIdentityOrNone(Label15, [&driver](std::string &text) { return driver.Read_SN(text); });

    // The three stored quads share their holders, as the box's protocol expects: the mask and
    // gateway requests carry what the holders hold when they are sent.
    int16_t octets[4] = {0, 0, 0, 0};
    // A failed quad read empties all four of its boxes, even if some holders hold numbers.
    const auto quad = [&](Setting setting, int first, int16_t result) {
        markRead(setting, result == 1);
        for (int k = 0; k < 4; ++k)
            IPText[first + k]->setText(result == 1 ? QString::number(octets[k]) : QString());
    };
    quad(IPAddress, 0, driver.GetEthernet_IPAddress(octets[0], octets[1], octets[2], octets[3]));
    quad(SubnetMask, 4, driver.GetEthernet_SubNetMask(octets[0], octets[1], octets[2], octets[3]));
    quad(Gateway, 8, driver.GetEthernet_NetworkGateway(octets[0], octets[1], octets[2], octets[3]));

    int32_t port = 0;
    const auto portField = [&](Setting setting, QLineEdit *box, int16_t result) {
        markRead(setting, result == 1);
        box->setText(result == 1 ? QString::number(port) : QString());
    };
    portField(HttpPort, PortText, driver.GetEthernet_TCPIPPort(port));

    readFirmware(driver);
    std::string text;
    // The gates depend on the firmware text, the box family and the model name just shown, which
    // is empty if that read failed.
    const NetworkSettingsGates gates = GatesFor(FirmwareText_, BoxFamilyID_, Label14->text().toStdString());
    // A gated-out Telnet port shows "23" and is never marked as asked, so applyFieldStates enables
    // that box only in demonstration mode.
    if (gates.telnetPort) {
        portField(TelnetPort, TelnetPortText, driver.GetEthernet_TELNETPort(port));
    } else {
        TelnetPortText->setText(QString::fromLatin1(kTelnetPortWhenAbsent));
    }
    if (gates.hostName) {
        HostNameLabel->show();
        HostNameText->show();
        text.clear();
        const int16_t result = hostNameDriver()->GetEthernet_DHCPHostName(text);
        markRead(HostName, result == 1);
        HostNameText->setText(result == 1 ? qs(text) : QString());
    } else {
        HostNameLabel->hide();
        HostNameText->hide();
    }
    if (gates.ssh) {
        ShowSSHFields(true);
        portField(SshPort, Text2, driver.GetEthernet_SSHPort(port));
        text.clear();
        const int16_t result = driver.GetEthernet_SSHLoginName(text);
        markRead(SshLogin, result == 1);
        Text3->setText(result == 1 ? qs(text) : QString());
    } else {
        Text2->setText(QString::fromLatin1(kSshPortWhenAbsent));
        Text3->setText(QString::fromLatin1(kSshLoginWhenAbsent));
    }

    text.clear();
    const int16_t passwordRead = driver.GetEthernet_PWD(text);
    markRead(Password, passwordRead == 1);
    PWDText->setText(passwordRead == 1 ? qs(text) : QString());
    // A flag is read only when the box says 0 or 1; anything else (-1: no answer) is no state.
    const int16_t usePassword = driver.GetEthernet_UsePWD();
    markRead(UsePassword, usePassword == 0 || usePassword == 1);
    // An unread flag shows as unchecked, but its checkbox is disabled by applyFieldStates.
    UsePWDCheckBox->setValue(usePassword == 1 ? 1 : 0);
    const int16_t useDhcp = driver.GetEthernet_UseDHCP();
    markRead(UseDhcp, useDhcp == 0 || useDhcp == 1);
    UseDHCPCheckBox->setValue(useDhcp == 1 ? 1 : 0);

    // Twelve values: three quads, the address, mask and gateway in use, taken by showInUse in
    // groups of four.
    int16_t inUse[12] = {};
    showInUse(inUse, driver.GetEthernet_CurrentConfig(inUse) == 1);
    int16_t mac[6] = {};
    showMac(mac, driver.GetEthernet_MACAddress(mac) == 1);
}

// inUseRead_ also decides whether ">>" may copy. applyFieldStates runs again so that the button's
// state follows this read.
void EthernetForm::showInUse(const int16_t (&values)[12], bool read)
{
    inUseRead_ = read;
    QLabel *labels[] = {IPLabel, MaskLabel, NGLabel};
    for (int i = 0; i < 3; ++i)
        labels[i]->setText(read ? qs(DottedQuad(values + 4 * i)) : QString());
    applyFieldStates();
}

// An unread MAC shows as empty; otherwise the six HexByte texts are joined with '-'.
void EthernetForm::showMac(const int16_t (&mac)[6], bool read)
{
    QString text;
    if (read) {
        QStringList bytes;
        for (int16_t b : mac)
            bytes << qs(HexByte(b));
        text = bytes.join(QLatin1Char('-'));
    }
    MACLabel->setText(text);
}

// A setting is usable when it was never asked for or was read, so in demonstration mode every
// field is usable. The static boxes and ">>" also need DHCP unchecked: with DHCP checked, all
// twelve IPText boxes are disabled. The not-read list follows the enum order, for example "IP
// Address, HTTP Port".
void EthernetForm::applyFieldStates()
{
    const bool staticEditable = UseDHCPCheckBox->value() == 0;
    const auto usable = [this](Setting setting) { return !fieldUsed_[setting] || read_.test(setting); };
    for (int i = 0; i < 12; ++i)
        IPText[i]->setEnabled(staticEditable && usable(static_cast<Setting>(IPAddress + i / 4)));
    Command3->setEnabled(staticEditable && inUseRead_);
    PortText->setEnabled(usable(HttpPort));
    TelnetPortText->setEnabled(fieldUsed_[TelnetPort]
                                   ? read_.test(TelnetPort)
                                   : Module1().ConnectionType == ConnectionKind::Demonstration);
    // In demonstration mode the SSH boxes keep whatever state they already had.
    if (Module1().ConnectionType != ConnectionKind::Demonstration) {
        Text2->setEnabled(read_.test(SshPort));
        Text3->setEnabled(!fieldUsed_[SshLogin] || read_.test(SshLogin));
    }
    HostNameText->setEnabled(usable(HostName));
    PWDText->setEnabled(usable(Password));
    UsePWDCheckBox->setEnabled(usable(UsePassword));
    UseDHCPCheckBox->setEnabled(usable(UseDhcp));

    QStringList notRead;
    for (int s = 0; s < kSettingCount; ++s)
        if (fieldUsed_[s] && !read_.test(s))
            notRead << SettingName(static_cast<Setting>(s));
    NotReadLabel->setText(notRead.isEmpty() ? QString()
                                            : QString::fromLatin1(kNotReadPrefix) + notRead.join(", "));
}

// Shows or hides the four SSH controls and switches the password caption to match. Editing of the
// SSH port is allowed when the fields are shown, but is not blocked again when they are hidden.
void EthernetForm::ShowSSHFields(bool visible)
{
    for (QWidget *w : {static_cast<QWidget *>(Label1[31]), static_cast<QWidget *>(Text2),
                       static_cast<QWidget *>(Label1[32]), static_cast<QWidget *>(Text3)})
        w->setVisible(visible);
    if (visible) {
        Label1[35]->setText(QStringLiteral("Password ( must use for SSH ):"));
        Text2->setReadOnly(false);
    } else {
        Label1[35]->setText(QStringLiteral("Password:"));
    }
}

// Checking or unchecking DHCP only re-runs applyFieldStates, which enables or disables the static
// address boxes.
void EthernetForm::UseDHCPCheckBox_Click()
{
    applyFieldStates();
}

// Copies each in-use label into its four static boxes, octet by octet through GetOctet. Nothing
// happens when the configuration in use was not read.
void EthernetForm::Command3_Click()
{
    if (!inUseRead_)
        return;
    QLabel *labels[] = {IPLabel, MaskLabel, NGLabel};
    for (int group = 0; group < 3; ++group) {
        const std::string text = labels[group]->text().toStdString();
        for (int k = 0; k < 4; ++k)
            IPText[group * 4 + k]->setText(qs(GetOctet(text, k)));
    }
}

void EthernetForm::Command4_Click()
{
    // Through the connection the window reads by: over Ethernet the USB driver has no box.
    const AliveCheck alive(*this);
    try {
        auto driver = selectedDriver();
        int16_t inUse[12] = {};
        const bool read = driver->GetEthernet_CurrentConfig(inUse) == 1;
        if (!alive.stillHere())
            return;
        // The in-use result is shown before the MAC is read, so it stays shown even if the window
        // closes during the MAC read.
        showInUse(inUse, read);
        int16_t mac[6] = {};
        const bool macRead = driver->GetEthernet_MACAddress(mac) == 1;
        if (!alive.stillHere())
            return;
        showMac(mac, macRead);
    } catch (const EthernetError &error) {
        if (alive.stillHere())
            Dialogs().messageBox(QString::fromStdString(error.what()));
    }
}

// The help frame is placed over most of the window and raised above the other controls.
void EthernetForm::Command2_Click()
{
    Frame1->setGeometry(TwipsRect(360, 120, 11415, 7455));
    Frame1->raise();
    Frame1->show();
}

void EthernetForm::Command1_Click()
{
    Frame1->hide();
}

// Only a key press whose text is exactly one blank is consumed; returning true stops it from
// reaching the box.
bool EthernetForm::eventFilter(QObject *watched, QEvent *event)
{
    // A password never holds a blank: a typed blank is dropped.
    if (watched == PWDText && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->text() == QStringLiteral(" "))
            return true;
    }
    return Form::eventFilter(watched, event);
}

// Every unload of this window calls EnableCallingForm, whatever the close mode.
void EthernetForm::Form_QueryUnload(UnloadMode, bool &)
{
    EnableCallingForm();
}
