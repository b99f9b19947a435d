#pragma once
#include <QColor>
#include <array>
#include <vector>

// What a multi-throw panel does differently from the others, as data: its switches and ports, how
// it sends a position, whether it checks the box first, how a demonstration click counts, and
// what its poll does with the positions.

// How a position reaches the box (and how the panel reads the positions back).
enum class PositionSend {
    DualSp6t,   // each SP6T switch by its own command; read back one by one
    SingleSp6t, // the one SP6T switch, as switch "A"
    DualSp4t,   // one SP4T nibble of the state word; the box keeps the other switch where it is
    SingleSp4t, // the state word, the port one-hot in its low nibble
    GangedSp4t, // both SP4T switches of a dual box to one port, in one state word
};

// What the poll does with the switch positions on each tick.
enum class PollApply {
    None,    // nothing: it watches the connection, the supply and the counters
    Reapply, // reads every switch's position and applies it again (sending it back to the box)
};

// Where a demonstration click on a new port counts.
enum class DemoCount {
    OnCaption,      // the port's counter label: its caption plus one
    InSharedCounts, // the shared counters, which the demonstration poll shows
};

// The captions of one row of port buttons, slot by slot (see PortIndex.h: ports 1 to 4,
// "Disconnect", ports 5 and 6); nullptr where the row has no button.
using PortCaptions = std::array<const char *, 7>;

struct PortSelectorSpec {
    int switches = 2; // figures ("SW A", "SW B")
    int ports = 6;
    bool ganged = false; // one row of buttons sets every switch
    PositionSend send = PositionSend::DualSp6t;
    bool checkBeforeSend = true;
    DemoCount demoCount = DemoCount::OnCaption;
    PollApply poll = PollApply::None;
    int pollPeriodMs = 1000;
    std::vector<PortCaptions> captions;  // one per row of buttons
    std::vector<const char *> rowTitles; // the frame of each row ("SW A:")
    std::vector<const char *> rowFrameNames;
    bool countersShownAtStart = true; // the counter labels show "0" until the poll fills them
};

// The captions every multi-throw panel uses, and the exceptions the boxes' fronts carry.
inline constexpr PortCaptions kSp6tCaptions{"COM - > 1",  "COM - > 2", "COM - > 3", "COM - > 4",
                                            "Disconnect", "COM - > 5", "COM - > 6"};
inline constexpr PortCaptions kSp6tCaptionsTightFive{"COM - > 1",  "COM - > 2", "COM - > 3", "COM - > 4",
                                                     "Disconnect", "COM - >5",  "COM - > 6"};
inline constexpr PortCaptions kSp4tCaptions{"COM - > 1",  "COM - > 2", "COM - > 3", "COM - > 4",
                                            "Disconnect", nullptr,     nullptr};
