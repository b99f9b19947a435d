/*
 * Builds the single-SP4T panel on the shared multi-throw panel. Its spec sends without checking
 * the box first, counts the demonstration in the shared counts, polls every 400 ms and applies the
 * read position again. Counters are hidden until the poll shows them. The quirks start the poll
 * timer at creation and let the demonstration show counters with set values. The constructor sets
 * the design model text and the figure's COM label and terminations before laying out, and the
 * load restores positions after the standard load.
 */
#include "TestForm_1to4.h"

#include "Colors.h"
#include "PortFigure.h"
#include "PowerSupplyFrame.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kWidthTwips = 12600;
constexpr int kHeightTwips = 8300;

PortSelectorSpec SingleSp4tSpec()
{
    PortSelectorSpec design;
    design.switches = 1;
    design.ports = 4;
    design.send = PositionSend::SingleSp4t;
    design.checkBeforeSend = false;
    design.demoCount = DemoCount::InSharedCounts;
    design.poll = PollApply::Reapply;
    design.pollPeriodMs = TestForm_1to4::kPollPeriodMs;
    // The entries after "Disconnect" are null, as this switch has only four ports.
    design.captions = {{"COM - > 1", "COM -> 2", "COM -> 3", "COM -> 4", "Disconnect", nullptr, nullptr}};
    design.rowTitles = {"Connection"};
    design.rowFrameNames = {"Frame1"};
    // With the counters hidden at start, a panel whose poll never runs shows none.
    design.countersShownAtStart = false; // the poll shows them
    return design;
}

PanelQuirks SingleSp4tQuirks()
{
    PanelQuirks quirks = MultiThrowQuirks(SingleSp4tSpec());
    quirks.boxKindCode = TestForm_1to4::kBoxKind;
    quirks.pollTimerOnAtCreation = true;
    quirks.watchdog.demoShowsCounters = true; // the demonstration's clicks count on them
    // Each pair puts a counter value at a zero-based port index: 1 is port 2, 3 is port 4 and 2 is
    // port 3.
    quirks.demoCounters = {4,
                           {{1, TestForm_1to4::kDemoPort2Count},
                            {3, TestForm_1to4::kDemoPort4Count},
                            {2, TestForm_1to4::kDemoPort3Count}}};
    return quirks;
}
} // namespace

TestForm_1to4::TestForm_1to4() : MultiThrowPanel(SingleSp4tSpec(), SingleSp4tQuirks())
{
    SetModelText(QString::fromLatin1(kDesignModel));
    // Idle labels take the window text colour instead of the figure's own idle colour.
    Figure[0]->setIdleLabelColor(WindowTextColor());
    // This switch's drawing names its COM and ends every open blade on its termination; it has
    // no connector pictures.
    Figure[0]->setExtras({.comLabel = true, .terminations = true, .picturesPerTerminal = 0});
    // Each cycle-count label gets the same tooltip.
    for (QLabel *label : LabelCS)
        label->setToolTip(QStringLiteral("Cycle Count"));
    buildLayout();
}

void TestForm_1to4::buildLayout()
{
    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips));
    PlaceTopRow(QStringLiteral("Main Control Screen"), 3880, 8100, 4180);
    PlaceFigure(0, 300, 2900);
    PlaceButtonRow(0, 8100, 3000, 2900, 360);
    Place(SequenceButton, 8100, 7400, 4300, 450);
}

void TestForm_1to4::Form_Load()
{
    if (StandardLoad())
        RestorePositions(); // USB only: over Ethernet the first poll applies the position
}
