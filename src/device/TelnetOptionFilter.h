#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Takes the Telnet protocol bytes out of what a box sends, so that only the reply text is
// left: IAC IAC is a data byte 255, IAC WILL/WONT/DO/DONT x and IAC SB ... IAC SE are dropped,
// any other IAC x is dropped, and the NUL that Telnet puts after a bare CR goes too. A
// sequence split across reads is carried over to the next Feed. Every option the box offers
// or asks for is refused (DONT for WILL, WONT for DO), and the refusals are collected for the
// connection to send back.
class TelnetOptionFilter {
public:
    // The data bytes of `bytes`.
    std::string Feed(std::string_view bytes);

    // The refusals gathered so far; cleared by the call.
    std::string TakeReplies();

    void Reset();

private:
    enum class State { Data, Command, Option, Subnegotiation, SubnegotiationCommand };
    State state_ = State::Data;
    uint8_t command_ = 0;
    std::string replies_;
};
