/*
 * Strips Telnet commands byte by byte with a small state machine. state_ and command_ persist
 * between Feed calls, so a sequence cut between reads resumes where it stopped. replies_
 * accumulates refusals until TakeReplies hands them over, and Reset returns to plain data for a
 * new connection.
 */
#include "TelnetOptionFilter.h"

namespace {
constexpr uint8_t kIac = 255;
constexpr uint8_t kDont = 254;
constexpr uint8_t kDo = 253;
constexpr uint8_t kWont = 252;
constexpr uint8_t kWill = 251;
constexpr uint8_t kSb = 250;
constexpr uint8_t kSe = 240;
constexpr char kNul = '\0';
// Refusals are only answers; an endless stream of offers must not grow them without end.
constexpr size_t kMaxPendingReplies = 3 * 64;
} // namespace

std::string TelnetOptionFilter::Feed(std::string_view bytes)
{
    std::string data;
    data.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<uint8_t>(c);
        switch (state_) {
        case State::Data:
            if (byte == kIac)
                state_ = State::Command;
            else if (c != kNul)
                data.push_back(c);
            break;
        case State::Command:
            if (byte == kIac) {
                data.push_back(c);
                state_ = State::Data;
            } else if (byte == kWill || byte == kWont || byte == kDo || byte == kDont) {
                command_ = byte;
                state_ = State::Option;
            } else if (byte == kSb) {
                state_ = State::Subnegotiation;
            } else {
                // Any other command is a two-byte sequence, so parsing resumes at the next byte.
                state_ = State::Data;
            }
            break;
        case State::Option:
            // WONT and DONT need no answer. Offers past the cap are still parsed but queue
            // nothing. For example, IAC WILL 1 queues IAC DONT 1.
            if ((command_ == kWill || command_ == kDo) && replies_.size() < kMaxPendingReplies) {
                replies_.push_back(static_cast<char>(kIac));
                replies_.push_back(static_cast<char>(command_ == kWill ? kDont : kWont));
                replies_.push_back(c);
            }
            state_ = State::Data;
            break;
        case State::Subnegotiation:
            if (byte == kIac)
                state_ = State::SubnegotiationCommand;
            break;
        case State::SubnegotiationCommand:
            // Only IAC SE ends a subnegotiation; IAC followed by any other byte, another IAC
            // included, goes back to skipping.
            state_ = byte == kSe ? State::Data : State::Subnegotiation;
            break;
        }
    }
    return data;
}

std::string TelnetOptionFilter::TakeReplies()
{
    std::string out;
    out.swap(replies_);
    return out;
}

void TelnetOptionFilter::Reset()
{
    state_ = State::Data;
    command_ = 0;
    replies_.clear();
}
