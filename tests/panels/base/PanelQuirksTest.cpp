// The data that steers the shared panel steps: which models hide or show their termination
// pictures, which boxes show "Ethernet-Config", and the demonstration counters from their one
// seedable source.
#include "PanelQuirks.h"
#include "DemoRandom.h"

#include <gtest/gtest.h>

namespace {

// Going by the cases, a rule's first list keeps the pictures unchanged, its second list hides them
// and its third shows them, matching parts of the model name. "VK-2SPDT-A26-50" matches both the
// keep entry and a hide entry and is kept. A name that matches nothing, including the empty name,
// gets None.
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
    // Each failure message names the model, so a failing case can be told apart from the others.
    for (const auto &c : cases)
        EXPECT_EQ(TerminationChangeFor(c.rule, QString::fromLatin1(c.model)), c.change) << c.model;
}

// Over USB, the quad rule shows the entry for any "VK" model and for other models only from
// firmware number 20 (19 stays hidden). The spdt rule hides "HNX-3SPDT-A18" even at firmware 25.
// Over Ethernet, the quad rule decides by model name alone: "WJ-702" is shown, but a VK model with
// firmware E9 is not. The spdt rule follows the firmware text instead: E9 and D9-121 are shown,
// plain D9 is not. The oneRelay rule needs the exact name, so "WJ-7410" is hidden.
TEST(PanelQuirks, EthernetConfigByModelAndFirmware)
{
    const EthernetConfigModels spdt{{}, "VK", {}};
    const EthernetConfigModels oneRelay{{"WJ-741"}, "VK", {"WJ-741"}};
    const EthernetConfigModels quad{{}, "VK", {"WJ-702"}, 20, false};
    const struct {
        const EthernetConfigModels &rule;
        bool usb;
        const char *model;
        int firmwareNumber;   // USB
        const char *firmware; // Ethernet
        bool shown;
    } cases[] = {
        {spdt, true, "VK-3SPDT-A18", 0, "", true},
        {spdt, true, "HNX-3SPDT-A18", 25, "", false}, // no firmware number counts
        {spdt, false, "", 0, "E9", true},
        {spdt, false, "", 0, "D9-121", true},
        {spdt, false, "", 0, "D9", false},
        {oneRelay, true, "WJ-741", 0, "", true},
        {oneRelay, false, "WJ-741", 0, "B1", true},
        {oneRelay, false, "WJ-7410", 0, "B1", false},
        {quad, true, "HNX-4SPDT-A18", 19, "", false},
        {quad, true, "HNX-4SPDT-A18", 20, "", true},
        {quad, true, "VK-4SPDT-A18", 9, "", true},
        {quad, true, "", 0, "", false}, // no box answered
        {quad, false, "WJ-702", 0, "A1", true},
        {quad, false, "VK-4SPDT-A18", 0, "E9", false}, // over Ethernet by model name alone
        {quad, false, "VK-4SPDT-A18", 0, "D1-121", false},
        {quad, false, "WJ-7020", 0, "F0", false},
    };
    // The transport flag picks which check to call; the USB check reads the firmware number and
    // the Ethernet check reads the firmware text.
    for (const auto &c : cases) {
        const bool shown = c.usb ? UsbShowsEthernetConfig(c.rule, c.model, c.firmwareNumber)
                                 : EthernetShowsEthernetConfig(c.rule, c.model, c.firmware);
        EXPECT_EQ(shown, c.shown) << (c.usb ? "USB " : "Ethernet ") << c.model << ' ' << c.firmwareNumber
                                  << ' ' << c.firmware;
    }
}

// After the same seed is set again, the next 100 draws must repeat exactly, and every draw must
// lie between 0 and 1,000,000 inclusive.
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
