#pragma once
#include "EthernetTimings.h"
#include "EthernetTransport.h"
#include "TelnetReplyParser.h"
#include "UniqueFd.h"

// Texts as Telnet lines: the password prefix, the text and CR LF on a TCP connection of this
// instance's own. Every wait (connect, greeting, reply) lets pending events run. A reply is
// the first line the box sends after the text; what is left over from an earlier exchange is
// dropped before the next text goes out, so it is never taken as the next reply. A reply that
// stays away makes the connection reopen and the text go once more.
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

    Attempt exchangeOnce(const EthernetEndpoint &box, const std::string &text, int waitMs);
    // Both give false when the connection broke.
    bool sendAll(const std::string &bytes);
    // Feeds what arrives to the parser; `firstFlags` says whether the first read may wait.
    bool receive(int firstFlags, bool &peerClosed);
    void discardPending();
    // False when the box closed the connection instead of greeting.
    bool waitForGreeting();

    const EthernetTimings &timings_;
    UniqueFd socket_;
    TelnetReplyParser parser_;
    // A reply cut off at the end of its wait: the rest may still come, so the next exchange
    // starts on a fresh connection.
    bool needsFreshConnection_ = false;
};
