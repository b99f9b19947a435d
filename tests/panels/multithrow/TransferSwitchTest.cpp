// The transfer switch's drawing: which paths each state shows, by model token, and where its
// lines stand.
#include "TransferSwitchFigure.h"

#include <gtest/gtest.h>

namespace {

using transferswitch::Paths;

struct DrawingCase {
    const char *model;
    bool state2;
    Paths drawn;
};

const DrawingCase kDrawing[] = {
    {"VK-2MTS-26", false, Paths::J1J2},
    {"VK-2MTS-26", true, Paths::J1J3},
    {"VK-3MTS-50", false, Paths::J1J2},
    {"VK-2MTS-12N", true, Paths::J1J3},
    // The "-18" boxes are wired the other way round.
    {"VK-2MTS-18", false, Paths::J1J3},
    {"VK-2MTS-18", true, Paths::J1J2},
    {"VK-1MTS-18", false, Paths::J1J3},
    {"VK-3MTS-18", true, Paths::J1J2},
    // A model not read yet ("xxx") is drawn as an ordinary box.
    {"xxx", false, Paths::J1J2},
    {"xxx", true, Paths::J1J3},
};

TEST(TransferSwitch, EachStateDrawsThePathsOfItsModel)
{
    for (const DrawingCase &c : kDrawing)
        EXPECT_EQ(transferswitch::PathsFor(c.state2, QString::fromLatin1(c.model)), c.drawn)
            << c.model << (c.state2 ? " State 2" : " State 1");
}

TEST(TransferSwitch, LinesTraceTheSquareFromItsCorners)
{
    // Switch A's square as designed: (1560, 3255) to (2370, 3905).
    const QPointF corner(1560, 3255);
    const auto across = transferswitch::LinesFor(Paths::J1J2, corner);
    EXPECT_EQ(across.first, QLineF(1560, 3255, 2370, 3255));
    EXPECT_EQ(across.second, QLineF(1560, 3905, 2370, 3905));
    const auto down = transferswitch::LinesFor(Paths::J1J3, corner);
    EXPECT_EQ(down.first, QLineF(1560, 3255, 1560, 3905));
    EXPECT_EQ(down.second, QLineF(2370, 3255, 2370, 3905));
}

} // namespace
