// The Telnet and HTTP sides of MisbehavingPeer: plain sockets.
#include "MisbehavingPeerConnection.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <functional>

namespace boxsim {
namespace {

constexpr int kPollMs = 20;
constexpr size_t kFloodChunk = 16 * 1024;
constexpr size_t kMaxKept = 64 * 1024; // of what the client sends, while looking for a request
constexpr char kIac = '\xFF';
constexpr char kWill = '\xFB';
constexpr int kOptionsOffered = 40;

// Sends all of `bytes`; false when the client hung up or the connection is over first.
bool SendAll(PeerConnection &c, std::string_view bytes)
{
    size_t at = 0;
    while (at < bytes.size()) {
        if (c.Over())
            return false;
        const ssize_t n = ::send(c.fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            at += static_cast<size_t>(n);
            c.bytesSent += static_cast<uint64_t>(n);
            continue;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{c.fd, POLLOUT, 0};
            ::poll(&p, 1, kPollMs);
            continue;
        }
        return false;
    }
    return true;
}

// Waits up to `waitMs` for what the client sends and keeps it in `received`; false when the
// client hung up or the connection is over.
bool ReceiveSome(PeerConnection &c, std::string &received, int waitMs)
{
    pollfd p{c.fd, POLLIN, 0};
    if (::poll(&p, 1, waitMs) > 0) {
        char chunk[4096];
        const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
            return false;
        if (n > 0 && received.size() < kMaxKept)
            received.append(chunk, static_cast<size_t>(n));
    }
    return !c.Over();
}

// Waits for the next request, one that ends with `end`; false when the connection is over first.
bool NextRequest(PeerConnection &c, std::string &pending, std::string_view end)
{
    for (;;) {
        const size_t at = pending.find(end);
        if (at != std::string::npos) {
            pending.erase(0, at + end.size());
            return true;
        }
        if (pending.size() >= kMaxKept)
            pending.clear();
        if (!ReceiveSome(c, pending, kPollMs))
            return false;
    }
}

// Sends what `next` makes, again and again, `gapMs` apart, until the connection is over.
void Stream(PeerConnection &c, const std::function<std::string()> &next, int gapMs)
{
    std::string ignored;
    while (SendAll(c, next())) {
        ignored.clear();
        if (!ReceiveSome(c, ignored, gapMs))
            return;
    }
}

void WaitUntilOver(PeerConnection &c)
{
    std::string ignored;
    while (ReceiveSome(c, ignored, kPollMs))
        ignored.clear();
}

std::string OptionOffers()
{
    std::string offers;
    for (size_t i = 0; offers.size() + 3 <= kFloodChunk; ++i)
        offers += {kIac, kWill, static_cast<char>(i % kOptionsOffered)};
    return offers;
}

std::string Filler()
{
    return std::string(kFloodChunk, 'A');
}

void ServeTelnet(PeerConnection &c)
{
    if (!SendAll(c, "\r\n"))
        return;
    std::string pending;
    while (NextRequest(c, pending, "\n")) {
        switch (c.misbehaviour) {
        case Misbehaviour::Silent:
            break;
        case Misbehaviour::Junk:
            if (!SendAll(c, JunkBytes() + "\r\n"))
                return;
            break;
        case Misbehaviour::Flood:
            return Stream(c, OptionOffers, 0);
        case Misbehaviour::Trickle:
            return Stream(
                c, [] { return std::string("7"); }, c.options.trickleMs);
        case Misbehaviour::EndlessLine:
            return Stream(c, Filler, 0);
        }
    }
}

void ServeHttp(PeerConnection &c)
{
    std::string pending;
    if (!NextRequest(c, pending, "\r\n\r\n"))
        return;
    switch (c.misbehaviour) {
    case Misbehaviour::Silent:
        return WaitUntilOver(c);
    case Misbehaviour::Junk: {
        const std::string body = JunkBytes() + "\r\n";
        if (SendAll(c, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                           "\r\nConnection: close\r\n\r\n" + body))
            WaitUntilOver(c);
        return;
    }
    case Misbehaviour::Flood:
        if (SendAll(c, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"))
            Stream(c, Filler, 0);
        return;
    case Misbehaviour::Trickle:
        if (SendAll(c, "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\nConnection: close\r\n\r\n"))
            Stream(
                c, [] { return std::string("7"); }, c.options.trickleMs);
        return;
    case Misbehaviour::EndlessLine:
        if (SendAll(c, "HTTP/1.1 200 OK\r\nX-Endless: "))
            Stream(c, Filler, 0);
        return;
    }
}

} // namespace

void ServeTcp(PeerConnection &connection, PeerProtocol protocol)
{
    if (protocol == PeerProtocol::Http)
        ServeHttp(connection);
    else
        ServeTelnet(connection);
}

} // namespace boxsim
