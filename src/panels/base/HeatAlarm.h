#pragma once
#include <QObject>

class FormBase;
class QFrame;
class QLabel;
class QTimer;
class QWidget;

// The heat alarm of a panel: every 5000 ms (TimerAlarm1) a USB box from kFirmwareWithHeatAlarm
// on is asked for its heat alarm; while it reports one, the warning "Check fan and ambient
// temperature !" (FrameAlarm with LabelAlarm) blinks at 500 ms (TimerAlarm2). Nothing is asked
// over Ethernet or in demonstration (a title holding "DEMO").
// The timers are the panel's own children, named as the firmware update looks them up.
class HeatAlarm : public QObject {
    Q_OBJECT
public:
    static constexpr int kCheckIntervalMs = 5000;
    static constexpr int kBlinkIntervalMs = 500;

    // panel: the window that holds the warning and the timers; form: the same window's handlers.
    HeatAlarm(QWidget *panel, FormBase &form);

    void TimerAlarm1_Timer(); // the check
    void TimerAlarm2_Timer(); // one blink step

    QFrame *FrameAlarm = nullptr;
    QLabel *LabelAlarm = nullptr;
    QTimer *TimerAlarm1 = nullptr;
    QTimer *TimerAlarm2 = nullptr;

private:
    void stopWarning();

    QWidget *panel_;
    FormBase &form_;
    bool checking_ = false;
};
