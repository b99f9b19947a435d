// The SSH side of MisbehavingPeer: any password is taken, one session channel with a shell,
// the first line, then the misbehaviour on every line the client sends.
#include "MisbehavingPeerConnection.h"

#include <libssh/libssh.h>
#include <libssh/server.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace boxsim {
namespace {

constexpr int kPollMs = 20;
constexpr long kBlockingStepSeconds = 1; // how long a blocking libssh call may hold the thread
constexpr size_t kFloodChunk = 16 * 1024;

struct SessionDeleter {
    void operator()(ssh_session session) const { ssh_free(session); }
};
struct BindDeleter {
    void operator()(ssh_bind bind) const { ssh_bind_free(bind); }
};
struct MessageDeleter {
    void operator()(ssh_message message) const { ssh_message_free(message); }
};

// Answers the client's requests up to its shell request; the shell's channel, or nothing.
ssh_channel OpenShell(ssh_session session, PeerConnection &c)
{
    ssh_channel channel = nullptr;
    while (!c.Over() && ssh_is_connected(session)) {
        const std::unique_ptr<ssh_message_struct, MessageDeleter> message(ssh_message_get(session));
        if (!message)
            continue;
        ssh_message m = message.get();
        const int type = ssh_message_type(m);
        const int subtype = ssh_message_subtype(m);
        if (type == SSH_REQUEST_AUTH && subtype == SSH_AUTH_METHOD_PASSWORD) {
            ssh_message_auth_reply_success(m, 0);
        } else if (type == SSH_REQUEST_CHANNEL_OPEN && subtype == SSH_CHANNEL_SESSION && !channel) {
            channel = ssh_message_channel_request_open_reply_accept(m);
        } else if (type == SSH_REQUEST_CHANNEL && channel &&
                   (subtype == SSH_CHANNEL_REQUEST_SHELL || subtype == SSH_CHANNEL_REQUEST_PTY ||
                    subtype == SSH_CHANNEL_REQUEST_ENV)) {
            ssh_message_channel_request_reply_success(m);
            if (subtype == SSH_CHANNEL_REQUEST_SHELL)
                return channel;
        } else {
            if (type == SSH_REQUEST_AUTH)
                ssh_message_auth_set_methods(m, SSH_AUTH_METHOD_PASSWORD);
            ssh_message_reply_default(m);
        }
    }
    return nullptr;
}

// Writes all of `bytes`; false when the client is gone or the connection is over first. A
// client that does not read stops the writes (its window is full) until it does.
bool WriteAll(ssh_channel channel, PeerConnection &c, std::string_view bytes)
{
    size_t at = 0;
    while (at < bytes.size()) {
        if (c.Over() || ssh_channel_is_closed(channel))
            return false;
        const int n = ssh_channel_write(channel, bytes.data() + at, static_cast<uint32_t>(bytes.size() - at));
        if (n < 0)
            return false;
        at += static_cast<size_t>(n);
        c.bytesSent += static_cast<uint64_t>(n);
    }
    return true;
}

// Waits up to `waitMs` for what the client sends; the count of line ends in it, or -1 when
// the client is gone or the connection is over.
int ReadLines(ssh_channel channel, PeerConnection &c, int waitMs)
{
    char chunk[4096];
    const int n = ssh_channel_read_timeout(channel, chunk, sizeof chunk, 0, waitMs);
    if (n < 0 || (n == 0 && ssh_channel_is_eof(channel)) || c.Over())
        return -1;
    return static_cast<int>(std::count(chunk, chunk + n, '\n'));
}

void Misbehave(ssh_channel channel, PeerConnection &c)
{
    if (!WriteAll(channel, c, "\r\n")) // the first line
        return;
    for (;;) {
        const int requests = ReadLines(channel, c, kPollMs);
        if (requests < 0)
            return;
        for (int i = 0; i < requests; ++i) {
            switch (c.misbehaviour) {
            case Misbehaviour::Silent:
                break;
            case Misbehaviour::Junk:
                if (!WriteAll(channel, c, JunkBytes() + "\r\n"))
                    return;
                break;
            case Misbehaviour::Flood:
            case Misbehaviour::EndlessLine: {
                const std::string filler(kFloodChunk, 'A');
                while (WriteAll(channel, c, filler) && ReadLines(channel, c, 0) >= 0) {
                }
                return;
            }
            case Misbehaviour::Trickle:
                while (WriteAll(channel, c, "7") && ReadLines(channel, c, c.options.trickleMs) >= 0) {
                }
                return;
            }
        }
    }
}

} // namespace

struct SshPeerSide::State {
    std::unique_ptr<ssh_bind_struct, BindDeleter> bind;
    std::mutex bindMutex;
};

SshPeerSide::SshPeerSide() : state_(std::make_unique<State>())
{
    state_->bind.reset(ssh_bind_new());
    if (!state_->bind)
        throw std::runtime_error("ssh_bind_new failed");
    bool processConfig = false;
    ssh_bind_options_set(state_->bind.get(), SSH_BIND_OPTIONS_PROCESS_CONFIG, &processConfig);
    ssh_key key = nullptr;
    if (ssh_pki_generate(SSH_KEYTYPE_ED25519, 0, &key) != SSH_OK)
        throw std::runtime_error("cannot make an SSH host key");
    // The bind takes the key over and frees it with itself.
    if (ssh_bind_options_set(state_->bind.get(), SSH_BIND_OPTIONS_IMPORT_KEY, key) != SSH_OK) {
        ssh_key_free(key);
        throw std::runtime_error("cannot use the SSH host key");
    }
}

SshPeerSide::~SshPeerSide() = default;

void SshPeerSide::Serve(PeerConnection &c)
{
    std::unique_ptr<ssh_session_struct, SessionDeleter> session(ssh_new());
    bool accepted = false;
    if (session) {
        long timeout = kBlockingStepSeconds;
        ssh_options_set(session.get(), SSH_OPTIONS_TIMEOUT, &timeout);
        std::lock_guard<std::mutex> guard(state_->bindMutex);
        accepted = ssh_bind_accept_fd(state_->bind.get(), session.get(), c.fd) == SSH_OK;
    }
    if (!accepted) {
        std::lock_guard<std::mutex> guard(c.fdMutex);
        ::close(std::exchange(c.fd, -1));
        return;
    }
    // From here libssh owns the socket and closes it with the session.
    if (!c.Over() && ssh_handle_key_exchange(session.get()) == SSH_OK) {
        if (ssh_channel channel = OpenShell(session.get(), c))
            Misbehave(channel, c);
    }
    {
        std::lock_guard<std::mutex> guard(c.fdMutex);
        c.fd = -1;
    }
    ssh_disconnect(session.get());
}

} // namespace boxsim
