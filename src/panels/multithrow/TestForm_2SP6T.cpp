#include "TestForm_2SP6T.h"

#include "ConnectionRoad.h"
#include "PortFigure.h"
#include "PowerSupplyFrame.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kWidthTwips = 14000;
constexpr int kHeightTwips = 11300;
constexpr int kHandedBackCounters = 8;

PortSelectorSpec DualSp6tSpec()
{
    PortSelectorSpec design;
    design.switches = 2;
    design.ports = 6;
    design.send = PositionSend::DualSp6t;
    design.poll = PollApply::Reapply;
    design.pollPeriodMs = 1000;
    // Switch A's front prints its fifth port without the blank.
    design.captions = {kSp6tCaptionsTightFive, kSp6tCaptions};
    design.rowTitles = {"SW A:", "SW B:"};
    design.rowFrameNames = {"Frame1_0", "Frame3"};
    return design;
}

PanelQuirks DualSp6tQuirks()
{
    PanelQuirks quirks = MultiThrowQuirks(DualSp6tSpec());
    quirks.boxKindCode = TestForm_2SP6T::kBoxKind;
    return quirks;
}
} // namespace

TestForm_2SP6T::TestForm_2SP6T() : MultiThrowPanel(DualSp6tSpec(), DualSp6tQuirks())
{
    // Two connector pictures at every port terminal, one row inside the outline, one below it.
    for (PortFigure *figure : Figure)
        figure->setExtras({.comLabel = false, .terminations = false, .picturesPerTerminal = 2});
    buildLayout();
}

void TestForm_2SP6T::buildLayout()
{
    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips));
    PlaceTopRow(QStringLiteral("Main Control"), 5200, 9400, kTopRowHeadingWidth,
                ConnectionLabel::OverHeading);
    PlaceFigure(0, 120, 2900);
    PlaceFigure(1, 7000, 2900);
    PlaceButtonRow(0, 1500, 7050, 2900, 330);
    PlaceButtonRow(1, 8400, 7050, 2900, 330);
    PlaceNote(QStringLiteral(" Switches A , B  move independently."), 120, 10600);
    Place(SequenceButton, 9400, 10450, 4300, 450);
}

void TestForm_2SP6T::Form_Load()
{
    if (!StandardLoad() || !Survives([this] { RestorePositions(); }))
        return;
    TakeCaptionsHandedBack(kHandedBackCounters);
}

void TestForm_2SP6T::Form_Activate()
{
    if (!StandardActivate())
        return;
    // Models ending in "R" come without the connector pictures; an Ethernet panel shows them all.
    const bool pictures = IsEthernet() || !ModelLabel->text().endsWith(QLatin1Char('R'));
    for (PortFigure *figure : Figure)
        figure->setPicturesVisible(pictures);
}
