// The relay-network trace: through COMs and throws by the relays' states, along cables, and its
// three ways of stopping (an open port, a throw the relay does not connect, a loop).
#include "RelayNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Joins the PortName of each port in the trace with single spaces and no leading space, so an
// empty trace gives an empty text; the tests print it after a failed expectation to show the route
// the trace took.
std::string Path(const RelayTrace &trace)
{
    std::string text;
    for (const RelayPort &port : trace.ports)
        text += (text.empty() ? "" : " ") + PortName(port);
    return text;
}

// Relay C feeds A from its port 1 and B from its port 2 (a three-relay SP4T).
RelayNetwork Sp4t()
{
    RelayNetwork network;
    for (char relay : {'A', 'B', 'C'})
        network.addRelay(relay);
    // The cable ids 1 and 2 are the numbers the cases below expect to find in trace.cables.
    network.addCable(1, Throw1('C'), Com('A'));
    network.addCable(2, Throw2('C'), Com('B'));
    return network;
}

// Each case sets all three states on a fresh network and traces from C's COM. C's state picks its
// throw and so the cable, and the relay at that cable's far end picks the final throw. For
// example, C energized goes C.2, cable 2, B.COM, and B energized then ends at B.2. The relay off
// the path has no effect: the last two cases differ in A but both run through B.
TEST(RelayNetwork, ATraceFollowsTheStatesThroughEveryRelayAndCable)
{
    const struct {
        bool a, b, c;
        RelayPort out;
        std::vector<int> cables;
        const char *path;
    } cases[] = {
        {false, false, false, Throw1('A'), {1}, "C.COM C.1 A.COM A.1"},
        {true, false, false, Throw2('A'), {1}, "C.COM C.1 A.COM A.2"},
        {false, false, true, Throw1('B'), {2}, "C.COM C.2 B.COM B.1"},
        {true, true, true, Throw2('B'), {2}, "C.COM C.2 B.COM B.2"},
    };
    for (const auto &c : cases) {
        // A new network per case, so no state set in one case carries into the next.
        RelayNetwork network = Sp4t();
        network.setState('A', c.a);
        network.setState('B', c.b);
        network.setState('C', c.c);
        const RelayTrace trace = network.trace(Com('C'));
        EXPECT_TRUE(trace.reaches(c.out)) << Path(trace);
        EXPECT_EQ(trace.cables, c.cables) << Path(trace);
        EXPECT_EQ(Path(trace), c.path);
    }
}

TEST(RelayNetwork, ASignalEnteringAThrowPassesOnlyWhenTheRelayConnectsIt)
{
    // Two inputs on the throws of C, whose COM feeds D's COM (the eight-relay two-DP4T input).
    RelayNetwork network;
    network.addRelay('C');
    network.addRelay('D');
    network.addCable(7, Com('C'), Com('D'));
    // C is at rest, so its COM is joined to throw 1 and not throw 2. A trace entering at throw 2
    // stops at once: DeadEnd, with the entry port as last and no cable passed.
    RelayTrace fromIn2 = network.trace(Throw2('C'));
    EXPECT_EQ(fromIn2.end, RelayTrace::End::DeadEnd);
    EXPECT_EQ(fromIn2.last, Throw2('C'));
    EXPECT_TRUE(fromIn2.cables.empty());

    // At rest, C joins throw 1 to its COM, cable 7 carries the signal to D's COM, and D at rest
    // passes it on to D.1.
    const RelayTrace fromIn1 = network.trace(Throw1('C'));
    EXPECT_TRUE(fromIn1.reaches(Throw1('D'))) << Path(fromIn1);
    EXPECT_EQ(fromIn1.cables, std::vector<int>{7});

    // Energizing both relays joins C's throw 2 to its COM and sends the signal out of D's throw 2.
    network.setState('C', true);
    network.setState('D', true);
    fromIn2 = network.trace(Throw2('C'));
    EXPECT_TRUE(fromIn2.reaches(Throw2('D'))) << Path(fromIn2);
}

// The trace runs A.COM, A.1, cable 1, B.COM, B.1, and cable 2 would lead back to A.COM, which it
// has already visited. So it stops at B.1 as a Loop with only cable 1 recorded. reaches() does not
// hold for the last port of a loop.
TEST(RelayNetwork, ACablingThatLeadsBackStopsAsALoop)
{
    RelayNetwork network;
    network.addRelay('A');
    network.addRelay('B');
    network.addCable(1, Throw1('A'), Com('B'));
    network.addCable(2, Throw1('B'), Com('A'));
    const RelayTrace trace = network.trace(Com('A'));
    EXPECT_EQ(trace.end, RelayTrace::End::Loop) << Path(trace);
    EXPECT_EQ(trace.cables, std::vector<int>{1}) << "the cable that leads back is not passed";
    EXPECT_EQ(trace.last, Throw1('B'));
    EXPECT_FALSE(trace.reaches(trace.last));
}

// addCable accepts a cable whose far end names relay B, which was never added. It refuses a second
// cable on A.1 and a cable from a port to itself. A trace then stops at B.COM as Unknown, because
// B is not in the network. setState on an unknown relay leaves energized() false.
TEST(RelayNetwork, CablesAndRelaysThatAreNotThereAreRefusedOrReported)
{
    RelayNetwork network;
    network.addRelay('A');
    EXPECT_TRUE(network.addCable(1, Throw1('A'), Com('B')));
    EXPECT_FALSE(network.addCable(2, Throw1('A'), Com('C'))) << "one cable per port";
    EXPECT_FALSE(network.addCable(3, Com('A'), Com('A')));
    const RelayTrace trace = network.trace(Com('A'));
    EXPECT_EQ(trace.end, RelayTrace::End::Unknown);
    EXPECT_EQ(trace.last, Com('B'));
    network.setState('Q', true); // no such relay: nothing happens
    EXPECT_FALSE(network.energized('Q'));
}

// Formats each pair as the two port names joined by "-", with pairs separated by single spaces.
std::string Pairs(const std::vector<std::pair<RelayPort, RelayPort>> &pairs)
{
    std::string text;
    for (const auto &[a, b] : pairs)
        text += (text.empty() ? "" : " ") + PortName(a) + "-" + PortName(b);
    return text;
}

// For each relay letter, adds throw 1, COM and throw 2 in that order. openPortPairs names each
// pair from the end it meets first, so this order decides which port is written first.
std::vector<RelayPort> EveryPort(const std::string &relays)
{
    std::vector<RelayPort> ports;
    for (char relay : relays)
        for (RelayPort port : {Throw1(relay), Com(relay), Throw2(relay)})
            ports.push_back(port);
    return ports;
}

// States are set before the cables, and cables get ids from 1. With no cables, a relay at rest
// joins A.1 to A.COM and leaves A.2 out. With a cable between the COMs, A.1 reaches B.1 through
// both COMs. With A energized, A.2 goes through the COMs to B.1 and along the cable to A.1, a
// throw energized A does not connect, so no pair comes of it. In every case C, which has no
// cables, pairs its own ports.
TEST(RelayNetwork, OpenPortsArePairedOnceFromTheirFirstEnd)
{
    const struct {
        const char *what;
        std::string energized;
        std::vector<std::pair<RelayPort, RelayPort>> cables;
        const char *pairs;
    } cases[] = {
        {"no cables: each relay joins its own ports", "", {}, "A.1-A.COM B.1-B.COM C.1-C.COM"},
        {"a cable between the COMs", "", {{Com('A'), Com('B')}}, "A.1-B.1 C.1-C.COM"},
        {"energized relays take their port 2", "AB", {{Com('A'), Com('B')}}, "A.2-B.2 C.1-C.COM"},
        {"a path that ends at an open throw pairs nothing",
         "A",
         {{Throw1('A'), Throw1('B')}, {Com('A'), Com('B')}},
         "C.1-C.COM"},
        {"a ring of cables the signal never enters",
         "",
         {{Throw1('A'), Com('B')}, {Throw1('B'), Com('A')}},
         "C.1-C.COM"},
    };
    for (const auto &c : cases) {
        RelayNetwork network;
        for (char relay : {'A', 'B', 'C'})
            network.addRelay(relay);
        for (char relay : c.energized)
            network.setState(relay, true);
        int id = 0;
        for (const auto &[a, b] : c.cables)
            network.addCable(++id, a, b);
        EXPECT_EQ(Pairs(network.openPortPairs(EveryPort("ABC"))), c.pairs) << c.what;
    }
}

// With 26 uncabled relays, each relay gives its own pair, so the result holds far more than the
// few pairs of the other cases.
TEST(RelayNetwork, AnyNumberOfPairsIsFound)
{
    RelayNetwork network;
    std::string relays;
    for (char relay = 'A'; relay <= 'Z'; ++relay) {
        network.addRelay(relay);
        relays += relay;
    }
    EXPECT_EQ(network.openPortPairs(EveryPort(relays)).size(), 26u);
}

} // namespace
