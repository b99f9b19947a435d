#pragma once
// The inside of MisbehavingPeer: one accepted connection and how it is served.
#include "MisbehavingPeer.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>

namespace boxsim {

// One connection of a misbehaving peer; its thread is the only one that reads or writes it.
struct PeerConnection {
    using Clock = std::chrono::steady_clock;

    PeerConnection(Misbehaviour m, MisbehaviourOptions o, std::atomic<uint64_t> &sent)
        : misbehaviour(m), options(o), bytesSent(sent),
          endBy(Clock::now() + std::chrono::seconds(o.maxSeconds))
    {
    }

    const Misbehaviour misbehaviour;
    const MisbehaviourOptions options;
    std::atomic<uint64_t> &bytesSent;
    const Clock::time_point endBy;
    std::atomic<bool> stopping{false};
    std::atomic<bool> finished{false};
    std::mutex fdMutex; // guards fd against the peer's shutdown
    int fd = -1;

    bool Over() const { return stopping || Clock::now() >= endBy; }
};

// Binary garbage that is no text: control characters and bytes above 127, no line end.
std::string JunkBytes();

// Serves a Telnet or HTTP connection on `connection.fd` until it is over.
void ServeTcp(PeerConnection &connection, PeerProtocol protocol);

// The SSH side: a host key made in memory, and the connections it serves.
class SshPeerSide {
public:
    SshPeerSide();
    ~SshPeerSide();
    SshPeerSide(const SshPeerSide &) = delete;
    SshPeerSide &operator=(const SshPeerSide &) = delete;

    // Takes the connection over (libssh closes it) and serves it until it is over.
    void Serve(PeerConnection &connection);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace boxsim
