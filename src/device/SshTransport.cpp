#include "SshTransport.h"

#include "DeviceEventPump.h"
#include "DeviceNotice.h"
#include "EthernetError.h"
#include "ReplyLineReader.h"

#include <libssh/libssh.h>
#include <poll.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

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

// Runs one step of the non-blocking session until it stops asking to be called again, events
// running between the calls while the box takes its time. The step's last result, or
// `again` when the deadline passed first.
template <typename Step>
int stepWithin(ssh_session session, const ExchangeDeadline &deadline, int again, Step step)
{
    for (;;) {
        const int result = step();
        if (result != again || deadline.Passed())
            return result;
        PumpEvents();
        // Before the socket exists this only waits out the slice.
        pollfd p{ssh_get_fd(session), POLLIN, 0};
        ::poll(&p, 1, deadline.SliceMs());
    }
}

} // namespace

int16_t SshTransport::Open(const EthernetEndpoint &box)
{
    Close();
    // One deadline for the whole opening: connect, login, channel, shell and the first line.
    const ExchangeDeadline deadline(timings_.sshTimeoutMs);
    auto s = std::make_unique<Session>();
    s->session = ssh_new();
    if (!s->session)
        throw EthernetError("The SSH client could not be started.");
    if (box.sshPort < 1 || box.sshPort > 65535 ||
        !configure(s->session, box, timings_.sshTimeoutMs, knownHostsFile_))
        return kConnectFailed;
    ssh_session session = s->session;
    // Non-blocking while opening, so that events run between the steps.
    ssh_set_blocking(session, 0);
    if (stepWithin(session, deadline, SSH_AGAIN, [&] { return ssh_connect(session); }) != SSH_OK)
        return kConnectFailed;
    if (!hostKeyAccepted(session, box, knownHostsFile_))
        return kConnectFailed;
    const auto login = [&] { return ssh_userauth_password(session, nullptr, box.sshPassword.c_str()); };
    if (stepWithin(session, deadline, SSH_AUTH_AGAIN, login) != SSH_AUTH_SUCCESS)
        return kLoginRefused;
    s->channel = ssh_channel_new(session);
    ssh_channel channel = s->channel;
    if (!channel ||
        stepWithin(session, deadline, SSH_AGAIN, [&] { return ssh_channel_open_session(channel); }) !=
            SSH_OK ||
        stepWithin(session, deadline, SSH_AGAIN, [&] { return ssh_channel_request_shell(channel); }) !=
            SSH_OK)
        return kNoChannel;
    // Blocking again for the exchanges: a read waits at most one pump slice, a send at most
    // the session's time-out.
    ssh_set_blocking(session, 1);
    session_ = std::move(s);
    ++generation_;
    receiveLine(deadline); // the box's first line
    return kOpened;
}

void SshTransport::Close()
{
    session_.reset();
    ++generation_;
}

bool SshTransport::sessionLives(uint64_t generation) const
{
    return session_ && generation_ == generation;
}

bool SshTransport::sendLine(const std::string &text)
{
    if (!session_)
        return false;
    // Whatever is still unread belongs to an earlier exchange; a box that keeps sending is not
    // read on past a reply's worth.
    char chunk[kReadChunk];
    size_t dropped = 0;
    while (dropped < kMaxReplyBytes) {
        const int n = ssh_channel_read_nonblocking(session_->channel, chunk, sizeof chunk, 0);
        if (n <= 0)
            break;
        dropped += static_cast<size_t>(n);
    }
    const std::string line = text + "\n";
    return ssh_channel_write(session_->channel, line.data(), static_cast<uint32_t>(line.size())) ==
           static_cast<int>(line.size());
}

std::optional<std::string> SshTransport::receiveLine(const ExchangeDeadline &deadline)
{
    const uint64_t generation = generation_;
    ReplyLineReader reader;
    char chunk[kReadChunk];
    while (!reader.Done()) {
        // A handler run by the pump may have closed the session.
        if (!sessionLives(generation))
            return std::nullopt;
        ssh_channel channel = session_->channel;
        const int n = ssh_channel_read_timeout(channel, chunk, sizeof chunk, 0, deadline.SliceMs());
        if (n > 0)
            reader.Feed(std::string_view(chunk, static_cast<size_t>(n)));
        // 0 is both a time-out and the end of the stream; only the first is worth waiting on.
        else if (n < 0 || ssh_channel_is_eof(channel))
            return std::nullopt;
        if (reader.Done() || deadline.Passed())
            break;
        PumpEvents();
    }
    if (!reader.HasLine())
        return std::nullopt;
    return reader.TakeLine();
}

EthernetReply SshTransport::Query(const EthernetEndpoint &, const std::string &text)
{
    const ExchangeDeadline deadline(timings_.sshTimeoutMs);
    if (!sendLine(text))
        return {"ERROR", true};
    // No whole line in time (silence, a trickle, an endless line): no reply, and nothing that
    // reads as one.
    auto line = receiveLine(deadline);
    if (!line)
        return {"", true};
    return {std::move(*line), false};
}

int16_t SshTransport::Command(const EthernetEndpoint &, const std::string &text)
{
    const ExchangeDeadline deadline(timings_.sshTimeoutMs);
    if (!sendLine(text))
        return -1;
    receiveLine(deadline);
    return 1;
}
