/*
 * Supplies the seven-relay SP8T tree's figures, its six cables (G's throws to the COMs of D and H,
 * and theirs up to A, B, E and F) and the relay commands that route the tree's input to one
 * output.
 */
#include "Sp8tTree.h"

#include "OctalGrid.h"

namespace sp8ttree {

using namespace octalgrid;

std::vector<FigureSpec> Figures()
{
    return octalgrid::Figures(kTitleStripPage, "ABEF", "CDGH");
}

std::vector<CableSpec> Cables(const std::vector<FigureSpec> &figures)
{
    return {
        Cable(kG1ToD, Throw1('G'), Com('D'), figures, kLowerLane2),
        Cable(kG2ToH, Throw2('G'), Com('H'), figures, kLowerLane2),
        CableByLane(kD1ToA, Throw1('D'), Com('A'), figures, kLowerLane1, kGap01, kUpperLane2),
        CableByLane(kD2ToB, Throw2('D'), Com('B'), figures, kLowerLane1, kGap12, kUpperLane2),
        CableByLane(kH1ToE, Throw1('H'), Com('E'), figures, kLowerLane1, kGap23, kUpperLane2),
        CableByLane(kH2ToF, Throw2('H'), Com('F'), figures, kLowerLane1, kRightMargin, kUpperLane2),
    };
}

// k's bits pick the path: k of 4 or more energizes G and goes through H, bit 1 sets the middle
// relay, and bit 0 sets the leaf. For k = 5 that is G 1, H 0, then E 1, with the output at E's
// port 2.
Path PathTo(int k)
{
    static constexpr char kLeaves[] = {'A', 'B', 'E', 'F'};
    const char leaf = kLeaves[k / 2];
    const int leafState = k % 2;
    return {{'G', k >= 4 ? 1 : 0},
            {k < 4 ? 'D' : 'H', k % 4 >= 2 ? 1 : 0},
            {leaf, leafState},
            leafState ? Throw2(leaf) : Throw1(leaf)};
}

std::vector<RelayCommand> ResetTree()
{
    return {{'A', 0}, {'B', 0}, {'D', 0}, {'E', 0}, {'F', 0}, {'G', 0}, {'H', 0}};
}

} // namespace sp8ttree
