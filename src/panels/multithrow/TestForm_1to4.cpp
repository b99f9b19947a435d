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
    PortSelectorSpec spec;
    spec.switches = 1;
    spec.ports = 4;
    spec.send = PositionSend::SingleSp4t;
    spec.checkBeforeSend = false;
    spec.demoCount = DemoCount::InSharedCounts;
    spec.poll = PollApply::Reapply;
    spec.pollPeriodMs = TestForm_1to4::kPollPeriodMs;
    spec.captions = {{"COM - > 1", "COM -> 2", "COM -> 3", "COM -> 4", "Disconnect", nullptr, nullptr}};
    spec.rowTitles = {"Connection"};
    spec.rowFrameNames = {"Frame1"};
    spec.countersShownAtStart = false; // the poll shows them
    return spec;
}

PanelQuirks SingleSp4tQuirks()
{
    PanelQuirks quirks = MultiThrowQuirks(SingleSp4tSpec());
    quirks.boxKindCode = TestForm_1to4::kBoxKind;
    quirks.pollTimerOnAtCreation = true;
    quirks.watchdog.demoShowsCounters = true; // the demonstration's clicks count on them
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
    Figure[0]->setIdleLabelColor(WindowTextColor());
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
    QPointer<TestForm_1to4> self(this);
    StandardLoad();
    if (self && !isUnloaded())
        RestorePositions(); // USB only: over Ethernet the first poll applies the position
}
