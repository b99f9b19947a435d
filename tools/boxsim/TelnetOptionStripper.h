#pragma once
#include <string>
#include <string_view>

namespace boxsim {

// Removes Telnet option negotiation (IAC sequences) from the bytes a terminal sends, so that
// only the typed text reaches the command lines. The box negotiates nothing and answers none.
class TelnetOptionStripper {
public:
    std::string feed(std::string_view bytes);

private:
    enum class State { Data, Command, Option, Subnegotiation, SubnegotiationCommand };
    State state_ = State::Data;
};

} // namespace boxsim
