#include "OctalTransfer.h"

ButtonGroup TransferGroup(const char (&relays)[5], bool crossedFirst)
{
    const char a = relays[0], b = relays[1], c = relays[2], d = relays[3];
    // Each button names where IN1 comes out: OUT1 at c's COM straight, OUT2 at b's COM crossed.
    const ButtonChoice straight{kTransferStraight, {{a, 0}, {b, 1}, {c, 0}, {d, 1}}, "", Com(c)};
    const ButtonChoice crossed{kTransferCrossed, {{a, 1}, {b, 0}, {c, 1}, {d, 0}}, "", Com(b)};
    ButtonGroup group;
    group.inputs = {Com(a), Com(d)};
    group.buttons = crossedFirst ? std::vector<ButtonChoice>{crossed, straight}
                                 : std::vector<ButtonChoice>{straight, crossed};
    group.chosenAtStart = crossedFirst ? 1 : 0; // the design shows the switch straight
    return group;
}
