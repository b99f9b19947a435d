#pragma once
#include "ConfigRelayFigure.h"
#include "ConfigurationLayout.h"
#include "PowerSupplyFrame.h"

#include <vector>

// The frame the configuration panels of the four-relay box share: opened from TestForm_4 and
// back to it (its title written back), 12600 twips wide, the box reconnected and cleared at
// load, the identity read at every activation, the 24 V frame by the firmware number and the
// 200 ms watchdog.
ConfigurationFramePolicy QuadFramePolicy(int heightTwips);

// Every four-relay configuration panel has its 24 V frame at the top left. The type label
// ("4PDT", "SP5T") stands beside it at the top, over the gap between the two columns of drawings:
// two pixels clear of the frame's right edge, its 18 pt text with a few pixels to spare, and its
// middle still over the gap (which ends at 4320 on the ganged panels).
inline constexpr QPoint kSupplyFrameCorner{240, 50};
inline constexpr int kTypeLabelLeft = kSupplyFrameCorner.x() + PowerSupplyFrame::kWidthTwips + 30;
inline constexpr int kTypeLabelWidth = 1095;
inline constexpr int kTypeLabelHeight = 420;

// The tree and transfer panels: the same frame shown over Ethernet whatever the firmware, the
// termination pictures kept for every model, and `everyActivation` chosen at every activation.
ConfigurationFramePolicy QuadTreeFramePolicy(int heightTwips, std::vector<Choice> everyActivation);
// Their model and serial labels in the right-hand column, the 24 V frame and heat alarm at the
// top left, and the way back ("Command2").
void QuadTreeChrome(ConfigurationLayout &layout);

// Where the tree and transfer panels draw their relay figures (A top left, B top right, D bottom
// left, C bottom right), and where their cables and terminal labels meet a figure's ports.
namespace quadgrid {
inline constexpr int kLeftColumn = 480;
inline constexpr int kRightColumn = 4560;
// A port's connector centre from the figure's left.
inline constexpr int kPort1 = ConfigRelayFigure::kPort1X;
inline constexpr int kCom = ConfigRelayFigure::kComX;
inline constexpr int kPort2 = ConfigRelayFigure::kPort2X;

// Under a figure whose top is at `row`: where its connectors end, and where the labels under
// them start.
constexpr int Connectors(int row)
{
    return row + ConfigRelayFigure::kHeightTwips;
}
constexpr int Labels(int row)
{
    return Connectors(row) + 105;
}
// The left edge of a terminal label centred under `port` of the figure at `figureLeft`.
constexpr int LabelLeft(int figureLeft, int port)
{
    return figureLeft + port - 427;
}
} // namespace quadgrid
