/*
 * Counts each exchange's incoming bytes against kMaxReplyBytes, filters the counted part and keeps
 * text up to the first LF. StartExchange clears the per-exchange state but keeps the filter's
 * state; Reset clears both.
 */
#include "TelnetReplyParser.h"

#include "EthernetReplyParsing.h"
#include "EthernetTransport.h"

void TelnetReplyParser::Feed(std::string_view bytes)
{
    // Once done, room is 0. With 100 bytes of budget left, a 4096-byte read counts only its first
    // 100.
    const size_t room = Done() ? 0 : kMaxReplyBytes - counted_;
    const std::string_view counted = bytes.substr(0, room);
    if (!counted.empty()) {
        counted_ += counted.size();
        const std::string data = filter_.Feed(counted);
        const size_t lf = data.find('\n');
        if (lf != std::string::npos) {
            buffer_.append(data, 0, lf + 1);
            lineComplete_ = true;
        } else {
            buffer_ += data;
            overflowed_ = counted_ == kMaxReplyBytes;
        }
    }
    // The rest belongs to no reply, but the filter must still see it to stay in step.
    if (counted.size() < bytes.size())
        filter_.Feed(bytes.substr(counted.size()));
}

std::optional<std::string> TelnetReplyParser::TakeLine()
{
    if (!lineComplete_ || lineTaken_)
        return std::nullopt;
    lineTaken_ = true;
    std::string line;
    line.swap(buffer_);
    return EthernetReplyParsing::CutAllLineEnds(std::move(line));
}

void TelnetReplyParser::StartExchange()
{
    buffer_.clear();
    counted_ = 0;
    lineComplete_ = false;
    lineTaken_ = false;
    overflowed_ = false;
}

void TelnetReplyParser::Reset()
{
    filter_.Reset();
    StartExchange();
}
