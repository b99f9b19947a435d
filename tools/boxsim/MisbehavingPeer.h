#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

namespace boxsim {

// How a peer at a box's address misbehaves once it has been asked something.
enum class Misbehaviour {
    Silent,      // takes every request and never answers
    Flood,       // bytes that never make a reply, as fast as the client takes them:
                 // Telnet option offers, an HTTP body without end, SSH text without a line end
    Trickle,     // one byte of a reply every trickle interval, never completing it
    EndlessLine, // one line that never ends: Telnet and SSH text, an HTTP header line
    Junk,        // a complete reply of binary garbage
};

enum class PeerProtocol { Http, Telnet, Ssh };

struct MisbehaviourOptions {
    int trickleMs = 50;
    int maxSeconds = 60; // every connection ends by itself after this
};

// A peer on 127.0.0.1, at a port the system picks, that speaks just enough of one transport
// to be connected to (the Telnet greeting; over SSH a login with any password, a shell and the
// first line) and then misbehaves on every request. Each connection runs on a thread of its
// own and ends when the client hangs up, the peer is destroyed or maxSeconds have passed.
class MisbehavingPeer {
public:
    MisbehavingPeer(PeerProtocol protocol, Misbehaviour misbehaviour, MisbehaviourOptions options = {});
    ~MisbehavingPeer();
    MisbehavingPeer(const MisbehavingPeer &) = delete;
    MisbehavingPeer &operator=(const MisbehavingPeer &) = delete;

    int port() const;
    uint64_t bytesSent() const; // over every connection so far
    int connections() const;    // accepted so far

    class Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace boxsim
