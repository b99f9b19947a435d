/*
 * Builds a multi-throw panel from a PortSelectorSpec: one PortFigure per switch, a framed column
 * of port buttons per row, and a counter label per switch and port, all placed by the subclass
 * through the Place helpers. Every selection, whether an operator click, a read at load or a poll,
 * runs through SelectPort, which clears and redraws the target switches, marks the chosen button,
 * then counts the click in a demonstration or sends the position to the box. Positions come back
 * through readPositions, one read per switch, and applyPositions, which turns each read into a
 * button index and selects it.
 */
#include "MultiThrowPanel.h"

#include "CheckBoxControl.h"
#include "ClickableLabel.h"
#include "Colors.h"
#include "ConnectionRoad.h"
#include "CounterCaptionsHandOff.h"
#include "DeviceRouting.h"
#include "FirmwareCapabilities.h"
#include "FormTimers.h"
#include "PathColors.h"
#include "PortButton.h"
#include "PortFigure.h"
#include "PortIndex.h"
#include "PowerSupplyFrame.h"
#include "SendCheck.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "SwitchPositions.h"
#include "Twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace {
constexpr int kButtonGapTwips = 60;
constexpr int kFrameTopTwips = 300;
constexpr int kFrameSideTwips = 180;
// A heading under the connection label at the top edge clears the label (one line of bold text
// in a box).
constexpr int kHeadingUnderConnectionTop = 360;
constexpr int kHeadingHeight = 540;
constexpr int kConnectionClearanceTwips = 120; // between the connection label and "Model Name:"
// Slots of a row from the top: the ports in order, "Disconnect" last.
constexpr std::array<int, 7> kRowOrder{0, 1, 2, 3, 5, 6, portindex::kDisconnectSlot};

// Any index other than 0 names switch B.
const char *SwitchName(int switchIndex)
{
    return switchIndex == 0 ? "A" : "B";
}

// Saturates at the int32 maximum: 2147483647 stays 2147483647, 41 becomes 42; the 64-bit argument
// lets the comparison see values above the maximum too.
int32_t PlusOne(int64_t value)
{
    return value >= std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                        : static_cast<int32_t>(value + 1);
}

// A counter caption as a number: its digits (grouping commas dropped), 0 when it has none.
int64_t CaptionCount(const QString &caption)
{
    // For example "1,234" gives 1234, while "Cycle Count: 900,000,000" is still no number once its
    // commas go and gives 0.
    QString digits = caption;
    digits.remove(QLatin1Char(','));
    bool ok = false;
    const qlonglong value = digits.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}
} // namespace

PanelQuirks MultiThrowQuirks(const PortSelectorSpec &design)
{
    PanelQuirks quirks;
    // No relays, so the bank builds no check boxes or SPDT drawings; the counters are switches
    // times ports, so two switches of six ports give twelve labels.
    quirks.relayCount = 0;
    quirks.counterCount = design.switches * design.ports;
    quirks.heatAlarm = false;
    quirks.demoClickCounts = false;
    quirks.watchdog = WatchdogPolicy::MultiThrow();
    quirks.watchdog.periodMs = design.pollPeriodMs;
    // The poll re-applies the positions first (a read that got no answer applies nothing); on
    // USB the connection check comes after it.
    if (design.poll == PollApply::Reapply)
        quirks.watchdog.usbReadsState = true;
    quirks.ethernetConfigModels = {{}, "VK", {}};
    quirks.usbTerminations = {};
    quirks.ethernetTerminations = {};
    quirks.names = {"ModelName", "SN", "AddressFrame", "AddressTextbox", "SetAddressButton", "UserSeqButton"};
    quirks.addressAtDesign = "1";
    return quirks;
}

MultiThrowPanel::MultiThrowPanel(const PortSelectorSpec &design, const PanelQuirks &quirks)
    : FreeControlPanel(quirks), spec_(design)
{
    buildFigures();
    buildButtons();
    // The bank made these labels hidden with a placeholder caption; here each starts at "0" and
    // shows at once only when the spec says so.
    for (QLabel *label : LabelCS) {
        label->setText(QStringLiteral("0"));
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setVisible(spec_.countersShownAtStart);
    }
}

void MultiThrowPanel::buildFigures()
{
    for (int s = 0; s < spec_.switches; ++s) {
        auto *figure = new PortFigure(QStringLiteral("SW ") + QChar(char('A' + s)), spec_.ports, this);
        figure->setObjectName(QStringLiteral("Figure_%1").arg(s));
        Figure.push_back(figure);
    }
}

void MultiThrowPanel::buildButtons()
{
    // One group box per caption row; rowTitles and rowFrameNames are read with at(), so a list
    // shorter than captions throws.
    for (int row = 0; row < int(spec_.captions.size()); ++row) {
        auto *frame = new QGroupBox(QString::fromLatin1(spec_.rowTitles.at(std::size_t(row))), this);
        frame->setObjectName(QString::fromLatin1(spec_.rowFrameNames.at(std::size_t(row))));
        ButtonFrame.push_back(frame);
        for (int slot = 0; slot < int(kRowOrder.size()); ++slot) {
            const char *caption = spec_.captions[std::size_t(row)][std::size_t(slot)];
            // A null caption leaves that slot without a button, and Command1 then returns null for
            // its index.
            if (!caption)
                continue;
            const int index = row * portindex::kSwitchStride + slot;
            auto *button = new PortButton(QString::fromLatin1(caption), index, frame);
            buttons_[std::size_t(index)] = button;
            connect(button, &QPushButton::clicked, this, BoxAction([this, index] { Command1_Click(index); }));
        }
    }
}

void MultiThrowPanel::PlaceButtonRow(int row, int left, int top, int width, int buttonHeight)
{
    QGroupBox *frame = ButtonFrame.at(std::size_t(row));
    // Buttons stack down from the frame's top margin, missing slots closing up; the frame ends one
    // side margin below the last gap: three buttons 400 high give y = 300 + 3 × 460 = 1680 and a
    // frame 1860 high.
    int y = kFrameTopTwips;
    for (int slot : kRowOrder) {
        if (PortButton *button = Command1(row * portindex::kSwitchStride + slot)) {
            Place(button, kFrameSideTwips, y, width - 2 * kFrameSideTwips, buttonHeight);
            y += buttonHeight + kButtonGapTwips;
        }
    }
    Place(frame, left, top, width, y + kFrameSideTwips);
}

void MultiThrowPanel::PlaceTopRow(const QString &heading, int headingLeft, int identityLeft, int headingWidth,
                                  ConnectionLabel label)
{
    QLabel *shown = PlaceChromeRow(heading, {headingLeft, headingWidth, headingWidth}, {120, 1560});
    PlaceIdentityColumn(identityLeft, 120);
    // With the connection label under the heading the chrome's placement stands; otherwise the
    // heading drops below the label, which turns yellow and is recentred over it on every resize.
    if (label == ConnectionLabel::UnderHeading)
        return;
    Place(shown, headingLeft, kHeadingUnderConnectionTop, headingWidth, kHeadingHeight);
    QPalette yellow = LabelControl->palette();
    yellow.setColor(QPalette::Window, Colors::Yellow);
    LabelControl->setPalette(yellow);
    centredOver_ = shown;
    // The label's right edge stays this far left of the identity column, converted to pixels once
    // here.
    connectionRightLimit_ = TwipsToPixels(identityLeft - kConnectionClearanceTwips);
    LabelControl->installEventFilter(this);
    centreConnectionLabel();
}

// A long Ethernet text would reach the identity column: it moves left as far as it must.
void MultiThrowPanel::centreConnectionLabel()
{
    const QRect heading = centredOver_->geometry();
    const int width = LabelControl->width();
    // Centred over the heading, then clamped: heading at 100 px, 300 wide, label 200 wide and
    // limit 320 give centred 150, moved to 120; the max keeps it inside the left edge.
    const int centred = heading.left() + (heading.width() - width) / 2;
    LabelControl->move(std::max(0, std::min(centred, connectionRightLimit_ - width)), 0);
}

bool MultiThrowPanel::eventFilter(QObject *watched, QEvent *event)
{
    // centredOver_ is set only by PlaceTopRow's yellow branch, so the filter acts nowhere else;
    // the event always goes on to the base filter.
    if (centredOver_ && watched == LabelControl && event->type() == QEvent::Resize)
        centreConnectionLabel();
    return FreeControlPanel::eventFilter(watched, event);
}

void MultiThrowPanel::PlaceFigure(int switchIndex, int left, int top)
{
    PortFigure *figure = Figure.at(std::size_t(switchIndex));
    Place(figure, left, top, PortFigure::widthTwips(spec_.ports), PortFigure::heightTwips());
    constexpr int kCounterWidth = 1300;
    constexpr int kCounterHeight = 300;
    const int rowsTop = top + PortFigure::heightTwips() + 60;
    for (int port = 1; port <= spec_.ports; ++port) {
        // Counters run switch by switch: on a six-port panel, switch 1 port 3 is counter 8, in row
        // 0 of the two staggered rows; the loop stops at the first index past the labels.
        const int counter = switchIndex * spec_.ports + port - 1;
        if (counter >= int(LabelCS.size()))
            break;
        const int centre = left + PortFigure::columnTwips(port);
        const int row = (port - 1) % 2;
        Place(LabelCS[std::size_t(counter)], centre - kCounterWidth / 2,
              rowsTop + row * (kCounterHeight + 30), kCounterWidth, kCounterHeight);
    }
}

void MultiThrowPanel::PlaceNote(const QString &text, int left, int top)
{
    Place(AddLabel("Label22", QStringLiteral("Note:")), left, top, 600, 300);
    Place(AddLabel("Label25", text), left + 600, top, 4500, 300);
}

PortButton *MultiThrowPanel::Command1(int index) const
{
    // Out-of-range indices and slots without a button both give null.
    if (index < 0 || index >= int(buttons_.size()))
        return nullptr;
    return buttons_[std::size_t(index)];
}

std::vector<PortButton *> MultiThrowPanel::PortButtons() const
{
    std::vector<PortButton *> all;
    for (PortButton *button : buttons_)
        if (button)
            all.push_back(button);
    return all;
}

QStringList MultiThrowPanel::CounterCaptions() const
{
    QStringList captions;
    for (const QLabel *label : LabelCS)
        captions << label->text();
    return captions;
}

void MultiThrowPanel::SetCounterCaptions(const QStringList &captions)
{
    for (int i = 0; i < int(LabelCS.size()) && i < captions.size(); ++i)
        LabelCS[std::size_t(i)]->setText(captions[i]);
}

void MultiThrowPanel::TakeCaptionsHandedBack(int count)
{
    const std::optional<QStringList> captions = countercaptions::TakeHandedBack();
    // The take runs first, so flag and slot are cleared on every road; an Ethernet panel then
    // drops the captions. Only the first count captions are kept, and SetCounterCaptions stops at
    // the shorter list.
    if (!captions || IsEthernet())
        return;
    SetCounterCaptions(captions->mid(0, count));
}

// ---- Selection ---------------------------------------------------------------------------------

std::optional<MultiThrowPanel::Target> MultiThrowPanel::targetOf(int index) const
{
    // A ganged panel has one row of buttons whose choice drives every switch; otherwise each row
    // is its own switch.
    const int rows = spec_.ganged ? 1 : spec_.switches;
    const auto button = portindex::ButtonAt(index, spec_.ports, rows);
    if (!button)
        return std::nullopt;
    Target target{button->switchIndex, button->port, {}};
    if (spec_.ganged) {
        for (int s = 0; s < spec_.switches; ++s)
            target.switches.push_back(s);
    } else {
        target.switches.push_back(button->switchIndex);
    }
    return target;
}

void MultiThrowPanel::Command1_Click(int index)
{
    SelectPort(index, kSelectByOperator); // a box error is the operator's message (BoxActions.h)
}

void MultiThrowPanel::ResetDrawing(int switchIndex)
{
    if (switchIndex < 0 || switchIndex >= spec_.switches)
        return;
    Figure[std::size_t(switchIndex)]->reset();
    // A ganged panel's buttons all sit in row 0, so resetting any switch resets that row's
    // colours.
    const int row = spec_.ganged ? 0 : switchIndex;
    for (int port = 1; port <= spec_.ports; ++port)
        if (const auto index = portindex::IndexOf(row, port, spec_.ports))
            if (PortButton *button = Command1(*index))
                button->setBackColor(PathColors::OtherButton());
}

void MultiThrowPanel::SelectPort(int index, int mode)
{
    const std::optional<Target> target = targetOf(index);
    // An index that names no button selects nothing.
    if (!target)
        return;
    const AliveCheck alive(*this);
    const SwitchTraffic traffic = mode == kSelectByPoll ? SwitchTraffic::Timer : SwitchTraffic::Command;
    const bool demo = IsDemo();
    // A demonstration never checks; a failed check returns before any drawing or timer change.
    if (!demo && spec_.checkBeforeSend && !PassSendCheck({this, PSTimer, SerialLabel->text(), traffic}))
        return;
    if (!alive.stillHere())
        return;
    // No tick of the poll in the middle of a selection (a Telnet wait lets timers run).
    const bool polling = PSTimer->isActive();
    SetTimerEnabled(PSTimer, false);
    // Every target switch is cleared first, so the previous path and button colour go even when
    // the new choice draws nothing.
    for (int s : target->switches)
        ResetDrawing(s);
    // Only a port above 0 draws a path and marks its button; any other selection leaves the
    // switches cleared.
    if (target->port > 0) {
        for (int s : target->switches)
            Figure[std::size_t(s)]->drawConnected(target->port);
        if (PortButton *button = Command1(index))
            button->setBackColor(PathColors::ChosenButton());
    }
    // last is this row's previous selection: in a demonstration a repeated click on the same port
    // counts once, a change counts each time.
    int &last = lastIndex_[std::size_t(target->row)];
    if (demo) {
        if (target->port > 0 && index != last)
            countDemoClick(*target);
    } else {
        send(*target, traffic);
        // A closed window returns before last and the timer are touched.
        if (!alive.stillHere())
            return;
    }
    last = index;
    // The timer restarts only if it was running when the selection began.
    if (polling)
        SetTimerEnabled(PSTimer, true);
}

void MultiThrowPanel::countDemoClick(const Target &target)
{
    for (int s : target.switches) {
        const int counter = s * spec_.ports + target.port - 1;
        if (spec_.demoCount == DemoCount::InSharedCounts) {
            int32_t &count = Module1().SwitchCounters[std::size_t(counter)];
            count = PlusOne(count);
        } else if (counter < int(LabelCS.size())) {
            QLabel *label = LabelCS[std::size_t(counter)];
            // Captions are read through CaptionCount and rewritten without commas: "1,999" becomes
            // "2000".
            label->setText(QString::number(PlusOne(CaptionCount(label->text()))));
        }
    }
}

void MultiThrowPanel::send(const Target &target, SwitchTraffic traffic)
{
    const auto port = static_cast<int16_t>(target.port);
    // Only the first target switch picks the call; the ganged send passes the one port twice.
    const int s = target.switches.front();
    switch (spec_.send) {
    case PositionSend::DualSp6t:
        s == 0 ? Dev_Set_2SP6T_COMA_To(port, traffic) : Dev_Set_2SP6T_COMB_To(port, traffic);
        break;
    case PositionSend::SingleSp6t:
        Dev_Set_1SP6T_COM_To(port, traffic);
        break;
    case PositionSend::DualSp4t:
        s == 0 ? Dev_Set_2SP4T_COMA_To(port) : Dev_Set_2SP4T_COMB_To(port);
        break;
    case PositionSend::SingleSp4t:
        Dev_Set_SP4T_COM_To(port, traffic);
        break;
    case PositionSend::GangedSp4t:
        Dev_Set_2SP4T_COM_To(port, port);
        break;
    }
}

// ---- Positions from the box --------------------------------------------------------------------

std::optional<int16_t> MultiThrowPanel::readPosition(int switchIndex, SwitchTraffic traffic)
{
    switch (spec_.send) {
    case PositionSend::DualSp6t:
        return Dev_Get_2SP6T_State(SwitchName(switchIndex), traffic);
    case PositionSend::SingleSp6t:
        return Dev_Get_1SP6T_State(traffic);
    case PositionSend::DualSp4t:
        return Dev_Get_2SP4T_State(SwitchName(switchIndex), traffic);
    case PositionSend::SingleSp4t: {
        // The whole word is the switch: a bit beyond the low nibble is no position either.
        const SwitchStatesRead read = Dev_GetSwitchesStatus(traffic);
        // A failed read gives no position, so nothing is applied.
        if (!read.ok())
            return std::nullopt;
        return Sp4tPositionFromNibble(read.word);
    }
    case PositionSend::GangedSp4t:
        break; // the ganged panel starts both switches at "Disconnect" and reads nothing
    }
    return std::nullopt;
}

void MultiThrowPanel::applyPosition(int switchIndex, std::optional<int16_t> position, int mode)
{
    // No read, or a position with no button on that switch's row, selects nothing.
    if (!position)
        return;
    if (const auto index = portindex::IndexOf(switchIndex, *position, spec_.ports))
        SelectPort(*index, mode);
}

std::vector<std::optional<int16_t>> MultiThrowPanel::readPositions(SwitchTraffic traffic)
{
    const AliveCheck alive(*this);
    const int switches = spec_.switches;
    // Positions start empty; a missing USB supply leaves them all empty, and a window closed
    // mid-read leaves the rest empty.
    std::vector<std::optional<int16_t>> positions(static_cast<std::size_t>(switches));
    // The SP6T position reads tell nothing of the supply: a USB box is asked for it first, and
    // without it no position counts.
    const bool sp6t = spec_.send == PositionSend::DualSp6t || spec_.send == PositionSend::SingleSp6t;
    if (sp6t && !IsEthernet() && !usbSupplyPresent())
        return positions;
    for (int s = 0; s < switches && alive.stillHere(); ++s)
        positions[std::size_t(s)] = readPosition(s, traffic);
    return positions;
}

void MultiThrowPanel::applyPositions(const std::vector<std::optional<int16_t>> &positions, int mode)
{
    const AliveCheck alive(*this);
    for (int s = 0; s < int(positions.size()) && alive.stillHere(); ++s)
        applyPosition(s, positions[std::size_t(s)], mode);
}

void MultiThrowPanel::RestorePositions()
{
    const AliveCheck alive(*this);
    // Reads and selections run inside RunGuarded; alive is captured by reference and checked
    // between rows.
    RunGuarded([this, &alive] {
        const int rows = spec_.ganged ? 1 : spec_.switches;
        // Rows follow targetOf: a ganged panel selects its single Disconnect slot once, which
        // drives every switch.
        if (IsDemo() || spec_.send == PositionSend::GangedSp4t) {
            // No box to read: every switch starts at "Disconnect" (sent where there is a box).
            for (int row = 0; row < rows && alive.stillHere(); ++row)
                SelectPort(row * portindex::kSwitchStride + portindex::kDisconnectSlot, kSelectByOperator);
            return;
        }
        // The single SP4T's position comes with its first poll over Ethernet.
        if (spec_.send == PositionSend::SingleSp4t && IsEthernet())
            return;
        // Load-time reads use command traffic and select as the operator would, unlike the poll.
        applyPositions(readPositions(SwitchTraffic::Command), kSelectByOperator);
    });
}

bool MultiThrowPanel::usbSupplyPresent()
{
    USB_RF_Switch &usb = USBSwitch();
    // Firmware older than kFirmwareWith24VCheck has no supply reading and counts as supplied;
    // newer boxes count only on an indicator of exactly 1.
    if (usb.firmwareVersion() < kFirmwareWith24VCheck)
        return true;
    return usb.Get_24V_Indicator() == 1;
}

int16_t MultiThrowPanel::ReadStateForPoll()
{
    // A spec that does not re-apply leaves the poll's read to the base panel; the single SP4T
    // reads one state word, the others each switch.
    if (spec_.poll == PollApply::None)
        return FreeControlPanel::ReadStateForPoll();
    if (spec_.send == PositionSend::SingleSp4t)
        return reapplyFromStateWord();
    return reapplyEachSwitch();
}

int16_t MultiThrowPanel::reapplyFromStateWord()
{
    const AliveCheck alive(*this);
    const SwitchStatesRead read = Dev_GetSwitchesStatus(SwitchTraffic::Timer);
    // A closed window returns 0 before the outcome is looked at.
    if (!alive.stillHere())
        return 0;
    switch (read.outcome) {
    case SwitchStatesRead::Outcome::Read:
        applyPosition(0, Sp4tPositionFromNibble(read.word), kSelectByPoll);
        return 1;
    case SwitchStatesRead::Outcome::NoSupply:
        return 1; // the box answered; its word is no position: nothing is applied
    case SwitchStatesRead::Outcome::NoAnswer:
        break;
    }
    // No answer gives -1 over Ethernet and 0 over USB.
    return IsEthernet() ? -1 : 0;
}

int16_t MultiThrowPanel::reapplyEachSwitch()
{
    const AliveCheck alive(*this);
    // The tick is one unit (ConnectBoxTimer): a click that comes during its reads or sends runs
    // after it, so the reading sent back here is never older than the operator's choice.
    const auto positions = readPositions(SwitchTraffic::Timer);
    if (!alive.stillHere())
        return 0;
    applyPositions(positions, kSelectByPoll);
    if (!alive.stillHere())
        return 0;
    // Over Ethernet the watchdog decides from the state word whether the box answers; over USB
    // from the connection check that follows.
    return IsEthernet() ? RefreshPortStatus(2) : 1;
}
