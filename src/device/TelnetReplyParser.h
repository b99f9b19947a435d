#pragma once
#include "TelnetOptionFilter.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Builds one reply line from what a Telnet connection receives, read by read. The box ends a
// reply with a line end; a reply may arrive in several pieces, and Telnet option bytes may
// sit anywhere in it. A line is complete at its first LF; whatever follows it belongs to no
// exchange of ours and is dropped by StartExchange before the next text is sent.
//
// An exchange counts at most kMaxReplyBytes of what arrives, option bytes included: when
// that much came without a line end (an endless line, a flood of option offers), the reply
// has failed and the parser takes no more, so memory stays flat whatever the peer sends.
// Whether a line is found depends only on where its LF stands, never on how the bytes were cut.
class TelnetReplyParser {
public:
    void Feed(std::string_view bytes);

    // The first complete line with its line ends cut (empty for a bare line end), once.
    std::optional<std::string> TakeLine();

    // A reply's worth arrived without a line end: no reply will come in this exchange.
    bool Overflowed() const { return overflowed_; }

    // Nothing more is wanted in this exchange: a line is complete (taken or not) or it overflowed.
    bool Done() const { return lineComplete_ || overflowed_; }

    // Option refusals to send back to the box.
    std::string TakeNegotiationReplies() { return filter_.TakeReplies(); }

    // Forgets the text received so far: the start of a new exchange. A Telnet sequence split
    // across the boundary is still recognised.
    void StartExchange();

    // Forgets everything: a new connection.
    void Reset();

private:
    TelnetOptionFilter filter_;
    std::string buffer_;
    size_t counted_ = 0; // bytes of this exchange looked at, up to kMaxReplyBytes
    bool lineComplete_ = false;
    bool lineTaken_ = false;
    bool overflowed_ = false;
};
