#pragma once
// The SP8T tree of seven relays that TestForm8_82 and TestForm8_82_dual share: G's COM is the
// tree's input; G's throws feed D and H, D's feed A and B, H's feed E and F, whose throws are
// OUT1 to OUT8. Drawn with A, B, E, F above and C, D, G, H below.
#include "ConfigurationLayout.h"

#include <vector>

namespace sp8ttree {

// The cables, named after the first of the design's lines that draw them.
enum CableId { kD1ToA = 33, kD2ToB = 38, kG1ToD = 43, kG2ToH = 46, kH1ToE = 49, kH2ToF = 54 };

inline constexpr const char *kOutputTexts[] = {"OUT1", "OUT2", "OUT3", "OUT4",
                                               "OUT5", "OUT6", "OUT7", "OUT8"};

std::vector<FigureSpec> Figures();
std::vector<CableSpec> Cables(const std::vector<FigureSpec> &figures);

// The relays that lead the tree's input to output `k + 1` (k = 0 to 7): G, then D (k below 4)
// or H, then the leaf A, B, E or F; and the leaf's port that is the output.
struct Path {
    RelayCommand g;
    RelayCommand middle;
    RelayCommand leaf;
    RelayPort output;
};
Path PathTo(int k);

// A, B, D, E, F, G, H to rest: the reset before every tree button.
std::vector<RelayCommand> ResetTree();

} // namespace sp8ttree
