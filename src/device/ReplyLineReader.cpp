/*
 * Feed keeps at most kMaxReplyBytes bytes and stops after the first LF or at the limit. Done stops
 * any further feeding, so the subtraction in Feed cannot wrap. TakeLine hands out the finished
 * line by swapping the buffer empty.
 */
#include "ReplyLineReader.h"

#include "EthernetTransport.h"

void ReplyLineReader::Feed(std::string_view bytes)
{
    if (Done())
        return;
    const std::string_view counted = bytes.substr(0, kMaxReplyBytes - buffer_.size());
    const size_t lf = counted.find('\n');
    if (lf != std::string_view::npos) {
        buffer_.append(counted.substr(0, lf + 1));
        lineComplete_ = true;
        return;
    }
    buffer_.append(counted);
    overflowed_ = buffer_.size() == kMaxReplyBytes;
}

std::string ReplyLineReader::TakeLine()
{
    if (!lineComplete_)
        return {};
    std::string line;
    line.swap(buffer_);
    return line;
}
