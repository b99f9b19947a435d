/*
 * Builds a four-relay transfer switch's button group, cables and labels from its letters.
 * TransferGroup gives the two positions as per-relay states, with 1 energized and 0 at rest.
 * TransferCables links the ports, with two cables on single levels and two that change rows
 * through lanes. TransferTerminals puts path-coloured IN and OUT labels at the four COMs.
 */
#include "OctalTransfer.h"

#include "OctalGrid.h"

using namespace octalgrid;

ButtonGroup TransferGroup(const char (&relays)[5], bool crossedFirst)
{
    const char a = relays[0], b = relays[1], c = relays[2], d = relays[3];
    // Each button names where IN1 comes out: OUT1 at c's COM straight, OUT2 at b's COM crossed.
    const ButtonChoice straight{kTransferStraight, {{a, 0}, {b, 1}, {c, 0}, {d, 1}}, "", Com(c)};
    // Crossed is the mirror image: a and c energized, b and d at rest, so IN1 comes out at b's
    // COM.
    const ButtonChoice crossed{kTransferCrossed, {{a, 1}, {b, 0}, {c, 1}, {d, 0}}, "", Com(b)};
    ButtonGroup group;
    group.inputs = {Com(a), Com(d)};
    // chosenAtStart always points at the straight button, index 1 when crossed comes first.
    group.buttons = crossedFirst ? std::vector<ButtonChoice>{crossed, straight}
                                 : std::vector<ButtonChoice>{straight, crossed};
    group.chosenAtStart = crossedFirst ? 1 : 0; // the design shows the switch straight
    return group;
}

std::vector<CableSpec> TransferCables(const TransferDrawing &drawing, const std::vector<FigureSpec> &figures)
{
    const char *relays = drawing.relays;
    const char a = relays[0], b = relays[1], c = relays[2], d = relays[3];
    // The two same-row cables use the first level of their band. The two lane cables use the
    // second level (4680 between rows, 8700 below), so they run 180 twips clear of the others.
    return {
        Cable(drawing.firstToSecond, Throw2(a), Throw1(b), figures, kBetweenRows[0]),
        Cable(drawing.thirdToFourth, Throw2(c), Throw1(d), figures, kBelowRows[0]),
        CableByLane(drawing.firstToThird, Throw1(a), Throw1(c), figures, kBetweenRows[1],
                    drawing.firstToThirdLaneX, kBelowRows[1]),
        CableByLane(drawing.secondToFourth, Throw2(b), Throw2(d), figures, kBetweenRows[1],
                    drawing.secondToFourthLaneX, kBelowRows[1]),
    };
}

std::vector<TerminalSpec> TransferTerminals(const TransferDrawing &drawing,
                                            const std::vector<FigureSpec> &figures)
{
    const char *relays = drawing.relays;
    // Label order follows drawing.labels: IN1, OUT2, OUT1, IN2 at the COMs of the first to fourth
    // relay.
    return {
        PathInput(drawing.labels[0], "IN1", Com(relays[0]), figures),
        PathOutput(drawing.labels[1], "OUT2", Com(relays[1]), figures),
        PathOutput(drawing.labels[2], "OUT1", Com(relays[2]), figures),
        PathInput(drawing.labels[3], "IN2", Com(relays[3]), figures),
    };
}
