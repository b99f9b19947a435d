/*
 * Runs MisbehavingPeer. It listens on a loopback port the system picks, and one thread accepts
 * connections. Each accepted connection gets its own thread, which hands it to ServeTcp or to the
 * SSH side. Every connection adds to the peer's shared byte counter. Teardown keeps a fixed order:
 * stop and join the acceptor, shut down each open socket to wake its thread, then join those
 * threads.
 */
#include "MisbehavingPeer.h"

#include "MisbehavingPeerConnection.h"
#include "SocketSetup.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <list>
#include <thread>
#include <utility>

namespace boxsim {

namespace {
constexpr int kPollMs = 20; // how soon the accepting thread notices the peer going away
} // namespace

class MisbehavingPeer::Impl {
public:
    Impl(PeerProtocol protocol, Misbehaviour misbehaviour, MisbehaviourOptions options)
        : protocol_(protocol), misbehaviour_(misbehaviour), options_(options),
          listener_(ListenTcp("127.0.0.1", 0)), port_(LocalPort(listener_.get()))
    {
        // The SSH side and its host key must exist before the acceptor thread starts, since serve
        // reads ssh_ without a lock.
        if (protocol_ == PeerProtocol::Ssh)
            ssh_ = std::make_unique<SshPeerSide>();
        acceptor_ = std::thread([this] { acceptConnections(); });
    }

    ~Impl()
    {
        stopping_ = true;
        // Joined first so that served_ no longer grows while the loops below walk it.
        acceptor_.join();
        for (Served &served : served_) {
            served.connection->stopping = true;
            // Wakes a thread that waits in a blocking call.
            std::lock_guard<std::mutex> guard(served.connection->fdMutex);
            // Under fdMutex, fd is either still open or already -1, so shutdown never reaches a
            // descriptor that a serving thread has closed and the system may have reused.
            if (served.connection->fd >= 0)
                ::shutdown(served.connection->fd, SHUT_RDWR);
        }
        for (Served &served : served_)
            served.thread.join();
    }

    int port() const { return port_; }
    uint64_t bytesSent() const { return bytesSent_; }
    int connections() const { return connections_; }

private:
    struct Served {
        std::unique_ptr<PeerConnection> connection;
        std::thread thread;
    };

    void acceptConnections()
    {
        while (!stopping_) {
            pollfd p{listener_.get(), POLLIN, 0};
            // A timeout or error just rechecks stopping_; the short wait bounds how long the
            // destructor waits for this thread.
            if (::poll(&p, 1, kPollMs) <= 0)
                continue;
            UniqueFd fd = AcceptConnection(listener_.get());
            if (!fd.valid())
                continue;
            ++connections_;
            auto connection = std::make_unique<PeerConnection>(misbehaviour_, options_, bytesSent_);
            connection->fd = fd.release();
            // The reference stays valid after the move, because the connection sits on the heap
            // and served_ owns it until the destructor has joined its thread.
            PeerConnection &ref = *connection;
            served_.push_back({std::move(connection), std::thread([this, &ref] { serve(ref); })});
        }
    }

    void serve(PeerConnection &connection)
    {
        if (ssh_) {
            ssh_->Serve(connection);
        } else {
            ServeTcp(connection, protocol_);
            // Closing and setting -1 happen in one locked step, which is what the destructor's
            // shutdown relies on.
            std::lock_guard<std::mutex> guard(connection.fdMutex);
            ::close(std::exchange(connection.fd, -1));
        }
        connection.finished = true;
    }

    const PeerProtocol protocol_;
    const Misbehaviour misbehaviour_;
    const MisbehaviourOptions options_;
    UniqueFd listener_;
    const int port_;
    std::unique_ptr<SshPeerSide> ssh_;
    std::atomic<bool> stopping_{false};
    std::atomic<uint64_t> bytesSent_{0};
    std::atomic<int> connections_{0};
    std::list<Served> served_; // touched by the accepting thread, then by the destructor after it ended
    std::thread acceptor_;
};

MisbehavingPeer::MisbehavingPeer(PeerProtocol protocol, Misbehaviour misbehaviour,
                                 MisbehaviourOptions options)
    : impl_(std::make_unique<Impl>(protocol, misbehaviour, options))
{
}

MisbehavingPeer::~MisbehavingPeer() = default;

int MisbehavingPeer::port() const
{
    return impl_->port();
}

uint64_t MisbehavingPeer::bytesSent() const
{
    return impl_->bytesSent();
}

int MisbehavingPeer::connections() const
{
    return impl_->connections();
}

std::string JunkBytes()
{
    std::string junk;
    // A fixed seed makes every call return the same 48 bytes. Each byte is the top byte of the
    // next state; values below 0x80 fold into 1 to 12, and 0xFF becomes 0xFE.
    uint32_t x = 0x9E3779B9u;
    for (int i = 0; i < 48; ++i) {
        x = x * 1664525u + 1013904223u;
        const auto byte = static_cast<unsigned char>(x >> 24);
        // Control characters and high bytes only; never a line end, never Telnet's IAC.
        junk.push_back(static_cast<char>(byte < 0x80 ? 1 + byte % 0x0C : (byte == 0xFF ? 0xFE : byte)));
    }
    return junk;
}

} // namespace boxsim
