/*
 * Cuts the stream at CR or LF and keeps an unfinished line across feed calls. A line past
 * kMaxLineLength is dropped up to its next line end. Empty lines vanish because an empty partial
 * line is never emitted.
 */
#include "LineSplitter.h"

namespace boxsim {

std::vector<std::string> LineSplitter::feed(std::string_view bytes)
{
    std::vector<std::string> lines;
    for (char c : bytes) {
        if (c == '\r' || c == '\n') {
            if (!partial_.empty() && !overlong_)
                lines.push_back(std::move(partial_));
            partial_.clear();
            overlong_ = false;
        } else if (c != '\0' && !overlong_) {
            partial_ += c;
            if (partial_.size() > kMaxLineLength) {
                overlong_ = true;
                partial_.clear();
            }
        }
    }
    return lines;
}

} // namespace boxsim
