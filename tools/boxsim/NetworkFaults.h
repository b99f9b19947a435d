#pragma once
#include <atomic>

namespace boxsim {

// Knobs that make the simulated box's network side misbehave; changeable while it runs.
struct NetworkFaults {
    std::atomic<bool> silent{false};        // accept connections/requests but never answer
    std::atomic<bool> httpReplyZero{false}; // HTTP commands answered "0"
    std::atomic<int> httpFailFirst{0};      // the next N HTTP requests get no answer (connection closed)
    std::atomic<int> telnetRefuseOpens{0};  // refuse the next N Telnet connections
    std::atomic<bool> sshRefuseLogin{false};
    std::atomic<int> replyDelayMs{0}; // a slow box: each reply is sent this long after its request
    // The box answers this many more commands (texts that are no query: they do not end in "?")
    // over HTTP or Telnet, then falls silent: a box lost right after a command was answered.
    std::atomic<int> silentAfterCommands{0};
    // Not a fault: accept only the exact spelling of each command text, so that a client
    // sending ":ETHERNET:CONFIG:IP:" where ":ETHERNET:Config:IP:" belongs is caught.
    std::atomic<bool> strictLetterCase{false};
};

} // namespace boxsim
