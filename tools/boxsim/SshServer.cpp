/*
 * Serves SSH connections for the simulated box through libssh, each session on its own thread with
 * one shared bind that holds a freshly generated Ed25519 host key. adopt takes an accepted socket
 * and starts a thread running serve, which does the key exchange and then polls the session. The
 * libssh callbacks fill flags and complete lines in the SshSession, and exchangeLines, called
 * after each poll round, sends the greeting once and one reply per line. closeAll stops and joins
 * every session, and each adopt first joins the threads that have already finished.
 */
#include "SshServer.h"

#include "LineSplitter.h"

#include <libssh/callbacks.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace boxsim {
namespace {

constexpr int kPollMs = 100;              // how soon a session notices closeAll()
constexpr long kBlockingStepSeconds = 10; // bound of the key exchange

// Deleters let unique_ptr free the libssh handles with their own free functions.
struct SessionDeleter {
    void operator()(ssh_session session) const { ssh_free(session); }
};
struct EventDeleter {
    void operator()(ssh_event event) const { ssh_event_free(event); }
};
struct KeyDeleter {
    void operator()(ssh_key key) const { ssh_key_free(key); }
};

} // namespace

// One SSH connection; its thread is the only one that touches the libssh objects.
struct SshSession {
    SshSession(BoxTextCommands &c, NetworkFaults &f) : commands(c), faults(f) {}

    BoxTextCommands &commands;
    NetworkFaults &faults;
    std::thread thread;
    // Set by closeAll; serve checks it before the key exchange and before each poll round.
    std::atomic<bool> stopping{false};
    // Set by the thread once serve returns; reapFinished joins only these.
    std::atomic<bool> finished{false};
    std::mutex fdMutex; // guards fd against closeAll()'s shutdown
    // -1 before the accept and again before the disconnect; changed only under fdMutex.
    int fd = -1;

    // Filled by the callbacks that libssh makes from ssh_event_dopoll.
    ssh_server_callbacks_struct serverCallbacks{};
    ssh_channel_callbacks_struct channelCallbacks{};
    bool authenticated = false;
    ssh_channel channel = nullptr;
    bool shellStarted = false;
    bool greeted = false;
    bool channelEnded = false;
    LineSplitter splitter;
    // Complete lines from TakeData, waiting for exchangeLines to answer them.
    std::vector<std::string> lines;
};

namespace {

SshSession &Of(void *userdata)
{
    // userdata is the SshSession that serve put into both callback structs.
    return *static_cast<SshSession *>(userdata);
}

int AcceptPassword(ssh_session, const char *user, const char *password, void *userdata)
{
    auto &session = Of(userdata);
    if (session.faults.sshRefuseLogin || !session.commands.sshLoginAccepted(user, password))
        return SSH_AUTH_DENIED;
    // This flag is what OpenSessionChannel checks before it gives out a channel.
    session.authenticated = true;
    return SSH_AUTH_SUCCESS;
}

ssh_channel OpenSessionChannel(ssh_session sshSession, void *userdata)
{
    auto &session = Of(userdata);
    // The box serves one shell per connection, and only after login.
    if (!session.authenticated || session.channel)
        return nullptr;
    // The channel callbacks are attached here, so its data, shell and end events reach this
    // session.
    session.channel = ssh_channel_new(sshSession);
    if (session.channel)
        ssh_set_channel_callbacks(session.channel, &session.channelCallbacks);
    return session.channel;
}

// Returning 0 accepts the terminal, window-size and environment requests without acting on them.
int AcceptPty(ssh_session, ssh_channel, const char *, int, int, int, int, void *)
{
    return 0;
}
int AcceptWindowChange(ssh_session, ssh_channel, int, int, int, int, void *)
{
    return 0;
}
int AcceptEnv(ssh_session, ssh_channel, const char *, const char *, void *)
{
    return 0;
}

int StartShell(ssh_session, ssh_channel, void *userdata)
{
    // Only a flag: exchangeLines sends the greeting after the next poll round.
    Of(userdata).shellStarted = true;
    return 0;
}

int TakeData(ssh_session, ssh_channel, void *data, uint32_t length, int isStderr, void *userdata)
{
    auto &session = Of(userdata);
    // Standard-error data is dropped. The splitter keeps a partial line until its end arrives.
    if (!isStderr) {
        for (auto &line : session.splitter.feed({static_cast<const char *>(data), length}))
            session.lines.push_back(std::move(line));
    }
    // Reporting the whole length tells libssh that all data was taken.
    return static_cast<int>(length);
}

void EndChannel(ssh_session, ssh_channel, void *userdata)
{
    // Both end-of-file and close end serve's poll loop.
    Of(userdata).channelEnded = true;
}

} // namespace

SshServer::SshServer(BoxTextCommands &commands, NetworkFaults &faults) : commands_(commands), faults_(faults)
{
    bind_.reset(ssh_bind_new());
    if (!bind_)
        throw std::runtime_error("ssh_bind_new failed");
    // The simulator reads no SSH configuration file of this machine.
    bool processConfig = false;
    ssh_bind_options_set(bind_.get(), SSH_BIND_OPTIONS_PROCESS_CONFIG, &processConfig);
    ssh_key key = nullptr;
    if (ssh_pki_generate(SSH_KEYTYPE_ED25519, 0, &key) != SSH_OK)
        throw std::runtime_error("cannot make an SSH host key");
    // The bind takes the key over and frees it with itself.
    if (ssh_bind_options_set(bind_.get(), SSH_BIND_OPTIONS_IMPORT_KEY, key) != SSH_OK) {
        KeyDeleter{}(key);
        throw std::runtime_error("cannot use the SSH host key");
    }
}

SshServer::~SshServer()
{
    closeAll();
}

void SshServer::adopt(UniqueFd connection)
{
    // Finished threads are joined here, so they do not pile up over many connections.
    reapFinished();
    auto session = std::make_unique<SshSession>(commands_, faults_);
    SshSession &ref = *session;
    {
        std::lock_guard<std::mutex> guard(sessionsMutex_);
        sessions_.push_back(std::move(session));
    }
    // The session is in the list before its thread starts, so closeAll always sees it; the list
    // node keeps ref valid until it is joined.
    ref.thread = std::thread([this, &ref, fd = std::move(connection)]() mutable {
        serve(ref, std::move(fd));
        ref.finished = true;
    });
}

void SshServer::reapFinished()
{
    std::list<std::unique_ptr<SshSession>> done;
    {
        std::lock_guard<std::mutex> guard(sessionsMutex_);
        for (auto it = sessions_.begin(); it != sessions_.end();) {
            auto next = std::next(it);
            // splice moves the node out without copying, and the joins run after the lock is
            // released, so other adopts are not held up.
            if ((*it)->finished)
                done.splice(done.end(), sessions_, it);
            it = next;
        }
    }
    for (auto &session : done)
        session->thread.join();
}

void SshServer::closeAll()
{
    std::list<std::unique_ptr<SshSession>> all;
    {
        std::lock_guard<std::mutex> guard(sessionsMutex_);
        all.swap(sessions_);
    }
    // All sessions are signalled before any is joined, so they wind down together instead of one
    // after another.
    for (auto &session : all) {
        session->stopping = true;
        // Wakes a session that blocks in the key exchange.
        std::lock_guard<std::mutex> guard(session->fdMutex);
        if (session->fd >= 0)
            ::shutdown(session->fd, SHUT_RDWR);
    }
    for (auto &session : all) {
        if (session->thread.joinable())
            session->thread.join();
    }
}

void SshServer::serve(SshSession &session, UniqueFd connection)
{
    std::unique_ptr<ssh_session_struct, SessionDeleter> ssh(ssh_new());
    if (!ssh)
        return;
    // Bounds each blocking libssh step, the key exchange above all, to 10 seconds.
    long timeout = kBlockingStepSeconds;
    ssh_options_set(ssh.get(), SSH_OPTIONS_TIMEOUT, &timeout);
    {
        // The bind is shared by all session threads, so its use is serialised.
        std::lock_guard<std::mutex> guard(bindMutex_);
        // On failure, connection still owns the socket and closes it.
        if (ssh_bind_accept_fd(bind_.get(), ssh.get(), connection.get()) != SSH_OK)
            return;
    }
    {
        // From here libssh owns the socket and closes it with the session.
        std::lock_guard<std::mutex> guard(session.fdMutex);
        session.fd = connection.release();
    }

    auto &sc = session.serverCallbacks;
    sc.userdata = &session;
    sc.auth_password_function = AcceptPassword;
    sc.channel_open_request_session_function = OpenSessionChannel;
    ssh_callbacks_init(&sc);
    // Registered before the key exchange, so login and channel requests are handled during
    // polling.
    ssh_set_server_callbacks(ssh.get(), &sc);

    auto &cc = session.channelCallbacks;
    cc.userdata = &session;
    cc.channel_data_function = TakeData;
    cc.channel_eof_function = EndChannel;
    cc.channel_close_function = EndChannel;
    cc.channel_pty_request_function = AcceptPty;
    cc.channel_pty_window_change_function = AcceptWindowChange;
    cc.channel_env_request_function = AcceptEnv;
    cc.channel_shell_request_function = StartShell;
    ssh_callbacks_init(&cc);

    // The key exchange blocks; it ends through the timeout or through closeAll's shutdown of the
    // socket.
    if (!session.stopping && ssh_handle_key_exchange(ssh.get()) == SSH_OK) {
        // Only password login is offered.
        ssh_set_auth_methods(ssh.get(), SSH_AUTH_METHOD_PASSWORD);
        std::unique_ptr<ssh_event_struct, EventDeleter> event(ssh_event_new());
        if (event && ssh_event_add_session(event.get(), ssh.get()) == SSH_OK) {
            while (!session.stopping && !session.channelEnded) {
                if (ssh_event_dopoll(event.get(), kPollMs) == SSH_ERROR)
                    break;
                // A closed or failed session ends the loop even if no end event arrived on the
                // channel.
                if (ssh_get_status(ssh.get()) & (SSH_CLOSED | SSH_CLOSED_ERROR))
                    break;
                exchangeLines(session);
            }
            ssh_event_remove_session(event.get(), ssh.get());
        }
    }
    {
        std::lock_guard<std::mutex> guard(session.fdMutex);
        // Cleared before the disconnect, so closeAll never shuts down a socket libssh is closing.
        session.fd = -1;
    }
    ssh_disconnect(ssh.get());
}

void SshServer::exchangeLines(SshSession &session)
{
    // Nothing is sent or answered until a channel is open; lines wait meanwhile.
    if (!session.channel)
        return;
    const bool silent = faults_.silent;
    // greeted is set even when silent, so a greeting withheld then is never sent later.
    if (session.shellStarted && !session.greeted) {
        session.greeted = true;
        if (!silent)
            ssh_channel_write(session.channel, kGreeting.data(), static_cast<uint32_t>(kGreeting.size()));
    }
    const AnswerOptions options{faults_.strictLetterCase, false};
    for (const std::string &line : session.lines) {
        if (silent) {
            // Silent lines are passed on unanswered, so the box still takes them in without
            // replying.
            commands_.recordOnly(line);
            continue;
        }
        // A slow box (the whole server waits, as its other channels do on a real one).
        if (const int delay = faults_.replyDelayMs.load(); delay > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        // Replies go out in the order the lines arrived, each ending with kLineEnd.
        const std::string reply = commands_.answer(line, TextChannel::Ssh, options) + std::string(kLineEnd);
        ssh_channel_write(session.channel, reply.data(), static_cast<uint32_t>(reply.size()));
    }
    // Cleared after the loop so each line is handled exactly once.
    session.lines.clear();
}

} // namespace boxsim
