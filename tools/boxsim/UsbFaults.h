#pragma once
#include <cstddef>

namespace boxsim {

// Knobs that make one box on the simulated HID bus misbehave. Set them with SimHidBus::setFaults.
struct UsbFaults {
    bool silent = false;              // takes every report, answers none
    bool writeNeverCompletes = false; // a write holds the caller for its whole wait and never arrives
    int lateReplies = 0;              // the next N replies come only when the following request arrives
    int foreignEchoesBeforeReply = 0; // each reply is preceded by this many reports echoing another code
    bool refuseOpen = false;          // the path does not open (held exclusively elsewhere)
    std::size_t shortReplyLength = 0; // non-zero: replies are cut to this many bytes
    // Non-zero: while nothing else is queued, a read that waits at least this long gets a report echoing
    // another code after this long, endlessly (a box that never stops chattering).
    int foreignReportEveryMs = 0;
};

} // namespace boxsim
