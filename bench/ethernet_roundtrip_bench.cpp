// One command round trip per Ethernet transport against boxsim on loopback: the driver beside
// a minimal client of our own doing the same exchange on the same server. The driver's cost is
// the ratio of the two (aim: within 1.25x on Telnet and SSH, 1.5x on HTTP).
#include "BoxServers.h"
#include "ETR_RF_Switch.h"
#include "EthernetTimings.h"

#include <benchmark/benchmark.h>
#include <libssh/libssh.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr const char *kCommand = "SETP=1";

struct Box {
    boxsim::BoxModel model;
    boxsim::BoxServers servers{model, {.http = 0, .telnet = 0, .ssh = 0}};
    std::string knownHosts;

    Box()
    {
        model.with([](boxsim::BoxState &s) {
            s.net.password = "secret";
            s.received.reserve(1 << 20);
        });
        char pattern[] = "/tmp/etr-bench-XXXXXX";
        knownHosts = std::string(::mkdtemp(pattern)) + "/ssh_known_hosts";
    }
    ~Box() { std::filesystem::remove_all(std::filesystem::path(knownHosts).parent_path()); }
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

std::unique_ptr<ETR_RF_Switch> Driver(int16_t protocol)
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

void DriverRoundTrip(benchmark::State &state, int16_t protocol)
{
    auto driver = Driver(protocol);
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

void BareSsh(benchmark::State &state)
{
    ssh_session session = ssh_new();
    const int port = TheBox().servers.ports().ssh;
    const bool no = false;
    ssh_options_set(session, SSH_OPTIONS_PROCESS_CONFIG, &no);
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
    DriverRoundTrip(state, 0);
}
void DriverTelnet(benchmark::State &state)
{
    DriverRoundTrip(state, 1);
}
void DriverSsh(benchmark::State &state)
{
    DriverRoundTrip(state, 5);
}

} // namespace

BENCHMARK(BareHttp)->UseRealTime();
BENCHMARK(DriverHttp)->UseRealTime();
BENCHMARK(BareTelnet)->UseRealTime();
BENCHMARK(DriverTelnet)->UseRealTime();
BENCHMARK(BareSsh)->UseRealTime();
BENCHMARK(DriverSsh)->UseRealTime();
