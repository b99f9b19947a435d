#pragma once
#include "TelnetOptionFilter.h"

#include <optional>
#include <string>
#include <string_view>

// Builds one reply line from what a Telnet connection receives, read by read. The box ends a
// reply with a line end; a reply may arrive in several pieces, and Telnet option bytes may
// sit anywhere in it. A line is complete at its first LF; whatever follows it belongs to no
// exchange of ours and is dropped by StartExchange before the next text is sent.
class TelnetReplyParser {
public:
    void Feed(std::string_view bytes);

    // The first complete line with its line ends cut (empty for a bare line end), once.
    std::optional<std::string> TakeLine();

    // True when text arrived that no line end has closed yet.
    bool HasPartialText() const;

    // The text received so far without a line end, with its line ends cut; the reply of a
    // box that never ends its line.
    std::string TakePartialText();

    // Option refusals to send back to the box.
    std::string TakeNegotiationReplies() { return filter_.TakeReplies(); }

    // Forgets the text received so far: the start of a new exchange. A Telnet sequence split
    // across the boundary is still recognised.
    void StartExchange();

    // Forgets everything: a new connection.
    void Reset();

private:
    // A box that never sends a line end must not make the buffer grow without end.
    static constexpr size_t kMaxLineLength = 64 * 1024;
    TelnetOptionFilter filter_;
    std::string buffer_;
    bool lineTaken_ = false;
};
