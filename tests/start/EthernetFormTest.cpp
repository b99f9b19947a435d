/*
 * Drives the Ethernet configuration window end to end against simulated boxes: over USB through
 * the simulated HID bus, and over Ethernet through boxsim's HTTP server. Each test builds a box
 * state and connects the matching switch. It then opens the window from a stub panel, works its
 * fields and buttons, and checks the dialogs shown, the box's stored state and the reports
 * written. FailingDriver is installed through SetNetworkSettingsWrapper to make chosen reads or
 * stores fail. The fixture clears that wrapper and restores the wait configuration in TearDown, so
 * the next test starts from the defaults again.
 */
#include "EthernetForm.h"
#include "AdminWaits.h"
#include "AdminWindowFixture.h"
#include "BoxServers.h"
#include "CheckBoxControl.h"
#include "NetworkSettingsDriver.h"
#include "PanelContract.h"
#include "Twips.h"
#include "UsbProtocol.h"
#include "WindowNames.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using boxsim::BoxState;

// Makes chosen operations of the window's driver fail, forwarding the rest to the real one.
class FailingDriver final : public NetworkSettingsDriver {
public:
    // Each flag picks one driver operation to fail; all default to false, in which case every call
    // reaches the inner driver.
    struct Failures {
        bool usePasswordRead = false; // answers -1, as a read that got no reply
        // The failed read answers 0 without calling the inner driver, so the port argument keeps
        // whatever the caller passed in; AFailedReadIsShownAndNeverWrittenBack shows the window
        // counts this as not read.
        bool telnetPortRead = false;
        // The store answers 0 before reaching the inner driver, so the box keeps its old mask;
        // StoringStopsAtTheFirstRefusedSetting relies on this.
        bool maskStore = false;
    };
    // Takes ownership of the real driver handed over by the wrapper; only the three calls chosen
    // in Failures can answer differently from it.
    FailingDriver(std::unique_ptr<NetworkSettingsDriver> inner, Failures failures)
        : d_(std::move(inner)), f_(failures)
    {
    }

    // Identity, address and MAC reads are plain forwards and never fail here.
    bool overEthernet() const override { return d_->overEthernet(); }
    int16_t Read_ModelName(std::string &m) override { return d_->Read_ModelName(m); }
    int16_t Read_SN(std::string &s) override { return d_->Read_SN(s); }
    void ReadFirmware(std::string &t, int16_t &f) override { d_->ReadFirmware(t, f); }
    int16_t GetEthernet_IPAddress(int16_t &a, int16_t &b, int16_t &c, int16_t &d) override
    {
        return d_->GetEthernet_IPAddress(a, b, c, d);
    }
    int16_t GetEthernet_SubNetMask(int16_t &a, int16_t &b, int16_t &c, int16_t &d) override
    {
        return d_->GetEthernet_SubNetMask(a, b, c, d);
    }
    int16_t GetEthernet_NetworkGateway(int16_t &a, int16_t &b, int16_t &c, int16_t &d) override
    {
        return d_->GetEthernet_NetworkGateway(a, b, c, d);
    }
    int16_t GetEthernet_TCPIPPort(int32_t &p) override { return d_->GetEthernet_TCPIPPort(p); }
    int16_t GetEthernet_TELNETPort(int32_t &p) override
    {
        // When failing, the inner read is skipped entirely, so no telnet-port request reaches the
        // box.
        return f_.telnetPortRead ? 0 : d_->GetEthernet_TELNETPort(p);
    }
    int16_t GetEthernet_SSHPort(int32_t &p) override { return d_->GetEthernet_SSHPort(p); }
    int16_t GetEthernet_SSHLoginName(std::string &n) override { return d_->GetEthernet_SSHLoginName(n); }
    int16_t GetEthernet_DHCPHostName(std::string &n) override { return d_->GetEthernet_DHCPHostName(n); }
    int16_t GetEthernet_PWD(std::string &p) override { return d_->GetEthernet_PWD(p); }
    // This failure answers -1, unlike the 0 the other two failures return, so both kinds of failed
    // answer get exercised.
    int16_t GetEthernet_UsePWD() override { return f_.usePasswordRead ? -1 : d_->GetEthernet_UsePWD(); }
    int16_t GetEthernet_UseDHCP() override { return d_->GetEthernet_UseDHCP(); }
    int16_t GetEthernet_CurrentConfig(int16_t (&v)[12]) override { return d_->GetEthernet_CurrentConfig(v); }
    int16_t GetEthernet_MACAddress(int16_t (&m)[6]) override { return d_->GetEthernet_MACAddress(m); }
    int16_t SaveEthernet_IPAddress(int16_t a, int16_t b, int16_t c, int16_t d) override
    {
        return d_->SaveEthernet_IPAddress(a, b, c, d);
    }
    int16_t SaveEthernet_SubnetMask(int16_t a, int16_t b, int16_t c, int16_t d) override
    {
        // Later stores are never reached in the test that sets this, because the window stops at
        // the first refused setting.
        return f_.maskStore ? 0 : d_->SaveEthernet_SubnetMask(a, b, c, d);
    }
    int16_t SaveEthernet_NetworkGateway(int16_t a, int16_t b, int16_t c, int16_t d) override
    {
        return d_->SaveEthernet_NetworkGateway(a, b, c, d);
    }
    int16_t SaveEthernet_TCPIPPort(int32_t p) override { return d_->SaveEthernet_TCPIPPort(p); }
    int16_t SaveEthernet_TELNETPort(int32_t p) override { return d_->SaveEthernet_TELNETPort(p); }
    int16_t SaveEthernet_SSHPort(int32_t p) override { return d_->SaveEthernet_SSHPort(p); }
    int16_t SaveEthernet_SSHLoginName(const std::string &n) override
    {
        return d_->SaveEthernet_SSHLoginName(n);
    }
    int16_t SaveEthernet_DHCPHostName(const std::string &n) override
    {
        return d_->SaveEthernet_DHCPHostName(n);
    }
    int16_t SaveEthernet_UsePWD(int16_t u) override { return d_->SaveEthernet_UsePWD(u); }
    int16_t SaveEthernet_PWD(const std::string &p) override { return d_->SaveEthernet_PWD(p); }
    int16_t SaveEthernet_UseDHCP(int16_t u) override { return d_->SaveEthernet_UseDHCP(u); }
    int16_t ResetCPU() override { return d_->ResetCPU(); }
    int16_t ResetDevice() override { return d_->ResetDevice(); }

private:
    std::unique_ptr<NetworkSettingsDriver> d_;
    Failures f_;
};

// A box with network settings unlike every default, so a test sees each value come through.
BoxState networkBox(const std::string &model = "VK-2SPDT-50", uint8_t family = 121,
                    const std::string &letters = "E9A1")
{
    // Model, family and firmware letters are parameters because the window's gates depend on them;
    // the defaults 121 and "E9A1" open every gate, so telnet, host name and SSH are all read.
    BoxState s;
    s.modelName = model;
    s.serialNumber = "11501010042";
    s.familyId = family;
    s.firmwareLetters = letters;
    // The configured address and the in-use address agree, so the boxes and IPLabel show the same
    // value unless a test changes one of them.
    s.net.ip = {10, 1, 2, 3};
    s.net.mask = {255, 255, 254, 0};
    s.net.gateway = {10, 1, 2, 254};
    s.net.httpPort = 8080;
    s.net.telnetPort = 2323;
    s.net.sshPort = 2222;
    s.net.sshLoginName = "operator";
    s.net.dhcpHostName = "LABBOX";
    // "PW1" matches the default password in connectEthernet, and usePassword is on, so it shows as
    // 1 in the check box.
    s.net.password = "PW1";
    s.net.usePassword = true;
    s.net.useDhcp = false;
    s.net.ipInUse = {10, 1, 2, 3};
    s.net.maskInUse = {255, 255, 254, 0};
    s.net.gatewayInUse = {10, 1, 2, 254};
    return s;
}

// Collects the twelve address boxes in order: 0–3 the address, 4–7 the mask, 8–11 the gateway, as
// the expected lists show.
QStringList texts(const std::array<QLineEdit *, 12> &boxes)
{
    QStringList out;
    for (QLineEdit *box : boxes)
        out << box->text();
    return out;
}

// Whether the box received a text (after its password prefix) over the network.
bool receivedText(const BoxState &state, const std::string &text)
{
    // Suffix match: a received "PWD=PW1;:SYSTEM:RESET_CPU" matches ":SYSTEM:RESET_CPU". The size
    // test comes first so compare never gets a start position past the string.
    return std::any_of(state.received.begin(), state.received.end(), [&](const std::string &got) {
        return got.size() >= text.size() && got.compare(got.size() - text.size(), text.size(), text) == 0;
    });
}

// Network setting stores (command 250) the box received over USB.
int usbStores(const boxsim::SimHidBus &bus, const std::string &path)
{
    int n = 0;
    // report[1] is the command byte; each matching report adds 1 through the bool.
    for (const auto &report : bus.writes(path))
        n += report[1] == usb::kStoreNetworkSetting;
    return n;
}

class EthernetFormTest : public AdminWindowTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so the bus, dialogs and form registry exist before forms are
        // registered.
        AdminWindowTest::SetUp();
        // Saved so TearDown can put it back; a pause of 0 keeps configuration polling from
        // sleeping during tests.
        savedWaits_ = AdminWaitConfig();
        AdminWaitConfig().configPollPauseMs = 0;
        Forms().registerForm<AdminStubPanel>(WindowNames::kHubPanel);
        Forms().registerForm<EthernetForm>(EthernetForm::kName);
    }
    void TearDown() override
    {
        // An empty wrapper removes any FailingDriver installed by failWith, so it cannot reach the
        // next test; this runs before the base TearDown.
        SetNetworkSettingsWrapper({});
        AdminWaitConfig() = savedWaits_;
        AdminWindowTest::TearDown();
    }

    boxsim::SimBox plugUsb(const BoxState &state)
    {
        boxsim::SimBox box = bus.addBox(state);
        Module1().ConnectionType = ConnectionKind::Usb;
        // The box is added to the bus before Connect, which is expected to answer 1.
        EXPECT_EQ(USBSwitch().Connect(""), 1);
        return box;
    }

    // The panel's connection as the start window leaves it: HTTP with the box's password.
    void connectEthernet(const boxsim::BoxServers &servers, const std::string &password = "PW1")
    {
        // Same form as PasswordPrefix produces: "PW1" becomes "PWD=PW1;".
        EthernetSwitch().DevicePWD = "PWD=" + password + ";";
        Module1().ConnectionType = ConnectionKind::Ethernet;
        Module1().EthernetMode = -1;
        // The servers run in this process, so the address is loopback and the HTTP port is
        // whatever servers.ports() reports.
        EthernetSwitch().DeviceIPAddress = "127.0.0.1";
        EthernetSwitch().DeviceHttpPort = std::to_string(servers.ports().http);
        EthernetSwitch().PreferedProtocol = EthernetProtocol::Http;
    }

    // The panel opens the window as the panels do.
    QPointer<EthernetForm> openFromPanel()
    {
        // Kept in the fixture so tests can check that opening the window disables the panel and
        // closing it enables the panel again.
        panel = Forms().form<AdminStubPanel>(WindowNames::kHubPanel);
        panel->show();
        EXPECT_TRUE(OpenFromPanel(panel, EthernetForm::kName));
        // A QPointer becomes null if the window is deleted, which ASSERT_TRUE(window) then
        // catches.
        return Forms().form<EthernetForm>(EthernetForm::kName);
    }

    void failWith(FailingDriver::Failures failures)
    {
        // The lambda captures the failures by value, so it stays valid after failWith returns;
        // each wrapped driver gets its own copy.
        SetNetworkSettingsWrapper([failures](std::unique_ptr<NetworkSettingsDriver> inner) {
            return std::unique_ptr<NetworkSettingsDriver>(
                std::make_unique<FailingDriver>(std::move(inner), failures));
        });
    }

    QPointer<AdminStubPanel> panel;

private:
    AdminWaits savedWaits_;
};

// Full read over USB with every gate open. Each field shows networkBox's value, the MAC comes from
// the simulator, nothing is listed as not read and the help frame starts hidden.
TEST_F(EthernetFormTest, ReadsAndShowsEverythingOverUsb)
{
    plugUsb(networkBox());
    auto window = openFromPanel();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "Ethernet Device - Configuration");
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_EQ(window->Label14->text(), "VK-2SPDT-50");
    EXPECT_EQ(window->Label15->text(), "11501010042");
    EXPECT_EQ(texts(window->IPText),
              (QStringList{"10", "1", "2", "3", "255", "255", "254", "0", "10", "1", "2", "254"}));
    EXPECT_EQ(window->PortText->text(), "8080");
    EXPECT_EQ(window->TelnetPortText->text(), "2323");
    EXPECT_TRUE(window->TelnetPortText->isEnabled());
    EXPECT_TRUE(window->HostNameText->isVisibleTo(window));
    EXPECT_EQ(window->HostNameText->text(), "LABBOX");
    EXPECT_TRUE(window->Text2->isVisibleTo(window));
    EXPECT_TRUE(window->Text2->isEnabled());
    EXPECT_FALSE(window->Text2->isReadOnly());
    EXPECT_EQ(window->Text2->text(), "2222");
    EXPECT_EQ(window->Text3->text(), "operator");
    // This label's text follows the SSH gate; with SSH not read it reads "Password:".
    EXPECT_EQ(window->Label1[35]->text(), "Password ( must use for SSH ):");
    EXPECT_EQ(window->PWDText->text(), "PW1");
    EXPECT_EQ(window->UsePWDCheckBox->value(), 1);
    EXPECT_EQ(window->UseDHCPCheckBox->value(), 0);
    EXPECT_EQ(window->IPLabel->text(), "10.1.2.3");
    EXPECT_EQ(window->MaskLabel->text(), "255.255.254.0");
    EXPECT_EQ(window->NGLabel->text(), "10.1.2.254");
    EXPECT_EQ(window->MACLabel->text(), "00-1A-2B-3C-4D-5E");
    EXPECT_TRUE(window->NotReadLabel->text().isEmpty());
    EXPECT_FALSE(window->Frame1->isVisibleTo(window));

    window->close();
    EXPECT_TRUE(panel->isEnabled()) << "closing re-enables the panel that opened the window";
}

// The table of gates: model, family and firmware letters decide whether the telnet port, host name
// and SSH fields are read. A field not read shows its default (23, 22, "ssh_user") and is disabled
// or hidden. For example, family 38 with "D2A1" reads none of them, with "E9A1" only telnet, while
// model "WJ-702" reads SSH even on family 38.
TEST_F(EthernetFormTest, GatesDecideWhichFieldsAreRead)
{
    struct Case {
        const char *name;
        std::string model;
        uint8_t family;
        std::string letters;
        bool telnet, hostName, ssh;
    };
    const Case cases[] = {
        {"family 121", "VK-2SPDT-50", 121, "E9A1", true, true, true},
        {"family 121, letters X0", "VK-2SPDT-50", 121, "X0A1", true, false, true},
        {"family 38, old letters", "VK-2SPDT-50", 38, "D2A1", false, false, false},
        {"family 38, E9", "VK-2SPDT-50", 38, "E9A1", true, false, false},
        {"family 95", "VK-2SPDT-50", 95, "C1A1", true, false, true},
        {"custom WJ-702", "WJ-702", 38, "C1A1", true, false, true},
    };
    // Each case plugs a new box, then disconnects and unplugs it at the end, so the next case
    // starts from its own box state.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        boxsim::SimBox box = plugUsb(networkBox(c.model, c.family, c.letters));
        auto window = openFromPanel();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->TelnetPortText->text(), c.telnet ? "2323" : "23");
        EXPECT_EQ(window->TelnetPortText->isEnabled(), c.telnet);
        EXPECT_EQ(window->HostNameText->isVisibleTo(window), c.hostName);
        EXPECT_EQ(window->Text2->isVisibleTo(window), c.ssh);
        EXPECT_EQ(window->Text2->text(), c.ssh ? "2222" : "22");
        EXPECT_EQ(window->Text2->isEnabled(), c.ssh);
        EXPECT_EQ(window->Text3->text(), c.ssh ? "operator" : "ssh_user");
        EXPECT_EQ(window->Label1[35]->text(), c.ssh ? "Password ( must use for SSH ):" : "Password:");
        // Skipped fields are not failed reads, so the not-read label stays empty for every case.
        EXPECT_TRUE(window->NotReadLabel->text().isEmpty()) << window->NotReadLabel->text().toStdString();
        window->close();
        USBSwitch().Disconnect();
        bus.unplug(box.path);
    }
}

// In demonstration mode the window fills from built-in values and writes nothing to the bus, even
// though a box is present.
TEST_F(EthernetFormTest, DemonstrationReadsNothing)
{
    boxsim::SimBox box = bus.addBox(networkBox());
    Module1().ConnectionType = ConnectionKind::Demonstration;
    auto window = openFromPanel();
    ASSERT_TRUE(window);
    EXPECT_TRUE(bus.writes(box.path).empty());
    EXPECT_EQ(window->Label14->text(), "HNX-4SPDT-A18");
    EXPECT_EQ(window->Label15->text(), "Not Exist");
    EXPECT_EQ(window->PortText->text(), "800");
    EXPECT_FALSE(window->Text2->isVisibleTo(window));
    EXPECT_EQ(window->Label1[35]->text(), "Password:");
    EXPECT_TRUE(window->NotReadLabel->text().isEmpty());
}

TEST_F(EthernetFormTest, DemonstrationStoreReachesNoBoxAndShowsNothingAsRead)
{
    boxsim::SimBox box = bus.addBox(networkBox());
    Module1().ConnectionType = ConnectionKind::Demonstration;
    AdminWaitConfig().configPollCount = 3;
    auto window = openFromPanel();
    // Command7 is the store button throughout these tests.
    window->Command7->click();
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_TRUE(bus.writes(box.path).empty());
    // Nothing was read back: no address is shown as if the box used it.
    EXPECT_TRUE(window->IPLabel->text().isEmpty());
    EXPECT_TRUE(window->MACLabel->text().isEmpty());
    // Command3 copies the in-use configuration, and nothing was read, so it stays disabled.
    EXPECT_FALSE(window->Command3->isEnabled()) << "nothing to copy";
    EXPECT_FALSE(ends.ended());
}

TEST_F(EthernetFormTest, DhcpDisablesTheStaticBoxesAndArrowCopiesTheConfigurationInUse)
{
    BoxState state = networkBox();
    state.net.useDhcp = true;
    state.net.ipInUse = {192, 168, 1, 20};
    state.net.maskInUse = {255, 255, 255, 0};
    state.net.gatewayInUse = {192, 168, 1, 1};
    plugUsb(state);
    auto window = openFromPanel();
    EXPECT_EQ(window->UseDHCPCheckBox->value(), 1);
    for (QLineEdit *box : window->IPText)
        EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(window->Command3->isEnabled());

    window->UseDHCPCheckBox->click();
    for (QLineEdit *box : window->IPText)
        EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(window->Command3->isEnabled());
    window->Command3->click();
    EXPECT_EQ(texts(window->IPText),
              (QStringList{"192", "168", "1", "20", "255", "255", "255", "0", "192", "168", "1", "1"}));
}

// Command2 shows the help frame at its twips geometry and Command1 hides it.
TEST_F(EthernetFormTest, HelpPageAndPasswordBlanks)
{
    plugUsb(networkBox());
    auto window = openFromPanel();
    window->Command2->click();
    EXPECT_TRUE(window->Frame1->isVisibleTo(window));
    EXPECT_EQ(window->Frame1->geometry(), TwipsRect(360, 120, 11415, 7455));
    window->Command1->click();
    EXPECT_FALSE(window->Frame1->isVisibleTo(window));

    window->PWDText->clear();
    // Spaces are dropped, so "a b c" becomes "abc". After 30 more x's the text is capped at 20
    // characters.
    QTest::keyClicks(window->PWDText, "a b c");
    EXPECT_EQ(window->PWDText->text(), "abc");
    QTest::keyClicks(window->PWDText, QString(30, 'x'));
    EXPECT_EQ(window->PWDText->text().size(), 20);
}

// Each case opens a fresh window, puts one bad value in one field and presses store. Exactly one
// message must appear, with its text and icon, and no network-setting store may reach USB. Ports
// 4950 and 4951 are refused for all three port fields. Address boxes map to messages by index: 0
// and 3 for the address, 6 for the mask, 11 for the gateway.
TEST_F(EthernetFormTest, EveryRefusalNamesItsFieldAndStoresNothing)
{
    struct Case {
        const char *field;
        const char *value;
        const char *message;
        MsgIcon icon;
    };
    const Case cases[] = {
        {"IPText_0", "256", "Illegal IP Address", MsgIcon::Critical},
        {"IPText_3", "-1", "Illegal IP Address", MsgIcon::Critical},
        {"IPText_6", "999", "Illegal Subnet Mask", MsgIcon::Critical},
        {"IPText_11", "300", "Illegal Network Gateway", MsgIcon::Critical},
        {"PortText", "0", "Illegal TCP/IP Port", MsgIcon::Critical},
        {"PortText", "65536", "Illegal TCP/IP Port", MsgIcon::Critical},
        {"PortText", "", "Illegal TCP/IP Port", MsgIcon::Critical},
        {"PortText", "4950", "Illegal Http Port Value", MsgIcon::Information},
        {"PortText", "4951", "Illegal Http Port Value", MsgIcon::Information},
        {"TelnetPortText", "0", "Illegal Telnet Port Value", MsgIcon::Information},
        {"TelnetPortText", "65536", "Illegal Telnet Port Value", MsgIcon::Information},
        {"TelnetPortText", "4950", "Illegal Telnet Port Value", MsgIcon::Information},
        {"TelnetPortText", "4951", "Illegal Telnet Port Value", MsgIcon::Information},
        {"Text2", "0", "Illegal SSH Port", MsgIcon::Information},
        {"Text2", "65536", "Illegal SSH Port", MsgIcon::Information},
        {"Text2", "4950", "Illegal SSH Port", MsgIcon::Information},
        {"Text2", "4951", "Illegal SSH Port", MsgIcon::Information},
        {"HostNameText", "1box", "Illegal DHCP Host Name", MsgIcon::Information},
        {"HostNameText", "", "Illegal DHCP Host Name", MsgIcon::Information},
    };
    boxsim::SimBox box = plugUsb(networkBox());
    const BoxState before = box.model->snapshot();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = \"" + c.value + "\"");
        auto window = openFromPanel();
        ASSERT_TRUE(window);
        // Fields are found by object name, so the names in the table must match the window's child
        // names.
        auto *field = window->findChild<QLineEdit *>(QString::fromLatin1(c.field));
        ASSERT_TRUE(field);
        field->setText(QString::fromLatin1(c.value));
        // Cleared after opening, so the reads made while loading and the dialogs from earlier
        // cases are not counted.
        bus.clearWrites(box.path);
        dialogs.forget();
        dialogs.answerOkBoxes(true);
        window->Command7->click();
        ASSERT_EQ(dialogs.calls().size(), 1u);
        EXPECT_EQ(dialogs.calls()[0].text, c.message);
        EXPECT_EQ(dialogs.calls()[0].icon, c.icon);
        EXPECT_EQ(usbStores(bus, box.path), 0);
        window->close();
    }
    // A final snapshot compares against the one taken before the loop: no case changed the box or
    // restarted it.
    const BoxState after = box.model->snapshot();
    EXPECT_EQ(after.net.ip, before.net.ip);
    EXPECT_EQ(after.net.telnetPort, before.net.telnetPort);
    EXPECT_EQ(after.cpuRestarts + after.networkRestarts, 0);
}

// The checks run in field order, so with both ports illegal only the telnet message appears.
TEST_F(EthernetFormTest, TelnetPortIsReportedBeforeAnIllegalSshPort)
{
    plugUsb(networkBox());
    auto window = openFromPanel();
    window->TelnetPortText->setText("4951");
    window->Text2->setText("70000");
    window->Command7->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"Illegal Telnet Port Value"});
}

// Stores every changed value over USB. The empty box at index 10 is stored as 0, the password is
// upper-cased and the host name is kept as typed. Answering No to "Reset CPU now?" leaves
// cpuRestarts at 0, and the panel stays disabled while the window is open.
TEST_F(EthernetFormTest, StoreReachesTheBoxOverUsbWithEveryValue)
{
    boxsim::SimBox box = plugUsb(networkBox());
    auto window = openFromPanel();
    const QStringList octets{"172", "16", "5", "9", "255", "255", "0", "0", "172", "16", "", "1"};
    for (int i = 0; i < 12; ++i)
        window->IPText[i]->setText(octets[i]);
    window->PortText->setText("81");
    window->TelnetPortText->setText("2424");
    window->Text2->setText("2200");
    window->Text3->setText("admin");
    window->HostNameText->setText("newbox");
    window->PWDText->setText("secret9");
    window->UsePWDCheckBox->setValue(0);
    // The simulated in-use address is set to the new one, so the label read back after the store
    // can be checked as 172.16.5.9.
    box.model->with([](BoxState &s) { s.net.ipInUse = {172, 16, 5, 9}; });
    dialogs.answer(MsgResult::No);
    window->Command7->click();

    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].text, "Reset CPU now?");
    EXPECT_EQ(dialogs.calls()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.calls()[0].icon, MsgIcon::Information);
    const BoxState s = box.model->snapshot();
    EXPECT_EQ(s.net.ip, (std::array<uint8_t, 4>{172, 16, 5, 9}));
    EXPECT_EQ(s.net.mask, (std::array<uint8_t, 4>{255, 255, 0, 0}));
    EXPECT_EQ(s.net.gateway, (std::array<uint8_t, 4>{172, 16, 0, 1})) << "an empty box is stored as 0";
    EXPECT_EQ(s.net.httpPort, 81);
    EXPECT_EQ(s.net.telnetPort, 2424);
    EXPECT_EQ(s.net.sshPort, 2200);
    EXPECT_EQ(s.net.sshLoginName, "admin");
    EXPECT_EQ(s.net.dhcpHostName, "newbox") << "stored as typed";
    EXPECT_EQ(s.net.password, "SECRET9") << "stored upper-cased";
    EXPECT_FALSE(s.net.usePassword);
    EXPECT_FALSE(s.net.useDhcp);
    EXPECT_EQ(s.cpuRestarts, 0) << "No: nothing is reset";
    EXPECT_EQ(window->IPLabel->text(), "172.16.5.9");
    EXPECT_FALSE(ends.ended());
    EXPECT_FALSE(panel->isEnabled()) << "the panel waits until the window closes";
}

// Family 38 with "E9A1" asks no question after the store: the box's network part restarts once and
// its CPU not at all.
TEST_F(EthernetFormTest, OtherBoxesRestartTheirNetworkPartWithoutAQuestion)
{
    boxsim::SimBox box = plugUsb(networkBox("VK-2SPDT-50", 38, "E9A1"));
    auto window = openFromPanel();
    window->PortText->setText("8081");
    window->Command7->click();
    EXPECT_TRUE(dialogs.calls().empty());
    const BoxState s = box.model->snapshot();
    EXPECT_EQ(s.net.httpPort, 8081);
    EXPECT_EQ(s.networkRestarts, 1);
    EXPECT_EQ(s.cpuRestarts, 0);
    int configReads = 0;
    for (const auto &report : bus.writes(box.path))
        configReads += report[1] == usb::kReadConfigInUse;
    EXPECT_EQ(configReads, 2) << "the one at loading and one after the restart (fourth octet not 0)";
}

// Answering Yes resets the box CPU, restarts the program once and ends this one once. The panel
// stays disabled because no close handling runs, and no counters are stored.
TEST_F(EthernetFormTest, ResetYesRestartsTheProgramAndEndsThisOne)
{
    boxsim::SimBox box = plugUsb(networkBox());
    auto window = openFromPanel();
    dialogs.answer(MsgResult::Yes);
    window->Command7->click();
    EXPECT_EQ(box.model->snapshot().cpuRestarts, 1);
    EXPECT_EQ(starts.restarts(), 1);
    EXPECT_EQ(ends.count(), 1);
    EXPECT_FALSE(panel->isEnabled()) << "no close handling runs";
    EXPECT_EQ(box.model->snapshot().countersStoredCount, 0);
}

TEST_F(EthernetFormTest, AFailedReadIsShownAndNeverWrittenBack)
{
    BoxState state = networkBox();
    // This read fails on its own in the simulator; failWith then adds the use-password and telnet
    // failures, so three fields are missing.
    state.net.password = std::string(70, 'Q'); // longer than a USB report carries: the read fails
    boxsim::SimBox box = plugUsb(state);
    failWith({.usePasswordRead = true, .telnetPortRead = true});
    auto window = openFromPanel();
    // The label lists the missing fields in this order, and their controls are disabled so the
    // user cannot edit a value that was never read.
    EXPECT_EQ(window->NotReadLabel->text(),
              "Not read from the device, so left out by \"Store...\": Telnet Port, Use Password, Password");
    EXPECT_FALSE(window->TelnetPortText->isEnabled());
    EXPECT_FALSE(window->UsePWDCheckBox->isEnabled());
    EXPECT_FALSE(window->PWDText->isEnabled());
    EXPECT_TRUE(window->PWDText->text().isEmpty());
    EXPECT_FALSE(window->WasRead(EthernetForm::UsePassword));
    EXPECT_TRUE(window->WasRead(EthernetForm::HttpPort));

    window->PortText->setText("8090");
    dialogs.answer(MsgResult::No);
    window->Command7->click();
    const BoxState s = box.model->snapshot();
    EXPECT_EQ(s.net.httpPort, 8090);
    EXPECT_TRUE(s.net.usePassword) << "a failed read never switches password protection off";
    EXPECT_EQ(s.net.password, std::string(70, 'Q'));
    EXPECT_EQ(s.net.telnetPort, 2323);
    // report[2] is the setting id of a store; none of the three unread settings may appear among
    // the stores.
    for (const auto &report : bus.writes(box.path)) {
        if (report[1] != usb::kStoreNetworkSetting)
            continue;
        EXPECT_TRUE(report[2] != usb::kSettingUsePassword && report[2] != usb::kSettingPassword &&
                    report[2] != usb::kSettingTelnetPort)
            << "setting " << int(report[2]);
    }
}

// The mask store is refused. The address stored before it took effect (ip[0] is 11), the HTTP port
// after it kept 8080, and no reset happened; the message names the refused setting.
TEST_F(EthernetFormTest, StoringStopsAtTheFirstRefusedSetting)
{
    boxsim::SimBox box = plugUsb(networkBox());
    failWith({.maskStore = true});
    auto window = openFromPanel();
    window->IPText[0]->setText("11");
    window->PortText->setText("8091");
    window->Command7->click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"Could not store the Subnet Mask in the device.\n"
                          "The settings after it were not stored, and the device was not reset."});
    const BoxState s = box.model->snapshot();
    EXPECT_EQ(s.net.ip[0], 11) << "the address was stored before the mask";
    EXPECT_EQ(s.net.httpPort, 8080) << "nothing after the refused setting";
    EXPECT_EQ(s.cpuRestarts + s.networkRestarts, 0);
}

TEST_F(EthernetFormTest, APasswordTheBoxCannotHoldStopsTheStore)
{
    boxsim::SimBox box = plugUsb(networkBox());
    auto window = openFromPanel();
    // A password with a character the box cannot hold is refused at store time, and the stored
    // password stays "PW1".
    window->PWDText->setText(QString::fromUtf8("\u03A9mega"));
    window->Command7->click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"Could not store the Password in the device.\n"
                          "The settings after it were not stored, and the device was not reset."});
    EXPECT_EQ(box.model->snapshot().net.password, "PW1");
}

// ---- Over Ethernet, against boxsim's HTTP server ----------------------------------------------

TEST_F(EthernetFormTest, ReadsAndStoresOverEthernet)
{
    // The same read and store as over USB, but through HTTP against boxsim's server on loopback.
    // The fields show the same values, the password is upper-cased again, and the box receives the
    // address as a ":ETHERNET:Config:IP:" command text.
    BoxState state = networkBox("VK-2SPDT-50", 121, "E9A1");
    state.ethernetFirmware = "F1-121";
    boxsim::BoxModel model(state);
    boxsim::BoxServers servers(model, {0, -1, -1, -1});
    connectEthernet(servers);
    auto window = openFromPanel();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Label14->text(), "VK-2SPDT-50");
    EXPECT_EQ(window->Label15->text(), "11501010042");
    EXPECT_EQ(texts(window->IPText),
              (QStringList{"10", "1", "2", "3", "255", "255", "254", "0", "10", "1", "2", "254"}));
    EXPECT_EQ(window->PortText->text(), QString::number(8080));
    EXPECT_EQ(window->TelnetPortText->text(), "2323");
    EXPECT_EQ(window->HostNameText->text(), "LABBOX");
    EXPECT_EQ(window->Text2->text(), "2222");
    EXPECT_EQ(window->Text3->text(), "operator");
    EXPECT_EQ(window->PWDText->text(), "PW1");
    EXPECT_EQ(window->UsePWDCheckBox->value(), 1);
    EXPECT_EQ(window->MACLabel->text(), "00-1A-2B-3C-4D-5E");
    EXPECT_TRUE(window->NotReadLabel->text().isEmpty()) << window->NotReadLabel->text().toStdString();

    window->IPText[3]->setText("77");
    window->TelnetPortText->setText("2525");
    window->Text3->setText("root2");
    window->HostNameText->setText("Box2");
    window->PWDText->setText("low");
    dialogs.answer(MsgResult::No);
    window->Command7->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"Reset CPU now?"});
    const BoxState s = model.snapshot();
    EXPECT_EQ(s.net.ip, (std::array<uint8_t, 4>{10, 1, 2, 77}));
    EXPECT_EQ(s.net.telnetPort, 2525);
    EXPECT_EQ(s.net.sshLoginName, "root2");
    EXPECT_EQ(s.net.dhcpHostName, "Box2");
    EXPECT_EQ(s.net.password, "LOW") << "upper-cased on Ethernet too";
    EXPECT_EQ(s.cpuRestarts, 0);
    EXPECT_TRUE(receivedText(s, ":ETHERNET:Config:IP:10.1.2.77"));
}

// Answering Yes over Ethernet sends ":SYSTEM:RESET_CPU" to the box, then restarts the program and
// ends this one.
TEST_F(EthernetFormTest, ResetYesOverEthernet)
{
    BoxState state = networkBox();
    state.ethernetFirmware = "E9";
    boxsim::BoxModel model(state);
    boxsim::BoxServers servers(model, {0, -1, -1, -1});
    connectEthernet(servers);
    auto window = openFromPanel();
    dialogs.answer(MsgResult::Yes);
    window->Command7->click();
    EXPECT_TRUE(receivedText(model.snapshot(), ":SYSTEM:RESET_CPU"));
    EXPECT_EQ(starts.restarts(), 1);
    EXPECT_EQ(ends.count(), 1);
}

TEST_F(EthernetFormTest, RefreshReadsThroughTheWindowsOwnConnection)
{
    BoxState state = networkBox();
    boxsim::BoxModel model(state);
    boxsim::BoxServers servers(model, {0, -1, -1, -1});
    connectEthernet(servers);
    auto window = openFromPanel();
    model.with([](BoxState &s) { s.net.ipInUse = {10, 9, 8, 7}; });
    window->Command4->click();
    EXPECT_EQ(window->IPLabel->text(), "10.9.8.7");
    EXPECT_EQ(window->MACLabel->text(), "00-1A-2B-3C-4D-5E");
}

} // namespace
