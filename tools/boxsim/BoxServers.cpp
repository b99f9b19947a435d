/*
 * Runs the network side of one simulated box on one background thread that polls a wake pipe, the
 * HTTP, Telnet and SSH listeners, the UDP search socket and every open HTTP or Telnet connection.
 * HTTP and Telnet text is answered on that thread through BoxTextCommands, while accepted SSH
 * sockets go to SshServer. NetworkFaults, set from test threads, decide what is answered, dropped
 * or refused. The constructor binds and starts the thread; stop() wakes it, joins it and closes
 * everything, and start() binds again on the ports first bound.
 */
#include "BoxServers.h"

#include "HttpRequestParser.h"
#include "LineSplitter.h"
#include "SearchReply.h"
#include "SocketSetup.h"
#include "SshServer.h"
#include "TelnetOptionStripper.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

namespace boxsim {
namespace {

constexpr size_t kReadChunk = 4096;
constexpr int kSendWaitMs = 1000; // a reply is a few bytes; a peer that takes none is dropped
constexpr std::string_view kWildcardAddress = "0.0.0.0";

// Takes one from a "the next N" knob; true when there was one to take.
bool TakeOne(std::atomic<int> &counter)
{
    // On failure compare_exchange_weak reloads `left`, so the loop retries until it decrements a
    // positive counter or sees it at 0. A counter at 2 becomes 1 and gives true; one at 0 stays 0
    // and gives false.
    int left = counter.load();
    while (left > 0 && !counter.compare_exchange_weak(left, left - 1)) {
    }
    return left > 0;
}

// A command (not a query) was answered: the box falls silent when it was the last one it answers.
void CountAnsweredCommand(std::string_view text, NetworkFaults &faults)
{
    // A text ending in '?' never counts. With silentAfterCommands at 1, the first answered command
    // takes it to 0 and silences the box.
    const bool query = !text.empty() && text.back() == '?';
    if (!query && TakeOne(faults.silentAfterCommands) && faults.silentAfterCommands.load() == 0)
        faults.silent = true;
}

bool SendAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        // MSG_NOSIGNAL makes a send to a closed peer fail instead of raising SIGPIPE. A partial
        // send keeps the rest for the next pass.
        const ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            data.remove_prefix(static_cast<size_t>(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        // A full buffer waits up to kSendWaitMs for room. A timeout, a send of 0 bytes or any
        // other error gives false.
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd writable{fd, POLLOUT, 0};
            if (::poll(&writable, 1, kSendWaitMs) > 0)
                continue;
        }
        return false;
    }
    return true;
}

std::string HttpResponse(std::string_view status, std::string_view body, bool keepAlive)
{
    return "HTTP/1.1 " + std::string(status) +
           "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: " + (keepAlive ? "keep-alive" : "close") + "\r\n\r\n" + std::string(body);
}

} // namespace

class BoxServers::Impl {
public:
    Impl(BoxModel &model, ServerPorts requested, std::string bindAddress);
    ~Impl() { stop(); }

    void start();
    void stop();

    BoxModel &model;
    BoxTextCommands commands;
    NetworkFaults faults;
    std::atomic<int> replyPort{kLanSearchReplyPort};
    const std::string bindAddress;
    // The ports actually bound, with -1 where a port is not served. start() binds these again, so
    // a port first asked as 0 keeps the number it got.
    ServerPorts bound;

    mutable std::mutex logMutex;
    // One log per accepted Telnet connection, indexed by telnetIndex. Logs are never removed, so
    // indexes stay valid after a close.
    std::vector<std::vector<std::string>> telnetLogs;
    int telnetOpen = 0;

private:
    struct Connection {
        enum class Kind { Http, Telnet } kind;
        UniqueFd fd;
        HttpRequestParser http;
        TelnetOptionStripper telnetStripper;
        LineSplitter lines;
        int telnetIndex = -1;
        // Handlers set this instead of closing at once. run() closes such connections only after
        // every handler of the pass has run, since later handlers hold raw pointers into
        // connections_.
        bool closed = false;
    };

    void openListeners(const ServerPorts &ports);
    void run();
    void acceptTelnet();
    void acceptHttp();
    void acceptSsh();
    void answerSearches();
    void readFrom(Connection &connection);
    void serveHttp(Connection &connection);
    void serveTelnet(Connection &connection, std::string_view bytes);
    void waitBeforeReply();
    void close(Connection &connection);
    AnswerOptions options(bool http) const { return {faults.strictLetterCase, http && faults.httpReplyZero}; }

    std::unique_ptr<SshServer> ssh_;
    std::mutex controlMutex_;
    bool running_ = false;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    UniqueFd wakeRead_;
    UniqueFd wakeWrite_;
    UniqueFd httpListener_;
    UniqueFd telnetListener_;
    UniqueFd sshListener_;
    UniqueFd searchSocket_;
    std::vector<std::unique_ptr<Connection>> connections_; // the server thread's alone
};

BoxServers::Impl::Impl(BoxModel &m, ServerPorts requested, std::string address)
    : model(m), commands(m), bindAddress(std::move(address))
{
    int wake[2];
    // The pipe is nonblocking, so the drain loop in run() ends when the pipe is empty and the
    // write in stop() does not block.
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe2");
    wakeRead_.reset(wake[0]);
    wakeWrite_.reset(wake[1]);
    // acceptSsh() runs only on an SSH listener, which openListeners() opens under this same
    // condition, so ssh_ exists whenever it is used.
    if (requested.ssh >= 0)
        ssh_ = std::make_unique<SshServer>(commands, faults);
    openListeners(requested);
    auto portOf = [](const UniqueFd &fd) { return fd.valid() ? LocalPort(fd.get()) : -1; };
    bound = {portOf(httpListener_), portOf(telnetListener_), portOf(sshListener_), portOf(searchSocket_)};
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
    running_ = true;
}

void BoxServers::Impl::openListeners(const ServerPorts &ports)
{
    if (ports.http >= 0)
        httpListener_ = ListenTcp(bindAddress, ports.http);
    if (ports.telnet >= 0)
        telnetListener_ = ListenTcp(bindAddress, ports.telnet);
    if (ports.ssh >= 0)
        sshListener_ = ListenTcp(bindAddress, ports.ssh);
    if (ports.search >= 0)
        searchSocket_ = BindUdp(bindAddress, ports.search);
}

void BoxServers::Impl::start()
{
    std::lock_guard<std::mutex> guard(controlMutex_);
    if (running_)
        return;
    // Listeners reopen on `bound`, so a restarted box is found where clients and search replies
    // expect it. running_ makes a second start() do nothing.
    openListeners(bound);
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
    running_ = true;
}

void BoxServers::Impl::stop()
{
    std::lock_guard<std::mutex> guard(controlMutex_);
    if (!running_)
        return;
    // stopping_ is set before the wake byte, so the thread sees it as soon as poll() returns. The
    // join comes before the listeners close, so the thread never polls a closed descriptor.
    stopping_ = true;
    const char wake = 'x';
    [[maybe_unused]] const ssize_t written = ::write(wakeWrite_.get(), &wake, 1);
    thread_.join();
    httpListener_.reset();
    telnetListener_.reset();
    sshListener_.reset();
    searchSocket_.reset();
    if (ssh_)
        ssh_->closeAll();
    running_ = false;
}

void BoxServers::Impl::run()
{
    // fds and handlers are parallel vectors, rebuilt each pass because connections come and go;
    // fds[i] runs handlers[i].
    std::vector<pollfd> fds;
    std::vector<std::function<void()>> handlers;
    auto watch = [&](const UniqueFd &fd, std::function<void()> handler) {
        if (!fd.valid())
            return;
        fds.push_back({fd.get(), POLLIN, 0});
        handlers.push_back(std::move(handler));
    };
    while (!stopping_) {
        fds.clear();
        handlers.clear();
        watch(wakeRead_, [this] {
            char drain[64];
            while (::read(wakeRead_.get(), drain, sizeof drain) > 0) {
            }
        });
        watch(httpListener_, [this] { acceptHttp(); });
        watch(telnetListener_, [this] { acceptTelnet(); });
        watch(sshListener_, [this] { acceptSsh(); });
        watch(searchSocket_, [this] { answerSearches(); });
        for (auto &connection : connections_)
            watch(connection->fd, [this, c = connection.get()] { readFrom(*c); });

        // poll() has no timeout; stop() wakes it through the pipe. EINTR just starts another pass,
        // and any other error ends the thread.
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            break;
        for (size_t i = 0; i < fds.size() && !stopping_; ++i) {
            // Any revents runs the handler, POLLHUP and POLLERR included. On a connection, the
            // recv that follows then returns 0 or an error and marks it closed.
            if (fds[i].revents != 0)
                handlers[i]();
        }
        for (auto &connection : connections_) {
            if (connection->closed)
                close(*connection);
        }
        std::erase_if(connections_, [](const auto &c) { return !c->fd.valid(); });
    }
    for (auto &connection : connections_)
        close(*connection);
    connections_.clear();
}

void BoxServers::Impl::close(Connection &connection)
{
    // An already reset descriptor returns early, so telnetOpen drops only once per connection.
    if (!connection.fd.valid())
        return;
    connection.fd.reset();
    if (connection.kind == Connection::Kind::Telnet) {
        std::lock_guard<std::mutex> guard(logMutex);
        --telnetOpen;
    }
}

void BoxServers::Impl::acceptHttp()
{
    UniqueFd fd = AcceptConnection(httpListener_.get());
    if (!fd.valid())
        return;
    // Nonblocking, so a recv with nothing ready returns instead of stalling the one server thread.
    SetNonBlocking(fd.get());
    auto connection = std::make_unique<Connection>();
    connection->kind = Connection::Kind::Http;
    connection->fd = std::move(fd);
    connections_.push_back(std::move(connection));
}

void BoxServers::Impl::acceptTelnet()
{
    UniqueFd fd = AcceptConnection(telnetListener_.get());
    if (!fd.valid())
        return;
    // A refused open takes one from telnetRefuseOpens and is reset before it gets a log or counts
    // as open.
    if (TakeOne(faults.telnetRefuseOpens)) {
        CloseWithReset(fd);
        return;
    }
    SetNonBlocking(fd.get());
    auto connection = std::make_unique<Connection>();
    connection->kind = Connection::Kind::Telnet;
    connection->fd = std::move(fd);
    {
        std::lock_guard<std::mutex> guard(logMutex);
        // The index follows accept order, which receivedOn() uses; refused opens get no index.
        connection->telnetIndex = static_cast<int>(telnetLogs.size());
        telnetLogs.emplace_back();
        ++telnetOpen;
    }
    // The box greets with a line end, which clients read and drop.
    if (!faults.silent && !SendAll(connection->fd.get(), kTelnetGreeting))
        connection->closed = true;
    // Pushed even when the greeting failed, so run() closes it and the raised telnetOpen comes
    // back down.
    connections_.push_back(std::move(connection));
}

void BoxServers::Impl::acceptSsh()
{
    UniqueFd fd = AcceptConnection(sshListener_.get());
    if (fd.valid())
        ssh_->adopt(std::move(fd));
}

void BoxServers::Impl::answerSearches()
{
    char datagram[kReadChunk];
    for (;;) {
        sockaddr_in sender{};
        socklen_t size = sizeof sender;
        // Reads datagrams until recvfrom reports an error. A silent box, or a datagram that is not
        // a search query, gets no reply.
        const ssize_t length = ::recvfrom(searchSocket_.get(), datagram, sizeof datagram, 0,
                                          reinterpret_cast<sockaddr *>(&sender), &size);
        if (length < 0)
            return;
        if (faults.silent || !IsSearchQuery({datagram, static_cast<size_t>(length)}))
            continue;
        const std::string address =
            bindAddress != kWildcardAddress ? bindAddress : LocalAddressTowards(sender);
        const std::string reply = model.with([&](BoxState &s) {
            // Bound ports win over the stored settings, so a box on free ports advertises the
            // ports clients can reach.
            const AdvertisedPorts ports{bound.http >= 0 ? bound.http : s.net.httpPort,
                                        bound.telnet >= 0 ? bound.telnet : s.net.telnetPort,
                                        bound.ssh >= 0 ? bound.ssh : s.net.sshPort};
            return SearchReplyText(s, address, ports);
        });
        // Unicast to the asker only; the socket has no permission to broadcast.
        sender.sin_port = htons(static_cast<uint16_t>(replyPort.load()));
        ::sendto(searchSocket_.get(), reply.data(), reply.size(), 0,
                 reinterpret_cast<const sockaddr *>(&sender), sizeof sender);
    }
}

void BoxServers::Impl::waitBeforeReply()
{
    // The whole box is slow: its other connections wait too.
    if (const int delay = faults.replyDelayMs.load(); delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
}

void BoxServers::Impl::readFrom(Connection &connection)
{
    if (connection.closed)
        return;
    char buffer[kReadChunk];
    const ssize_t length = ::recv(connection.fd.get(), buffer, sizeof buffer, 0);
    // 0 means the peer closed. EAGAIN, EWOULDBLOCK and EINTR only mean nothing was read, and the
    // connection stays open.
    if (length == 0 || (length < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
        connection.closed = true;
        return;
    }
    if (length < 0)
        return;
    const std::string_view bytes(buffer, static_cast<size_t>(length));
    if (connection.kind == Connection::Kind::Telnet) {
        serveTelnet(connection, bytes);
        return;
    }
    connection.http.append(bytes);
    serveHttp(connection);
}

void BoxServers::Impl::serveHttp(Connection &connection)
{
    HttpRequest request;
    // Pipelined requests may wait in the parser, so each complete one is answered in turn until
    // the parser reports Incomplete or the connection is marked closed.
    while (!connection.closed) {
        const auto status = connection.http.take(request);
        if (status == HttpRequestParser::Status::Incomplete)
            return;
        if (status == HttpRequestParser::Status::Malformed) {
            SendAll(connection.fd.get(), HttpResponse("400 Bad Request", "", false));
            connection.closed = true;
            return;
        }
        // With httpFailFirst at 2, the next two requests, on any HTTP connection, are dropped.
        if (TakeOne(faults.httpFailFirst)) {
            connection.closed = true; // the request is lost: no answer, the connection ends
            return;
        }
        const std::string command = CommandFromTarget(request.target);
        // A silent box keeps the text in received with no command-log token, sends nothing and
        // keeps the connection open.
        if (faults.silent) {
            commands.recordOnly(command);
            continue;
        }
        waitBeforeReply();
        const std::string reply = commands.answer(command, TextChannel::Http, options(true));
        const std::string body = reply + std::string(kLineEnd);
        const bool sent = SendAll(connection.fd.get(), HttpResponse("200 OK", body, request.keepAlive));
        if (sent)
            CountAnsweredCommand(command, faults);
        // Only a fully sent reply counts towards silentAfterCommands; a failed send or a request
        // without keep-alive ends the connection.
        if (!sent || !request.keepAlive)
            connection.closed = true;
    }
}

void BoxServers::Impl::serveTelnet(Connection &connection, std::string_view bytes)
{
    for (const std::string &line : connection.lines.feed(connection.telnetStripper.feed(bytes))) {
        {
            std::lock_guard<std::mutex> guard(logMutex);
            // The line is logged before the silence check, so receivedOn() also shows lines a
            // silent box ignored.
            telnetLogs[connection.telnetIndex].push_back(line);
        }
        if (faults.silent) {
            commands.recordOnly(line);
            continue;
        }
        waitBeforeReply();
        // One write per reply, so that a client reading once gets the whole line.
        const std::string reply =
            commands.answer(line, TextChannel::Telnet, options(false)) + std::string(kLineEnd);
        // After a failed send, the remaining lines from this read are dropped.
        if (!SendAll(connection.fd.get(), reply)) {
            connection.closed = true;
            return;
        }
        CountAnsweredCommand(line, faults);
    }
}

BoxServers::BoxServers(BoxModel &model, ServerPorts requested, std::string bindAddress)
    : impl_(std::make_unique<Impl>(model, requested, std::move(bindAddress)))
{
}

BoxServers::~BoxServers() = default;

ServerPorts BoxServers::ports() const
{
    return impl_->bound;
}
void BoxServers::stop()
{
    impl_->stop();
}
void BoxServers::start()
{
    impl_->start();
}
NetworkFaults &BoxServers::faults()
{
    return impl_->faults;
}
void BoxServers::setSearchReplyPort(int port)
{
    impl_->replyPort = port;
}
int BoxServers::searchReplyPort() const
{
    return impl_->replyPort;
}

int BoxServers::telnetConnectionCount() const
{
    std::lock_guard<std::mutex> guard(impl_->logMutex);
    return impl_->telnetOpen;
}

std::vector<std::string> BoxServers::receivedOn(int telnetConnectionIndex) const
{
    std::lock_guard<std::mutex> guard(impl_->logMutex);
    // An index out of range gives an empty list; otherwise the connection's lines are returned by
    // value, copied under the lock.
    if (telnetConnectionIndex < 0 || telnetConnectionIndex >= static_cast<int>(impl_->telnetLogs.size()))
        return {};
    return impl_->telnetLogs[telnetConnectionIndex];
}

} // namespace boxsim
