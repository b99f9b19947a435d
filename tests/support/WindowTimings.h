#pragma once
// Short Ethernet waits for window tests: short enough that a test does not wait on a silent
// box for seconds, long enough for a loaded machine to answer on loopback.
#include "EthernetTimings.h"

inline EthernetTimings ShortWindowTimings()
{
    EthernetTimings quick;
    quick.httpStageMs = 1500;
    quick.telnetConnectMs = 1000;
    quick.telnetGreetingMs = 500;
    quick.telnetCommandWaitMs = 1000;
    quick.telnetQueryWaitMs = 1000;
    quick.telnetReopenPauseMs = 10;
    quick.sshTimeoutMs = 3000;
    return quick;
}
