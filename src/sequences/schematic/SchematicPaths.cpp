/*
 * Builds a relay-network model from the schematic's state and derives from it the pairs of free
 * ports the signal joins and the label-box colours. NetworkOf adds one relay per drawn switch,
 * sets it energized when its state is 1, and adds each line as a cable. FreePortPairs hands every
 * port of the drawn switches to openPortPairs as a start, and LabelBoxColors turns the first pairs
 * found into box colours.
 */
#include "SchematicPaths.h"

#include "Colors.h"
#include "PortConn.h"
#include "RelayNetwork.h"

#include <algorithm>

namespace {
RelayNetwork NetworkOf(const SchematicState &state)
{
    RelayNetwork network;
    // The clamp keeps the loop inside states (indexes 1 to 8); a zero or negative noOfSwitch adds
    // no relay.
    const int switches = std::clamp(state.noOfSwitch, 0, kMostSchematicSwitches);
    for (int s = 1; s <= switches; ++s) {
        const char relay = char('A' + s - 1);
        network.addRelay(relay);
        network.setState(relay, state.states[s] == 1);
    }
    // The id counts every line, skipped or not, so each cable's id is its line's 1-based position
    // in state.lines.
    int id = 0;
    for (const QString &line : state.lines) {
        ++id;
        const auto a = RelayPortOf(FirstEnd(line));
        const auto b = RelayPortOf(SecondEnd(line));
        // A line whose end is no relay port, or names a switch beyond those added, gets no cable.
        if (a && b && network.hasRelay(a->relay) && network.hasRelay(b->relay))
            network.addCable(id, *a, *b);
    }
    return network;
}
} // namespace

QStringList FreePortPairs(const SchematicState &state)
{
    std::vector<RelayPort> starts;
    const int switches = std::clamp(state.noOfSwitch, 0, kMostSchematicSwitches);
    // Starts go in switch order from "A", and within a switch in kPortNames order: J1, IN, J2.
    for (int s = 1; s <= switches; ++s)
        for (const QString &name : kPortNames)
            if (const auto port = RelayPortOf(PortIdOf(s, name)))
                starts.push_back(*port);
    QStringList pairs;
    // Each pair becomes "start-far end", for example "AJ1-BJ1".
    for (const auto &[start, end] : NetworkOf(state).openPortPairs(starts))
        pairs.append(PortIdOf(start) + QLatin1Char('-') + PortIdOf(end));
    return pairs;
}

int LabelBoxOf(const QString &portId)
{
    const int s = SwitchNumberOf(portId);
    if (s < 1 || s > kMostSchematicSwitches)
        return -1;
    const QString name = PortNameOf(portId);
    // Each switch owns three boxes in a row. For example, "BIN" gives s = 2, base 3 and box 5.
    const int base = 3 * (s - 1);
    if (name == QLatin1String("J1"))
        return base;
    if (name == QLatin1String("J2"))
        return base + 1;
    if (name == QLatin1String("IN"))
        return base + 2;
    return -1;
}

std::array<QColor, kLabelBoxes> LabelBoxColors(const QStringList &pairs, bool anyLine)
{
    std::array<QColor, kLabelBoxes> colors;
    // Filling everything white first leaves white every box that no coloured pair reaches.
    colors.fill(ColorFromBgr(kFreeLabelBgr));
    if (!anyLine)
        return colors;
    // Only as many pairs as there are pair colours get a colour. With 7 pairs, only the first 5
    // are coloured.
    const qsizetype coloured = std::min<qsizetype>(pairs.size(), qsizetype(kPairColorsBgr.size()));
    for (qsizetype b = 0; b < coloured; ++b)
        for (const QString &port : {FirstEnd(pairs[b]), SecondEnd(pairs[b])})
            if (const int box = LabelBoxOf(port); box >= 0)
                colors[size_t(box)] = ColorFromBgr(kPairColorsBgr[size_t(b)]);
    return colors;
}
