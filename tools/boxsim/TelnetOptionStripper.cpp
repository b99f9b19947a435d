/*
 * Strips Telnet IAC sequences from a terminal's bytes one byte at a time, keeping the parser state
 * in state_ between calls so that a sequence split across two reads is still removed; only plain
 * data and escaped 255 bytes are returned.
 */
#include "TelnetOptionStripper.h"

namespace boxsim {
namespace {

constexpr unsigned char kIac = 255;
constexpr unsigned char kSb = 250; // subnegotiation begins
constexpr unsigned char kSe = 240; // subnegotiation ends
constexpr unsigned char kWill = 251;
constexpr unsigned char kDont = 254;

} // namespace

std::string TelnetOptionStripper::feed(std::string_view bytes)
{
    std::string data;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        switch (state_) {
        case State::Data:
            if (byte == kIac)
                state_ = State::Command;
            else
                data += c;
            break;
        case State::Command:
            if (byte == kIac) { // IAC IAC is a literal 255
                data += c;
                state_ = State::Data;
            } else if (byte == kSb) {
                state_ = State::Subnegotiation;
            } else if (byte >= kWill && byte <= kDont) {
                state_ = State::Option;
            } else {
                // Any other command is complete after its one byte, so the next byte is data
                // again.
                state_ = State::Data;
            }
            break;
        case State::Option:
            state_ = State::Data;
            break;
        case State::Subnegotiation:
            if (byte == kIac)
                state_ = State::SubnegotiationCommand;
            break;
        case State::SubnegotiationCommand:
            // Inside a subnegotiation, IAC followed by anything but SE, such as IAC IAC, returns
            // to the subnegotiation body and is dropped.
            state_ = byte == kSe ? State::Data : State::Subnegotiation;
            break;
        }
    }
    return data;
}

} // namespace boxsim
