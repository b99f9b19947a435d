#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// SPDT relays cabled to each other outside the box, as a signal sees them. Each relay has a
// common port COM and two throws, 1 and 2; at rest COM connects to 1, energized to 2. Cables
// join two ports of (usually different) relays. A trace follows a signal from a port through
// the relays' current states and the cables until it reaches a port that leads nowhere: that
// port is where the signal comes out (an output), or a throw the relay does not connect (a dead
// end). A cabling that brings the signal back to a port it passed stops the trace as a loop.
//
// The configuration panels colour their live path with it; the schematic view traces its signal
// paths with the same code.
enum class RelayPortKind : uint8_t { Com, One, Two };

struct RelayPort {
    char relay = 'A';
    RelayPortKind kind = RelayPortKind::Com;
    friend bool operator==(const RelayPort &, const RelayPort &) = default;
    friend auto operator<=>(const RelayPort &, const RelayPort &) = default;
};

inline RelayPort Com(char relay)
{
    return {relay, RelayPortKind::Com};
}
inline RelayPort Throw1(char relay)
{
    return {relay, RelayPortKind::One};
}
inline RelayPort Throw2(char relay)
{
    return {relay, RelayPortKind::Two};
}
// "B.COM", "A.1", "C.2".
std::string PortName(const RelayPort &port);

struct RelayTrace {
    enum class End {
        Open,    // the last port leads nowhere: the signal comes out there
        DeadEnd, // the signal reached a throw its relay does not connect
        Loop,    // the cabling led back to a port already passed
        Unknown  // a relay on the way is not part of the network, or the start port is cabled
                 // into a relay that is not
    };
    End end = End::Open;
    RelayPort last;               // the port where the trace stopped
    std::vector<RelayPort> ports; // every port passed, in order, the start port first
    std::vector<int> cables;      // the cables passed, in order (their ids)
    bool reaches(const RelayPort &port) const { return end == End::Open && last == port; }
};

class RelayNetwork {
public:
    void addRelay(char relay);
    // A cable between two ports; `id` names it for the caller (a drawn cable). A port carries at
    // most one cable: a second one on the same port is refused (false).
    bool addCable(int id, const RelayPort &a, const RelayPort &b);

    bool hasRelay(char relay) const { return states_.count(relay) != 0; }
    // Unknown relays are ignored.
    void setState(char relay, bool energized);
    bool energized(char relay) const;

    // Follows the signal that enters at `from`.
    RelayTrace trace(const RelayPort &from) const;

    // The open ports that the signal joins in pairs, in the current states. A trace runs from
    // each port of `starts` in their order that carries no cable and is not already the far end
    // of a pair; one that comes out at an open port makes the pair (start, that port). A trace
    // that loops or stops at a throw its relay does not connect makes none. Any number of pairs.
    std::vector<std::pair<RelayPort, RelayPort>> openPortPairs(const std::vector<RelayPort> &starts) const;

    // The cable on a port, and the port at its other end.
    std::optional<std::pair<int, RelayPort>> cableAt(const RelayPort &port) const;

private:
    std::optional<RelayPort> throughRelay(const RelayPort &entered) const;

    std::map<char, bool> states_;
    std::map<RelayPort, std::pair<int, RelayPort>> cables_;
};
