/*
 * Tests BoxServers, which serves one BoxModel over HTTP, Telnet, SSH and a UDP search on real
 * loopback sockets. Each test asks for port 0 for every server it wants, reads the assigned ports
 * back through ports(), and talks to them with the NetTestClient helpers. Fault knobs reached
 * through faults() change the servers' behaviour while they run. Results are checked through
 * replies, the model's received log and the Telnet log kept for each connection by receivedOn.
 */
#include "BoxServers.h"

#include "NetTestClient.h"

#include <gtest/gtest.h>

#include <thread>

namespace boxsim {
namespace {

using namespace boxsim::testing;

// The password is stored even when unused, so a test can switch usePassword alone.
BoxState TestBox(bool usePassword = false)
{
    BoxState box;
    box.modelName = "VK-2SP6T-A12";
    box.serialNumber = "11501010001";
    box.net.usePassword = usePassword;
    box.net.password = "3916";
    return box;
}

// Returns a copy of the model's log of received texts, taken from a snapshot.
std::vector<std::string> Received(BoxModel &model)
{
    return model.snapshot().received;
}

// ---- HTTP ----

struct HttpCase {
    bool usePassword;
    const char *path;
    const char *body;
};

TEST(BoxServersHttp, AnswersEachCommandPathWithTheReplyAsBody)
{
    // "%3A" and "%3F" in a path are decoded to ':' and '?' before the command runs. A wrong or
    // missing password is still a 200 reply with "Incorrect Password" as its body.
    const HttpCase cases[] = {
        {false, "/SN?", "SN=11501010001\r\n"},       {false, "/SETP=3", "1\r\n"},
        {false, "/%3AMN%3F", "MN=VK-2SP6T-A12\r\n"}, {true, "/PWD=3916;swPORT?", "0\r\n"},
        {true, "/PWD=3916;SETA=1", "1\r\n"},         {true, "/PWD=1234;SETA=1", "Incorrect Password\r\n"},
        {true, "/SETA=1", "Incorrect Password\r\n"},
    };
    for (const auto &c : cases) {
        BoxModel model(TestBox(c.usePassword));
        // Only the HTTP server is asked for; the servers not asked for report port -1.
        BoxServers servers(model, {.http = 0});
        TestSocket client = ConnectTcp(servers.ports().http);
        ASSERT_TRUE(SendText(client, HttpGet(c.path)));
        const HttpReply reply = ReadHttpReply(client);
        ASSERT_TRUE(reply.complete) << "path: " << c.path;
        EXPECT_EQ(reply.head.substr(0, 15), "HTTP/1.1 200 OK") << "path: " << c.path;
        EXPECT_EQ(reply.body, c.body) << "path: " << c.path;
        // HttpGet without its second argument asks for Connection: close, so the server must end
        // the connection after replying.
        EXPECT_TRUE(PeerEnds(client)) << "Connection: close was asked for; path: " << c.path;
    }
}

TEST(BoxServersHttp, KeepAliveServesSeveralRequestsOnOneConnection)
{
    BoxModel model(TestBox());
    BoxServers servers(model, {.http = 0});
    TestSocket client = ConnectTcp(servers.ports().http);
    // Both requests go in one write. The leftover carries bytes read past the first reply into the
    // second read, and it must be empty once both replies are taken.
    ASSERT_TRUE(SendText(client, HttpGet("/SETP=6", true) + HttpGet("/swPORT?", true)));
    std::string leftover;
    EXPECT_EQ(ReadHttpReply(client, kReplyWaitMs, &leftover).body, "1\r\n");
    EXPECT_EQ(ReadHttpReply(client, kReplyWaitMs, &leftover).body, "6\r\n");
    EXPECT_EQ(leftover, "");
    ASSERT_TRUE(SendText(client, HttpGet("/ADD?", true)));
    EXPECT_EQ(ReadHttpReply(client).body, "0\r\n");
    // The log keeps the texts in order across requests without the leading '/'.
    EXPECT_EQ(Received(model), (std::vector<std::string>{"SETP=6", "swPORT?", "ADD?"}));
}

TEST(BoxServersHttp, SilentBoxTakesTheRequestButNeverAnswers)
{
    BoxModel model(TestBox());
    BoxServers servers(model, {.http = 0});
    servers.faults().silent = true;
    TestSocket client = ConnectTcp(servers.ports().http);
    ASSERT_TRUE(SendText(client, HttpGet("/SETA=1")));
    // The predicate is met by any byte, so an empty result means nothing arrived within
    // kSilenceWaitMs.
    EXPECT_EQ(ReadUntil(
                  client, [](const std::string &t) { return !t.empty(); }, kSilenceWaitMs),
              "");
    EXPECT_EQ(Received(model), std::vector<std::string>{"SETA=1"});
    // The request is logged but SETA=1 is not applied, so the state word stays 0.
    EXPECT_EQ(model.snapshot().stateWord, 0) << "a silent box carries nothing out";
}

TEST(BoxServersHttp, ReplyZeroKnobRefusesCommandsOnly)
{
    BoxModel model(TestBox());
    BoxServers servers(model, {.http = 0});
    // Commands are answered "0" and not applied; queries such as SN? are answered as usual.
    servers.faults().httpReplyZero = true;
    for (const auto &[path, body] :
         {std::pair{"/SETA=1", "0\r\n"}, std::pair{"/SN?", "SN=11501010001\r\n"}}) {
        TestSocket client = ConnectTcp(servers.ports().http);
        ASSERT_TRUE(SendText(client, HttpGet(path)));
        EXPECT_EQ(ReadHttpReply(client).body, body) << "path: " << path;
    }
    EXPECT_EQ(model.snapshot().stateWord, 0);
}

TEST(BoxServersHttp, FailFirstDropsThatManyRequestsUnanswered)
{
    BoxModel model(TestBox());
    BoxServers servers(model, {.http = 0});
    // Each dropped request ends its connection without a reply, and the counter counts down to 0,
    // after which requests are served again.
    servers.faults().httpFailFirst = 2;
    for (int attempt = 0; attempt < 2; ++attempt) {
        TestSocket client = ConnectTcp(servers.ports().http);
        ASSERT_TRUE(SendText(client, HttpGet("/SETA=1")));
        bool ended = false;
        // A predicate that is never met makes ReadUntil read until the peer ends or the wait runs
        // out, and ended tells the two apart.
        EXPECT_EQ(ReadUntil(
                      client, [](const std::string &) { return false; }, kReplyWaitMs, &ended),
                  "");
        EXPECT_TRUE(ended) << "attempt " << attempt;
    }
    TestSocket client = ConnectTcp(servers.ports().http);
    ASSERT_TRUE(SendText(client, HttpGet("/SETA=1")));
    EXPECT_EQ(ReadHttpReply(client).body, "1\r\n");
    EXPECT_EQ(servers.faults().httpFailFirst, 0);
    EXPECT_EQ(Received(model), std::vector<std::string>{"SETA=1"}) << "lost requests never reach the box";
}

TEST(BoxServersHttp, SilentAfterCommandsAnswersQueriesAndThatManyCommandsThenNothing)
{
    BoxModel model(TestBox());
    BoxServers servers(model, {.http = 0});
    // Queries do not count toward the limit. After one command is answered, the knob turns into
    // the silent flag, so the third request is logged but unanswered.
    servers.faults().silentAfterCommands = 1;
    TestSocket client = ConnectTcp(servers.ports().http);
    ASSERT_TRUE(
        SendText(client, HttpGet("/swPORT?", true) + HttpGet("/SETP=6", true) + HttpGet("/swPORT?", true)));
    std::string leftover;
    EXPECT_EQ(ReadHttpReply(client, kReplyWaitMs, &leftover).body, "0\r\n") << "a query does not count";
    EXPECT_EQ(ReadHttpReply(client, kReplyWaitMs, &leftover).body, "1\r\n") << "the last command answered";
    EXPECT_EQ(leftover, "");
    EXPECT_EQ(ReadUntil(
                  client, [](const std::string &t) { return !t.empty(); }, kSilenceWaitMs),
              "")
        << "silent from then on";
    EXPECT_TRUE(servers.faults().silent);
    EXPECT_EQ(Received(model), (std::vector<std::string>{"swPORT?", "SETP=6", "swPORT?"}));
}

TEST(BoxServersHttp, MalformedRequestGetsBadRequestAndTheEnd)
{
    BoxModel model(TestBox());
    BoxServers servers(model, {.http = 0});
    TestSocket client = ConnectTcp(servers.ports().http);
    // A request that is not HTTP gets 400, and nothing reaches the box's log.
    ASSERT_TRUE(SendText(client, "HELLO\r\n\r\n"));
    const std::string reply = ReadUntil(client, [](const std::string &) { return false; });
    EXPECT_EQ(reply.substr(0, 24), "HTTP/1.1 400 Bad Request");
    EXPECT_TRUE(Received(model).empty());
}

// ---- Telnet ----

TEST(BoxServersTelnet, GreetsThenAnswersEachLineWithOneLine)
{
    BoxModel model(TestBox());
    BoxServers servers(model, {.telnet = 0});
    TestSocket client = ConnectTcp(servers.ports().telnet);
    // The greeting is a bare CRLF.
    EXPECT_EQ(ReadLines(client, 1), "\r\n");
    ASSERT_TRUE(SendText(client, "SETA=1\r\n"));
    EXPECT_EQ(ReadLines(client, 1), "1\r\n");
    // Lines may end in LF or CRLF. The ":SN?" text is logged with its colon, as sent.
    ASSERT_TRUE(SendText(client, "swPORT?\n:SN?\r\n"));
    EXPECT_EQ(ReadLines(client, 2), "1\r\nSN=11501010001\r\n");
    // A terminal's option negotiation is ignored.
    ASSERT_TRUE(SendText(client, "\xff\xfd\x01"
                                 "ADD?\r\n"));
    EXPECT_EQ(ReadLines(client, 1), "0\r\n");
    // Index 0 is the first connection's log.
    EXPECT_EQ(servers.receivedOn(0), (std::vector<std::string>{"SETA=1", "swPORT?", ":SN?", "ADD?"}));
}

TEST(BoxServersTelnet, PasswordPrefixOnEveryLine)
{
    BoxModel model(TestBox(true));
    BoxServers servers(model, {.telnet = 0});
    TestSocket client = ConnectTcp(servers.ports().telnet);
    ReadLines(client, 1);
    // The prefix is needed on every line: a correct password on one line does not unlock the next.
    ASSERT_TRUE(SendText(client, "PWD=3916;SETP=9\r\n"));
    EXPECT_EQ(ReadLines(client, 1), "1\r\n");
    ASSERT_TRUE(SendText(client, "swPORT?\r\n"));
    EXPECT_EQ(ReadLines(client, 1), "Incorrect Password\r\n");
    ASSERT_TRUE(SendText(client, "PWD=wrong;SETP=0\r\n"));
    EXPECT_EQ(ReadLines(client, 1), "Incorrect Password\r\n");
    // Only SETP=9 was carried out; both later lines were refused.
    EXPECT_EQ(model.snapshot().stateWord, 9);
}

TEST(BoxServersTelnet, KeepsOneLogPerConnectionAndCountsOpenOnes)
{
    BoxModel model(TestBox());
    BoxServers servers(model, {.telnet = 0});
    {
        TestSocket commands = ConnectTcp(servers.ports().telnet);
        TestSocket poll = ConnectTcp(servers.ports().telnet);
        ReadLines(commands, 1);
        ReadLines(poll, 1);
        // Both connections count once their greetings have arrived.
        EXPECT_EQ(servers.telnetConnectionCount(), 2);
        ASSERT_TRUE(SendText(commands, "SETB=1\r\n"));
        ReadLines(commands, 1);
        ASSERT_TRUE(SendText(poll, "swPORT?\r\n"));
        // SETB=1 on the other connection set bit B on a zero state word, giving 2, so both
        // connections share one model.
        EXPECT_EQ(ReadLines(poll, 1), "2\r\n");
    }
    // Waits up to about one second for the server to notice both closes.
    for (int i = 0; i < 100 && servers.telnetConnectionCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(servers.telnetConnectionCount(), 0);
    // Logs outlive their connections and are indexed in opening order; an index past the end, or a
    // negative one, gives an empty log.
    EXPECT_EQ(servers.receivedOn(0), std::vector<std::string>{"SETB=1"});
    EXPECT_EQ(servers.receivedOn(1), std::vector<std::string>{"swPORT?"});
    EXPECT_TRUE(servers.receivedOn(2).empty());
    EXPECT_TRUE(servers.receivedOn(-1).empty());
    EXPECT_EQ(Received(model), (std::vector<std::string>{"SETB=1", "swPORT?"}));
}

TEST(BoxServersTelnet, RefusedOpensEndAtOnceWithoutGreeting)
{
    BoxModel model(TestBox());
    BoxServers servers(model, {.telnet = 0});
    // Only the first opening is refused; it ends with no greeting and gets no log, so the next
    // accepted connection has index 0.
    servers.faults().telnetRefuseOpens = 1;
    TestSocket refused = ConnectTcp(servers.ports().telnet);
    bool ended = false;
    EXPECT_EQ(ReadUntil(
                  refused, [](const std::string &) { return false; }, kReplyWaitMs, &ended),
              "");
    EXPECT_TRUE(ended);
    TestSocket accepted = ConnectTcp(servers.ports().telnet);
    EXPECT_EQ(ReadLines(accepted, 1), "\r\n");
    ASSERT_TRUE(SendText(accepted, "PWR?\r\n"));
    EXPECT_EQ(ReadLines(accepted, 1), "1\r\n");
    EXPECT_EQ(servers.receivedOn(0), std::vector<std::string>{"PWR?"}) << "a refused connection has no log";
}

TEST(BoxServersTelnet, SilentBoxNeitherGreetsNorAnswers)
{
    BoxModel model(TestBox());
    BoxServers servers(model, {.telnet = 0});
    servers.faults().silent = true;
    TestSocket client = ConnectTcp(servers.ports().telnet);
    ASSERT_TRUE(SendText(client, "swPORT?\r\n"));
    EXPECT_EQ(ReadUntil(
                  client, [](const std::string &t) { return !t.empty(); }, kSilenceWaitMs),
              "");
    EXPECT_EQ(Received(model), std::vector<std::string>{"swPORT?"});
    // Late data after the box wakes up belongs to the next exchange, as on the real box.
    servers.faults().silent = false;
    ASSERT_TRUE(SendText(client, "PWR?\r\n"));
    EXPECT_EQ(ReadLines(client, 1), "1\r\n");
}

// ---- stop and start ----

TEST(BoxServers, StopClosesEverythingAndStartListensOnTheSamePorts)
{
    BoxModel model(TestBox());
    // All four servers are asked for, so each of them gets a real port to compare after the
    // restart.
    BoxServers servers(model, {.http = 0, .telnet = 0, .ssh = 0, .search = 0});
    const ServerPorts before = servers.ports();
    TestSocket telnet = ConnectTcp(before.telnet);
    ReadLines(telnet, 1);
    ASSERT_EQ(servers.telnetConnectionCount(), 1);

    // stop ends live connections as well as the listeners.
    servers.stop();
    EXPECT_TRUE(PeerEnds(telnet));
    EXPECT_EQ(servers.telnetConnectionCount(), 0);
    EXPECT_FALSE(ConnectTcp(before.telnet).valid());
    EXPECT_FALSE(ConnectTcp(before.http).valid());
    EXPECT_FALSE(ConnectTcp(before.ssh).valid());
    servers.stop(); // twice is harmless

    // start listens again on the ports assigned at construction rather than asking for new ones.
    servers.start();
    const ServerPorts after = servers.ports();
    EXPECT_EQ(after.http, before.http);
    EXPECT_EQ(after.telnet, before.telnet);
    EXPECT_EQ(after.ssh, before.ssh);
    EXPECT_EQ(after.search, before.search);
    TestSocket again = ConnectTcp(before.telnet);
    EXPECT_EQ(ReadLines(again, 1), "\r\n");
    ASSERT_TRUE(SendText(again, "PWR?\r\n"));
    EXPECT_EQ(ReadLines(again, 1), "1\r\n");
    TestSocket http = ConnectTcp(before.http);
    ASSERT_TRUE(SendText(http, HttpGet("/ADD?")));
    EXPECT_EQ(ReadHttpReply(http).body, "0\r\n");
}

TEST(BoxServers, UnrequestedServersAreNotServed)
{
    BoxModel model(TestBox());
    BoxServers servers(model, {.telnet = 0});
    const ServerPorts ports = servers.ports();
    EXPECT_EQ(ports.http, -1);
    EXPECT_EQ(ports.ssh, -1);
    EXPECT_EQ(ports.search, -1);
    EXPECT_GT(ports.telnet, 0);
}

TEST(BoxServers, PortInUseIsReportedAtConstruction)
{
    BoxModel model(TestBox());
    BoxServers first(model, {.telnet = 0});
    // Asking for a port already in use makes the constructor throw std::system_error.
    EXPECT_THROW(BoxServers(model, {.telnet = first.ports().telnet}), std::system_error);
}

TEST(BoxServers, DestroyingWithOpenConnectionsDoesNotHang)
{
    BoxModel model(TestBox());
    // The search server is not asked for here.
    auto servers = std::make_unique<BoxServers>(model, ServerPorts{.http = 0, .telnet = 0, .ssh = 0});
    TestSocket telnet = ConnectTcp(servers->ports().telnet);
    TestSocket http = ConnectTcp(servers->ports().http);
    TestSocket ssh = ConnectTcp(servers->ports().ssh);    // never starts its key exchange
    ASSERT_TRUE(SendText(http, "GET /SN? HTTP/1.1\r\n")); // half a request
    // Every connection is open on the server's side before it goes: the Telnet greeting and the
    // SSH banner have come (the HTTP connection, made before the SSH one, is accepted with it at
    // the latest).
    ASSERT_EQ(ReadLines(telnet, 1), "\r\n");
    ASSERT_EQ(ReadLines(ssh, 1).rfind("SSH-2.0-", 0), 0u);
    // Destruction must end all three connections, including a half-read HTTP request and an SSH
    // connection waiting for its key exchange.
    servers.reset();
    EXPECT_TRUE(PeerEnds(telnet));
    EXPECT_TRUE(PeerEnds(http));
    EXPECT_TRUE(PeerEnds(ssh));
}

// ---- UDP search ----

class SearchTest : public ::testing::Test {
protected:
    // Binds a UDP socket on loopback port 0 and keeps the assigned port, so the search server can
    // be told where to send its replies.
    void SetUp() override
    {
        listener_ = TestSocket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
        const sockaddr_in where = Loopback(0);
        ASSERT_EQ(::bind(listener_.get(), reinterpret_cast<const sockaddr *>(&where), sizeof where), 0);
        sockaddr_in bound{};
        socklen_t size = sizeof bound;
        ::getsockname(listener_.get(), reinterpret_cast<sockaddr *>(&bound), &size);
        replyPort_ = ntohs(bound.sin_port);
    }

    // Sends from the listener socket, so the datagram's sender is the loopback address.
    void sendTo(int port, std::string_view datagram)
    {
        const sockaddr_in where = Loopback(port);
        ::sendto(listener_.get(), datagram.data(), datagram.size(), 0,
                 reinterpret_cast<const sockaddr *>(&where), sizeof where);
    }

    // Waits up to waitMs for a datagram and returns it, or an empty text on timeout or error.
    // Anything past 1024 bytes is cut off.
    std::string receive(int waitMs)
    {
        pollfd readable{listener_.get(), POLLIN, 0};
        if (::poll(&readable, 1, waitMs) <= 0)
            return {};
        char buffer[1024];
        const ssize_t length = ::recv(listener_.get(), buffer, sizeof buffer, 0);
        return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
    }

    TestSocket listener_;
    int replyPort_ = 0;
};

TEST_F(SearchTest, AnswersTheQueryToTheSenderAtTheReplyPort)
{
    BoxModel model(TestBox());
    BoxServers servers(model, {.http = 0, .telnet = 0, .ssh = 0, .search = 0});
    // Replies go to this port at the sender's address rather than to the port the query came from.
    servers.setSearchReplyPort(replyPort_);
    sendTo(servers.ports().search, "SIKCKCGLOIW?");
    const ServerPorts p = servers.ports();
    // The reply gives the sender's address with a trailing space, then the ports actually served.
    EXPECT_EQ(receive(kReplyWaitMs), "Model Name: VK-2SP6T-A12\r\nSerial Number: 11501010001\r\n"
                                     "IP Address=127.0.0.1 \r\nHTTP Port: " +
                                         std::to_string(p.http) + " Telnet: " + std::to_string(p.telnet) +
                                         " SSH: " + std::to_string(p.ssh) + "\r\n");
    EXPECT_TRUE(Received(model).empty()) << "the search is not a command";
}

TEST_F(SearchTest, UnservedProtocolsAdvertiseTheStoredPorts)
{
    BoxModel model(TestBox());
    BoxServers servers(model, {.search = 0});
    servers.setSearchReplyPort(replyPort_);
    sendTo(servers.ports().search, "SIKCKCGLOIW?");
    const std::string reply = receive(kReplyWaitMs);
    // With only the search served, the reply advertises the ports stored in the network settings:
    // 80, 23 and 22 by default.
    EXPECT_NE(reply.find("HTTP Port: 80 Telnet: 23 SSH: 22\r\n"), std::string::npos) << reply;
}

TEST_F(SearchTest, OtherDatagramsAndASilentBoxGetNoReply)
{
    BoxModel model(TestBox());
    BoxServers servers(model, {.search = 0});
    servers.setSearchReplyPort(replyPort_);
    // Only the exact search query gets a reply; other datagrams are ignored.
    sendTo(servers.ports().search, "HELLO?");
    EXPECT_EQ(receive(kSilenceWaitMs), "");
    servers.faults().silent = true;
    sendTo(servers.ports().search, "SIKCKCGLOIW?");
    EXPECT_EQ(receive(kSilenceWaitMs), "");
    servers.faults().silent = false;
    sendTo(servers.ports().search, "SIKCKCGLOIW?");
    EXPECT_NE(receive(kReplyWaitMs), "");
}

} // namespace
} // namespace boxsim
