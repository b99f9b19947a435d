#include "TelnetTransport.h"

#include "BlankText.h"
#include "DeviceEventPump.h"
#include "EthernetError.h"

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
#include <memory>

namespace {

constexpr int kAttempts = 2;
constexpr size_t kReadChunk = 4096;
// recv flags: wait up to the socket's receive time-out (one pump slice), or not at all.
constexpr int kWait = 0;
constexpr int kNoWait = MSG_DONTWAIT;
constexpr const char *kLineEnd = "\r\n";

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
    const std::string digits = TrimBlanks(text);
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    if (digits.empty() || digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), isDigit))
        return {};
    const int port = std::stoi(digits);
    return port >= 1 && port <= 65535 ? std::to_string(port) : std::string();
}

struct AddrInfoDeleter {
    void operator()(addrinfo *info) const { freeaddrinfo(info); }
};

// A connected socket to one of `addresses`, events running while it connects.
UniqueFd connectWithin(const addrinfo *addresses, const ExchangeDeadline &deadline)
{
    for (const addrinfo *a = addresses; a; a = a->ai_next) {
        UniqueFd fd(::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol));
        if (!fd.valid())
            continue;
        if (::connect(fd.get(), a->ai_addr, a->ai_addrlen) == 0)
            return fd;
        if (errno != EINPROGRESS)
            continue;
        while (!deadline.Passed()) {
            PumpEvents(PumpKind::RunAll);
            if (!waitFor(fd.get(), POLLOUT, deadline.SliceMs()))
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

    UniqueFd fd = connectWithin(addresses.get(), ExchangeDeadline(timings_.telnetConnectMs));
    if (!fd.valid())
        return 0;
    const int on = 1;
    ::setsockopt(fd.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // From here a waiting receive takes at most one pump slice, so each step of a wait is one
    // call; sends never wait (MSG_DONTWAIT) and poll between tries instead.
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    const timeval slice = timeFromMs(ExchangeDeadline::kPumpSliceMs);
    ::setsockopt(fd.get(), SOL_SOCKET, SO_RCVTIMEO, &slice, sizeof slice);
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
    PumpEvents(PumpKind::RunAll);
    socket_.reset();
    parser_.Reset();
    PumpEvents(PumpKind::RunAll);
}

bool TelnetTransport::waitForGreeting()
{
    const ExchangeDeadline deadline(timings_.telnetGreetingMs);
    while (socket_.valid()) {
        const Read read = receive(kWait);
        if (read == Read::Broken)
            return false;
        sendRefusals();
        const bool greeted = parser_.TakeLine().has_value();
        // A box that drops the connection before its greeting has not let us in.
        if (read == Read::PeerClosed)
            return greeted;
        // A greeting that never ends is dropped like any other: the box did let us in.
        if (greeted || parser_.Overflowed() || deadline.Passed())
            return true;
        PumpEvents(PumpKind::RunAll);
    }
    return false;
}

TelnetTransport::Sent TelnetTransport::sendWithin(const std::string &bytes, const ExchangeDeadline &deadline)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        // A handler run by the pump may have closed the connection.
        if (!socket_.valid())
            return Sent::Broken;
        const ssize_t n =
            ::send(socket_.get(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            return Sent::Broken;
        // The box takes nothing in: it is not reading what we send.
        if (deadline.Passed())
            return Sent::TimedOut;
        PumpEvents(PumpKind::RunAll);
        if (socket_.valid())
            waitFor(socket_.get(), POLLOUT, deadline.SliceMs());
    }
    return Sent::Done;
}

void TelnetTransport::sendRefusals()
{
    const std::string refusals = parser_.TakeNegotiationReplies();
    if (!refusals.empty() && socket_.valid())
        ::send(socket_.get(), refusals.data(), refusals.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

TelnetTransport::Read TelnetTransport::receive(int firstFlags)
{
    char chunk[kReadChunk];
    int flags = firstFlags;
    // The parser counts what arrives up to a reply's worth, so a peer that keeps the socket
    // full cannot keep this loop going.
    while (!parser_.Done()) {
        const ssize_t n = ::recv(socket_.get(), chunk, sizeof chunk, flags);
        if (n > 0) {
            parser_.Feed(std::string_view(chunk, static_cast<size_t>(n)));
            // A short read emptied the socket; asking again would only say so.
            if (static_cast<size_t>(n) < sizeof chunk)
                return Read::Ok;
            flags = kNoWait;
            continue;
        }
        if (n == 0)
            return Read::PeerClosed;
        if (errno == EINTR)
            continue;
        return errno == EAGAIN || errno == EWOULDBLOCK ? Read::Ok : Read::Broken;
    }
    return Read::Ok;
}

void TelnetTransport::discardPending()
{
    // What is waiting belongs to an earlier exchange. More than a reply's worth of it means the
    // box keeps sending: the next exchange starts on a fresh connection instead of reading on.
    size_t dropped = 0;
    while (socket_.valid() && !needsFreshConnection_) {
        parser_.StartExchange();
        const Read read = receive(kNoWait);
        if (read != Read::Ok)
            needsFreshConnection_ = true;
        if (!parser_.Done())
            break; // the socket is empty
        dropped += kReadChunk;
        if (parser_.Overflowed() || dropped >= kMaxReplyBytes)
            needsFreshConnection_ = true;
    }
    parser_.StartExchange();
}

TelnetTransport::Attempt TelnetTransport::exchangeOnce(const EthernetEndpoint &box, const std::string &text,
                                                       int waitMs)
{
    discardPending();
    if (needsFreshConnection_)
        Open(box);
    // One deadline for the whole exchange: sending the text and the whole reply.
    const ExchangeDeadline deadline(waitMs);
    if (!socket_.valid())
        return {Outcome::Broken, {}};
    const Sent sent =
        sendWithin(parser_.TakeNegotiationReplies() + box.passwordPrefix + text + kLineEnd, deadline);
    if (sent == Sent::Broken)
        return {Outcome::Broken, {}};
    if (sent == Sent::TimedOut) {
        needsFreshConnection_ = true;
        return {Outcome::Silent, {}};
    }
    PumpEvents(PumpKind::RunAll);

    for (;;) {
        // A handler run by the pump may have closed the connection.
        if (!socket_.valid())
            return {Outcome::Broken, {}};
        const Read read = receive(kWait);
        if (read == Read::Broken)
            return {Outcome::Broken, {}};
        sendRefusals();
        if (auto line = parser_.TakeLine())
            return {Outcome::Reply, std::move(*line)};
        if (read == Read::PeerClosed || parser_.Overflowed() || deadline.Passed()) {
            // Whatever came without a line end is no reply; what may still follow it must
            // not become the next one.
            needsFreshConnection_ = true;
            return {Outcome::Silent, {}};
        }
        PumpEvents(PumpKind::RunAll);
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
