/*
 * Tests the window that searches the local network for boxes, using boxsim responders and
 * hand-sent UDP datagrams on 127.0.0.1. Each test sets fields of LanSearchConfig() (queryPort,
 * queryBindPort, replyPort, targets) before it loads the form or starts a search. It then drives
 * the form by showing it or clicking its buttons, and waits on List1 with waitFor and settle. The
 * selected entry ends up in Module1()'s Selected fields, and the fixture's dialogs record every
 * message box and supply its answer.
 */
#include "EthernetFindDevicesForm.h"
#include "BoxServers.h"
#include "StartWindowFixture.h"

#include <QListWidget>
#include <QNetworkDatagram>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUdpSocket>

#include <memory>

namespace {

// The LAN search against boxsim's responders on 127.0.0.1: the query goes to the responder's
// port, the replies come back to the port the search window listens on.
class EthernetFindDevicesFormTest : public StartWindowTest {
protected:
    // Returns the same form while it stays loaded; the QPointer becomes null once the window is
    // unloaded and deleted.
    QPointer<EthernetFindDevicesForm> loadSearch()
    {
        return Forms().form<EthernetFindDevicesForm>(QString::fromLatin1(EthernetFindDevicesForm::kName));
    }

    // A responder for one box; its replies go to the search window's listener.
    std::unique_ptr<boxsim::BoxServers> responder(boxsim::BoxModel &model,
                                                  const EthernetFindDevicesForm &search)
    {
        // The responder's replies are pointed at the form's listening port, so the form has to be
        // loaded before this is called.
        auto servers = std::make_unique<boxsim::BoxServers>(model, boxsim::ServerPorts{-1, -1, -1, 0});
        servers->setSearchReplyPort(search.listeningPort());
        return servers;
    }

    // A datagram straight to the listener, as a box with its own reply layout would send it.
    static void sendReply(const EthernetFindDevicesForm &search, const QByteArray &reply)
    {
        // The reply comes from a throwaway socket on an ephemeral port, so the form must take
        // replies from any sender port.
        QUdpSocket socket;
        socket.writeDatagram(reply, QHostAddress::LocalHost, search.listeningPort());
    }

    // List1's texts in row order, for whole-list comparisons.
    static QStringList entries(const EthernetFindDevicesForm &form)
    {
        QStringList texts;
        for (int i = 0; i < form.List1->count(); ++i)
            texts << form.List1->item(i)->text();
        return texts;
    }
};

} // namespace

TEST_F(EthernetFindDevicesFormTest, ShowingTheWindowSearchesAndListsTheReply)
{
    boxsim::BoxState state;
    state.modelName = "VK-2SP6T-A12";
    state.net.httpPort = 8080;
    state.net.telnetPort = 2323;
    state.net.sshPort = 2222;
    boxsim::BoxModel model(state);
    QPointer<EthernetFindDevicesForm> search = loadSearch();
    ASSERT_TRUE(search);
    auto servers = responder(model, *search);
    // The query port is set after loading and before show, since showing the window starts the
    // search.
    LanSearchConfig().queryPort = uint16_t(servers->ports().search);

    search->show();
    // The reply arrives asynchronously, and waitFor runs the event loop until the list fills or
    // the wait times out.
    ASSERT_TRUE(waitFor([&] { return search->List1->count() > 0; }));
    EXPECT_EQ(search->windowTitle(), "Search Models on the Local Network");
    // Each entry is address:HTTP port, followed by the Telnet and SSH ports taken from the reply.
    EXPECT_EQ(entries(*search), QStringList("127.0.0.1:8080 Telnet: 2323 SSH: 2222"));
    EXPECT_EQ(search->List1->currentRow(), 0);
    EXPECT_TRUE(search->Text1->toPlainText().contains("Model Name: VK-2SP6T-A12"));
    EXPECT_TRUE(search->Text1->toPlainText().contains("IP Address=127.0.0.1"));

    // Select copies the current entry into Module1 and unloads the window.
    search->Command2_Click();
    EXPECT_EQ(Module1().SelectedIPAddress, "127.0.0.1");
    EXPECT_EQ(Module1().SelectedHttpPort, "8080");
    EXPECT_EQ(Module1().SelectedTelnetPort, "2323");
    EXPECT_EQ(Module1().SelectedSSHPort, "2222");
    // settle lets the deferred deletion run, so the QPointer turns null.
    settle();
    EXPECT_FALSE(search) << "Select unloads the window";
    EXPECT_EQ(dialogs.calls().size(), 0u);
}

TEST_F(EthernetFindDevicesFormTest, EverySearchEmptiesTheListAndEveryReplyIsAdded)
{
    boxsim::BoxState first;
    first.net.httpPort = 81;
    boxsim::BoxState second;
    second.net.httpPort = 82;
    boxsim::BoxModel firstModel(first);
    boxsim::BoxModel secondModel(second);
    QPointer<EthernetFindDevicesForm> search = loadSearch();
    auto firstServers = responder(firstModel, *search);
    auto secondServers = responder(secondModel, *search);

    // Changing queryPort between searches sends each search to one responder only.
    LanSearchConfig().queryPort = uint16_t(firstServers->ports().search);
    search->show();
    ASSERT_TRUE(waitFor([&] { return search->List1->count() == 1; }));
    EXPECT_TRUE(entries(*search)[0].startsWith("127.0.0.1:81 "));

    LanSearchConfig().queryPort = uint16_t(secondServers->ports().search);
    QTest::mouseClick(search->Command1, Qt::LeftButton);
    // Checked right after the click, before events run, so the list is emptied synchronously.
    EXPECT_EQ(search->List1->count(), 0) << "the search empties the list before it sends";
    EXPECT_TRUE(search->Text1->toPlainText().isEmpty());
    ASSERT_TRUE(waitFor([&] { return search->List1->count() == 1; }));
    EXPECT_TRUE(entries(*search)[0].startsWith("127.0.0.1:82 "));

    // A late reply to either query is still added, and the first entry is selected again.
    search->List1->setCurrentRow(-1);
    // A reply with "HTTP:" instead of "Port:" and CRLF endings is also parsed; the entry uses the
    // IP Address field, not the sender 127.0.0.1.
    sendReply(*search, "IP Address=10.9.8.7 \r\nHTTP: 80 Telnet: 23 SSH: 22\r\n");
    ASSERT_TRUE(waitFor([&] { return search->List1->count() == 2; }));
    EXPECT_EQ(entries(*search)[1], "10.9.8.7:80 Telnet: 23 SSH: 22");
    // Each added reply selects row 0 again, even after the selection was cleared.
    EXPECT_EQ(search->List1->currentRow(), 0);
}

TEST_F(EthernetFindDevicesFormTest, SelectTakesWhatAnEntryCarries)
{
    // "kept" means the field keeps the value set before Select. With no Telnet key, Telnet falls
    // back to 23 and SSH stays as it was despite "SSH: 2222". With HTTP port xx, only the address
    // is taken.
    struct SelectCase {
        const char *name;
        QByteArray reply;
        const char *address, *http, *telnet, *ssh;
    } cases[] = {
        {"all ports", "IP Address=10.1.1.5 \rPort: 80 Telnet: 23 SSH: 22\r", "10.1.1.5", "80", "23", "22"},
        {"no Telnet key", "IP Address=10.1.1.6 \rPort: 81 SSH: 2222\r", "10.1.1.6", "81", "23", "kept"},
        {"HTTP port xx", "IP Address=10.1.1.7 \rPort: xx Telnet: 24 \r", "10.1.1.7", "kept", "kept", "kept"},
    };
    for (const SelectCase &c : cases) {
        Module1().SelectedHttpPort = Module1().SelectedTelnetPort = Module1().SelectedSSHPort = "kept";
        QPointer<EthernetFindDevicesForm> search = loadSearch();
        search->show();
        // The search started on activation is left to finish, so the hand-sent reply is the only
        // entry.
        settle(); // the activation's search (to a port where nobody answers)
        sendReply(*search, c.reply);
        ASSERT_TRUE(waitFor([&] { return search->List1->count() == 1; })) << c.name;
        search->Command2_Click();
        EXPECT_EQ(Module1().SelectedIPAddress, c.address) << c.name;
        EXPECT_EQ(Module1().SelectedHttpPort, c.http) << c.name;
        EXPECT_EQ(Module1().SelectedTelnetPort, c.telnet) << c.name;
        EXPECT_EQ(Module1().SelectedSSHPort, c.ssh) << c.name;
        // Lets the unloaded form be deleted before the next case loads a new one.
        settle();
    }
}

TEST_F(EthernetFindDevicesFormTest, SelectWithoutASelectedEntryAsksForOne)
{
    QPointer<EthernetFindDevicesForm> search = loadSearch();
    search->show();
    settle();
    // Queues OK as the answer to the message box that Select shows.
    dialogs.answer(MsgResult::OK);
    search->Command2_Click();
    EXPECT_EQ(dialogs.messages(), QStringList("Please select IP from the List"));
    // The window stays loaded, and nothing is selected.
    EXPECT_TRUE(search);
    EXPECT_EQ(Module1().SelectedIPAddress, "");
}

TEST_F(EthernetFindDevicesFormTest, CancelHidesAndTheHiddenWindowKeepsListening)
{
    QPointer<EthernetFindDevicesForm> search = loadSearch();
    search->show();
    settle();
    // Cancel only hides the form; it stays loaded.
    QTest::mouseClick(search->Command3, Qt::LeftButton);
    ASSERT_TRUE(search);
    EXPECT_FALSE(search->isVisible());
    // The hidden form still receives on its listener.
    sendReply(*search, "IP Address=10.1.1.8 \rPort: 80 Telnet: 23 \r");
    EXPECT_TRUE(waitFor([&] { return search->List1->count() == 1; }));
    EXPECT_EQ(loadSearch(), search) << "the next opening finds it loaded";
}

TEST_F(EthernetFindDevicesFormTest, ProblemsBeforeSendingAreShownAndNothingIsSent)
{
    // Holds a free port so that queryBindPort can be made to collide with it.
    QUdpSocket busy;
    ASSERT_TRUE(busy.bind(QHostAddress::AnyIPv4, 0));
    struct ProblemCase {
        const char *name;
        std::function<void()> arrange;
        QString message;
    } cases[] = {
        {"no target configured", [] { LanSearchConfig().targets = nullptr; },
         "No address to send the search to."},
        {"target lookup failed",
         [] {
             // The lookup reports its error through the out parameter along with an empty list,
             // and that text is what the message shows.
             LanSearchConfig().targets = [](std::string &error) {
                 error = "no mask for 10.0.0.2";
                 return std::vector<std::string>();
             };
         },
         "no mask for 10.0.0.2"},
        {"limited broadcast refused",
         [] {
             LanSearchConfig().targets = [](std::string &) {
                 // Each of the three targets is refused, which leaves nothing to send to.
                 return std::vector<std::string>{"255.255.255.255", "not an address", ""};
             };
         },
         "No address to send the search to."},
        {"query port in use", [&busy] { LanSearchConfig().queryBindPort = busy.localPort(); }, QString()},
    };
    for (const ProblemCase &c : cases) {
        dialogs.forget();
        c.arrange();
        // Message boxes answer OK at once, so the search never blocks.
        dialogs.answerOkBoxes(true);
        QPointer<EthernetFindDevicesForm> search = loadSearch();
        // Called directly without show, so this search is the only one that runs.
        search->Command1_Click();
        ASSERT_EQ(dialogs.messages().size(), 1) << c.name;
        // The port-in-use text comes from the socket error, so for that case only the message
        // count is checked.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(dialogs.messages()[0], c.message) << c.name;
        }
        EXPECT_TRUE(search) << c.name;
        search->Unload();
        settle(1);
        LanSearchConfig().targets = [](std::string &) { return std::vector<std::string>{"127.0.0.1"}; };
        LanSearchConfig().queryBindPort = 0;
    }
}

TEST_F(EthernetFindDevicesFormTest, AReplyPortInUseIsReportedAtLoad)
{
    QUdpSocket holder;
    ASSERT_TRUE(holder.bind(QHostAddress::LocalHost, 0));
    // With the reply port taken, binding the listener fails while the form loads; the message
    // names that port.
    LanSearchConfig().replyPort = holder.localPort();
    dialogs.answerOkBoxes(true);
    QPointer<EthernetFindDevicesForm> search = loadSearch();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].startsWith(QStringLiteral("UDP port %1: ").arg(holder.localPort())))
        << dialogs.messages()[0].toStdString();
    // The form loads anyway.
    EXPECT_TRUE(search);
}

TEST_F(EthernetFindDevicesFormTest, OneQueryPerTargetAndNeverTheLimitedBroadcast)
{
    QUdpSocket box;
    ASSERT_TRUE(box.bind(QHostAddress::LocalHost, 0));
    LanSearchConfig().queryPort = box.localPort();
    // A mix of the limited broadcast, a duplicate and an unparsable entry around one good target.
    LanSearchConfig().targets = [](std::string &) {
        return std::vector<std::string>{"255.255.255.255", "127.0.0.1", "not an address", "127.0.0.1"};
    };
    QPointer<EthernetFindDevicesForm> search = loadSearch();
    search->Command1_Click();
    ASSERT_TRUE(waitFor([&] { return box.hasPendingDatagrams(); }));
    settle();
    // Exactly one query arrives, with the form's fixed query text.
    EXPECT_EQ(box.receiveDatagram().data(), QByteArray("SIKCKCGLOIW?"));
    EXPECT_FALSE(box.hasPendingDatagrams()) << "the same network is searched once";
    // Skipped targets raise no message as long as one valid target remains.
    EXPECT_TRUE(dialogs.messages().isEmpty());
}
