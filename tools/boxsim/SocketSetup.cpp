/*
 * Wraps POSIX IPv4 socket calls for the simulated box's servers and returns descriptors as
 * UniqueFd. Bound sockets get close-on-exec and SO_REUSEADDR, and listening and UDP sockets are
 * switched to non-blocking so the servers can poll them. Failures become std::system_error
 * carrying errno and the call that failed.
 */
#include "SocketSetup.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <system_error>

namespace boxsim {
namespace {

// At most this many connections wait for accept before the system refuses more.
constexpr int kListenBacklog = 16;

// Must be called right after the failing call, before anything else can change errno.
[[noreturn]] void ThrowErrno(const std::string &what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

UniqueFd BoundSocket(int type, const std::string &address, int port)
{
    UniqueFd fd(::socket(AF_INET, type | SOCK_CLOEXEC, 0));
    if (!fd.valid())
        ThrowErrno("socket");
    // The same port is listened on again after stop() while old connections linger.
    const int on = 1;
    ::setsockopt(fd.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in where = MakeAddress(address, port);
    if (::bind(fd.get(), reinterpret_cast<const sockaddr *>(&where), sizeof where) != 0)
        ThrowErrno("bind " + address + ":" + std::to_string(port));
    return fd;
}

} // namespace

sockaddr_in MakeAddress(const std::string &address, int port)
{
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<uint16_t>(port));
    // Only dotted IPv4 text is accepted: "localhost" or "::1" throws EINVAL.
    if (::inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1)
        throw std::system_error(EINVAL, std::generic_category(), "not an IPv4 address: " + address);
    return where;
}

UniqueFd ListenTcp(const std::string &address, int port)
{
    UniqueFd fd = BoundSocket(SOCK_STREAM, address, port);
    if (::listen(fd.get(), kListenBacklog) != 0)
        ThrowErrno("listen");
    // Non-blocking after listen, so that an accept with nothing waiting returns at once.
    SetNonBlocking(fd.get());
    return fd;
}

UniqueFd BindUdp(const std::string &address, int port)
{
    UniqueFd fd = BoundSocket(SOCK_DGRAM, address, port);
    SetNonBlocking(fd.get());
    return fd;
}

UniqueFd AcceptConnection(int listener)
{
    // accept4 does not carry the listener's O_NONBLOCK over and none is asked for, so the accepted
    // socket blocks; on failure, such as nothing waiting, fd stays invalid.
    UniqueFd fd(::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
    // A reply goes out at once: with Nagle's wait, a client that has not yet acknowledged the last
    // segment would wait out its delayed acknowledgement (about 40 ms) for every reply.
    const int on = 1;
    if (fd.valid())
        ::setsockopt(fd.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

int LocalPort(int fd)
{
    sockaddr_in where{};
    socklen_t size = sizeof where;
    // After a bind to port 0 this gives the port the system chose.
    if (::getsockname(fd, reinterpret_cast<sockaddr *>(&where), &size) != 0)
        ThrowErrno("getsockname");
    return ntohs(where.sin_port);
}

void SetNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

void CloseWithReset(UniqueFd &fd)
{
    // A linger of on with zero seconds makes the close send a reset and drop any unsent data.
    const linger abort{1, 0};
    ::setsockopt(fd.get(), SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    fd.reset();
}

std::string DottedAddress(const in_addr &address)
{
    // Zero-filled, so a failed conversion returns an empty string.
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address, text, sizeof text);
    return text;
}

std::string LocalAddressTowards(const sockaddr_in &peer)
{
    // Connecting a UDP socket sends nothing; it only makes the system pick the route.
    UniqueFd probe(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    sockaddr_in local{};
    socklen_t size = sizeof local;
    if (!probe.valid() ||
        ::connect(probe.get(), reinterpret_cast<const sockaddr *>(&peer), sizeof peer) != 0 ||
        ::getsockname(probe.get(), reinterpret_cast<sockaddr *>(&local), &size) != 0)
        return "127.0.0.1";
    return DottedAddress(local.sin_addr);
}

} // namespace boxsim
