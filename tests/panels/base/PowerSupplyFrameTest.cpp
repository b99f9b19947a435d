#include "PowerSupplyFrame.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The frame at activation, by the box's firmware number and whether the window runs a
// demonstration: from firmware 9 the box reports its supply; a demonstration shows it fixed at
// "ON"; anything else hides the frame.
TEST(PowerSupplyFrame, ShowsForFirmwareOrDemonstration)
{
    using Shown = PowerSupplyFrame::Shown;
    const struct {
        int firmware;
        bool demonstration;
        Shown shown;
        bool visible;
        bool on;
    } cases[] = {
        {0, false, Shown::Hidden, false, false}, {8, false, Shown::Hidden, false, false},
        {9, false, Shown::Reading, true, false}, {19, false, Shown::Reading, true, false},
        {8, true, Shown::FixedOn, true, true},   {0, true, Shown::FixedOn, true, true},
        {9, true, Shown::Reading, true, false},
    };
    for (const auto &c : cases) {
        QWidget window;
        auto *frame = new PowerSupplyFrame(&window);
        window.show();
        EXPECT_EQ(frame->showForFirmware(c.firmware, c.demonstration), c.shown)
            << "firmware " << c.firmware << " demonstration " << c.demonstration;
        EXPECT_EQ(frame->isVisible(), c.visible)
            << "firmware " << c.firmware << " demonstration " << c.demonstration;
        EXPECT_EQ(frame->showsPresent(), c.on)
            << "firmware " << c.firmware << " demonstration " << c.demonstration;
    }
}

} // namespace
