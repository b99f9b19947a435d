// The data that steers the shared panel steps: which models hide or show their termination
// pictures, and the demonstration counters from their one seedable source.
#include "DemoRandom.h"
#include "PanelQuirks.h"

#include <gtest/gtest.h>

namespace {

TEST(PanelQuirks, TerminationRulesByModelName)
{
    const TerminationRule spdt = SpdtTerminationRule();
    const TerminationRule hub{{"-A26"}, {"-40", "-50"}, {}};
    const TerminationRule usbOnly{{}, {"SPDT-50", "SPDT-40"}, {}};
    const TerminationRule quad{{"SPDT-A26"}, {"SPDT-40", "SPDT-50"}, {"SPDT-A40"}};
    const struct {
        const TerminationRule &rule;
        const char *model;
        TerminationChange change;
    } cases[] = {
        {spdt, "VK-1SPDT-50", TerminationChange::Hide},
        {spdt, "VK-3SPDT-40", TerminationChange::Hide},
        {spdt, "VK-1SPDT-A26", TerminationChange::None},
        {spdt, "VK-1SPDT-48V", TerminationChange::None},
        {spdt, "HNX-3SPDT-A18", TerminationChange::None},
        {hub, "VK-2SPDT-40", TerminationChange::Hide},
        {hub, "VK-2SPDT-A26", TerminationChange::None},
        {hub, "VK-2SPDT-A26-50", TerminationChange::None}, // the keep test comes first
        {usbOnly, "VK-3SPDT-50", TerminationChange::Hide},
        {usbOnly, "VK-3SPDT-A26", TerminationChange::None},
        {quad, "VK-4SPDT-A40", TerminationChange::Show},
        {quad, "VK-4SPDT-50", TerminationChange::Hide},
        {quad, "", TerminationChange::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TerminationChangeFor(c.rule, QString::fromLatin1(c.model)), c.change) << c.model;
}

TEST(DemoRandom, SeedingRepeatsTheSequenceAndCountsStayInRange)
{
    SeedDemoRandom(12345);
    std::vector<int32_t> first;
    for (int i = 0; i < 100; ++i)
        first.push_back(DemoCounterValue());
    SeedDemoRandom(12345);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(DemoCounterValue(), first[i]) << "draw " << i;
    for (int32_t value : first) {
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 1'000'000);
    }
    SeedDemoRandom(); // the program's own start
    const int32_t atStart = DemoCounterValue();
    SeedDemoRandom();
    EXPECT_EQ(DemoCounterValue(), atStart) << "every program start shows the same counters";
}

} // namespace
