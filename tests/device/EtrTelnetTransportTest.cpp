// The Ethernet driver on Telnet: against the simulated box's Telnet server, and against a
// scripted box where the test must control every byte.
#include "BoxServers.h"
#include "DeviceEventPump.h"
#include "ETR_RF_Switch.h"
#include "ETR_RF_Switch2.h"
#include "EthernetError.h"
#include "EtrScriptedTelnetBox.h"
#include "EtrTestSupport.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using etrtest::Line;
using etrtest::ScriptedTelnetBox;
using Texts = std::vector<std::string>;

// This gives the milliseconds elapsed since start, for the lower bounds on the waits.
long long MsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A port on 127.0.0.1 where nothing listens.
std::string ClosedPort()
{
    // Binding port 0 on loopback lets the system pick a free port. Closing the socket right after
    // leaves that port with nothing listening, so a connect there is refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(fd);
    return std::to_string(ntohs(address.sin_port));
}

// The HTTP port is set as well as the Telnet port, so a fallback from Telnet to HTTP reaches the
// same simulated box.
void UseTelnet(EthernetDriver &driver, const std::string &telnetPort, const std::string &httpPort)
{
    driver.SetTimings(etrtest::ShortTimings());
    driver.DeviceIPAddress = "127.0.0.1";
    driver.DeviceTelnetPort = telnetPort;
    driver.DeviceHttpPort = httpPort;
    driver.PreferedProtocol = EthernetProtocol::Telnet;
}

// The servers listen on ports picked at start-up for both HTTP and Telnet. receivedOn(i) gives the
// texts received on the i-th Telnet connection.
class EtrTelnetTransport : public ::testing::Test {
protected:
    EtrTelnetTransport() : servers(model, {.http = 0, .telnet = 0})
    {
        UseTelnet(driver, std::to_string(servers.ports().telnet), std::to_string(servers.ports().http));
    }

    Texts Received() { return model.snapshot().received; }

    etrtest::ServiceRecorder services;
    boxsim::BoxModel model;
    boxsim::BoxServers servers;
    ETR_RF_Switch driver;
};

// One Telnet connection carries both the command and the query. services.pumps > 0 shows the
// driver let events run while it waited.
TEST_F(EtrTelnetTransport, CommandAndQueryRoundTrip)
{
    EXPECT_EQ(driver.Set_Switch("B", 1), 1);
    int16_t status = 0;
    EXPECT_EQ(driver.GetSwitchesStatus(status), 1);
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(driver.TelNetIsOpen);
    EXPECT_EQ(servers.telnetConnectionCount(), 1);
    EXPECT_EQ(servers.receivedOn(0), (Texts{"SETB=1", "swPORT?"}));
    EXPECT_GT(services.pumps, 0); // the waits let events run
}

// The prefix from DevicePWD goes in front of queries as well as commands.
TEST_F(EtrTelnetTransport, WithAPasswordEveryLineStartsWithThePrefix)
{
    model.with([](boxsim::BoxState &s) {
        s.net.usePassword = true;
        s.net.password = "secret";
    });
    driver.DevicePWD = "PWD=secret;";
    EXPECT_EQ(driver.Set_Switch("A", 1), 1);
    std::string sn;
    EXPECT_EQ(driver.Read_SN(sn), 1);
    EXPECT_EQ(sn, model.snapshot().serialNumber);
    EXPECT_EQ(Received(), (Texts{"PWD=secret;SETA=1", "PWD=secret;:SN?"}));
    EXPECT_EQ(model.snapshot().stateWord, 1);
}

// With the wrong prefix the box ignores the command, which still gives 1. The query gives -1, and
// the state word stays 0.
TEST_F(EtrTelnetTransport, AWrongPasswordChangesNothing)
{
    model.with([](boxsim::BoxState &s) {
        s.net.usePassword = true;
        s.net.password = "secret";
    });
    driver.DevicePWD = "PWD=wrong;";
    EXPECT_EQ(driver.Set_Switch("A", 1), 1); // a Telnet command does not look at its reply
    int16_t status = 0;
    EXPECT_EQ(driver.GetSwitchesStatus(status), -1);
    EXPECT_EQ(model.snapshot().stateWord, 0);
    EXPECT_TRUE(services.endings.empty());
}

// For a silent box the text is sent, the driver waits telnetQueryWaitMs, reconnects, sends it once
// more and waits again. It then reconnects again, so connection 2 exists but carries nothing. The
// total time is at least twice the wait, and the protocol stays Telnet.
TEST_F(EtrTelnetTransport, ASilentBoxGetsTheTextTwiceWithAReconnectAfterEachWait)
{
    servers.faults().silent = true;
    const int wait = driver.Timings().telnetQueryWaitMs;
    const auto start = Clock::now();
    int16_t status = 0;
    EXPECT_EQ(driver.GetSwitchesStatus(status), -1);
    EXPECT_GE(MsSince(start), 2 * wait);
    EXPECT_EQ(servers.receivedOn(0), Texts{"swPORT?"});
    EXPECT_EQ(servers.receivedOn(1), Texts{"swPORT?"});
    EXPECT_EQ(servers.receivedOn(2), Texts{}); // reopened after the second silence too
    EXPECT_EQ(driver.PreferedProtocol, EthernetProtocol::Telnet);

    EXPECT_EQ(driver.Set_Switch("A", 1), 1); // a silent command still gives 1
    EXPECT_TRUE(services.endings.empty());
}

// ETR_RF_Switch2 uses its own telnetQueryWaitMs, set here to twice the command wait. Its two
// silent attempts take at least twice that query wait.
TEST_F(EtrTelnetTransport, ThePollInstanceWaitsLongerOnItsOwnConnection)
{
    servers.faults().silent = true;
    ETR_RF_Switch2 poll;
    UseTelnet(poll, driver.DeviceTelnetPort, driver.DeviceHttpPort);
    EthernetTimings timings = poll.Timings();
    timings.telnetQueryWaitMs = 2 * timings.telnetCommandWaitMs;
    poll.SetTimings(timings);
    const auto start = Clock::now();
    int16_t status = 0;
    EXPECT_EQ(poll.GetSwitchesStatus(status), -1);
    EXPECT_GE(MsSince(start), 2 * timings.telnetQueryWaitMs);
}

// The expectations show A reading as 1 and both A and B as 3 after "swPORT?". Commands from driver
// stay on connection 0, while the poll instance's queries use a second connection of its own.
TEST_F(EtrTelnetTransport, ThePollInstanceHoldsASecondConnectionOfItsOwn)
{
    ETR_RF_Switch2 poll;
    // What a panel copies into the poll instance on each tick.
    poll.SetTimings(etrtest::ShortTimings());
    poll.PreferedProtocol = driver.PreferedProtocol;
    poll.DeviceIPAddress = driver.DeviceIPAddress;
    poll.DevicePWD = driver.DevicePWD;
    poll.DeviceTelnetPort = driver.DeviceTelnetPort;

    EXPECT_EQ(driver.Set_Switch("A", 1), 1);
    int16_t status = 0;
    EXPECT_EQ(poll.GetSwitchesStatus(status), 1);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(driver.Set_Switch("B", 1), 1);
    EXPECT_EQ(poll.GetSwitchesStatus(status), 1);
    EXPECT_EQ(status, 3);

    EXPECT_EQ(servers.telnetConnectionCount(), 2);
    EXPECT_EQ(servers.receivedOn(0), (Texts{"SETA=1", "SETB=1"}));
    EXPECT_EQ(servers.receivedOn(1), (Texts{"swPORT?", "swPORT?"}));
}

// Two refused Telnet opens turn the query to HTTP, and PreferedProtocol stays Http. The text
// reaches the box only once, and the next command makes no Telnet connection.
TEST_F(EtrTelnetTransport, AQueryFallsBackToHttpForGoodWhenTelnetCannotBeOpenedTwice)
{
    servers.faults().telnetRefuseOpens = 2;
    std::string sn;
    EXPECT_EQ(driver.Read_SN(sn), 1);
    EXPECT_EQ(sn, model.snapshot().serialNumber);
    EXPECT_EQ(driver.PreferedProtocol, EthernetProtocol::Http);
    EXPECT_EQ(servers.telnetConnectionCount(), 0);
    EXPECT_EQ(Received(), Texts{":SN?"}); // reached the box once, by HTTP

    EXPECT_EQ(driver.Set_Switch("A", 1), 1); // and the next command stays on HTTP
    EXPECT_EQ(servers.telnetConnectionCount(), 0);
}

// One refused open followed by a successful one keeps the query on Telnet.
TEST_F(EtrTelnetTransport, AQueryUsesTelnetWhenTheSecondOpenSucceeds)
{
    servers.faults().telnetRefuseOpens = 1;
    int16_t status = 0;
    EXPECT_EQ(driver.GetSwitchesStatus(status), 1);
    EXPECT_EQ(driver.PreferedProtocol, EthernetProtocol::Telnet);
    EXPECT_EQ(servers.telnetConnectionCount(), 1);
}

// A command gives up on Telnet after a single failed open and is sent by HTTP. The box's 0 reply
// becomes the command's result, and nothing is ended.
TEST_F(EtrTelnetTransport, ACommandFallsBackAfterOneFailedOpenWithoutTheZeroTest)
{
    driver.DeviceTelnetPort = ClosedPort();
    servers.faults().httpReplyZero = true;
    EXPECT_EQ(driver.Set_Switch("A", 1), 0);
    EXPECT_EQ(driver.PreferedProtocol, EthernetProtocol::Http);
    EXPECT_TRUE(services.endings.empty());
    EXPECT_EQ(Received(), Texts{"SETA=1"});
}

// Once the servers stop, the same open connection makes a query give -1. A command throws
// EthernetError instead.
TEST_F(EtrTelnetTransport, ABrokenConnectionFailsAQueryAndThrowsFromACommand)
{
    int16_t status = 0;
    EXPECT_EQ(driver.GetSwitchesStatus(status), 1);
    servers.stop();
    EXPECT_EQ(driver.GetSwitchesStatus(status), -1);
    EXPECT_THROW(driver.Set_Switch("A", 1), EthernetError);
}

// After CloseTelNet, the next query opens connection 1 rather than reusing connection 0.
TEST_F(EtrTelnetTransport, CloseTelNetMakesTheNextExchangeReconnect)
{
    int16_t status = 0;
    EXPECT_EQ(driver.GetSwitchesStatus(status), 1);
    EXPECT_EQ(driver.CloseTelNet(), 1);
    EXPECT_FALSE(driver.TelNetIsOpen);
    EXPECT_EQ(driver.GetSwitchesStatus(status), 1);
    EXPECT_EQ(servers.receivedOn(0), Texts{"swPORT?"});
    EXPECT_EQ(servers.receivedOn(1), Texts{"swPORT?"});
}

// Opening sends no text. The greeting is discarded, so the first query reads its own reply on this
// connection.
TEST_F(EtrTelnetTransport, OpenTelNetConnectsAndDropsTheGreeting)
{
    EXPECT_EQ(driver.OpenTelNet(), 1);
    EXPECT_TRUE(driver.TelNetIsOpen);
    EXPECT_EQ(servers.telnetConnectionCount(), 1);
    EXPECT_TRUE(Received().empty()) << "opening sends no text";
    int16_t status = 0;
    EXPECT_EQ(driver.GetSwitchesStatus(status), 1); // on the connection just opened
    EXPECT_EQ(servers.receivedOn(0), Texts{"swPORT?"});
}

// A closed port, the non-numeric "23x" and an empty port each give 0. The flag keeps the true it
// had from the earlier successful open.
TEST_F(EtrTelnetTransport, AFailedOpenTelNetGivesZeroAndLeavesTheFlagAsItWas)
{
    ASSERT_EQ(driver.OpenTelNet(), 1);
    for (const std::string &port : {ClosedPort(), std::string("23x"), std::string()}) {
        SCOPED_TRACE("port \"" + port + "\"");
        driver.DeviceTelnetPort = port;
        EXPECT_EQ(driver.OpenTelNet(), 0);
        EXPECT_TRUE(driver.TelNetIsOpen) << "a failed open does not mark the instance closed";
    }
}

// Against a box whose every byte the test writes.
class EtrTelnetScripted : public ::testing::Test {
protected:
    // HTTP port "1" is set only so the driver has one.
    EtrTelnetScripted() { UseTelnet(driver, box.port(), "1"); }

    etrtest::ServiceRecorder services;
    ScriptedTelnetBox box;
    ETR_RF_Switch driver;
};

// The first reply carries an extra "stale" line, and "9" then arrives unasked between exchanges.
// The second query still reads 2, so text left over before an exchange is not taken as its reply.
TEST_F(EtrTelnetScripted, LeftoversOfAnEarlierExchangeAreNeverTheNextReply)
{
    box.Reply(Line("1\r\nstale")); // a second line the query did not ask for
    box.Reply(Line("2"));
    int16_t status = 0;
    EXPECT_EQ(driver.GetSwitchesStatus(status), 1);
    EXPECT_EQ(status, 1);
    box.SendUnasked("9\r\n"); // arrives between exchanges
    EXPECT_EQ(driver.GetSwitchesStatus(status), 1);
    EXPECT_EQ(status, 2);
}

// The reply comes in three pieces 40 ms apart, with Telnet option bytes inside the middle one. The
// read joins the pieces, drops the option bytes and removes the leading "MN=".
TEST_F(EtrTelnetScripted, AReplySplitAcrossReadsAndOptionBytesAreOneReply)
{
    box.Reply({{"MN=VK-2", "SP6T\xFF\xFB\x01-A12", "\r\n"}, 40});
    std::string mn;
    EXPECT_EQ(driver.Read_ModelName(mn), 1);
    EXPECT_EQ(mn, "VK-2SP6T-A12");
}

// The first "ADD?" gets no answer. The driver reconnects, which makes a second connection, sends
// the text again and takes 7 from that reply.
TEST_F(EtrTelnetScripted, ALateReplyIsTakenFromTheSecondAttempt)
{
    box.Reply(etrtest::Silence());
    box.Reply(Line("7"));
    EXPECT_EQ(driver.Get_Address(), 7);
    EXPECT_EQ(box.Received(), (Texts{"ADD?", "ADD?"}));
    EXPECT_EQ(box.Connections(), 2);
}

// A reply of only "\r\n" reads as the empty text.
TEST_F(EtrTelnetScripted, AReplyOfOnlyLineEndsIsTheEmptyText)
{
    box.Reply(Line(""));
    EXPECT_EQ(driver.GetHeatAlarm(), "");
}

// The pump runs while Get_Address waits for its reply, and the nested flag lets it act only once.
// Inside it, a query gives -1 and a command throws EthernetBusyError. Neither sends anything, so
// the box receives only the outer "ADD?".
TEST_F(EtrTelnetScripted, AnExchangeStartedWhileAnotherWaitsIsRefused)
{
    box.Reply({{"4\r\n"}, 0});
    int nestedQuery = 0;
    bool nestedCommandRefused = false;
    bool nested = false;
    SetEventPump([&] {
        if (nested)
            return;
        nested = true;
        int16_t status = 0;
        nestedQuery = driver.GetSwitchesStatus(status);
        try {
            driver.Set_Switch("A", 1);
        } catch (const EthernetBusyError &) {
            nestedCommandRefused = true;
        }
    });
    EXPECT_EQ(driver.Get_Address(), 4);
    EXPECT_EQ(nestedQuery, -1);
    EXPECT_TRUE(nestedCommandRefused);
    EXPECT_EQ(box.Received(), Texts{"ADD?"});
}

} // namespace
