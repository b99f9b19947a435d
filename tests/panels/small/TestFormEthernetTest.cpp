// The two-relay panel end to end over each Ethernet transport against boxsim's servers on
// 127.0.0.1: connected through the start window, a click reaches the box on the command
// connection, the poll reads a state changed in the box, and a box that goes away is prompted
// for and reconnected.
#include "ClickableLabel.h"
#include "PanelFixture.h"
#include "PowerSupplyFrame.h"
#include "RelayFigure.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using Texts = std::vector<std::string>;

// One transport under test: `name` becomes the test-name suffix and appears in the expected
// control label, and `option` indexes the start window's `Option1` radio buttons.
struct Transport {
    const char *name;
    int option; // the start window's protocol option: 0 HTTP, 1 Telnet, 2 SSH
};

// Box state shared by every transport. The counters 42 and 10'000'001 let the panel's thousands
// separator be checked, and the password and SSH login match what `connectThroughStartWindow`
// types for SSH.
boxsim::BoxState EthernetBox()
{
    boxsim::BoxState state;
    state.modelName = "VK-2SPDT-50";
    state.serialNumber = "11501010077";
    state.ethernetFirmware = "E9";
    state.counters[0] = 42;
    state.counters[1] = 10'000'001;
    state.net.password = "secret";
    state.net.sshLoginName = "ssh_user";
    return state;
}

// Exact whole-string match against each received text, so a text that only contains `text` does
// not count.
bool Holds(const Texts &texts, const std::string &text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// `model` is declared before `servers`, so it is built first and already exists when `SetUp` hands
// it to the servers.
class EthernetPanelTest : public PanelTest, public ::testing::WithParamInterface<Transport> {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // All three ports are requested as 0, and the test never assumes fixed numbers: every use
        // reads the actual ports back through `servers->ports()`.
        servers = std::make_unique<boxsim::BoxServers>(model,
                                                       boxsim::ServerPorts{.http = 0, .telnet = 0, .ssh = 0});
    }

    void TearDown() override
    {
        // The panel fixture is torn down while the servers still run; the servers are dropped only
        // afterwards.
        PanelTest::TearDown();
        servers.reset();
    }

    // Option 0 (HTTP) is whichever transport is neither Telnet nor SSH.
    bool isTelnet() const { return GetParam().option == 1; }
    bool isSsh() const { return GetParam().option == 2; }

    // The port the panel should report for this transport, e.g. option 1 gives `ports.telnet`;
    // used to build the expected control label.
    int port() const
    {
        const boxsim::ServerPorts ports = servers->ports();
        return isTelnet() ? ports.telnet : isSsh() ? ports.ssh : ports.http;
    }

    // The operator's road: the start window's Ethernet fields and its "Ethernet" button.
    QPointer<TestForm> connectThroughStartWindow()
    {
        QPointer<ChooseDemoForm> start = Forms().form<ChooseDemoForm>(ChooseDemoForm::kName);
        start->show();
        start->Text5->setText("127.0.0.1");
        // Selects the protocol by checking the radio button at the parameter's option index.
        start->Option1[GetParam().option]->setChecked(true);
        // All three port fields are filled whatever the transport, so only the radio button
        // decides which one is used.
        start->Text2->setText(QString::number(servers->ports().http));
        start->Text1->setText(QString::number(servers->ports().telnet));
        start->Text3->setText(QString::number(servers->ports().ssh));
        // Only SSH needs credentials; they equal `net.password` and `net.sshLoginName` from
        // `EthernetBox`.
        if (isSsh()) {
            start->Text6->setText("secret");
            start->Text4->setText("ssh_user");
        }
        start->Command2_Click();
        // The hub that the "Ethernet" button brings up is the panel under test.
        QPointer<TestForm> panel = hub();
        quietTimers(panel);
        // The `QPointer` turns null if the window is destroyed, so the predicate checks it before
        // asking whether it is visible.
        waitFor([&] { return panel && panel->isVisible(); });
        settle();
        return panel;
    }

    // A snapshot copy of everything the box has received, taken when called; `forgetReceived`
    // clears the list inside `model.with`, so later checks see only what followed.
    Texts received() { return model.snapshot().received; }
    void forgetReceived()
    {
        model.with([](boxsim::BoxState &s) { s.received.clear(); });
    }

    boxsim::BoxModel model{EthernetBox()};
    std::unique_ptr<boxsim::BoxServers> servers;
};

TEST_P(EthernetPanelTest, ClicksReachTheBoxThePollReadsItAndALostBoxIsReconnected)
{
    QPointer<TestForm> panel = connectThroughStartWindow();
    ASSERT_TRUE(panel);
    EXPECT_NE(Module1().EthernetMode, 0);
    EXPECT_EQ(panel->Label6->text(), "VK-2SPDT-50");
    EXPECT_EQ(panel->Label8->text(), "11501010077");
    EXPECT_EQ(panel->LabelControl->text(),
              QString("   Ethernet Control - %1 - 127.0.0.1:%2   ").arg(GetParam().name).arg(port()));
    EXPECT_TRUE(panel->LabelFW->isHidden());
    EXPECT_TRUE(panel->PSFrame->isVisible());
    EXPECT_TRUE(panel->PSFrame->showsPresent()) << "over Ethernet the supply always shows as present";
    EXPECT_EQ(panel->LabelCS[0]->text(), "42") << "firmware E9 has counters";
    EXPECT_EQ(panel->LabelCS[1]->text(), "10,000,001");

    // Ticking relay B: the box receives SETB=1 on the command connection.
    forgetReceived();
    QTest::mouseClick(panel->Check1[1], Qt::LeftButton);
    // The command travels over a socket, so the test waits for it rather than checking at once.
    EXPECT_TRUE(waitFor([&] { return Holds(received(), "SETB=1"); }));
    // Bit 0 of the state word is relay A and bit 1 is relay B, so 0b10 means only B is energized.
    EXPECT_EQ(model.snapshot().stateWord, 0b10);
    EXPECT_TRUE(panel->Relay[1]->energizedPairVisible());
    if (isTelnet()) {
        // One connection carries the commands, a second one the poll.
        panel->PSTimer_Timer();
        ASSERT_EQ(servers->telnetConnectionCount(), 2);
        int commandConnection = -1;
        int pollConnection = -1;
        // Each connection is classed by what it received: the one holding "SETB=1" carried
        // commands, the one holding "swPORT?" carried the poll.
        for (int i = 0; i < 2; ++i) {
            const Texts texts = servers->receivedOn(i);
            if (Holds(texts, "SETB=1"))
                commandConnection = i;
            if (Holds(texts, "swPORT?"))
                pollConnection = i;
        }
        EXPECT_NE(commandConnection, -1);
        EXPECT_NE(pollConnection, -1);
        EXPECT_NE(commandConnection, pollConnection);
    }

    // A state changed inside the box reaches the check boxes; the poll sends no command.
    model.with([](boxsim::BoxState &s) { s.stateWord = 0b01; });
    forgetReceived();
    panel->PSTimer_Timer();
    EXPECT_TRUE(panel->Check1[0]->isTicked());
    EXPECT_EQ(panel->Check1[0]->text(), "COM -> 2");
    EXPECT_FALSE(panel->Check1[1]->isTicked());
    EXPECT_EQ(panel->Check1[1]->text(), "COM -> 1");
    EXPECT_TRUE(Holds(received(), "swPORT?"));
    // `rfind("SET", 0) == 0` means the text starts with "SET", so every text the poll sent must
    // begin with something else.
    for (const std::string &text : received())
        EXPECT_NE(text.rfind("SET", 0), 0u) << "the poll sent " << text;
    EXPECT_FALSE(panel->PollBusy);

    // The box goes away: the prompt comes; OK after it is back reconnects.
    servers->stop();
    bool relaysKept = false;
    // The answer runs while the prompt is up: it first records the check boxes as they stand, then
    // restarts the servers so that the OK finds the box again.
    dialogs.answerWith([&](const ScriptedDialogs::Call &) {
        // A failed read is no state: the check boxes keep what the box last reported.
        relaysKept = panel->Check1[0]->isTicked() && !panel->Check1[1]->isTicked();
        servers->start();
        return MsgResult::OK;
    });
    // A single tick meets the stopped servers, raises the prompt and reconnects.
    panel->PSTimer_Timer();
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].text,
              "Ethernet Device is not found!\r\nPlease ReConnect the Device or Cancel to Exit this Program.");
    EXPECT_EQ(dialogs.calls()[0].buttons, MsgButtons::OKCancel);
    EXPECT_EQ(dialogs.calls()[0].icon, MsgIcon::Information);
    EXPECT_TRUE(relaysKept);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible()) << "the activation ran again";
    EXPECT_TRUE(panel->PSTimer->isActive());
    EXPECT_FALSE(ends.ended());

    forgetReceived();
    QTest::mouseClick(panel->Check1[1], Qt::LeftButton);
    EXPECT_TRUE(waitFor([&] { return Holds(received(), "SETB=1"); })) << "commands reach the box again";
}

TEST_P(EthernetPanelTest, CancelInTheEthernetPromptEndsTheProgram)
{
    QPointer<TestForm> panel = connectThroughStartWindow();
    ASSERT_TRUE(panel);
    servers->stop();
    dialogs.answer(MsgResult::Cancel);
    // Cancel on the prompt must reach the ending service exactly once, while the window stays
    // alive and `PollBusy` is cleared.
    panel->PSTimer_Timer();
    EXPECT_EQ(ends.count(), 1);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->PollBusy);
}

TEST_P(EthernetPanelTest, TheOperatorsCloseStoresTheCountersAndBringsTheStartWindowBack)
{
    QPointer<TestForm> panel = connectThroughStartWindow();
    ASSERT_TRUE(panel);
    // The start window is looked up among loaded forms; while the panel is up it is loaded but
    // hidden.
    auto *start = qobject_cast<ChooseDemoForm *>(Forms().loaded(ChooseDemoForm::kName).data());
    ASSERT_TRUE(start) << "the Ethernet road keeps the start window loaded";
    EXPECT_FALSE(start->isVisible());
    forgetReceived();
    panel->close();
    settle();
    EXPECT_FALSE(panel);
    // The close stores the counters on the box through the Ethernet link before the start window
    // returns.
    EXPECT_TRUE(Holds(received(), "SCOUNTERS:STORE:INITIATE"));
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(start->EndProg);
    EXPECT_EQ(start->Text5->text(), "127.0.0.1") << "shown as it was left";
}

// Produces one test per transport, named by `Transport::name` (HTTP, Telnet, SSH); the names must
// stay usable as gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Transports, EthernetPanelTest,
                         ::testing::Values(Transport{"HTTP", 0}, Transport{"Telnet", 1}, Transport{"SSH", 2}),
                         [](const ::testing::TestParamInfo<Transport> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
