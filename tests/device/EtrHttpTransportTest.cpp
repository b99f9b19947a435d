// The Ethernet driver on HTTP against the simulated box's HTTP server on 127.0.0.1.
#include "BoxServers.h"
#include "ETR_RF_Switch.h"
#include "EtrTestSupport.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using etrtest::kEthernetErrorMessage;

// The fixture serves a simulated box model over HTTP on a port the system picks (http = 0), and
// points a driver at it with short timings so retry and timeout tests finish quickly. The members
// are constructed in declaration order: services, model, servers, driver. That is why servers can
// be built from model in the initializer list, and why the driver is destroyed before the server
// it talks to.
class EtrHttpTransport : public ::testing::Test {
protected:
    EtrHttpTransport() : servers(model, {.http = 0})
    {
        driver.SetTimings(etrtest::ShortTimings());
        driver.DeviceIPAddress = "127.0.0.1";
        // The port is known only once servers is running, so it is read from the servers object
        // here.
        driver.DeviceHttpPort = std::to_string(servers.ports().http);
        driver.PreferedProtocol = EthernetProtocol::Http;
    }

    // Makes the simulated box demand a password; the driver's DevicePWD has to be set separately
    // by each test.
    void RequirePassword(const std::string &password)
    {
        model.with([&](boxsim::BoxState &s) {
            s.net.usePassword = true;
            s.net.password = password;
        });
    }

    std::vector<std::string> Received() { return model.snapshot().received; }
    uint8_t StateWord() { return model.snapshot().stateWord; }

    etrtest::ServiceRecorder services;
    boxsim::BoxModel model;
    boxsim::BoxServers servers;
    ETR_RF_Switch driver;
};

// Setting relay B sets bit 1 of the state word, so the status read back is 2. Likewise, relay A
// gives 1 and relay C gives 4 in the other tests.
TEST_F(EtrHttpTransport, CommandAndQueryRoundTrip)
{
    EXPECT_EQ(driver.Set_Switch("B", 1), 1);
    int16_t status = 0;
    EXPECT_EQ(driver.GetSwitchesStatus(status), 1);
    EXPECT_EQ(status, 2);
    std::string mn;
    EXPECT_EQ(driver.Read_ModelName(mn), 1);
    EXPECT_EQ(mn, model.snapshot().modelName);
    EXPECT_EQ(Received(), (std::vector<std::string>{"SETB=1", "swPORT?", ":MN?"}));
    EXPECT_TRUE(services.endings.empty());
}

TEST_F(EtrHttpTransport, WithAPasswordThePathStartsWithThePrefix)
{
    RequirePassword("secret");
    driver.DevicePWD = "PWD=secret;";
    EXPECT_EQ(driver.Set_Switch("A", 1), 1);
    int16_t status = 0;
    EXPECT_EQ(driver.GetSwitchesStatus(status), 1);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Received(), (std::vector<std::string>{"PWD=secret;SETA=1", "PWD=secret;swPORT?"}));
}

// With a wrong prefix, a query returns -1 and writes -1 into status, while a command returns 0 and
// ends the program with kProgramEndOnError. The state word stays 0, showing the box applied
// nothing.
TEST_F(EtrHttpTransport, AWrongPasswordChangesNothingAndACommandEndsTheProgram)
{
    RequirePassword("secret");
    driver.DevicePWD = "PWD=wrong;";
    int16_t status = 0;
    EXPECT_EQ(driver.GetSwitchesStatus(status), -1); // "Incorrect Password" is no state
    EXPECT_EQ(status, -1);
    EXPECT_EQ(driver.Set_Switch("A", 1), 0);
    EXPECT_EQ(services.endings, std::vector<std::string>{kEthernetErrorMessage});
    EXPECT_EQ(services.endStatuses, std::vector<int>{kProgramEndOnError})
        << "a connection error is no normal end";
    EXPECT_EQ(StateWord(), 0);
}

// Each text gets two attempts of one httpStageMs each, so a silent box costs at least two stages;
// the bound of eight stages leaves room for scheduling. The query fails quietly, the command ends
// the program, and each text reaches the box twice.
TEST_F(EtrHttpTransport, ASilentBoxFailsAfterTwoAttemptsOfOneStageEach)
{
    servers.faults().silent = true;
    const int stage = driver.Timings().httpStageMs;

    auto start = Clock::now();
    int16_t status = 0;
    EXPECT_EQ(driver.GetSwitchesStatus(status), -1);
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    EXPECT_GE(elapsed, 2 * stage);
    EXPECT_LT(elapsed, 2 * 4 * stage);
    EXPECT_TRUE(services.endings.empty());

    start = Clock::now();
    EXPECT_EQ(driver.Set_Switch("A", 1), 0);
    elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    EXPECT_GE(elapsed, 2 * stage);
    EXPECT_EQ(services.endings, std::vector<std::string>{kEthernetErrorMessage});
    EXPECT_EQ(Received(), (std::vector<std::string>{"swPORT?", "swPORT?", "SETA=1", "SETA=1"}));
}

TEST_F(EtrHttpTransport, AFailedRequestIsMadeOnceMore)
{
    // httpFailFirst makes the server fail that many of the following requests. One lost request is
    // covered by the second attempt. Two exhaust both attempts, so Read_SN returns 0 with sn set
    // to "-1".
    servers.faults().httpFailFirst = 1;
    EXPECT_EQ(driver.Set_Switch("C", 1), 1);
    EXPECT_TRUE(services.endings.empty());
    EXPECT_EQ(StateWord(), 4);

    servers.faults().httpFailFirst = 1;
    std::string sn;
    EXPECT_EQ(driver.Read_SN(sn), 1);
    EXPECT_EQ(sn, model.snapshot().serialNumber);

    servers.faults().httpFailFirst = 2; // both attempts lost
    EXPECT_EQ(driver.Read_SN(sn), 0);
    EXPECT_EQ(sn, "-1");
}

TEST_F(EtrHttpTransport, ACommandAnsweredZeroEndsTheProgramWithTheMessage)
{
    // A reply of 0 counts as failure for a switch command and for a settings save alike, and both
    // end the program with the Ethernet error message.
    servers.faults().httpReplyZero = true;
    EXPECT_EQ(driver.Set_SwitchesPort(3), 0);
    EXPECT_EQ(services.endings, std::vector<std::string>{kEthernetErrorMessage});

    services.endings.clear();
    EXPECT_EQ(driver.SaveEthernet_TCPIPPort(80), 0);
    EXPECT_EQ(services.endings, std::vector<std::string>{kEthernetErrorMessage});
}

TEST_F(EtrHttpTransport, ACommandAnsweredTwoIsReturnedWithoutEndingTheProgram)
{
    // With the 24 V supply at 0 the box answers 2, and the driver returns that value without
    // ending the program.
    model.with([](boxsim::BoxState &s) { s.supply24V = 0; });
    EXPECT_EQ(driver.Set_Switch("A", 1), 2);
    EXPECT_TRUE(services.endings.empty());
}

// http_proxy points at another local port. Success, with the box itself recording the query, shows
// the request went straight to the box. The old value is restored right after the call so later
// tests see the environment unchanged.
TEST_F(EtrHttpTransport, AProxyInTheEnvironmentIsNeverUsedForABox)
{
    const char *old = std::getenv("http_proxy");
    const std::string saved = old ? old : "";
    ::setenv("http_proxy", "http://127.0.0.1:9", 1);
    int16_t status = 0;
    const int16_t result = driver.GetSwitchesStatus(status);
    if (old)
        ::setenv("http_proxy", saved.c_str(), 1);
    else
        ::unsetenv("http_proxy");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Received(), std::vector<std::string>{"swPORT?"});
}

TEST_F(EtrHttpTransport, NetworkSettingsRoundTrip)
{
    int16_t b[4] = {};
    EXPECT_EQ(driver.GetEthernet_IPAddress(b[0], b[1], b[2], b[3]), 1);
    EXPECT_EQ((std::vector<int16_t>{b[0], b[1], b[2], b[3]}), (std::vector<int16_t>{192, 168, 9, 40}));
    int16_t m[6] = {};
    EXPECT_EQ(driver.GetEthernet_MACAddress(m[0], m[1], m[2], m[3], m[4], m[5]), 1);
    EXPECT_EQ((std::vector<int16_t>{m[0], m[1], m[2], m[3], m[4], m[5]}),
              (std::vector<int16_t>{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}));
    // With strictLetterCase on, the server accepts only the letter case it expects, so these saves
    // also check how the driver spells the setting commands.
    servers.faults().strictLetterCase = true;
    EXPECT_EQ(driver.SaveEthernet_IPAddress(10, 0, 0, 5), 1);
    EXPECT_EQ(driver.SaveEthernet_SSHLoginName("admin"), 1);
    const auto net = model.snapshot().net;
    EXPECT_EQ(net.ip, (std::array<uint8_t, 4>{10, 0, 0, 5}));
    EXPECT_EQ(net.sshLoginName, "admin");
    EXPECT_TRUE(services.endings.empty());
}

// An HTTP box that answers every request with one fixed body, for bodies boxsim never sends.
class FixedBodyHttpBox {
public:
    // The listener is bound, and port_ filled, before the serving thread starts, so port() can be
    // used as soon as construction ends.
    explicit FixedBodyHttpBox(std::string body) : body_(std::move(body))
    {
        listener_ = etrtest::ListenOnLoopback(port_);
        thread_ = std::thread([this] { serve(); });
    }
    // stopping_ is set before the join, and the 5 ms poll timeout in serve bounds how long the
    // join waits. The listener is closed only after the thread can no longer use it.
    ~FixedBodyHttpBox()
    {
        stopping_ = true;
        thread_.join();
        ::close(listener_);
    }
    FixedBodyHttpBox(const FixedBodyHttpBox &) = delete;
    FixedBodyHttpBox &operator=(const FixedBodyHttpBox &) = delete;

    std::string port() const { return std::to_string(port_); }

private:
    // Handles one connection at a time. It reads until the blank line that ends the headers, or
    // until the peer closes, ignores the request, and answers with the fixed body and Connection:
    // close. MSG_NOSIGNAL keeps a peer that has already gone from raising SIGPIPE.
    void serve()
    {
        while (!stopping_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 5) <= 0)
                continue;
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            std::string request;
            char chunk[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
                if (n <= 0)
                    break;
                request.append(chunk, static_cast<size_t>(n));
            }
            const std::string response =
                "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body_.size()) +
                "\r\nConnection: close\r\n\r\n" + body_;
            ::send(fd, response.data(), response.size(), MSG_NOSIGNAL);
            ::close(fd);
        }
    }

    std::string body_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// Each empty body causes one beep. A query still returns the empty text, while a command returns 0
// and ends the program.
TEST(EtrHttpReplies, AnEmptyBodyBeepsAndACommandGivenOneEndsTheProgram)
{
    etrtest::ServiceRecorder services;
    FixedBodyHttpBox box("");
    ETR_RF_Switch driver;
    driver.SetTimings(etrtest::ShortTimings());
    driver.DeviceIPAddress = "127.0.0.1";
    driver.DeviceHttpPort = box.port();
    EXPECT_EQ(driver.GetHeatAlarm(), "");
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(driver.Set_Switch("A", 1), 0);
    EXPECT_EQ(services.beeps, 2);
    EXPECT_EQ(services.endings, std::vector<std::string>{kEthernetErrorMessage});
}

TEST(EtrHttpReplies, AtMostTwoLineEndsAreCutFromAReply)
{
    const std::pair<const char *, const char *> cases[] = {
        {"1\r\n", "1"}, {"1\r\n\r\n", "1\r\n"}, {"1", "1"}, {"\r\n", ""}};
    // A fresh server for each body, since the body is fixed when the server is constructed.
    // "1\r\n\r\n" keeps one CRLF, because at most two characters are cut.
    for (const auto &[body, reply] : cases) {
        etrtest::ServiceRecorder services;
        FixedBodyHttpBox box(body);
        ETR_RF_Switch driver;
        driver.SetTimings(etrtest::ShortTimings());
        driver.DeviceIPAddress = "127.0.0.1";
        driver.DeviceHttpPort = box.port();
        EXPECT_EQ(driver.GetHeatAlarm(), reply) << "body \"" << body << "\"";
    }
}

} // namespace
