#pragma once
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// Drawing points of one port of a run-time view: six points, each x then y, in twips.
struct PortPoints {
    std::array<int32_t, 12> xy{};
};

// Where the parts of the run-time schematic views stand, in twips of the window's client area.
// The views are drawn from a base of 895 twips (5370 / 6) and the window height 5655: the switch
// frame's top is 5655 / 4, the port dots 1300 and 2500 below it, ports 850 apart (3000 / 4 + 100)
// and the terminations 900 apart, so the resistors drift right of their ports as they go.
namespace runtimeview {

// The three windows: one SP4T switch, two SP4T switches, two (or one) SP6T switches.
enum class ViewKind { Single4, Dual4, Dual6 };

inline constexpr int16_t kSingleSp4tKind = 40;
inline constexpr int16_t kDualSp4tKind = 44;
inline constexpr int16_t kDualSp6tKind = 46;
inline constexpr int16_t kSingleSp6tKind = 48;

inline constexpr double kWindowHeight = 5655;
inline constexpr int kFrameTop = 1414;
inline constexpr int kFrameHeight = 2500;
inline constexpr double kComCentreY = 1413.75;
inline constexpr double kComEntryY = 1493.75;
inline constexpr double kBranchY = 2114;
inline constexpr double kDotRadius = 100;
inline constexpr double kTerminationRadius = 90;
inline constexpr double kStateLabelTop = 913.75;
inline constexpr double kNameLabelTop = kStateLabelTop - 500;
inline constexpr double kPortLabelBelowConnector = 200;

// One switch of a view. Port k (0 for port 1) is the table row firstRow + k.
struct SwitchLayout {
    int frameLeft;        // bx
    int frameWidth;       // 4000 for an SP4T switch, 6000 for an SP6T switch
    int ports;            // 4 or 6
    int firstRow;         // the table row of port 1
    int stateLabelOffset; // from the frame's left edge to the state label
};

struct ViewLayout {
    std::vector<SwitchLayout> switches; // 1 = the only switch or "A", 2 = "B"
    int rows;                           // rows of the port table
    int canvasWidth;                    // wide enough for every switch the view can draw
};

const ViewLayout &LayoutOf(ViewKind view);
// The box kinds (`NoOfSwitch`) the view draws for.
bool DrawsFor(ViewKind view, int16_t boxKind);

// The port's six points: P0 the COM side of its open contact, P1 its contact, P2 where its
// termination hangs, P3 its connector on the frame's lower edge; P4 and P5 stay zero.
PortPoints PortPointsOf(const SwitchLayout &sw, int k);
// The table of a view: every switch's rows filled.
std::vector<PortPoints> PortTableOf(ViewKind view);
QPointF Point(const PortPoints &row, int index);
// Where a port's branch leaves for COM: straight above P0.
QPointF BranchPoint(const PortPoints &row);
QPointF ComCentre(const SwitchLayout &sw);
QPointF ComEntry(const SwitchLayout &sw);
QRectF FrameOf(const SwitchLayout &sw);

// Top-left corners of the labels.
QPointF StateLabelPlace(const SwitchLayout &sw);
QPointF NameLabelPlace(const SwitchLayout &sw);
QPointF PortLabelPlace(const PortPoints &row);

// The resistor and the three ground bars of a termination whose disc is centred at p2, drawn
// leftwards from the disc.
std::vector<QLineF> ResistorLines(QPointF p2);
std::vector<QLineF> GroundLines(QPointF p2);

// The window's size and place beside the sequence editor (outer frame, screen twips).
QRectF PlaceBesideEditor(ViewKind view, const QRectF &editorTwips, int16_t boxKind);
// The single-SP4T view's title: the model pushed right by one space per 180 twips of width.
QString SingleSp4tTitle(double windowWidthTwips, const QString &modelText);

} // namespace runtimeview
