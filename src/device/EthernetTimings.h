#pragma once

// How long the Ethernet driver waits at each step, in milliseconds. The defaults are the
// boxes' controller's; tests make them short. Each is a deadline set when its step starts:
// bytes that trickle in never extend it.
struct EthernetTimings {
    int httpStageMs = 4000;         // connecting; then the request and the whole reply
    int telnetConnectMs = 3000;     // opening the Telnet connection
    int telnetGreetingMs = 1000;    // the greeting line the box sends on a new connection
    int telnetCommandWaitMs = 3000; // the reply to a command
    int telnetQueryWaitMs = 3000;   // the reply to a query (5000 on the poll instance)
    int telnetReopenPauseMs = 4000; // before the second open of a query, events held
    int sshTimeoutMs = 9000;        // the whole opening (connect to first line); each exchange
};
