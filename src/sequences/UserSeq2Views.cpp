// "View Switches": the schematic of an SPDT box, or the run-time view of a multi-throw box.
#include "ConnectionRoad.h"
#include "UserSeq2.h"

#include "CheckBoxControl.h"
#include "Colors.h"
#include "DeviceRouting.h"
#include "SequenceViews.h"
#include "SharedState.h"
#include "StateColors.h"

#include <optional>

namespace {
QString PositionCaption(int16_t position)
{
    return position == 0 ? QStringLiteral("DISCONNECT") : QStringLiteral("COM->") + QString::number(position);
}

bool IsSp6tKind(int16_t boxKind)
{
    return boxKind == StepTable::kDualSp6t || boxKind == StepTable::kSingleSp6t;
}
} // namespace

void UserSeq2::setCheck3Quietly(bool ticked)
{
    quietCheck3_ = true;
    Check3->setTicked(ticked);
    quietCheck3_ = false;
}

// The click may be taken a while after it was made (after the poll's tick, at a run's next event
// point), when the views may have changed meanwhile (the schematic closed by its close box): it
// brings the views to the tick the operator left, so it never comes back as its opposite.
void UserSeq2::Check3_Click()
{
    if (quietCheck3_)
        return;
    const bool wanted = Check3->isTicked();
    if (wanted == SwitchVisible)
        return;
    if (wanted)
        showViews();
    else
        hideViews();
}

void UserSeq2::showViews()
{
    if (StepTable::IsSpdtKind(NoOfSwitch)) {
        views_->setSchematicTopMost(true);
        if (!views_->showSchematic(ModelName)) {
            setCheck3Quietly(false);
            return;
        }
        SwitchVisible = true;
        MeTop = -1;
        AdjustWindows();
        return;
    }
    if (!StepTable::IsMultiThrowKind(NoOfSwitch))
        return;
    if (!views_->showRunTimeView(NoOfSwitch)) {
        setCheck3Quietly(false);
        return;
    }
    SwitchVisible = true;
    if (NoOfSwitch != StepTable::kSingleSp4t && !IsDemo())
        showMultiThrowPositions();
}

void UserSeq2::hideViews()
{
    if (StepTable::IsSpdtKind(NoOfSwitch)) {
        // A running sequence is told to stop, take the schematic away and go on (tag "3").
        if (RunGoesOn()) {
            RunControlTag = RunControl::SchematicClosed;
            dwell_->wake();
        } else {
            views_->setSchematicTopMost(false);
            views_->unloadSchematic();
        }
        SwitchVisible = false;
        MeLeft = -1;
        AdjustWindows();
        return;
    }
    if (StepTable::IsMultiThrowKind(NoOfSwitch)) {
        views_->unloadRunTimeView(NoOfSwitch);
        SwitchVisible = false;
    }
}

// The positions of switches A and B read from the box onto the view's labels and ports. A reading
// that is no position leaves the label as it was and draws no port connected.
void UserSeq2::showMultiThrowPositions()
{
    const AliveCheck alive(*this);
    const bool sp6t = IsSp6tKind(NoOfSwitch);
    const int ports = sp6t ? 6 : 4;
    std::optional<int16_t> positions[2];
    for (int sw = 0; sw < 2; ++sw) {
        const std::string_view name = sw == 0 ? "A" : "B";
        try {
            positions[sw] = sp6t ? Dev_Get_2SP6T_State(name, SwitchTraffic::Command)
                                 : Dev_Get_2SP4T_State(name, SwitchTraffic::Command);
        } catch (const std::exception &) {
            positions[sw].reset(); // a failed exchange is no position; the poll watches the box
        }
        if (!alive.stillHere())
            return;
    }
    for (int sw = 0; sw < 2; ++sw) {
        const std::optional<int16_t> position = positions[sw];
        const bool valid = position && *position >= 0 && *position <= ports;
        if (valid) {
            const QString caption = PositionCaption(*position);
            views_->setStateLabel(
                NoOfSwitch, sw, caption,
                StateColors::ForStateText(caption.toStdString()).value_or(WindowTextColor()));
        }
        const QString name = sw == 0 ? QStringLiteral("A") : QStringLiteral("B");
        for (int k = 0; k < ports; ++k)
            views_->setPortState(NoOfSwitch, name, sw * ports + k, valid && *position == k + 1);
    }
}
