#include "TelnetReplyParser.h"

#include "EthernetReplyParsing.h"

#include <algorithm>

void TelnetReplyParser::Feed(std::string_view bytes)
{
    const std::string data = filter_.Feed(bytes);
    if (lineTaken_)
        return;
    const size_t room = kMaxLineLength - buffer_.size();
    buffer_.append(data, 0, std::min(room, data.size()));
}

std::optional<std::string> TelnetReplyParser::TakeLine()
{
    if (lineTaken_)
        return std::nullopt;
    const size_t lf = buffer_.find('\n');
    if (lf == std::string::npos) {
        if (buffer_.size() < kMaxLineLength)
            return std::nullopt;
        // Full without a line end: hand over what there is rather than wait for ever.
        lineTaken_ = true;
        return EthernetReplyParsing::CutAllLineEnds(std::move(buffer_));
    }
    lineTaken_ = true;
    std::string line = buffer_.substr(0, lf + 1);
    buffer_.clear();
    return EthernetReplyParsing::CutAllLineEnds(std::move(line));
}

bool TelnetReplyParser::HasPartialText() const
{
    return !lineTaken_ && !buffer_.empty();
}

std::string TelnetReplyParser::TakePartialText()
{
    lineTaken_ = true;
    std::string text;
    text.swap(buffer_);
    return EthernetReplyParsing::CutAllLineEnds(std::move(text));
}

void TelnetReplyParser::StartExchange()
{
    buffer_.clear();
    lineTaken_ = false;
}

void TelnetReplyParser::Reset()
{
    filter_.Reset();
    StartExchange();
}
