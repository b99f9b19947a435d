/*
 * Runs the temperature window of a USB switch box. The constructor lays out identity and sensor
 * labels, eight switch drawings each with a check box, an exit button and a disabled poll timer.
 * Form_Load connects the window's own USB driver, shows the identity, then starts the timer. Each
 * tick rereads the identity, the three sensors and the switch state word, which ticks the boxes. A
 * box click redraws and sends its switch, and endProgram runs once to stop the timer, disconnect
 * and end the program.
 */
#include "TestTemperatures.h"

#include "CenterOnScreen.h"
#include "CheckBoxControl.h"
#include "ConnectionRoad.h"
#include "DialogService.h"
#include "EthernetError.h"
#include "FormTimers.h"
#include "IdentityLabels.h"
#include "PlainText.h"
#include "ProgramEnd.h"
#include "ReentryGuard.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "StateColors.h"
#include "Twips.h"
#include "WidgetKit.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr char kDegrees[] = "\u00B0C";
// The check box caption follows the box: at rest while unticked, energized while ticked.
constexpr char kAtRestCaption[] = "COM -> 1";
constexpr char kEnergizedCaption[] = "COM -> 2";

// The drawing of one SPDT switch: COM on the left, ports 1 and 2 on the right; the path of the
// switch's position is drawn (the two lines of the other path hidden).
class SpdtDrawing final : public QWidget {
public:
    // The switch starts at rest until setEnergized is called.
    SpdtDrawing(QChar letter, QWidget *parent) : QWidget(parent), letter_(letter) {}
    void setEnergized(bool energized)
    {
        // update() only schedules a repaint, so several changes before the next paint draw once.
        energized_ = energized;
        update();
    }

protected:
    // The layout scales with the widget. With w=180 and h=120, COM sits at (45,72), port 1 at
    // (135,48) and port 2 at (135,96). The path runs level from COM to a bend at (90,72), then
    // slants to the chosen port.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const int w = width();
        const int h = height();
        p.drawText(QRect(0, 0, w, h / 5), Qt::AlignCenter, QStringLiteral("RF Switch %1").arg(letter_));
        const QPoint com(w / 4, h * 3 / 5);
        const QPoint port1(w * 3 / 4, h * 2 / 5);
        const QPoint port2(w * 3 / 4, h * 4 / 5);
        p.drawText(QRect(0, com.y() - 8, w / 4 - 2, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("COM"));
        p.drawText(QRect(port1.x() + 2, port1.y() - 8, w / 4, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("1"));
        p.drawText(QRect(port2.x() + 2, port2.y() - 8, w / 4, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("2"));
        p.drawText(QRect(0, h * 17 / 20, w, h * 3 / 20), Qt::AlignCenter, QStringLiteral("Quorvane"));
        const QPoint bend((com.x() + port1.x()) / 2, com.y());
        const QPoint target = energized_ ? port2 : port1;
        // The path colour tells the state, matching the colour Check1_Click gives the box caption.
        p.setPen(QPen(energized_ ? StateColors::Energized() : StateColors::AtRest(), 2));
        p.drawLine(com, bend);
        p.drawLine(bend, target);
    }

private:
    QChar letter_;
    bool energized_ = false;
};

// Builds an unnamed caption at left 240 twips and a sunken value panel at 1800 twips on the same
// row. The value panel carries the object name and is returned, so callers keep only the label
// they update.
QLabel *captionedLabel(QWidget *parent, const char *name, const QString &caption, const QString &initial,
                       int top)
{
    MakeLabel(parent, {}, caption, TwipsRect(240, top, 1500, 300));
    QLabel *value = MakeLabel(parent, QString::fromLatin1(name), initial, TwipsRect(1800, top, 2400, 300));
    value->setFrameShape(QFrame::Panel);
    value->setFrameShadow(QFrame::Sunken);
    return value;
}

} // namespace

TestTemperatures::TestTemperatures() : usb_(std::make_unique<USB_RF_Switch>())
{
    setWindowTitle(QString::fromUtf8(kTitle));
    setFixedSize(TwipsSize(12000, 8400));

    ModelName = captionedLabel(this, "ModelName", QStringLiteral("Model Name:"),
                               QStringLiteral("HNX-8SPDT-A18"), 240);
    SN = captionedLabel(this, "SN", QStringLiteral("Serial Number:"), QStringLiteral("Not Exist"), 660);
    t1c = captionedLabel(this, "t1c", QStringLiteral("Temp-1:"), {}, 1200);
    t2c = captionedLabel(this, "t2c", QStringLiteral("Temp-2:"), {}, 1620);
    t3c = captionedLabel(this, "t3c", QStringLiteral("Temp-3:"), {}, 2040);
    MakeLabel(this, {}, QStringLiteral("(fw)"), TwipsRect(10800, 240, 900, 300)); // shown, does nothing

    // Four columns 2900 twips apart and two rows 2700 apart. For k=5: left 240+1*2900=3140, top
    // 2700+1*2700=5400, letter 'F'.
    for (int k = 0; k < kSwitches; ++k) {
        const double left = 240 + (k % 4) * 2900;
        const double top = 2700 + (k / 4) * 2700;
        auto *drawing = new SpdtDrawing(QChar('A' + k), this);
        drawing->setGeometry(TwipsRect(left, top, 2700, 1800));
        drawings_[k] = drawing;
        Check1[k] = new CheckBoxControl(QString::fromLatin1(kAtRestCaption), this);
        Check1[k]->setObjectName(QStringLiteral("Check1_%1").arg(k));
        Check1[k]->setGeometry(TwipsRect(left + 600, top + 1860, 1800, 300));
        // k is captured by value, so each box reports its own index.
        connect(Check1[k], &CheckBoxControl::Click, this, BoxAction([this, k] { Check1_Click(k); }));
        drawPath(k, false);
    }

    Command1 = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("Exit"),
                          TwipsRect(10200, 7680, 1500, 480));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // The timer stays off until Form_Load has connected the driver, so no tick reads an
    // unconnected box.
    Timer1 = AddFormTimer(this, "Timer1", kPollIntervalMs, false);
    ConnectBoxTimer(Timer1, this, [this] { Timer1_Timer(); });
}

TestTemperatures::~TestTemperatures() = default;

QString TestTemperatures::FormatTemperature(float value)
{
    // "+0.00;-0.00;0.00": the sign section follows the value itself, not the rounded text.
    QString text;
    // The sign comes from the raw value, not the rounded text: 0.004 shows "+0.00°C", -0.004 shows
    // "-0.00°C", and only an exact zero shows "0.00°C".
    if (value > 0)
        text = QStringLiteral("+") + QString::number(value, 'f', 2);
    else if (value < 0)
        text = QStringLiteral("-") + QString::number(-value, 'f', 2);
    else
        text = QStringLiteral("0.00");
    return text + QString::fromUtf8(kDegrees);
}

void TestTemperatures::Form_Load()
{
    CenterOnScreen(this);
    // The identity is read after the connect, and the timer starts last.
    usb_->Connect("");
    showIdentity();
    SetTimerEnabled(Timer1, true);
}

void TestTemperatures::showIdentity()
{
    ReadIdentityOrNone(ModelName, [this](std::string &text) { return usb_->Read_ModelName(text); });
    ReadIdentityOrNone(SN, [this](std::string &text) { return usb_->Read_SN(text); });
}

void TestTemperatures::Timer1_Timer()
{
    // The sensor question runs its own event loop while the timer keeps ticking.
    ReentryGuard guard(tickRunning_);
    // A message box asked from showSensor lets further ticks arrive; the guard makes those nested
    // ticks return at once. Ticks also stop once the program has ended.
    if (!guard.entered() || ended_)
        return;
    // A sensor question can close and destroy the window, so every step after one checks that the
    // window still exists before touching members.
    const AliveCheck alive(*this);
    showIdentity();
    ModelName->repaint();
    SN->repaint();

    const QString model = ModelName->text();
    // Sensor 1 is always asked about; sensor 2 only when the shown model lacks "1SPDT"; sensor 3
    // only when it has "8SPDT". "HNX-8SPDT-A18" asks on all three, and "VK-1SPDT-50" asks only on
    // sensor 1. A false return stops the tick before the switch state is read.
    if (!showSensor(1, t1c, true) || !alive.stillHere())
        return;
    if (!showSensor(2, t2c, !model.contains(QStringLiteral("1SPDT"))) || !alive.stillHere())
        return;
    if (!showSensor(3, t3c, model.contains(QStringLiteral("8SPDT"))) || !alive.stillHere())
        return;
    ShowSwitchStatus();
}

bool TestTemperatures::showSensor(int sensor, QLabel *label, bool askWhenZero)
{
    const float value = usb_->GetDeviceTemperature(static_cast<int16_t>(sensor));
    // A reading of exactly zero counts as a sensor problem. OK keeps going and shows 0.00°C;
    // Cancel ends the program. A sensor that is not asked about just shows its zero.
    if (value == 0 && askWhenZero) {
        const AliveCheck alive(*this);
        const MsgResult answer =
            Dialogs().messageBox(QString::fromLatin1(kSensorQuestion), MsgButtons::OKCancel);
        if (!alive.stillHere())
            return false;
        if (answer == MsgResult::Cancel) {
            endProgram();
            return false;
        }
    }
    SetPlainText(label, FormatTemperature(value));
    label->repaint();
    return true;
}

int16_t TestTemperatures::ShowSwitchStatus()
{
    int16_t word = 0;
    int16_t result = 0;
    try {
        // The state is read from the Ethernet switch when the connection is Ethernet, otherwise
        // from the window's own USB driver.
        result = IsEthernet() ? EthernetSwitch().GetSwitchesStatus(word) : usb_->GetSwitchesStatus(word);
    } catch (const EthernetError &) {
        return 0;
    }
    // A state that was not read is not shown.
    if (result != 1)
        return result;
    // While UpdatingFromDevice is -1, Check1_Click changes only caption and colour and sends
    // nothing, so showing the device's state is not written back to it. Bit i ticks box i: word
    // 0x05 ticks A and C.
    Module1().UpdatingFromDevice = -1;
    for (int i = 0; i < kSwitches; ++i)
        Check1[i]->setTicked(((word >> i) & 1) != 0);
    Module1().UpdatingFromDevice = 0;
    return result;
}

void TestTemperatures::Check1_Click(int Index)
{
    // The poll stops during the send, so a tick cannot overwrite the box with the old device state
    // mid-change.
    SetTimerEnabled(Timer1, false);
    CheckBoxControl *box = Check1[Index];
    const bool ticked = box->isTicked();
    box->setText(QString::fromLatin1(ticked ? kEnergizedCaption : kAtRestCaption));
    box->setForeColor(ticked ? StateColors::Energized() : StateColors::AtRest());
    if (Module1().UpdatingFromDevice == 0) {
        try {
            SetPortStatus(QString(QChar('A' + Index)), ticked);
        } catch (const EthernetError &error) {
            Dialogs().messageBox(QString::fromStdString(error.what()));
        }
    }
    // The timer is restarted only if the program has not ended, for example through a sensor
    // question answered with Cancel.
    if (!ended_)
        SetTimerEnabled(Timer1, true);
}

void TestTemperatures::SetPortStatus(const QString &SwitchName, bool ON_OFF)
{
    // Only a single letter from "A" to "H" is accepted. "C" becomes index 2 for the drawing and is
    // sent as the name "C" with 1 or 0.
    if (SwitchName.size() != 1 || SwitchName[0] < QChar('A') || SwitchName[0] > QChar('H'))
        return;
    drawPath(SwitchName[0].unicode() - 'A', ON_OFF);
    const std::string name = SwitchName.toStdString();
    const int16_t value = ON_OFF ? 1 : 0;
    if (IsEthernet())
        EthernetSwitch().Set_Switch(name, value);
    else
        usb_->Set_Switch(name, value);
}

void TestTemperatures::drawPath(int index, bool energized)
{
    const int first = 4 * index + 1;
    lineVisible_[first] = lineVisible_[first + 1] = energized;
    lineVisible_[first + 2] = lineVisible_[first + 3] = !energized;
    static_cast<SpdtDrawing *>(drawings_[index])->setEnergized(energized);
}

void TestTemperatures::Command1_Click()
{
    Unload();
}

void TestTemperatures::Form_Unload()
{
    endProgram();
}

void TestTemperatures::endProgram()
{
    // Cancel in showSensor and Form_Unload both reach this method; the flag makes the second call
    // do nothing. The timer stops before the driver disconnects, so no tick uses a closed driver.
    if (ended_)
        return;
    ended_ = true;
    SetTimerEnabled(Timer1, false);
    usb_->Disconnect();
    EndProgram();
}
