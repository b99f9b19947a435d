/*
 * Maps between a panel's flat button index and the switch and position it stands for. SlotOf
 * places a position in its row of ten, and IndexOf adds the switch's stride to that slot. ButtonAt
 * undoes both, refusing indices past the switch count or past a switch's port count.
 */
#include "PortIndex.h"

namespace portindex {

namespace {
constexpr int kPortsBeforeDisconnect = 4;
} // namespace

int SlotOf(int port)
{
    if (port == 0)
        return kDisconnectSlot;
    return port <= kPortsBeforeDisconnect ? port - 1 : port;
}

std::optional<PortButton> ButtonAt(int index, int ports, int switches)
{
    if (index < 0 || switches < 1 || switches > kMaxSwitches)
        return std::nullopt;
    const int switchIndex = index / kSwitchStride;
    const int slot = index % kSwitchStride;
    if (switchIndex >= switches)
        return std::nullopt;
    if (slot == kDisconnectSlot)
        return PortButton{switchIndex, 0};
    // Slots above Disconnect keep their number, so slot 5 is port 5, while slots below it shift up
    // by one, so slot 2 is port 3.
    const int port = slot < kDisconnectSlot ? slot + 1 : slot;
    if (port > ports)
        return std::nullopt;
    return PortButton{switchIndex, port};
}

std::optional<int> IndexOf(int switchIndex, int port, int ports)
{
    if (switchIndex < 0 || switchIndex >= kMaxSwitches || port < 0 || port > ports)
        return std::nullopt;
    return switchIndex * kSwitchStride + SlotOf(port);
}

} // namespace portindex
