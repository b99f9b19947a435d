#pragma once
#include "EthernetTimings.h"
#include "EthernetTransport.h"
#include "ExchangeDeadline.h"
#include "TelnetReplyParser.h"
#include "UniqueFd.h"

// Texts as Telnet lines: the password prefix, the text and CR LF on a TCP connection of this
// instance's own. Every wait (connect, greeting, send, reply) lets pending events run and ends
// at a deadline fixed when it starts. A reply is the first line the box sends after the text;
// what is left over from an earlier exchange is dropped before the next text goes out, so it
// is never taken as the next reply. A reply that does not come whole in time (silence, a
// trickle, an endless line, a flood of option offers) makes the connection reopen and the
// text go once more.
class TelnetTransport : public EthernetTransport {
public:
    explicit TelnetTransport(const EthernetTimings &timings);

    // Closes any connection, connects to the box and drops its greeting. 1 connected, 0 not.
    int16_t Open(const EthernetEndpoint &box);

    // Closes the connection (events run before and after).
    void Close();

    // "-1" (failed) after two silent attempts or when the connection is broken.
    EthernetReply Query(const EthernetEndpoint &box, const std::string &text) override;

    // Always 1, the reply not looked at; a broken connection throws EthernetError.
    int16_t Command(const EthernetEndpoint &box, const std::string &text) override;

private:
    enum class Outcome { Reply, Silent, Broken };
    struct Attempt {
        Outcome outcome = Outcome::Silent;
        std::string reply;
    };
    enum class Read { Ok, PeerClosed, Broken };
    enum class Sent { Done, TimedOut, Broken };

    Attempt exchangeOnce(const EthernetEndpoint &box, const std::string &text, int waitMs);
    // Sends within the deadline, events running while the box does not take the bytes.
    Sent sendWithin(const std::string &bytes, const ExchangeDeadline &deadline);
    // The option refusals, if the box takes them at once; never waits.
    void sendRefusals();
    // Feeds what arrives to the parser; `firstFlags` says whether the first read may wait.
    // Reads on while more is waiting, but never past what the parser still wants.
    Read receive(int firstFlags);
    void discardPending();
    // False when the box closed the connection instead of greeting.
    bool waitForGreeting();

    const EthernetTimings &timings_;
    UniqueFd socket_;
    TelnetReplyParser parser_;
    // A reply cut off or spoilt (an endless line, a flood, the box hanging up): what is still
    // on its way may belong to it, so the next exchange starts on a fresh connection.
    bool needsFreshConnection_ = false;
};
