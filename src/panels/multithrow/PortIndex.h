#pragma once
#include <optional>

// The button index scheme of the multi-throw panels. The port buttons of a panel are one array,
// Command1; switch A owns the indices 0 to 6 and switch B the same positions ten higher. Within a
// switch the buttons stand in the order of the box's front: ports 1 to 4, "Disconnect", ports 5
// and 6 (a four-throw switch stops at "Disconnect"):
//
//   port (ComPosition)  1  2  3  4  0  5  6
//   switch A            0  1  2  3  4  5  6
//   switch B           10 11 12 13 14 15 16
//
// Indices 7 to 9, above 16, and those past a switch's last port select nothing.
namespace portindex {

inline constexpr int kDisconnectSlot = 4; // "Disconnect" sits between ports 4 and 5
inline constexpr int kSwitchStride = 10;  // a B button is the A button plus this
inline constexpr int kMaxSwitches = 2;

// One port button: the switch it sets (0 = "A", 1 = "B") and the position it sends (0 =
// "Disconnect", 1 to the switch's port count).
struct PortButton {
    int switchIndex = 0;
    int port = 0;

    friend bool operator==(const PortButton &, const PortButton &) = default;
};

// The button at `index` on a panel of `switches` switches with `ports` ports each; nothing for
// an index that has no button.
std::optional<PortButton> ButtonAt(int index, int ports, int switches);

// The index of the button that sets `switchIndex` to `port` (0 = "Disconnect"); nothing for a
// position the switch cannot take.
std::optional<int> IndexOf(int switchIndex, int port, int ports);

// The slot of a position inside its switch's row (0 to 6), the index without the switch.
int SlotOf(int port);

} // namespace portindex
