#include "TelnetTransport.h"

#include "EthernetError.h"
#include "EventPump.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kAttempts = 2;
// Events run at least this often while a Telnet wait lasts.
constexpr int kPumpSliceMs = 10;
constexpr size_t kReadChunk = 4096;
// recv flags: wait up to the socket's receive time-out (one pump slice), or not at all.
constexpr int kWait = 0;
constexpr int kNoWait = MSG_DONTWAIT;
constexpr const char *kLineEnd = "\r\n";

int msUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, kPumpSliceMs));
}

timeval timeFromMs(int ms)
{
    timeval t{};
    t.tv_sec = ms / 1000;
    t.tv_usec = (ms % 1000) * 1000;
    return t;
}

bool waitFor(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    return ::poll(&p, 1, timeoutMs) > 0;
}

// The port text as a number, 1 to 65535; blanks around it are allowed.
std::string portNumber(const std::string &text)
{
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    if (first == std::string::npos)
        return {};
    const std::string digits = text.substr(first, last - first + 1);
    if (digits.size() > 5 || !std::all_of(digits.begin(), digits.end(),
                                          [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return {};
    const int port = std::stoi(digits);
    return port >= 1 && port <= 65535 ? std::to_string(port) : std::string();
}

struct AddrInfoDeleter {
    void operator()(addrinfo *info) const { freeaddrinfo(info); }
};

// A connected socket to one of `addresses`, events running while it connects.
UniqueFd connectWithin(const addrinfo *addresses, Clock::time_point deadline)
{
    for (const addrinfo *a = addresses; a; a = a->ai_next) {
        UniqueFd fd(::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol));
        if (!fd.valid())
            continue;
        if (::connect(fd.get(), a->ai_addr, a->ai_addrlen) == 0)
            return fd;
        if (errno != EINPROGRESS)
            continue;
        while (Clock::now() < deadline) {
            PumpEvents();
            if (!waitFor(fd.get(), POLLOUT, msUntil(deadline)))
                continue;
            int error = 0;
            socklen_t length = sizeof error;
            ::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &length);
            if (error == 0)
                return fd;
            break;
        }
    }
    return {};
}

} // namespace

TelnetTransport::TelnetTransport(const EthernetTimings &timings) : timings_(timings) {}

int16_t TelnetTransport::Open(const EthernetEndpoint &box)
{
    socket_.reset();
    parser_.Reset();
    needsFreshConnection_ = false;
    const std::string port = portNumber(box.telnetPort);
    if (port.empty())
        return 0;

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo *found = nullptr;
    if (::getaddrinfo(box.host.c_str(), port.c_str(), &hints, &found) != 0)
        return 0;
    const std::unique_ptr<addrinfo, AddrInfoDeleter> addresses(found);

    UniqueFd fd =
        connectWithin(addresses.get(), Clock::now() + std::chrono::milliseconds(timings_.telnetConnectMs));
    if (!fd.valid())
        return 0;
    const int on = 1;
    ::setsockopt(fd.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // From here a receive waits at most one pump slice and a send at most a command's wait,
    // so each step of a wait is one call.
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    const timeval slice = timeFromMs(kPumpSliceMs);
    const timeval sendWait = timeFromMs(timings_.telnetCommandWaitMs);
    ::setsockopt(fd.get(), SOL_SOCKET, SO_RCVTIMEO, &slice, sizeof slice);
    ::setsockopt(fd.get(), SOL_SOCKET, SO_SNDTIMEO, &sendWait, sizeof sendWait);
    socket_ = std::move(fd);
    if (!waitForGreeting()) {
        socket_.reset();
        parser_.Reset();
        return 0;
    }
    return 1;
}

void TelnetTransport::Close()
{
    PumpEvents();
    socket_.reset();
    parser_.Reset();
    PumpEvents();
}

bool TelnetTransport::waitForGreeting()
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timings_.telnetGreetingMs);
    while (socket_.valid()) {
        bool peerClosed = false;
        // A box that drops the connection before its greeting has not let us in.
        if (!receive(kWait, peerClosed) || (peerClosed && !parser_.TakeLine()))
            return false;
        sendAll(parser_.TakeNegotiationReplies());
        if (peerClosed || parser_.TakeLine() || Clock::now() >= deadline)
            return true;
        PumpEvents();
    }
    return false;
}

bool TelnetTransport::sendAll(const std::string &bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        if (!socket_.valid())
            return false;
        const ssize_t n = ::send(socket_.get(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return false;
    }
    return true;
}

bool TelnetTransport::receive(int firstFlags, bool &peerClosed)
{
    char chunk[kReadChunk];
    int flags = firstFlags;
    for (;;) {
        const ssize_t n = ::recv(socket_.get(), chunk, sizeof chunk, flags);
        if (n > 0) {
            parser_.Feed(std::string_view(chunk, static_cast<size_t>(n)));
            // A short read emptied the socket; asking again would only say so.
            if (static_cast<size_t>(n) < sizeof chunk)
                return true;
            flags = kNoWait;
            continue;
        }
        if (n == 0) {
            peerClosed = true;
            return true;
        }
        if (errno == EINTR)
            continue;
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
}

void TelnetTransport::discardPending()
{
    bool peerClosed = false;
    receive(kNoWait, peerClosed);
    parser_.StartExchange();
    if (peerClosed)
        needsFreshConnection_ = true;
}

TelnetTransport::Attempt TelnetTransport::exchangeOnce(const EthernetEndpoint &box, const std::string &text,
                                                       int waitMs)
{
    discardPending();
    if (needsFreshConnection_)
        Open(box);
    if (!socket_.valid() || !sendAll(parser_.TakeNegotiationReplies() + box.passwordPrefix + text + kLineEnd))
        return {Outcome::Broken, {}};
    PumpEvents();

    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        // A handler run by the pump may have closed the connection.
        if (!socket_.valid())
            return {Outcome::Broken, {}};
        bool peerClosed = false;
        if (!receive(kWait, peerClosed))
            return {Outcome::Broken, {}};
        sendAll(parser_.TakeNegotiationReplies());
        if (auto line = parser_.TakeLine())
            return {Outcome::Reply, std::move(*line)};
        if (peerClosed || Clock::now() >= deadline) {
            if (peerClosed)
                needsFreshConnection_ = true;
            if (!parser_.HasPartialText())
                return {Outcome::Silent, {}};
            needsFreshConnection_ = true;
            return {Outcome::Reply, parser_.TakePartialText()};
        }
        PumpEvents();
    }
}

EthernetReply TelnetTransport::Query(const EthernetEndpoint &box, const std::string &text)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Attempt result = exchangeOnce(box, text, timings_.telnetQueryWaitMs);
        if (result.outcome == Outcome::Reply)
            return {std::move(result.reply), false};
        if (result.outcome == Outcome::Broken)
            break;
        Open(box);
    }
    return {"-1", true};
}

int16_t TelnetTransport::Command(const EthernetEndpoint &box, const std::string &text)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Attempt result = exchangeOnce(box, text, timings_.telnetCommandWaitMs);
        if (result.outcome == Outcome::Reply)
            break;
        if (result.outcome == Outcome::Broken)
            throw EthernetError("The Telnet connection to the box at " + box.host +
                                " is broken: the command did not reach the box.");
        Open(box);
    }
    return 1;
}
