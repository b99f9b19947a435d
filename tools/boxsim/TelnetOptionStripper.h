#pragma once
#include <string>
#include <string_view>

namespace boxsim {

// Removes Telnet option negotiation (IAC sequences) from the bytes a terminal sends, so that
// only the typed text reaches the command lines. The box negotiates nothing and answers none.
// Kept apart from the driver's TelnetOptionFilter on purpose: the simulator stands in for the
// box, and one parser shared by both ends would hide its own faults from the tests between them.
class TelnetOptionStripper {
public:
    std::string feed(std::string_view bytes);

private:
    enum class State { Data, Command, Option, Subnegotiation, SubnegotiationCommand };
    State state_ = State::Data;
};

} // namespace boxsim
