// The Ethernet driver against peers that are no proper box: silent, flooding, trickling, sending
// an endless line or binary junk, on each transport. Every exchange must fail by its deadline
// (never stretched by bytes that trickle in), memory must stay flat, and events must keep
// running all through the wait.
#include "BoxServers.h"
#include "DeviceEventPump.h"
#include "ETR_RF_Switch.h"
#include "EthernetError.h"
#include "EthernetTransport.h"
#include "EtrTestSupport.h"
#include "MisbehavingPeer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using boxsim::Misbehaviour;
using boxsim::PeerProtocol;

long long MsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

long long ResidentBytes()
{
    long long pages = 0;
    long long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lld %lld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * ::sysconf(_SC_PAGESIZE);
}

// Installed as the event pump for one exchange: how often events ran, the longest time they
// did not, and the most memory the process held meanwhile.
class PumpWatch {
public:
    PumpWatch() : start_(Clock::now()), last_(start_), baseline_(ResidentBytes()), peak_(baseline_)
    {
        SetEventPump([this] { pumped(); });
    }
    ~PumpWatch() { SetEventPump(nullptr); }
    PumpWatch(const PumpWatch &) = delete;
    PumpWatch &operator=(const PumpWatch &) = delete;

    // Ends the watch: the time since the last pump counts as a gap too.
    void Finish()
    {
        pumped();
        --pumps_;
        SetEventPump(nullptr);
    }

    int pumps() const { return pumps_; }
    long long longestGapMs() const { return longestGapMs_; }
    long long growthBytes() const { return peak_ - baseline_; }

private:
    void pumped()
    {
        const auto now = Clock::now();
        longestGapMs_ = std::max(longestGapMs_, MsBetween(last_, now));
        last_ = now;
        ++pumps_;
        peak_ = std::max(peak_, ResidentBytes());
    }

    Clock::time_point start_;
    Clock::time_point last_;
    long long baseline_;
    long long peak_;
    int pumps_ = 0;
    long long longestGapMs_ = 0;
};

const char *Name(PeerProtocol protocol)
{
    switch (protocol) {
    case PeerProtocol::Http:
        return "HTTP";
    case PeerProtocol::Telnet:
        return "Telnet";
    case PeerProtocol::Ssh:
        return "SSH";
    }
    return "?";
}

const char *Name(Misbehaviour misbehaviour)
{
    switch (misbehaviour) {
    case Misbehaviour::Silent:
        return "silent";
    case Misbehaviour::Flood:
        return "flood";
    case Misbehaviour::Trickle:
        return "trickle";
    case Misbehaviour::EndlessLine:
        return "endless line";
    case Misbehaviour::Junk:
        return "junk";
    }
    return "?";
}

EthernetTimings Timings()
{
    EthernetTimings t = etrtest::ShortTimings();
    t.httpStageMs = 400;
    t.telnetQueryWaitMs = 400;
    t.sshTimeoutMs = 1000;
    return t;
}

// The longest a failed query may take by the rules, before any slack.
long long RuleMs(PeerProtocol protocol, const EthernetTimings &t)
{
    constexpr int kAttempts = 2;
    switch (protocol) {
    case PeerProtocol::Http: // one stage to connect and one for the whole reply, per attempt
        return kAttempts * 2LL * t.httpStageMs;
    case PeerProtocol::Telnet: { // an opening, then each attempt's wait and the reopening after it
        const long long open = t.telnetConnectMs + t.telnetGreetingMs;
        return open + kAttempts * (t.telnetQueryWaitMs + open);
    }
    case PeerProtocol::Ssh: // the opening and the exchange, each one deadline
        return 2LL * t.sshTimeoutMs;
    }
    return 0;
}

// The least a silent or trickling peer must be waited for: each attempt's full reply wait.
long long FullWaitMs(PeerProtocol protocol, const EthernetTimings &t)
{
    switch (protocol) {
    case PeerProtocol::Http:
        return 2LL * t.httpStageMs;
    case PeerProtocol::Telnet:
        return 2LL * t.telnetQueryWaitMs;
    case PeerProtocol::Ssh:
        return t.sshTimeoutMs;
    }
    return 0;
}

void Reach(ETR_RF_Switch &driver, PeerProtocol protocol, int port, const std::string &knownHosts)
{
    driver.SetTimings(Timings());
    driver.DeviceIPAddress = "127.0.0.1";
    driver.DeviceHttpPort = std::to_string(port);
    driver.DeviceTelnetPort = std::to_string(port);
    driver.DeviceSSHPort = port;
    driver.DeviceSSH_User = "ssh_user";
    driver.DeviceSSH_PWD = "secret";
    driver.SetSshKnownHostsFile(knownHosts);
    driver.PreferedProtocol = protocol == PeerProtocol::Telnet ? EthernetProtocol::Telnet
                              : protocol == PeerProtocol::Ssh  ? EthernetProtocol::Ssh
                                                               : EthernetProtocol::Http;
}

// Slack for a loaded machine: generous against the rules, far below what a wait that restarts
// with every byte, or a read loop without end, would take.
constexpr long long kSlackMs = 1200;
constexpr long long kLongestPumpGapMs = 1000;
// AddressSanitizer keeps freed blocks in quarantine, so the resident size grows with every buffer
// the exchange churns through even when none is kept; the bound stays far below what an unbounded
// reply grows to (hundreds of megabytes within the wait).
// GCC says so with __SANITIZE_ADDRESS__, Clang (before 17) only through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RFSW_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(RFSW_TEST_ASAN)
constexpr long long kMaxGrowthBytes = 64LL * 1024 * 1024;
#else
constexpr long long kMaxGrowthBytes = 8LL * 1024 * 1024;
#endif

TEST(EtrTransportDeadline, EveryExchangeWithAMisbehavingPeerFailsByItsDeadlineWithEventsRunning)
{
    const PeerProtocol protocols[] = {PeerProtocol::Http, PeerProtocol::Telnet, PeerProtocol::Ssh};
    const Misbehaviour misbehaviours[] = {Misbehaviour::Silent, Misbehaviour::Flood, Misbehaviour::Trickle,
                                          Misbehaviour::EndlessLine, Misbehaviour::Junk};
    for (PeerProtocol protocol : protocols) {
        for (Misbehaviour misbehaviour : misbehaviours) {
            const std::string name = std::string(Name(protocol)) + ", " + Name(misbehaviour);
            etrtest::TempFolder folder;
            etrtest::ServiceRecorder services;
            boxsim::MisbehavingPeer peer(protocol, misbehaviour, {.trickleMs = 20, .maxSeconds = 30});
            ETR_RF_Switch driver;
            Reach(driver, protocol, peer.port(), (folder.path() / "ssh_known_hosts").string());

            PumpWatch watch;
            const auto start = Clock::now();
            int16_t status = 0;
            const int16_t result = driver.GetSwitchesStatus(status);
            const long long elapsed = MsBetween(start, Clock::now());
            watch.Finish();

            EXPECT_EQ(result, -1) << name;
            EXPECT_EQ(status, -1) << name;
            EXPECT_LE(elapsed, RuleMs(protocol, driver.Timings()) + kSlackMs) << name;
            if (misbehaviour == Misbehaviour::Silent || misbehaviour == Misbehaviour::Trickle) {
                EXPECT_GE(elapsed, FullWaitMs(protocol, driver.Timings())) << name << ": waited in full";
            }
            EXPECT_GT(watch.pumps(), 0) << name;
            EXPECT_LE(watch.longestGapMs(), kLongestPumpGapMs) << name << ": events kept running";
            EXPECT_LE(watch.growthBytes(), kMaxGrowthBytes) << name << ": memory stayed flat";
            EXPECT_TRUE(services.messages.empty()) << name;
            EXPECT_TRUE(services.endings.empty()) << name;
        }
    }
}

// A command on HTTP that gets no whole reply in time fails like one that gets none: the
// program-end message, after both attempts' deadlines and no later.
TEST(EtrTransportDeadline, AnHttpCommandToATricklingPeerEndsTheProgramByItsDeadline)
{
    etrtest::ServiceRecorder services;
    boxsim::MisbehavingPeer peer(PeerProtocol::Http, Misbehaviour::Trickle,
                                 {.trickleMs = 20, .maxSeconds = 30});
    ETR_RF_Switch driver;
    Reach(driver, PeerProtocol::Http, peer.port(), "/dev/null");

    PumpWatch watch;
    const auto start = Clock::now();
    EXPECT_EQ(driver.Set_Switch("A", 1), 0);
    const long long elapsed = MsBetween(start, Clock::now());
    watch.Finish();
    EXPECT_GE(elapsed, FullWaitMs(PeerProtocol::Http, driver.Timings()));
    EXPECT_LE(elapsed, RuleMs(PeerProtocol::Http, driver.Timings()) + kSlackMs);
    EXPECT_LE(watch.longestGapMs(), kLongestPumpGapMs);
    EXPECT_EQ(services.endings, std::vector<std::string>{etrtest::kEthernetErrorMessage});
}

// A flood is read no further than a reply's worth per exchange: the read fails as soon as that
// much came without a reply, well before the deadline.
TEST(EtrTransportDeadline, AFloodFailsAtOnceInsteadOfAtTheDeadline)
{
    const PeerProtocol protocols[] = {PeerProtocol::Http, PeerProtocol::Telnet, PeerProtocol::Ssh};
    for (PeerProtocol protocol : protocols) {
        etrtest::TempFolder folder;
        etrtest::ServiceRecorder services;
        boxsim::MisbehavingPeer peer(protocol, Misbehaviour::Flood, {.trickleMs = 20, .maxSeconds = 30});
        ETR_RF_Switch driver;
        Reach(driver, protocol, peer.port(), (folder.path() / "ssh_known_hosts").string());
        int16_t status = 0;
        const auto start = Clock::now();
        EXPECT_EQ(driver.GetSwitchesStatus(status), -1) << Name(protocol);
        EXPECT_LT(MsBetween(start, Clock::now()), FullWaitMs(protocol, driver.Timings()))
            << Name(protocol) << ": a flood fails at once, without waiting for the deadline";
    }
}

// Now that HTTP and SSH waits let events run too, a handler run during the wait must not start a
// second exchange on the same driver: it is refused, and the exchange under way ends as usual.
TEST(EtrTransportDeadline, AnExchangeStartedWhileAnHttpOrSshExchangeWaitsIsRefused)
{
    const PeerProtocol protocols[] = {PeerProtocol::Http, PeerProtocol::Ssh};
    for (PeerProtocol protocol : protocols) {
        etrtest::TempFolder folder;
        etrtest::ServiceRecorder services;
        boxsim::BoxModel model;
        model.with([](boxsim::BoxState &s) {
            s.address = 7;
            s.net.password = "secret";
            s.net.sshLoginName = "ssh_user";
        });
        boxsim::BoxServers servers(model, {.http = 0, .ssh = 0});
        ETR_RF_Switch driver;
        const bool ssh = protocol == PeerProtocol::Ssh;
        Reach(driver, protocol, ssh ? servers.ports().ssh : servers.ports().http,
              (folder.path() / "ssh_known_hosts").string());

        int16_t nestedQuery = 0;
        int16_t nestedOpen = 0;
        bool nestedCommandRefused = false;
        bool nested = false;
        SetEventPump([&] {
            if (nested)
                return;
            nested = true;
            int16_t status = 0;
            nestedQuery = driver.GetSwitchesStatus(status);
            nestedOpen = driver.OpenSSH();
            try {
                driver.Set_Switch("A", 1);
            } catch (const EthernetBusyError &) {
                nestedCommandRefused = true;
            }
        });
        EXPECT_EQ(driver.Get_Address(), 7) << Name(protocol);
        SetEventPump(nullptr);
        EXPECT_TRUE(nested) << Name(protocol) << ": events ran during the exchange";
        EXPECT_EQ(nestedQuery, -1) << Name(protocol);
        EXPECT_EQ(nestedOpen, -2) << Name(protocol);
        EXPECT_TRUE(nestedCommandRefused) << Name(protocol);
        EXPECT_EQ(model.snapshot().received, std::vector<std::string>{"ADD?"}) << Name(protocol);
        EXPECT_TRUE(services.endings.empty()) << Name(protocol);
    }
}

} // namespace
