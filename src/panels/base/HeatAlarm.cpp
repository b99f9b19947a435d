/*
 * Watches a USB box for a heat alarm and blinks a red warning over the panel while the box reports
 * one. The constructor builds the hidden frame with its label and the two timers on the panel.
 * Each TimerAlarm1 tick asks the box once, then either starts TimerAlarm2 or stops the warning.
 * Each TimerAlarm2 tick places the frame and flips its visibility. checking_ lives across ticks,
 * so a new check never starts while an earlier one is still waiting on the box.
 */
#include "HeatAlarm.h"

#include "ConnectionRoad.h"
#include "DesignFonts.h"
#include "FirmwareCapabilities.h"
#include "FormBase.h"
#include "FormTimers.h"
#include "PanelRules.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {
constexpr int kFrameExtraHeightTwips = 100;
constexpr int kLabelTopTwips = 50;
constexpr double kFrameRowsFromBottom = 2.5;
} // namespace

HeatAlarm::HeatAlarm(QWidget *panel, FormBase &form) : QObject(panel), panel_(panel), form_(form)
{
    FrameAlarm = new QFrame(panel);
    FrameAlarm->setObjectName(QStringLiteral("FrameAlarm"));
    FrameAlarm->setFrameShape(QFrame::Box);
    LabelAlarm = new QLabel(QString::fromLatin1(kHeatAlarmText), FrameAlarm);
    LabelAlarm->setObjectName(QStringLiteral("LabelAlarm"));
    LabelAlarm->setFont(DesignFont(12, FontStyle::Bold));
    LabelAlarm->setAlignment(Qt::AlignCenter);
    LabelAlarm->setFrameShape(QFrame::Box);
    LabelAlarm->setAutoFillBackground(true);
    QPalette palette = LabelAlarm->palette();
    palette.setColor(QPalette::Window, Qt::red);
    LabelAlarm->setPalette(palette);
    LabelAlarm->adjustSize();
    // The label is padded by 300 twips across and 60 down beyond its text's own size.
    LabelAlarm->resize(LabelAlarm->width() + TwipsToPixels(300), LabelAlarm->height() + TwipsToPixels(60));
    LabelAlarm->move(0, TwipsToPixels(kLabelTopTwips));
    // The label sits kLabelTopTwips down, so a frame kFrameExtraHeightTwips taller leaves the same
    // 50 twips free below it.
    FrameAlarm->resize(LabelAlarm->width(), LabelAlarm->height() + TwipsToPixels(kFrameExtraHeightTwips));
    FrameAlarm->hide();

    // Only the check timer starts with the window; the blink timer stays off until a check reports
    // an alarm.
    TimerAlarm1 = AddFormTimer(panel, "TimerAlarm1", kCheckIntervalMs, true);
    TimerAlarm2 = AddFormTimer(panel, "TimerAlarm2", kBlinkIntervalMs, false);
    ConnectBoxTimer(TimerAlarm1, this, [this] { TimerAlarm1_Timer(); });
    connect(TimerAlarm2, &QTimer::timeout, this, &HeatAlarm::TimerAlarm2_Timer);
}

void HeatAlarm::TimerAlarm1_Timer()
{
    // A demonstration is told by the window's title here, not by the program's mode (IsDemo) that
    // the poll's prompt looks at: the alarm stays quiet in any window titled "DEMO". Both rules
    // are the windows' own; keep them apart.
    if (IsEthernet() || form_.CaptionContains(QStringLiteral("DEMO")))
        return;
    // A tick that arrives while the previous check is still inside the box calls returns at once.
    if (checking_)
        return;
    checking_ = true;
    // The box calls may let the panel close and delete this object; the pointer is then null and
    // no member is touched.
    QPointer<QObject> alive(this);
    USB_RF_Switch &usb = USBSwitch();
    // The firmware is read first, and && then skips GetHeatAlarm on any box below
    // kFirmwareWithHeatAlarm.
    const bool alarm = usb.GetFirmware() >= kFirmwareWithHeatAlarm && usb.GetHeatAlarm() > 0;
    if (!alive)
        return;
    checking_ = false;
    if (alarm)
        SetTimerEnabled(TimerAlarm2, true);
    else
        stopWarning();
}

void HeatAlarm::TimerAlarm2_Timer()
{
    // The frame is sized again from the label's current size on every step.
    FrameAlarm->resize(LabelAlarm->width(), LabelAlarm->height() + TwipsToPixels(kFrameExtraHeightTwips));
    // The frame sits a quarter of the free width from the left: a 400-pixel panel and a 200-pixel
    // frame give 50.
    const int left = (panel_->width() - FrameAlarm->width()) / 4;
    // The frame's top is two and a half frame heights above the panel's bottom: a 300-pixel panel
    // and a 40-pixel frame give 200.
    const int top = panel_->height() - int(kFrameRowsFromBottom * FrameAlarm->height());
    FrameAlarm->move(left, top);
    FrameAlarm->setFrameShape(QFrame::NoFrame);
    FrameAlarm->raise();
    // Flipping the visibility on each tick makes it blink: shown for one kBlinkIntervalMs, hidden
    // for the next.
    FrameAlarm->setVisible(FrameAlarm->isHidden()); // isHidden: the panel itself may be hidden
}

void HeatAlarm::stopWarning()
{
    // Hiding the frame as well as stopping the timer keeps the warning from staying on screen
    // mid-blink.
    SetTimerEnabled(TimerAlarm2, false);
    FrameAlarm->hide();
}
