#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Builds one reply line (one reader per exchange) from a byte stream read piece by piece: the text up to and
// including its first LF. What follows the LF belongs to no reply and is not kept. When kMaxReplyBytes
// arrived without an LF (an endless line, a flood), the read has failed and nothing more is
// kept, so memory stays flat whatever the peer sends. Whether a line is found depends only on
// where its LF stands, never on how the stream was cut.
class ReplyLineReader {
public:
    void Feed(std::string_view bytes);

    bool HasLine() const { return lineComplete_; }
    bool Overflowed() const { return overflowed_; }
    // Nothing more is wanted: a line is complete or the read has failed.
    bool Done() const { return lineComplete_ || overflowed_; }

    // The complete line with its line end, once; empty when there is none.
    std::string TakeLine();

    size_t BufferedBytes() const { return buffer_.size(); }

private:
    std::string buffer_;
    bool lineComplete_ = false;
    bool overflowed_ = false;
};
