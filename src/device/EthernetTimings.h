#pragma once

// How long the Ethernet driver waits at each step, in milliseconds. The defaults are the
// boxes' controller's; tests make them short.
struct EthernetTimings {
    int httpStageMs = 4000;         // each of resolve + connect, send and receive; an idle reply too
    int telnetConnectMs = 3000;     // opening the Telnet connection
    int telnetGreetingMs = 1000;    // the greeting line the box sends on a new connection
    int telnetCommandWaitMs = 3000; // the reply to a command
    int telnetQueryWaitMs = 3000;   // the reply to a query (5000 on the poll instance)
    int telnetReopenPauseMs = 4000; // before the second open of a query, events held
    int sshTimeoutMs = 9000;        // connect, login, channel and each receive
};
