/*
 * Models cabled SPDT relays as a map of relay states and a map of cables stored under both ports,
 * and traces a signal by alternating two steps: across a relay by its state, then along the cable
 * on the port reached. openPortPairs runs traces from uncabled ports to pair where a signal goes
 * in with where it comes out.
 */
#include "RelayNetwork.h"

#include <algorithm>
#include <set>

std::string PortName(const RelayPort &port)
{
    // Indexed in the enum's order Com, One, Two; Throw2('C') gives "C.2".
    static constexpr const char *kKinds[] = {"COM", "1", "2"};
    return std::string(1, port.relay) + "." + kKinds[static_cast<int>(port.kind)];
}

void RelayNetwork::addRelay(char relay)
{
    states_.emplace(relay, false);
}

bool RelayNetwork::addCable(int id, const RelayPort &a, const RelayPort &b)
{
    // A refused cable leaves both maps unchanged; a cable from a port to itself is refused too.
    if (a == b || cables_.count(a) != 0 || cables_.count(b) != 0)
        return false;
    // Stored under both ends so cableAt finds it from either side.
    cables_[a] = {id, b};
    cables_[b] = {id, a};
    return true;
}

void RelayNetwork::setState(char relay, bool energized)
{
    const auto found = states_.find(relay);
    if (found != states_.end())
        found->second = energized;
}

bool RelayNetwork::energized(char relay) const
{
    const auto found = states_.find(relay);
    return found != states_.end() && found->second;
}

std::optional<std::pair<int, RelayPort>> RelayNetwork::cableAt(const RelayPort &port) const
{
    const auto found = cables_.find(port);
    if (found == cables_.end())
        return std::nullopt;
    return found->second;
}

// The port on the other side of the relay from the one the signal entered: COM leads to the
// connected throw; a throw leads to COM only when the relay connects it.
std::optional<RelayPort> RelayNetwork::throughRelay(const RelayPort &entered) const
{
    // For example, relay A at rest: A.COM leads to A.1, A.1 leads to A.COM, and A.2 is a dead end.
    const RelayPortKind connected = energized(entered.relay) ? RelayPortKind::Two : RelayPortKind::One;
    if (entered.kind == RelayPortKind::Com)
        return RelayPort{entered.relay, connected};
    if (entered.kind == connected)
        return Com(entered.relay);
    return std::nullopt;
}

RelayTrace RelayNetwork::trace(const RelayPort &from) const
{
    RelayTrace trace;
    RelayPort at = from;
    // A linear search of the ports passed; a step that would repeat one ends the trace as a Loop.
    const auto passed = [&trace](const RelayPort &port) {
        return std::find(trace.ports.begin(), trace.ports.end(), port) != trace.ports.end();
    };
    trace.ports.push_back(at);
    // The signal is fed into `from` from outside, so it crosses that port's relay first.
    for (;;) {
        // Reached at the start for a relay never added, or after a cable into one; the trace ends
        // as Unknown with that port last.
        if (!hasRelay(at.relay)) {
            trace.end = RelayTrace::End::Unknown;
            break;
        }
        const std::optional<RelayPort> out = throughRelay(at);
        if (!out) {
            trace.end = RelayTrace::End::DeadEnd;
            break;
        }
        if (passed(*out)) {
            trace.end = RelayTrace::End::Loop;
            break;
        }
        trace.ports.push_back(*out);
        at = *out;
        const auto cable = cableAt(at);
        // For example, A at rest, B energized and one cable A.1 to B.COM: from A.COM the trace
        // passes A.COM, A.1, B.COM, B.2 and, with no cable on B.2, ends Open there with that
        // cable's id listed.
        if (!cable) {
            trace.end = RelayTrace::End::Open;
            break;
        }
        if (passed(cable->second)) {
            trace.end = RelayTrace::End::Loop;
            break;
        }
        trace.cables.push_back(cable->first);
        trace.ports.push_back(cable->second);
        at = cable->second;
    }
    // For a Loop this is the port whose next step would repeat, not the repeated port.
    trace.last = at;
    return trace;
}

std::vector<std::pair<RelayPort, RelayPort>>
RelayNetwork::openPortPairs(const std::vector<RelayPort> &starts) const
{
    std::vector<std::pair<RelayPort, RelayPort>> pairs;
    std::set<RelayPort> farEnds;
    for (const RelayPort &start : starts) {
        // A cabled start cannot take a signal from outside; an earlier pair's far end is skipped
        // so the same two ports are not paired again in reverse.
        if (cableAt(start) || farEnds.count(start) != 0)
            continue;
        const RelayTrace path = trace(start);
        if (path.end != RelayTrace::End::Open)
            continue;
        pairs.emplace_back(start, path.last);
        farEnds.insert(path.last);
    }
    return pairs;
}
