/*
 * Drives both SP4T switches of a dual box as one: a single row of buttons sends one ganged
 * position. The constructor unhooks the address button and the "(fw)" label from this panel and
 * hides the controls it does not use. Loading centres the window, then reads the identity, then
 * restores positions, then adopts the captions handed over by the dual-SP4T panel. After each step
 * it stops when the panel is gone. Every close stops PSTimer and shows the dual-SP4T panel again;
 * "Command7" also hands the counter captions back first.
 */
#include "TestForm_2SP4T_Dual.h"

#include "CenterOnScreen.h"
#include "CheckBoxControl.h"
#include "ClickableLabel.h"
#include "ConnectionRoad.h"
#include "CounterCaptionsHandOff.h"
#include "DeviceRouting.h"
#include "FormRegistry.h"
#include "FormTimers.h"
#include "IdentityLabels.h"
#include "PowerSupplyFrame.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "Twips.h"
#include "WidgetKit.h"
#include "WindowNames.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <string>

namespace {
constexpr int kWidthTwips = 12400;
constexpr int kHeightTwips = 10200;

PortSelectorSpec GangedSp4tSpec()
{
    PortSelectorSpec design;
    design.switches = 2;
    design.ports = 4;
    design.ganged = true;
    design.send = PositionSend::GangedSp4t;
    design.poll = PollApply::None;
    design.pollPeriodMs = 1000;
    design.captions = {kSp4tCaptions};
    design.rowTitles = {"A,B as Dual SP4T:"};
    design.rowFrameNames = {"Frame1_0"};
    return design;
}
} // namespace

TestForm_2SP4T_Dual::TestForm_2SP4T_Dual()
    : MultiThrowPanel(GangedSp4tSpec(), MultiThrowQuirks(GangedSp4tSpec()))
{
    buildLayout();
    // The ganged panel has no settings of its own: the address and "(fw)" only show.
    disconnect(AddressButton, nullptr, this, nullptr);
    disconnect(LabelFW, nullptr, this, nullptr);
    LastStateOnPowerUp->hide();
    Ethernet_Command->hide();
    SequenceButton->hide();
}

void TestForm_2SP4T_Dual::buildLayout()
{
    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips));
    PlaceTopRow(QStringLiteral("Dual SP4T"), 4300, 7900);
    PlaceFigure(0, 120, 2900);
    PlaceFigure(1, 4300, 2900);
    PlaceButtonRow(0, 2800, 7050, 2900, 330);
    Command7 = MakeButton(this, QStringLiteral("Command7"), QStringLiteral("Back to Main  ('Free-Control')"),
                          TwipsRect(7900, 8900, 4300, 450));
    connect(Command7, &QPushButton::clicked, this, BoxAction([this] { Command7_Click(); }));
    PlaceNote(QStringLiteral(" Switches A , B move together as one"), 120, 9600);
}

void TestForm_2SP4T_Dual::Form_Load()
{
    // The panel may be gone after any step that talks to the box, so alive is checked before going
    // on.
    const AliveCheck alive(*this);
    CenterOnScreen(this);
    RunGuarded([this] { loadIdentity(); });
    if (!alive.stillHere())
        return;
    // Opening the ganged panel puts both switches at no port.
    RestorePositions();
    if (!alive.stillHere())
        return;
    // The captions are taken over Ethernet too, so none are left waiting, but they are applied
    // only over USB.
    const std::optional<QStringList> captions = countercaptions::TakeForGanged();
    if (captions && !IsEthernet())
        SetCounterCaptions(*captions);
}

void TestForm_2SP4T_Dual::loadIdentity()
{
    if (IsEthernet()) {
        // Over Ethernet the model and serial come from the start window's properties; without that
        // window both labels keep their text.
        if (QPointer<QWidget> start = Forms().loaded(QString::fromLatin1(WindowNames::kStart))) {
            SetModelText(start->property(WindowProperties::kMN).toString());
            SetSerialText(start->property(WindowProperties::kSN).toString());
        }
        return;
    }
    // With no USB connection (zero or less) the identity labels are left as they are.
    if (Dev_Check_Connection() <= 0)
        return;
    const AliveCheck alive(*this);
    ReadIdentityInto(ModelLabel, Dev_Read_ModelName);
    if (alive.stillHere())
        ReadIdentityInto(SerialLabel, [](std::string &serial) { return Dev_Read_SN(serial); });
}

void TestForm_2SP4T_Dual::Command7_Click()
{
    // The captions go back before Unload, whose close then shows the dual-SP4T panel through
    // Form_QueryUnload.
    countercaptions::HandBack(CounterCaptions());
    SetTimerEnabled(PSTimer, false);
    Unload();
}

void TestForm_2SP4T_Dual::Form_QueryUnload(UnloadMode /*mode*/, bool & /*cancel*/)
{
    // Whichever way it closes, the dual-SP4T panel takes the box again: nothing is stored and
    // the box stays connected.
    SetTimerEnabled(PSTimer, false);
    // cancel is never set, so the close always goes ahead.
    Forms().show(QString::fromLatin1(WindowNames::kTestForm_2SP4T));
}
