/*
 * Computes every point of a switch figure from its box, rounding each to whole twips with the half
 * going to the even neighbour. FigureAt derives the row and its positions once. The other
 * functions read that geometry to give a port point, a termination symbol, caption corners and a
 * label-box corner, and keep no state of their own.
 */
#include "SwitchGeometry.h"

#include <cmath>

int RoundTwips(double value)
{
    // For example, 1763.5 has floor 1763 (odd) and gives 1764, while -2.5 has floor -3, where fmod
    // gives -1, and gives -2.
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return int(floor) + 1;
    if (fraction < 0.5)
        return int(floor);
    return std::fmod(floor, 2.0) == 0 ? int(floor) : int(floor) + 1;
}

FigureGeometry FigureAt(int x1, int y1, int w, int h)
{
    FigureGeometry g;
    g.x1 = x1;
    g.y1 = y1;
    g.w = w;
    g.h = h;
    // With x1 = y1 = 0 and the view's 2500 x 1700: d 125, r 85, yR 1275, T1 275, T2 2225, C 1250,
    // Zw 100, Zh 68.
    g.d = RoundTwips(w * 0.05);
    g.r = RoundTwips(h * 0.05);
    g.yR = RoundTwips(y1 + h * 0.75);
    g.T1 = RoundTwips(x1 + w * 0.11);
    g.T2 = RoundTwips(x1 + w * 0.89);
    g.C = RoundTwips(x1 + w / 2.0);
    // J1 lies halfway between T1 and C, and J2 halfway between C and T2. For the example: 762.5
    // gives 762, and 1737.5 gives 1738.
    g.J1 = RoundTwips(g.T1 + (g.C - g.T1) / 2.0);
    g.J2 = RoundTwips(g.T2 - (g.T2 - g.C) / 2.0);
    g.Zw = RoundTwips(g.d * 0.8);
    g.Zh = RoundTwips(g.r * 0.8);
    return g;
}

Point PortPoint(const FigureGeometry &g, const QString &port)
{
    int x = 0;
    if (port == QLatin1String("J1"))
        x = g.J1;
    else if (port == QLatin1String("J2"))
        x = g.J2;
    else if (port == QLatin1String("IN"))
        x = g.C;
    return {x, g.yR};
}

TerminationSymbol TerminationAt(const FigureGeometry &g, int T, int N)
{
    const double r = g.r;
    // One twip right of T.
    const double X = T + 1;
    const int E = RoundTwips(g.yR - 2.5 * r);
    const int halfZw = RoundTwips(g.Zw / 2.0);
    TerminationSymbol t;
    t.lead = QLineF(X, g.yR - r, X, g.yR - 2.5 * r);
    auto &z = t.zigzag;
    z[0] = QPointF(X, E);
    // P1 is half the zig-zag width right of the lead and r above it. Then each point rises Zh,
    // swinging Zw left and right, and P6 ends back on the lead's x.
    z[1] = QPointF(X + halfZw, E - r);
    z[2] = QPointF(z[1].x() - g.Zw, z[1].y() - g.Zh);
    z[3] = QPointF(z[1].x(), z[2].y() - g.Zh);
    z[4] = QPointF(z[1].x() - g.Zw, z[3].y() - g.Zh);
    z[5] = QPointF(z[1].x(), z[4].y() - g.Zh);
    z[6] = QPointF(z[1].x() - halfZw, z[5].y() - g.Zh);
    const double G = RoundTwips(z[6].y() - 1.5 * r);
    // Q lies 2d from P6 toward the figure's middle, the side given by N's sign.
    const double Q = z[6].x() + 2.0 * N * g.d;
    t.groundLead = QLineF(z[6].x(), z[6].y(), z[6].x(), G);
    t.arm = QLineF(z[6].x(), G, Q, G);
    // The three bars stand 0.4d apart, with heights 4r, 2r and r.
    t.bars[0] = QLineF(Q, G + 2 * r, Q, G - 2 * r);
    t.bars[1] = QLineF(Q + 0.4 * N * g.d, G + r, Q + 0.4 * N * g.d, G - r);
    t.bars[2] = QLineF(Q + 0.8 * N * g.d, G + 0.5 * r, Q + 0.8 * N * g.d, G - 0.5 * r);
    return t;
}

QPointF NameCaptionAt(const FigureGeometry &g, QChar name)
{
    const bool leftSide = QStringLiteral("ADEF").contains(name);
    const double x = leftSide ? g.x1 + 300 + g.w * 0.05 : g.x1 - 1500 + g.w * 0.75;
    // The caption's top is 5% of the height below the figure's top: 85 twips for h 1700.
    return {double(RoundTwips(x)), double(RoundTwips(g.y1 + g.h * 0.05))};
}

NameCaption NameCaptionFor(QChar name, int16_t state)
{
    constexpr uint32_t kEnergizedBgr = 0x0000C0;
    constexpr uint32_t kAtRestBgr = 0xFF0000;
    const QString prefix = QStringLiteral("SW ") + name;
    // Only exactly 1 counts as energized.
    if (state == 1)
        return {prefix + QStringLiteral(" - Com -> 2"), kEnergizedBgr};
    return {prefix + QStringLiteral(" - Com -> 1"), kAtRestBgr};
}

PortCaptions PortCaptionsAt(const FigureGeometry &g, const QString &upLow, double comWidth)
{
    // "UP" puts the captions 4r above the row, room for the text's height; any other text puts
    // them 2r below. With r 85 that is -340 or +170.
    const double dy = upLow == QLatin1String("UP") ? -4.0 * g.r : 2.0 * g.r;
    const double y = g.yR + dy;
    const double halfD = g.d / 2.0;
    // Every caption moves left by d/2, and "COM" further by 0.3 of its width, to stand about
    // centred over its port.
    return {{g.C - halfD - 0.3 * comWidth, y}, {g.J1 - halfD, y}, {g.J2 - halfD, y}};
}

QPointF LabelBoxAt(const FigureGeometry &g, int portX, int boxWidth)
{
    // The box's top is the figure's bottom edge, y1 + h.
    return {portX - boxWidth / 2.0, double(g.y1 + g.h)};
}
