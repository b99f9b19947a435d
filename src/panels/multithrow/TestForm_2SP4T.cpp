/*
 * Builds the dual-SP4T panel on the shared multi-throw panel: two four-port switches set
 * independently, and a poll that starts at creation but applies no position. Its layout adds a
 * configuration frame whose "Dual SP4T" button passes the panel's counter captions to the ganged
 * panel and hands the box to it. Loading runs the standard load, then restores positions, then
 * takes eight handed-back counter captions. The chain stops when StandardLoad fails or Survives
 * reports false after the restore.
 */
#include "TestForm_2SP4T.h"

#include "Colors.h"
#include "CounterCaptionsHandOff.h"
#include "PowerSupplyFrame.h"
#include "Twips.h"
#include "WindowNames.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kWidthTwips = 12400;
constexpr int kHeightTwips = 10700;
constexpr int kHandedBackCounters = 8;

PortSelectorSpec DualSp4tSpec()
{
    PortSelectorSpec design;
    design.switches = 2;
    design.ports = 4;
    design.send = PositionSend::DualSp4t;
    // With no position applied by the poll, the positions come only from the restore on load and
    // from clicks.
    design.poll = PollApply::None;
    design.pollPeriodMs = 1000;
    design.captions = {kSp4tCaptions, kSp4tCaptions};
    design.rowTitles = {"SW A:", "SW B:"};
    design.rowFrameNames = {"Frame1_0", "Frame3"};
    return design;
}

PanelQuirks DualSp4tQuirks()
{
    PanelQuirks quirks = MultiThrowQuirks(DualSp4tSpec());
    quirks.boxKindCode = TestForm_2SP4T::kBoxKind;
    quirks.pollTimerOnAtCreation = true;
    return quirks;
}
} // namespace

TestForm_2SP4T::TestForm_2SP4T() : MultiThrowPanel(DualSp4tSpec(), DualSp4tQuirks())
{
    buildLayout();
}

void TestForm_2SP4T::buildLayout()
{
    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips));
    PlaceTopRow(QStringLiteral("Main Control"), 4300, 7900);
    PlaceFigure(0, 120, 2900);
    PlaceFigure(1, 4300, 2900);
    PlaceButtonRow(0, 700, 7050, 2900, 330);
    PlaceButtonRow(1, 4900, 7050, 2900, 330);

    // The frame is given one button, so front() is "Command2".
    const ConfigurationFrame made = AddConfigurationFrame("Frame2", {{"Command2", "Dual SP4T"}});
    Frame2 = made.frame;
    Command2 = made.buttons.front();
    // Level with the button frames: switch B's lower row of counters reaches past x 7900.
    Place(Frame2, 7900, 7050, 4300, ConfigurationFrameHeight(1));
    connect(Command2, &QPushButton::clicked, this, BoxAction([this] { Command2_Click(); }));

    PlaceNote(QStringLiteral(" Switches A , B  move independently."), 120, 10000);
    Place(SequenceButton, 7900, 9800, 4300, 450);
}

void TestForm_2SP4T::Form_Load()
{
    if (!StandardLoad() || !Survives([this] { RestorePositions(); }))
        return;
    TakeCaptionsHandedBack(kHandedBackCounters);
}

void TestForm_2SP4T::Command2_Click()
{
    // The ganged panel starts from this panel's counter captions; nothing is stored on the box
    // and the box stays connected.
    countercaptions::HandToGanged(CounterCaptions());
    // Captions are handed over before the hand-off so the ganged panel's load can take them. When
    // the hand-off fails, TakeForGanged takes them back out so none are left waiting for a later
    // opening.
    if (!HandOffTo(QString::fromLatin1(WindowNames::kTestForm_2SP4T_Dual)))
        countercaptions::TakeForGanged();
}
