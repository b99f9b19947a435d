/*
 * Computes the twips geometry of the three run-time views from fixed constants. LayoutOf gives
 * each view's switches, and PortPointsOf turns a switch and port into four drawing points. The
 * point helpers, label places, termination symbols and window placement all derive from these.
 * Nothing is stored but the three static layouts, which RunTimeSwitchView holds by reference.
 */
#include "RunTimeViewLayout.h"

#include <cmath>

namespace runtimeview {
namespace {
constexpr int kSp4tWidth = 4000;
constexpr int kSp6tWidth = 6000;
constexpr int kFirstPortFromFrame = 600;
constexpr int kPortPitch = 850;
constexpr int kTerminationPitch = 900;
constexpr int kContactFromBranch = 425;
constexpr int kTerminationFromBranch = 30;
constexpr int kP0Y = 2714;
constexpr int kP1Y = 3014;
constexpr int kP2Y = 3314;
constexpr int kP3Y = 3914;
constexpr int kNameLabelFromStateLabel = 650;
constexpr int kPortLabelLeftOfConnector = 100;

constexpr int kSingleSp4tWidth = 5790;
constexpr int kDualSp4tWidth = 9580;
constexpr int kDualSp6tWidth = 13800;
constexpr int kSingleSp6tWidth = 6900;
// The single-SP4T view stands clear of the editor; the two-switch views overlap its right edge.
constexpr int kSingleGap = 100;
constexpr int kDualOverlap = 2100;
constexpr double kTitleSpaceTwips = 180;
} // namespace

const ViewLayout &LayoutOf(ViewKind view)
{
    // Each switch lists frameLeft, frameWidth, ports, firstRow and stateLabelOffset. Switch B's
    // firstRow follows A's ports, so Dual6 rows 0 to 5 are A and rows 6 to 11 are B.
    static const ViewLayout single4{{{895, kSp4tWidth, 4, 0, 800}}, 4, kSingleSp4tWidth};
    static const ViewLayout dual4{
        {{395, kSp4tWidth, 4, 0, 800}, {4895, kSp4tWidth, 4, 4, 800}}, 8, kDualSp4tWidth};
    static const ViewLayout dual6{
        {{395, kSp6tWidth, 6, 0, 1700}, {6895, kSp6tWidth, 6, 6, 1700}}, 12, kDualSp6tWidth};
    switch (view) {
    case ViewKind::Single4:
        return single4;
    case ViewKind::Dual4:
        return dual4;
    case ViewKind::Dual6:
        // Dual6, and any value outside the enum, falls through to the two-SP6T layout.
        break;
    }
    return dual6;
}

bool DrawsFor(ViewKind view, int16_t boxKind)
{
    switch (view) {
    case ViewKind::Single4:
        return boxKind == kSingleSp4tKind;
    case ViewKind::Dual4:
        return boxKind == kDualSp4tKind;
    case ViewKind::Dual6:
        break;
    }
    return boxKind == kDualSp6tKind || boxKind == kSingleSp6tKind;
}

PortPoints PortPointsOf(const SwitchLayout &sw, int k)
{
    const int x0 = sw.frameLeft + kFirstPortFromFrame;
    const int branchX = x0 + kPortPitch * k;
    const int contactX = branchX + kContactFromBranch;
    const int terminationX = x0 + kTerminationFromBranch + kTerminationPitch * k;
    PortPoints row;
    // Dual4 switch A with k 1: x0 995, branch 1845, contact 2270 and termination 1925 give P0
    // (1845, 2714), P1 (2270, 3014), P2 (1925, 3314) and P3 (2270, 3914), P3 on the frame's bottom
    // edge (1414 + 2500).
    row.xy = {branchX, kP0Y, contactX, kP1Y, terminationX, kP2Y, contactX, kP3Y, 0, 0, 0, 0};
    return row;
}

std::vector<PortPoints> PortTableOf(ViewKind view)
{
    const ViewLayout &layout = LayoutOf(view);
    std::vector<PortPoints> table(size_t(layout.rows));
    for (const SwitchLayout &sw : layout.switches)
        for (int k = 0; k < sw.ports; ++k)
            table[size_t(sw.firstRow + k)] = PortPointsOf(sw, k);
    return table;
}

QPointF Point(const PortPoints &row, int index)
{
    return {double(row.xy[size_t(2 * index)]), double(row.xy[size_t(2 * index + 1)])};
}

QPointF BranchPoint(const PortPoints &row)
{
    // The branch point sits at a fixed height 600 twips above P0 (2114 against 2714).
    return {Point(row, 0).x(), kBranchY};
}

QPointF ComCentre(const SwitchLayout &sw)
{
    return {sw.frameLeft + sw.frameWidth / 2.0, kComCentreY};
}

QPointF ComEntry(const SwitchLayout &sw)
{
    return {sw.frameLeft + sw.frameWidth / 2.0, kComEntryY};
}

QRectF FrameOf(const SwitchLayout &sw)
{
    return {double(sw.frameLeft), double(kFrameTop), double(sw.frameWidth), double(kFrameHeight)};
}

QPointF StateLabelPlace(const SwitchLayout &sw)
{
    return {double(sw.frameLeft + sw.stateLabelOffset), kStateLabelTop};
}

QPointF NameLabelPlace(const SwitchLayout &sw)
{
    return {double(sw.frameLeft + sw.stateLabelOffset + kNameLabelFromStateLabel), kNameLabelTop};
}

QPointF PortLabelPlace(const PortPoints &row)
{
    const QPointF p3 = Point(row, 3);
    return {p3.x() - kPortLabelLeftOfConnector, p3.y() + kPortLabelBelowConnector};
}

std::vector<QLineF> ResistorLines(QPointF p2)
{
    const double c = p2.x();
    const double d = p2.y();
    // A zigzag from 80 to 230 twips left of P2, with its peaks 50 below and 20 above P2's height.
    return {{c - 80, d, c - 130, d},
            {c - 130, d, c - 150, d + 50},
            {c - 150, d + 50, c - 170, d - 20},
            {c - 170, d - 20, c - 190, d + 50},
            {c - 190, d + 50, c - 210, d - 20},
            {c - 210, d - 20, c - 230, d + 50}};
}

std::vector<QLineF> GroundLines(QPointF p2)
{
    const double c = p2.x();
    const double d = p2.y();
    // Three vertical bars 210, 120 and 50 twips tall; the first stands at the resistor's left end,
    // 230 left of P2.
    return {{c - 230, d - 90, c - 230, d + 120},
            {c - 280, d - 30, c - 280, d + 90},
            {c - 330, d + 10, c - 330, d + 60}};
}

QRectF PlaceBesideEditor(ViewKind view, const QRectF &editor, int16_t boxKind)
{
    // The window's top sits a sixth of the editor's height below the editor's top.
    const double top = editor.top() + editor.height() / 6;
    switch (view) {
    case ViewKind::Single4:
        return {editor.left() + editor.width() + kSingleGap, top, double(kSingleSp4tWidth), kWindowHeight};
    case ViewKind::Dual4:
        // The two-switch windows overlap the editor by 2100: an editor at left 1000 and 8000 wide
        // puts the view's left edge at 6900.
        return {editor.left() + editor.width() - kDualOverlap, top, double(kDualSp4tWidth), kWindowHeight};
    case ViewKind::Dual6:
        break;
    }
    // A single-SP6T box gets half the two-switch width, 6900, which shows switch A and leaves B's
    // frame, starting at 6895, at the edge.
    const int width = boxKind == kSingleSp6tKind ? kSingleSp6tWidth : kDualSp6tWidth;
    return {editor.left() + editor.width() - kDualOverlap, top, double(width), kWindowHeight};
}

QString SingleSp4tTitle(double windowWidthTwips, const QString &modelText)
{
    // One space per kTitleSpaceTwips of width, a half rounded to the even neighbour.
    const auto spaces = static_cast<qsizetype>(std::nearbyint(windowWidthTwips / kTitleSpaceTwips));
    return QString(spaces > 0 ? spaces : 0, QLatin1Char(' ')) + modelText;
}

} // namespace runtimeview
