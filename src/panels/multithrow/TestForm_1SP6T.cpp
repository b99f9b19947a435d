/*
 * Builds the single-SP6T panel on the shared multi-throw panel: one switch of six ports, a
 * one-second poll that applies the read position again, and quirks that carry box kind 48. The
 * window has a fixed size in twips with the figure, buttons and sequence button at design places.
 * Loading runs the standard load, then restores positions, then takes six handed-back counter
 * captions. The chain stops when StandardLoad fails or Survives reports false after the restore.
 */
#include "TestForm_1SP6T.h"

#include "PowerSupplyFrame.h"
#include "Twips.h"

#include <QPushButton>

namespace {
constexpr int kWidthTwips = 11900;
constexpr int kHeightTwips = 8800;
// The number of counter captions passed to TakeCaptionsHandedBack on load.
constexpr int kHandedBackCounters = 6;
constexpr int kDemoRandomCounters = 8;

PortSelectorSpec SingleSp6tSpec()
{
    PortSelectorSpec design;
    design.switches = 1;
    design.ports = 6;
    design.send = PositionSend::SingleSp6t;
    design.poll = PollApply::Reapply;
    design.pollPeriodMs = 1000;
    design.captions = {kSp6tCaptionsTightFive};
    design.rowTitles = {"SW A:"};
    design.rowFrameNames = {"Frame1_0"};
    return design;
}

PanelQuirks SingleSp6tQuirks()
{
    // The quirks start from the ones derived from this same spec and only the kind and
    // demonstration counters change.
    PanelQuirks quirks = MultiThrowQuirks(SingleSp6tSpec());
    quirks.boxKindCode = TestForm_1SP6T::kBoxKind;
    // Drawn for the shared counters; this panel's demonstration never shows them.
    quirks.demoCounters = {kDemoRandomCounters, {}};
    return quirks;
}
} // namespace

TestForm_1SP6T::TestForm_1SP6T() : MultiThrowPanel(SingleSp6tSpec(), SingleSp6tQuirks())
{
    buildLayout();
}

void TestForm_1SP6T::buildLayout()
{
    // 11900 by 8800 twips, converted to a fixed pixel size, so the panel cannot be resized.
    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips));
    PlaceTopRow(QStringLiteral("Main Control"), 3900, 7400, kTopRowHeadingWidth,
                ConnectionLabel::OverHeading);
    // The schematic at its design coordinates: the figure's own origin is (840, 2400).
    PlaceFigure(0, 840, 2400);
    PlaceButtonRow(0, 7400, 2900, 2900, 360);
    Place(SequenceButton, 7400, 8000, 4300, 450);
}

void TestForm_1SP6T::Form_Load()
{
    if (!StandardLoad() || !Survives([this] { RestorePositions(); }))
        return;
    TakeCaptionsHandedBack(kHandedBackCounters);
}
