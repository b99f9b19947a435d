// One command round trip per Ethernet transport against boxsim on loopback: the driver beside
// a minimal client doing the same exchange on the same server (a bare socket for Telnet and
// HTTP, plain libcurl for HTTP too, plain libssh for SSH). The driver's cost is the ratio of
// the two (aim: within 1.25x on Telnet and SSH, 1.5x on HTTP over plain libcurl).
//
// For a steady ratio: the event pump is installed as the program installs it, sessions are
// opened outside the timed loops, and the benchmarks run repeatedly in random interleaving
// (both defaults, overridable on the command line); the ratios of the medians are printed last.
#include "BoxServers.h"
#include "DeviceEventPump.h"
#include "ETR_RF_Switch.h"
#include "EthernetTimings.h"
#include "EventLoopPumps.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <libssh/libssh.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char *kCommand = "SETP=1";

struct Box {
    boxsim::BoxModel model;
    boxsim::BoxServers servers{model, {.http = 0, .telnet = 0, .ssh = 0}};
    QTemporaryDir folder; // the SSH host keys the driver remembers, removed with the box
    std::string knownHosts = folder.filePath(QStringLiteral("ssh_known_hosts")).toStdString();

    Box()
    {
        model.with([](boxsim::BoxState &s) {
            s.net.password = "secret";
            s.received.reserve(1 << 20);
        });
    }
};

Box &TheBox()
{
    static Box box;
    return box;
}

// The received-text log grows with every exchange; keep it from costing more as it grows.
void ForgetReceived()
{
    TheBox().model.with([](boxsim::BoxState &s) { s.received.clear(); });
}

std::unique_ptr<ETR_RF_Switch> Driver(EthernetProtocol protocol)
{
    auto driver = std::make_unique<ETR_RF_Switch>();
    const auto ports = TheBox().servers.ports();
    driver->DeviceIPAddress = "127.0.0.1";
    driver->DeviceHttpPort = std::to_string(ports.http);
    driver->DeviceTelnetPort = std::to_string(ports.telnet);
    driver->DeviceSSHPort = ports.ssh;
    driver->DeviceSSH_User = "ssh_user";
    driver->DeviceSSH_PWD = "secret";
    driver->SetSshKnownHostsFile(TheBox().knownHosts);
    driver->PreferedProtocol = protocol;
    return driver;
}

void DriverRoundTrip(benchmark::State &state, EthernetProtocol protocol)
{
    auto driver = Driver(protocol);
    // Connections are made before the clock runs, as the bare clients make theirs.
    if (protocol == EthernetProtocol::Ssh && driver->OpenSSH() != 1)
        state.SkipWithError("no SSH session");
    if (protocol == EthernetProtocol::Telnet && driver->OpenTelNet() != 1)
        state.SkipWithError("no Telnet connection");
    for (auto _ : state) {
        if (driver->Set_SwitchesPort(1) != 1)
            state.SkipWithError("the command failed");
        if (state.iterations() % 1000 == 0)
            ForgetReceived();
    }
}

int ConnectTcp(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    return fd;
}

// Reads until `done` says the text is complete.
template <typename Done> bool ReadUntil(int fd, std::string &text, Done done)
{
    char chunk[1024];
    while (!done(text)) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            return false;
        text.append(chunk, static_cast<size_t>(n));
    }
    return true;
}

bool HasLine(const std::string &text)
{
    return text.find('\n') != std::string::npos;
}

void BareTelnet(benchmark::State &state)
{
    const int fd = ConnectTcp(TheBox().servers.ports().telnet);
    std::string greeting;
    ReadUntil(fd, greeting, HasLine);
    const std::string line = std::string(kCommand) + "\r\n";
    for (auto _ : state) {
        ::send(fd, line.data(), line.size(), MSG_NOSIGNAL);
        std::string reply;
        if (!ReadUntil(fd, reply, HasLine))
            state.SkipWithError("no reply");
        if (state.iterations() % 1000 == 0)
            ForgetReceived();
    }
    ::close(fd);
}

void BareHttp(benchmark::State &state)
{
    const int port = TheBox().servers.ports().http;
    const std::string request = "GET /" + std::string(kCommand) +
                                " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                                "\r\nAccept: */*\r\n\r\n";
    for (auto _ : state) {
        // A new connection per request, as the driver makes one per exchange.
        const int fd = ConnectTcp(port);
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        std::string reply;
        const bool complete = ReadUntil(fd, reply, [](const std::string &text) {
            const size_t head = text.find("\r\n\r\n");
            if (head == std::string::npos)
                return false;
            const size_t length = text.find("Content-Length:");
            const size_t body = length == std::string::npos ? 0 : std::stoul(text.substr(length + 15));
            return text.size() >= head + 4 + body;
        });
        ::close(fd);
        if (!complete)
            state.SkipWithError("no reply");
        if (state.iterations() % 1000 == 0)
            ForgetReceived();
    }
}

size_t IgnoreBody(char *, size_t size, size_t count, void *)
{
    return size * count;
}

// Plain libcurl, as any client would use it: one kept handle, a new connection per request
// as the driver makes (the box expects one).
void CurlHttp(benchmark::State &state)
{
    CURL *curl = curl_easy_init();
    const std::string url =
        "http://127.0.0.1:" + std::to_string(TheBox().servers.ports().http) + "/" + std::string(kCommand);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, IgnoreBody);
    for (auto _ : state) {
        if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK)
            state.SkipWithError(curl_easy_strerror(result));
        if (state.iterations() % 1000 == 0)
            ForgetReceived();
    }
    curl_easy_cleanup(curl);
}

void BareSsh(benchmark::State &state)
{
    ssh_session session = ssh_new();
    const int port = TheBox().servers.ports().ssh;
    const bool no = false;
    const int noDelay = 1; // as the driver: a short line is never held back
    ssh_options_set(session, SSH_OPTIONS_PROCESS_CONFIG, &no);
    ssh_options_set(session, SSH_OPTIONS_NODELAY, &noDelay);
    ssh_options_set(session, SSH_OPTIONS_HOST, "127.0.0.1");
    ssh_options_set(session, SSH_OPTIONS_PORT, &port);
    ssh_options_set(session, SSH_OPTIONS_USER, "ssh_user");
    ssh_options_set(session, SSH_OPTIONS_KNOWNHOSTS, "/dev/null");
    ssh_options_set(session, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, "/dev/null");
    ssh_channel channel = nullptr;
    if (ssh_connect(session) != SSH_OK ||
        ssh_userauth_password(session, nullptr, "secret") != SSH_AUTH_SUCCESS ||
        !(channel = ssh_channel_new(session)) || ssh_channel_open_session(channel) != SSH_OK ||
        ssh_channel_request_shell(channel) != SSH_OK) {
        state.SkipWithError("no SSH session");
        return;
    }
    char chunk[1024];
    auto readLine = [&] {
        std::string text;
        while (!HasLine(text)) {
            const int n = ssh_channel_read_timeout(channel, chunk, sizeof chunk, 0, 9000);
            if (n <= 0)
                return false;
            text.append(chunk, static_cast<size_t>(n));
        }
        return true;
    };
    readLine(); // the box's first line
    const std::string line = std::string(kCommand) + "\n";
    for (auto _ : state) {
        ssh_channel_write(channel, line.data(), static_cast<uint32_t>(line.size()));
        if (!readLine())
            state.SkipWithError("no reply");
        if (state.iterations() % 1000 == 0)
            ForgetReceived();
    }
    ssh_channel_close(channel);
    ssh_channel_free(channel);
    ssh_disconnect(session);
    ssh_free(session);
}

void DriverHttp(benchmark::State &state)
{
    DriverRoundTrip(state, EthernetProtocol::Http);
}
void DriverTelnet(benchmark::State &state)
{
    DriverRoundTrip(state, EthernetProtocol::Telnet);
}
void DriverSsh(benchmark::State &state)
{
    DriverRoundTrip(state, EthernetProtocol::Ssh);
}

} // namespace

// A fixed count per repetition: each request is a new connection, and the ports it leaves in
// TIME_WAIT must not run out over the repetitions.
constexpr int kHttpRequestsPerRepetition = 300;
BENCHMARK(BareHttp)->UseRealTime()->Iterations(kHttpRequestsPerRepetition);
BENCHMARK(CurlHttp)->UseRealTime()->Iterations(kHttpRequestsPerRepetition);
BENCHMARK(DriverHttp)->UseRealTime()->Iterations(kHttpRequestsPerRepetition);
BENCHMARK(BareTelnet)->UseRealTime();
BENCHMARK(DriverTelnet)->UseRealTime();
BENCHMARK(BareSsh)->UseRealTime();
BENCHMARK(DriverSsh)->UseRealTime();

namespace {

// The console report, and at its end the driver's ratios over the plain clients, of the
// medians of the repetitions (of single runs when there are none).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration && !medians_.count(name))
                singles_[name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const std::pair<const char *, const char *> ratios[] = {{"DriverHttp", "CurlHttp"},
                                                                {"DriverHttp", "BareHttp"},
                                                                {"DriverTelnet", "BareTelnet"},
                                                                {"DriverSsh", "BareSsh"}};
        for (const auto &[driver, plain] : ratios) {
            const double d = time(driver);
            const double p = time(plain);
            if (d > 0 && p > 0)
                std::printf("ratio %-12s / %-10s %.2f\n", driver, plain, d / p);
        }
    }

private:
    double time(const std::string &name) const
    {
        if (const auto it = medians_.find(name); it != medians_.end())
            return it->second;
        const auto it = singles_.find(name);
        return it == singles_.end() ? 0 : it->second;
    }

    std::map<std::string, double> medians_;
    std::map<std::string, double> singles_;
};

bool Given(int argc, char **argv, const std::string &flag)
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind(flag, 0) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InstallEventLoopPump();

    std::vector<std::string> defaults;
    const std::pair<const char *, const char *> steady[] = {
        {"--benchmark_enable_random_interleaving", "true"},
        {"--benchmark_repetitions", "30"},
        {"--benchmark_min_time", "0.03"},
        {"--benchmark_report_aggregates_only", "true"},
    };
    for (const auto &[flag, value] : steady)
        if (!Given(argc, argv, flag))
            defaults.push_back(std::string(flag) + "=" + value);
    std::vector<char *> args(argv, argv + argc);
    for (std::string &flag : defaults)
        args.push_back(flag.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
