#pragma once
#include "EthernetTimings.h"
#include "EthernetTransport.h"

#include <memory>

// Texts as HTTP GET paths: "http://" host ":" port "/" password prefix and text, the body of
// the answer being the reply whatever the status. Connecting may take timings.httpStageMs, and
// the request with the whole reply one more such stage from the moment the connection stands:
// a reply that trickles in does not get longer. A reply (headers or body) beyond
// kMaxReplyBytes fails the request. A failed request is made once more. Events run while a
// request waits. No proxy is ever used for a box.
class HttpTransport : public EthernetTransport {
public:
    explicit HttpTransport(const EthernetTimings &timings);
    ~HttpTransport() override;

    // "-1" (failed) after two failed attempts; an empty body beeps on the first attempt.
    EthernetReply Query(const EthernetEndpoint &box, const std::string &text) override;

    // The reply's leading number as a 16-bit integer; 0 for an empty or non-numeric reply and
    // after two failed attempts (a number beyond 16 bits counts as a failed attempt).
    int16_t Command(const EthernetEndpoint &box, const std::string &text) override;

private:
    // The multi handle that runs each request while events run, made once and kept; every
    // request has a handle of its own and opens its own connection, as the box expects.
    struct Handles;

    const EthernetTimings &timings_;
    std::unique_ptr<Handles> handles_;
};
