#include "SshTransport.h"

#include "DeviceNotice.h"
#include "EthernetError.h"

#include <libssh/libssh.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kReadChunk = 4096;
constexpr const char *kNoGlobalKnownHosts = "/dev/null";
constexpr const char *kKnownHostsName = "ssh_known_hosts";

std::string defaultKnownHostsFile()
{
    namespace fs = std::filesystem;
    fs::path base;
    if (const char *config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        base = config;
    else if (const char *home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".config";
    else
        base = fs::temp_directory_path();
    return (base / "QVN" / kKnownHostsName).string();
}

// The host as the SSH client takes it: an IPv6 address without its URL brackets.
std::string sshHost(const std::string &host)
{
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        return host.substr(1, host.size() - 2);
    return host;
}

std::string boxName(const EthernetEndpoint &box)
{
    return "the box at " + box.host + " (SSH port " + std::to_string(box.sshPort) + ")";
}

} // namespace

struct SshTransport::Session {
    ssh_session session = nullptr;
    ssh_channel channel = nullptr;
    std::string pending; // what arrived after the last line end

    Session() = default;
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;
    ~Session()
    {
        if (channel) {
            ssh_channel_close(channel);
            ssh_channel_free(channel);
        }
        if (session) {
            ssh_disconnect(session);
            ssh_free(session);
        }
    }
};

SshTransport::SshTransport(const EthernetTimings &timings)
    : timings_(timings), knownHostsFile_(defaultKnownHostsFile())
{
}

SshTransport::~SshTransport() = default;

void SshTransport::SetKnownHostsFile(std::string path)
{
    knownHostsFile_ = std::move(path);
}

namespace {

bool configure(ssh_session session, const EthernetEndpoint &box, int timeoutMs, const std::string &knownHosts)
{
    const int verbosity = SSH_LOG_NOLOG;
    const bool processConfig = false;
    const int noDelay = 1; // short lines both ways: never hold one back
    const int port = box.sshPort;
    const long seconds = timeoutMs / 1000;
    const long microseconds = (timeoutMs % 1000) * 1000L;
    const std::string host = sshHost(box.host);
    const std::string sshDir = std::filesystem::path(knownHosts).parent_path().string();
    return ssh_options_set(session, SSH_OPTIONS_LOG_VERBOSITY, &verbosity) == SSH_OK &&
           ssh_options_set(session, SSH_OPTIONS_PROCESS_CONFIG, &processConfig) == SSH_OK &&
           ssh_options_set(session, SSH_OPTIONS_NODELAY, &noDelay) == SSH_OK &&
           ssh_options_set(session, SSH_OPTIONS_SSH_DIR, sshDir.c_str()) == SSH_OK &&
           ssh_options_set(session, SSH_OPTIONS_KNOWNHOSTS, knownHosts.c_str()) == SSH_OK &&
           ssh_options_set(session, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, kNoGlobalKnownHosts) == SSH_OK &&
           ssh_options_set(session, SSH_OPTIONS_HOST, host.c_str()) == SSH_OK &&
           ssh_options_set(session, SSH_OPTIONS_PORT, &port) == SSH_OK &&
           ssh_options_set(session, SSH_OPTIONS_USER, box.sshUser.c_str()) == SSH_OK &&
           ssh_options_set(session, SSH_OPTIONS_TIMEOUT, &seconds) == SSH_OK &&
           ssh_options_set(session, SSH_OPTIONS_TIMEOUT_USEC, &microseconds) == SSH_OK;
}

// Trust on first use: the first key a box shows is remembered; a different key later is refused.
bool hostKeyAccepted(ssh_session session, const EthernetEndpoint &box, const std::string &knownHosts)
{
    switch (ssh_session_is_known_server(session)) {
    case SSH_KNOWN_HOSTS_OK:
        return true;
    case SSH_KNOWN_HOSTS_CHANGED:
    case SSH_KNOWN_HOSTS_OTHER:
        ShowDeviceMessage("The SSH host key of " + boxName(box) +
                          " is not the one this program remembered when it first connected to it. The "
                          "connection is refused: another machine may be answering in the box's place.\r\n"
                          "If the box was replaced or reset on purpose, remove its line from " +
                          knownHosts + " and connect again.");
        return false;
    case SSH_KNOWN_HOSTS_NOT_FOUND:
    case SSH_KNOWN_HOSTS_UNKNOWN: {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(knownHosts).parent_path(), ignored);
        if (ssh_session_update_known_hosts(session) == SSH_OK)
            return true;
        ShowDeviceMessage("The SSH host key of " + boxName(box) + " could not be stored in " + knownHosts +
                          ", so it could not be checked next time. The connection is refused.");
        return false;
    }
    case SSH_KNOWN_HOSTS_ERROR:
        break;
    }
    ShowDeviceMessage("The SSH host key of " + boxName(box) + " could not be checked against " + knownHosts +
                      ". The connection is refused.");
    return false;
}

} // namespace

int16_t SshTransport::Open(const EthernetEndpoint &box)
{
    session_.reset();
    auto s = std::make_unique<Session>();
    s->session = ssh_new();
    if (!s->session)
        throw EthernetError("The SSH client could not be started.");
    if (box.sshPort < 1 || box.sshPort > 65535 ||
        !configure(s->session, box, timings_.sshTimeoutMs, knownHostsFile_))
        return kConnectFailed;
    if (ssh_connect(s->session) != SSH_OK)
        return kConnectFailed;
    if (!hostKeyAccepted(s->session, box, knownHostsFile_))
        return kConnectFailed;
    if (ssh_userauth_password(s->session, nullptr, box.sshPassword.c_str()) != SSH_AUTH_SUCCESS)
        return kLoginRefused;
    s->channel = ssh_channel_new(s->session);
    if (!s->channel || ssh_channel_open_session(s->channel) != SSH_OK ||
        ssh_channel_request_shell(s->channel) != SSH_OK)
        return kNoChannel;
    session_ = std::move(s);
    receiveLine(); // the box's first line
    return kOpened;
}

void SshTransport::Close()
{
    session_.reset();
}

bool SshTransport::sendLine(const std::string &text)
{
    if (!session_)
        return false;
    // Whatever is still unread belongs to an earlier exchange.
    session_->pending.clear();
    char chunk[kReadChunk];
    while (ssh_channel_read_nonblocking(session_->channel, chunk, sizeof chunk, 0) > 0) {
    }
    const std::string line = text + "\n";
    return ssh_channel_write(session_->channel, line.data(), static_cast<uint32_t>(line.size())) ==
           static_cast<int>(line.size());
}

std::string SshTransport::receiveLine()
{
    if (!session_)
        return {};
    std::string text = std::move(session_->pending);
    session_->pending.clear();
    const auto deadline = Clock::now() + std::chrono::milliseconds(timings_.sshTimeoutMs);
    char chunk[kReadChunk];
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        const int n =
            ssh_channel_read_timeout(session_->channel, chunk, sizeof chunk, 0, static_cast<int>(left));
        if (n > 0) {
            text.append(chunk, static_cast<size_t>(n));
            continue;
        }
        // 0 is both a time-out and the end of the stream; only the first is worth waiting on.
        if (n < 0 || ssh_channel_is_eof(session_->channel))
            break;
    }
    const size_t lf = text.find('\n');
    if (lf != std::string::npos) {
        session_->pending = text.substr(lf + 1);
        text.resize(lf + 1);
    }
    return text;
}

EthernetReply SshTransport::Query(const EthernetEndpoint &, const std::string &text)
{
    if (!sendLine(text))
        return {"ERROR", true};
    return {receiveLine(), false};
}

int16_t SshTransport::Command(const EthernetEndpoint &, const std::string &text)
{
    if (!sendLine(text))
        return -1;
    receiveLine();
    return 1;
}
