/*
 * Tests the start window along each of its roads: the demonstration list and its panels, and USB
 * with no box, with no vendor id or with damaged firmware. They also cover the Ethernet field
 * checks, Ethernet connections to simulated boxes over HTTP, Telnet and SSH, and the search
 * window. Each test gets a start window from the StartWindowTest fixture, fills its boxes, and
 * then calls a handler directly or clicks its button. It reads the outcome from the recorded
 * dialog messages, the form registry, the shared state and the program-end recorder. settle lets
 * deferred closes and unloads finish before those are read.
 */
#include "ChooseDemoForm.h"
#include "BoxServers.h"
#include "EthernetDriver.h"
#include "EthernetFindDevicesForm.h"
#include "EthernetInput.h"
#include "FirmwareCapabilities.h"
#include "StartWindowFixture.h"
#include "WindowNames.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

const QString kTitle = QString::fromLatin1(ChooseDemoForm::kTitle);

class ChooseDemoFormTest : public StartWindowTest {
protected:
    // A local port where nothing listens: a connection there is refused at once.
    static QString closedTcpPort()
    {
        // Listening on port 0 lets the system choose a free port; closing the server straight away
        // leaves that number with no listener.
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        const quint16 port = server.serverPort();
        server.close();
        return QString::number(port);
    }

    void chooseProtocol(ChooseDemoForm &start, int option, const QString &port)
    {
        // Option i pairs with boxes[i]: 0 HTTP with Text2, 1 Telnet with Text1, 2 SSH with Text3.
        // The port is passed as text, so empty or non-numeric entries can be tried.
        start.Option1[option]->setChecked(true);
        QLineEdit *boxes[] = {start.Text2, start.Text1, start.Text3};
        boxes[option]->setText(port);
    }

    // How many texts the box received that end in `command` (HTTP and Telnet put the
    // password in front).
    static long received(const boxsim::BoxModel &model, std::string_view command)
    {
        const std::vector<std::string> texts = model.snapshot().received;
        // A text counts when its tail equals command. For :SN?, four characters, the last four
        // characters of each received text are compared, and a shorter text never counts.
        return std::count_if(texts.begin(), texts.end(), [command](const std::string &text) {
            return text.size() >= command.size() &&
                   text.compare(text.size() - command.size(), command.size(), command) == 0;
        });
    }

    bool panelShown(const char *name) const
    {
        // A panel counts only when it is loaded and visible; a loaded panel that is hidden does
        // not count.
        QWidget *panel = Forms().loaded(QString::fromLatin1(name));
        return panel && panel->isVisible();
    }
};

} // namespace

TEST_F(ChooseDemoFormTest, LoadsWithItsTitleDefaultsAndModelList)
{
    QPointer<ChooseDemoForm> start = startWindow();
    EXPECT_EQ(start->windowTitle(), kTitle);
    EXPECT_EQ(QString::fromStdString(Module1().MainCaption), kTitle);
    EXPECT_TRUE(start->EndProg);
    EXPECT_TRUE(start->Option1[1]->isChecked()) << "Telnet is preselected";
    EXPECT_EQ(start->Text2->text(), "80");
    EXPECT_EQ(start->Text1->text(), "23");
    EXPECT_EQ(start->Text3->text(), "22");
    EXPECT_EQ(start->Text4->text(), "ssh_user");
    EXPECT_EQ(start->Text5->text(), "");
    EXPECT_EQ(start->Text6->echoMode(), QLineEdit::Password);
    // The count is asserted before the loop, because the loop reads kDemoModels by the list's
    // index.
    ASSERT_EQ(start->DemoList->count(), 45);
    for (int i = 0; i < 45; ++i)
        EXPECT_EQ(start->DemoList->itemText(i).toStdString(), kDemoModels[size_t(i)]) << "item " << i;
    EXPECT_EQ(start->DemoList->currentText(), "VK-2SPDT-50");
    EXPECT_EQ(start->size(), QSize(786, 317));
}

TEST_F(ChooseDemoFormTest, StartDemoWithThePreselectedModelOpensTheHubInDemoMode)
{
    QPointer<ChooseDemoForm> start = startWindow();
    // The real click runs the handler for the preselected model; settle lets the start window's
    // unload finish before the QPointer is checked.
    QTest::mouseClick(start->SetButton, Qt::LeftButton);
    settle();

    ASSERT_TRUE(panelShown(WindowNames::kHubPanel));
    // The hub's title is the start window's title with two spaces and - DEMO Mode appended.
    EXPECT_EQ(Forms().loaded(WindowNames::kHubPanel)->windowTitle(), kTitle + "  - DEMO Mode");
    EXPECT_FALSE(start) << "the start window unloads";
    EXPECT_FALSE(ends.ended()) << "handing over must not end the program";
    const SharedState &shared = Module1();
    EXPECT_EQ(shared.DemoMode, 1);
    EXPECT_EQ(shared.EthernetMode, 0);
    EXPECT_EQ(shared.ConnectionType, ConnectionKind::Demonstration);
    EXPECT_EQ(shared.DemoModelName, "VK-2SPDT-50");
}

TEST_F(ChooseDemoFormTest, StartDemoOpensThePanelOfEachModelsToken)
{
    // Each model opens in a fresh start window. Deleting every form between rounds means each
    // model's panel must be loaded anew, not found left over from an earlier round.
    for (size_t i = 0; i < kDemoModels.size(); ++i) {
        QPointer<ChooseDemoForm> start = startWindow();
        start->DemoList->setCurrentIndex(int(i));
        start->SetButton_Click();
        settle(1);
        const QString panel = loadedName(DemoPanelFor(kDemoModels[i]));
        EXPECT_TRUE(Forms().isLoaded(panel)) << kDemoModels[i] << " should open " << panel.toStdString();
        Forms().deleteAll();
        settle(1);
    }
    EXPECT_FALSE(ends.ended());
}

TEST_F(ChooseDemoFormTest, StartDemoWithoutItsPanelStaysAndKeepsThePlainCaption)
{
    // Only the start forms are registered, so no panel can load. Two clicks give two identical
    // messages, and the caption gets no suffix.
    Forms().clear();
    RegisterStartForms(); // no panels at all
    dialogs.answerOkBoxes(true);
    QPointer<ChooseDemoForm> start = startWindow();
    start->SetButton_Click();
    start->SetButton_Click();
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(QString::fromStdString(Module1().MainCaption), kTitle);
    EXPECT_EQ(dialogs.messages(), QStringList({"TestForm: this model's panel is not available yet",
                                               "TestForm: this model's panel is not available yet"}));
    start->close();
    EXPECT_EQ(ends.count(), 1) << "with no panel open, closing the start window still ends the program";
}

TEST_F(ChooseDemoFormTest, ClosingTheStartWindowEndsTheProgramExceptDuringRecovery)
{
    QPointer<ChooseDemoForm> start = startWindow();
    start->close();
    EXPECT_EQ(ends.count(), 1);

    // settle lets the first window's close complete before a new start window is made.
    settle();
    Module1().FirmwareRecoveryMode = -1;
    start = startWindow();
    start->close();
    EXPECT_EQ(ends.count(), 1) << "a firmware recovery keeps the program running";
}

TEST_F(ChooseDemoFormTest, UsbWithNoBoxHandsOverToTheHub)
{
    // The demo and Ethernet flags start non-zero, so the test shows the USB road setting both back
    // to 0; the bus holds no box.
    Module1().DemoMode = 1;
    Module1().EthernetMode = -1;
    QPointer<ChooseDemoForm> start = startWindow();
    QTest::mouseClick(start->Command3, Qt::LeftButton);
    settle();

    EXPECT_TRUE(panelShown(WindowNames::kHubPanel));
    EXPECT_FALSE(start);
    EXPECT_FALSE(ends.ended());
    EXPECT_EQ(Module1().ConnectionType, ConnectionKind::Usb);
    EXPECT_EQ(Module1().DemoMode, 0);
    EXPECT_EQ(Module1().EthernetMode, 0);
}

TEST_F(ChooseDemoFormTest, UsbWithoutAVendorIdSaysWhichSettingToFill)
{
    // The shared drivers are reset after the vendor id becomes 0 and before the window opens.
    UsbConfig().BoxVendorId = 0;
    ResetSharedDriversForTests();
    dialogs.answerOkBoxes(true);
    QPointer<ChooseDemoForm> start = startWindow();
    start->Command3_Click();

    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains("BoxVendorId")) << dialogs.messages()[0].toStdString();
    EXPECT_FALSE(Forms().isLoaded(WindowNames::kHubPanel));
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->EndProg);
}

TEST_F(ChooseDemoFormTest, UsbWithADamagedBoxOffersRecovery)
{
    boxsim::BoxState damaged;
    damaged.serialNumber = kDamagedFirmwareSerial;
    bus.addBox(damaged);

    // No is answered first. Its window is unloaded at the end of that round, and the Yes round
    // then opens a fresh one.
    for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        // endsBefore is taken in each round, because the No round ends the program once.
        const int endsBefore = ends.count();
        dialogs.forget();
        Module1().FirmwareRecoveryMode = 0;
        QPointer<ChooseDemoForm> start = startWindow();
        dialogs.answer(answer);
        start->Command3_Click();
        settle();

        const auto &calls = dialogs.calls();
        // Both answers see the same two calls: a beep, then the Yes/No recovery question.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].kind, ScriptedDialogs::Call::Kind::Beep);
        EXPECT_EQ(calls[1].text, QString::fromLatin1(ChooseDemoForm::kRecoveryQuestion));
        EXPECT_EQ(calls[1].buttons, MsgButtons::YesNo);
        EXPECT_EQ(calls[1].icon, MsgIcon::Question);
        EXPECT_FALSE(Forms().isLoaded(WindowNames::kHubPanel));
        EXPECT_EQ(ends.count(), endsBefore);
        if (answer == MsgResult::No) {
            ASSERT_TRUE(start) << "No leaves the start window as it was";
            EXPECT_TRUE(start->EndProg);
            EXPECT_EQ(Module1().FirmwareRecoveryMode, 0);
            EXPECT_FALSE(Forms().isLoaded(WindowNames::kFirmware));
            start->Unload(); // ends the program: EndProg stayed True
            EXPECT_EQ(ends.count(), endsBefore + 1);
            // settle lets the unloaded window go before the Yes round asks for a new start window.
            settle();
        } else {
            EXPECT_FALSE(start) << "Yes unloads the start window without ending the program";
            EXPECT_EQ(Module1().FirmwareRecoveryMode, -1);
            EXPECT_TRUE(panelShown(WindowNames::kFirmware));
            EXPECT_EQ(ends.count(), endsBefore);
        }
    }
}

// One refused entry: the fields to type and the single message expected.
struct CheckCase {
    const char *name;
    const char *address;
    int option; // 0 HTTP, 1 Telnet, 2 SSH
    const char *port;
    const char *password;
    const char *message;
};

TEST_F(ChooseDemoFormTest, EthernetChecksRefuseBadFieldsWithTheirMessages)
{
    const CheckCase cases[] = {
        {"empty address", "", 1, "23", "", "Illegal IP Address"},
        {"one character", "1", 1, "23", "", "Illegal IP Address"},
        {"address carrying a path", "1.2.3.4/SETP=255?", 0, "80", "", "Illegal IP Address"},
        {"Telnet port 0", "127.0.0.1", 1, "0", "", "Illegal Telnet Port"},
        {"Telnet port 65536", "127.0.0.1", 1, "65536", "", "Illegal Telnet Port"},
        {"Telnet port without a digit", "127.0.0.1", 1, "x23", "", "Illegal Telnet Port"},
        {"SSH port 0", "127.0.0.1", 2, "0", "pw", "Illegal SSH Port"},
        {"HTTP port 65536", "127.0.0.1", 0, "65536", "", "Illegal Http Port"},
        {"SSH without password", "127.0.0.1", 2, "22", "", kSshPasswordMessage.data()},
    };
    // Each case opens the start window from a cleared dialog record. It checks that a refusal
    // still records an Ethernet connection type, keeps Ethernet mode at 0 and leaves the typed
    // address in place.
    for (const CheckCase &c : cases) {
        dialogs.forget();
        dialogs.answerOkBoxes(true);
        QPointer<ChooseDemoForm> start = startWindow();
        start->Text5->setText(QString::fromLatin1(c.address));
        start->Text6->setText(QString::fromLatin1(c.password));
        chooseProtocol(*start, c.option, QString::fromLatin1(c.port));
        QTest::mouseClick(start->Command2, Qt::LeftButton);
        EXPECT_EQ(dialogs.messages(), QStringList(QString::fromLatin1(c.message))) << c.name;
        EXPECT_EQ(Module1().ConnectionType, ConnectionKind::Ethernet) << c.name;
        EXPECT_EQ(Module1().EthernetMode, 0) << c.name;
        EXPECT_TRUE(start->isVisible()) << c.name;
        EXPECT_EQ(start->Text5->text(), QString::fromLatin1(c.address)) << c.name;
    }
    // However it failed, closing the start window while no panel is open ends the program.
    Forms().loaded(ChooseDemoForm::kName)->close();
    EXPECT_EQ(ends.count(), 1);
}

TEST_F(ChooseDemoFormTest, OnlyTheChosenProtocolsPortIsCheckedAndAnEmptyOneIsRefilled)
{
    dialogs.answerOkBoxes(true);
    QPointer<ChooseDemoForm> start = startWindow();
    start->Text5->setText("127.0.0.1");
    start->Text2->setText("abc");   // HTTP: not checked while SSH is chosen
    start->Text1->setText("99999"); // Telnet: likewise
    // SSH is chosen with an empty port box and no password. The box is refilled with 22, and the
    // only refusal is the SSH password message.
    chooseProtocol(*start, 2, "");
    start->Command2_Click();
    EXPECT_EQ(start->Text3->text(), "22");
    EXPECT_EQ(start->Text2->text(), "abc");
    EXPECT_EQ(start->Text1->text(), "99999");
    EXPECT_EQ(dialogs.messages(), QStringList(QString::fromLatin1(kSshPasswordMessage.data())));
    // The driver's fields are filled even though the attempt stopped at the password. The HTTP
    // port is 0 because abc is not a number.
    const ETR_RF_Switch &ethernet = EthernetSwitch();
    EXPECT_EQ(ethernet.PreferedProtocol, EthernetProtocol::Ssh);
    EXPECT_FALSE(ethernet.SshIsOpen);
    EXPECT_EQ(ethernet.DeviceIPAddress, "127.0.0.1");
    EXPECT_EQ(ethernet.DeviceSSHPort, 22);
    EXPECT_EQ(ethernet.DeviceHttpPort, "0") << "a port box that is no port never reaches a URL";
    EXPECT_EQ(ethernet.DeviceSSH_User, "ssh_user");
    EXPECT_EQ(Module1().SelectedHttpPort, "abc") << "the typed texts are kept as typed";
}

TEST_F(ChooseDemoFormTest, APasswordOfBlanksPassesTheSshTestAndIsTrimmedForSsh)
{
    dialogs.answerOkBoxes(true);
    QPointer<ChooseDemoForm> start = startWindow();
    start->Text5->setText("127.0.0.1");
    // Three blanks do not count as an empty password for the check. The SSH password reaches the
    // driver trimmed, while the PWD text keeps the blanks. The closed port then gives not found.
    start->Text6->setText("   ");
    chooseProtocol(*start, 2, closedTcpPort());
    start->Command2_Click();

    EXPECT_FALSE(dialogs.messages().contains(QString::fromLatin1(kSshPasswordMessage.data())));
    EXPECT_EQ(dialogs.messages().last(), "Device is not found!");
    EXPECT_EQ(EthernetSwitch().DeviceSSH_PWD, "");
    EXPECT_EQ(EthernetSwitch().DevicePWD, "PWD=   ;");
    ASSERT_TRUE(start);
    EXPECT_EQ(Module1().EthernetMode, 0);
}

TEST_F(ChooseDemoFormTest, AnAddressWithAPortConnectsToTheHostOnly)
{
    dialogs.answerOkBoxes(true);
    QPointer<ChooseDemoForm> start = startWindow();
    // The :8080 is dropped from the address and is not used as a port; the HTTP port comes from
    // the Text2 box.
    start->Text5->setText("127.0.0.1:8080");
    chooseProtocol(*start, 0, closedTcpPort());
    start->Command2_Click();
    EXPECT_EQ(Module1().SelectedIPAddress, "127.0.0.1");
    EXPECT_EQ(EthernetSwitch().DeviceIPAddress, "127.0.0.1");
    EXPECT_EQ(EthernetSwitch().DeviceHttpPort, start->Text2->text().toStdString());
    EXPECT_EQ(dialogs.messages(), QStringList("Device is not found!"));
}

// The Ethernet road against a simulated box on each transport: serial number and model name
// read, the model's panel shown, the start window hidden but kept for SN and MN.
TEST_F(ChooseDemoFormTest, EthernetReachesTheModelsPanelOverEachProtocol)
{
    struct ProtocolCase {
        const char *name;
        int option;
        const char *model;
        const char *panel;
    } cases[] = {
        {"HTTP", 0, "VK-2SPDT-50", WindowNames::kHubPanel},
        {"Telnet", 1, "WJVK-8SPDT-A18", WindowNames::kTestForm_8},
        {"SSH", 2, "VK-1MTS-18", WindowNames::kMTSForm},
    };
    for (const ProtocolCase &c : cases) {
        // Each protocol gets its own box guarded by a password, which the typed secret matches.
        boxsim::BoxState state;
        state.modelName = c.model;
        state.serialNumber = "11501010042";
        state.net.password = "secret";
        state.net.usePassword = true;
        boxsim::BoxModel model(state);
        // The HTTP, Telnet and SSH servers take free ports, and port[] then lines up with the
        // option numbers.
        boxsim::BoxServers servers(model, {0, 0, 0, -1});
        const boxsim::ServerPorts ports = servers.ports();
        const int port[] = {ports.http, ports.telnet, ports.ssh};

        Forms().deleteAll();
        settle(1);
        Module1() = SharedState{};
        QPointer<ChooseDemoForm> start = startWindow();
        start->Text5->setText("127.0.0.1");
        start->Text6->setText("secret");
        chooseProtocol(*start, c.option, QString::number(port[c.option]));
        QTest::mouseClick(start->Command2, Qt::LeftButton);
        settle();

        EXPECT_EQ(dialogs.messages(), QStringList()) << c.name;
        EXPECT_TRUE(panelShown(c.panel)) << c.name << " should show " << c.panel;
        ASSERT_TRUE(start) << c.name << ": the start window stays loaded";
        // On success the start window is hidden, not unloaded. EndProg is false, and the serial
        // number and model name read from the box are kept as its SN and MN properties.
        EXPECT_FALSE(start->isVisible()) << c.name;
        EXPECT_FALSE(start->EndProg) << c.name;
        EXPECT_EQ(start->property(WindowProperties::kSN).toString(), "11501010042") << c.name;
        EXPECT_EQ(start->property(WindowProperties::kMN).toString(), c.model) << c.name;
        EXPECT_EQ(Module1().EthernetMode, -1) << c.name;
        EXPECT_EQ(Module1().DemoMode, 0) << c.name;
        // Over every protocol the box is asked for its serial number once and for its model name
        // twice.
        EXPECT_EQ(received(model, ":SN?"), 1) << c.name;
        EXPECT_EQ(received(model, ":MN?"), 2) << c.name;
        EXPECT_FALSE(ends.ended()) << c.name;
    }
}

TEST_F(ChooseDemoFormTest, EthernetReportsAWrongPasswordAndAMissingBox)
{
    boxsim::BoxState state;
    state.net.password = "secret";
    state.net.usePassword = true;
    boxsim::BoxModel model(state);
    // Only the HTTP entry is 0 here, and the test connects over HTTP alone.
    boxsim::BoxServers servers(model, {0, -1, -1, -1});
    dialogs.answerOkBoxes(true);

    QPointer<ChooseDemoForm> start = startWindow();
    start->Text5->setText("127.0.0.1");
    start->Text6->setText("wrong");
    chooseProtocol(*start, 0, QString::number(servers.ports().http));
    start->Command2_Click();
    EXPECT_EQ(dialogs.messages(), QStringList("Incorrect Password!"));

    dialogs.forget();
    dialogs.answerOkBoxes(true);
    // The same start window is reused after the password refusal, now pointed at a closed port.
    chooseProtocol(*start, 0, closedTcpPort());
    start->Command2_Click();
    EXPECT_EQ(dialogs.messages(), QStringList("Device is not found!"));
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(Module1().EthernetMode, 0);

    start->close();
    EXPECT_EQ(ends.count(), 1) << "after failed attempts closing the start window ends the program";
}

// A box that takes the SSH session and then answers nothing: the serial number is asked once
// (an SSH query that got nothing is an empty serial number, not a failed read to repeat), and
// the operator hears that the box is not found.
TEST_F(ChooseDemoFormTest, ASilentSshBoxIsAskedOnceForItsSerialNumber)
{
    boxsim::BoxState state;
    state.net.password = "secret";
    state.net.usePassword = true;
    boxsim::BoxModel model(state);
    boxsim::BoxServers servers(model, {-1, -1, 0, -1});
    // The server takes the SSH session but sends nothing back. The session time-out is cut to 800
    // ms so the test waits less.
    servers.faults().silent = true;
    dialogs.answerOkBoxes(true);
    EthernetTimings quick = EthernetSwitch().Timings();
    quick.sshTimeoutMs = 800; // the session's time-out, shortened
    EthernetSwitch().SetTimings(quick);

    QPointer<ChooseDemoForm> start = startWindow();
    start->Text5->setText("127.0.0.1");
    start->Text6->setText("secret");
    chooseProtocol(*start, 2, QString::number(servers.ports().ssh));
    start->Command2_Click();

    EXPECT_EQ(received(model, ":SN?"), 1);
    EXPECT_EQ(received(model, ":MN?"), 0);
    EXPECT_EQ(dialogs.messages(), QStringList("Device is not found!"));
    EXPECT_EQ(Module1().EthernetMode, 0);
}

TEST_F(ChooseDemoFormTest, AModelWithNoPanelLeavesTheStartWindowShown)
{
    boxsim::BoxState state;
    state.modelName = "VK-5SPDT-50";
    boxsim::BoxModel model(state);
    boxsim::BoxServers servers(model, {0, -1, -1, -1});
    dialogs.answerOkBoxes(true);

    QPointer<ChooseDemoForm> start = startWindow();
    start->Text5->setText("127.0.0.1");
    chooseProtocol(*start, 0, QString::number(servers.ports().http));
    start->Command2_Click();
    settle();
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->isVisible());
    // The unknown model is named together with the address in one message. The window keeps the
    // model in MN, and Ethernet mode stays -1 even though no panel opened.
    EXPECT_EQ(dialogs.messages(),
              QStringList("The device at 127.0.0.1 reports the model name \"VK-5SPDT-50\", "
                          "for which this program has no panel."));
    EXPECT_EQ(start->MN, "VK-5SPDT-50");
    EXPECT_EQ(Module1().EthernetMode, -1);
    start->close();
    EXPECT_EQ(ends.count(), 1);
}

TEST_F(ChooseDemoFormTest, CancellingTheSearchBeforeAnyAttemptEmptiesTheBoxes)
{
    QPointer<ChooseDemoForm> start = startWindow();
    start->Text5->setText("10.0.0.1");
    // The first function waits for the search window to be loaded, the second presses its Cancel,
    // and the third starts the search from the start window's button.
    whileModal([] { return Forms().isLoaded(EthernetFindDevicesForm::kName); },
               [] {
                   auto *search = dynamic_cast<EthernetFindDevicesForm *>(
                       Forms().loaded(EthernetFindDevicesForm::kName).data());
                   if (search)
                       search->Command3_Click();
               },
               [&] { QTest::mouseClick(start->Command5, Qt::LeftButton); });
    ASSERT_TRUE(start);
    EXPECT_EQ(start->Text5->text(), "");
    EXPECT_EQ(start->Text1->text(), "");
    EXPECT_EQ(start->Text2->text(), "");
    EXPECT_EQ(start->Text3->text(), "");
    EXPECT_TRUE(Forms().isLoaded(EthernetFindDevicesForm::kName)) << "Cancel only hides the search";
}

// The search window is opened by the start window's handler itself, or by the operator's click
// on its button: a box action that waits for the search window, whose own search (its
// activation) runs meanwhile.
class SearchOpening : public ChooseDemoFormTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SearchOpening, SelectFillsTheEthernetBoxes)
{
    const bool byClick = GetParam();
    boxsim::BoxModel model;
    boxsim::BoxServers servers(model, {0, 0, 0, 0});
    // The search query is sent to the simulated servers' search port.
    LanSearchConfig().queryPort = uint16_t(servers.ports().search);
    // Loaded first, so the responder can be told where the search listens.
    QPointer<EthernetFindDevicesForm> search =
        Forms().form<EthernetFindDevicesForm>(QString::fromLatin1(EthernetFindDevicesForm::kName));
    ASSERT_TRUE(search);
    // The servers reply to the search window's own listening port, which is known only once that
    // window is loaded.
    servers.setSearchReplyPort(search->listeningPort());

    QPointer<ChooseDemoForm> start = startWindow();
    // Select (Command2) is pressed once the search list has an entry. byClick chooses between a
    // real click on Command5 and a direct call to its handler.
    whileModal([search] { return search && search->List1->count() > 0; },
               [search] {
                   if (search)
                       search->Command2_Click();
               },
               [&] {
                   if (byClick)
                       QTest::mouseClick(start->Command5, Qt::LeftButton);
                   else
                       start->Command5_Click();
               });
    ASSERT_TRUE(start);
    const boxsim::ServerPorts ports = servers.ports();
    // Select copies the found box's address and its HTTP, Telnet and SSH ports into the start
    // window's boxes.
    EXPECT_EQ(start->Text5->text(), "127.0.0.1");
    EXPECT_EQ(start->Text2->text(), QString::number(ports.http));
    EXPECT_EQ(start->Text1->text(), QString::number(ports.telnet));
    EXPECT_EQ(start->Text3->text(), QString::number(ports.ssh));
    settle();
    EXPECT_FALSE(search) << "Select unloads the search";
}

INSTANTIATE_TEST_SUITE_P(ByHandlerAndByClick, SearchOpening, ::testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "ByClick" : "ByHandler"); });

// What a panel does when the operator closes it: mark the start window so that closing it
// ends the program, and show it; by name, through the registry, without this class.
TEST_F(ChooseDemoFormTest, APanelHandsBackThroughTheRegistryByName)
{
    QPointer<ChooseDemoForm> start = startWindow();
    start->SetButton_Click(); // demonstration: the start window unloads
    settle();
    ASSERT_FALSE(start);

    // The start window is loaded again by its registered name alone, as a panel does without
    // knowing the class.
    QPointer<QWidget> again = Forms().load(ChooseDemoForm::kName);
    ASSERT_TRUE(again);
    // EndProg is first set false so that the true which follows is a change. Qt's setProperty
    // returns true only for a declared property and false for a dynamic one.
    again->setProperty(WindowProperties::kEndProg, false);
    EXPECT_TRUE(again->setProperty(WindowProperties::kEndProg, true)) << "EndProg is a declared property";
    EXPECT_TRUE(again->property(WindowProperties::kEndProg).toBool());
    again->show();
    EXPECT_EQ(QString::fromStdString(Module1().MainCaption), kTitle) << "loaded afresh: the plain title";
    again->close();
    // Closing the reloaded window with EndProg true ends the program once.
    EXPECT_EQ(ends.count(), 1);
}
