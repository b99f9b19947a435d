#pragma once
// What the tests of the administration windows (network settings, firmware, service windows)
// share: scripted dialogs, recorders for program starts and the program's end, a simulated HID
// bus that every USB driver made during the test uses, short waits, fresh shared state, and a
// stand-in panel with the timers the windows reach by name.
#include "Form.h"
#include "FormRegistry.h"
#include "FormTimers.h"
#include "ProgramEndRecorder.h"
#include "RecordingProcessStarter.h"
#include "ScriptedDialogs.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "SimHidBus.h"
#include "UsbSettings.h"
#include "WindowTestState.h"
#include "WindowTimings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

// A panel that opens the administration windows: a poll timer, and a heat-alarm timer unless
// told otherwise.
class AdminStubPanel : public Form {
    Q_OBJECT
public:
    explicit AdminStubPanel(bool heatAlarm = true)
    {
        PSTimer = AddFormTimer(this, "PSTimer", 1000, true);
        if (heatAlarm)
            TimerAlarm1 = AddFormTimer(this, "TimerAlarm1", 5000, true);
    }
    QTimer *PSTimer = nullptr;
    QTimer *TimerAlarm1 = nullptr;
};

class AdminWindowTest : public ::testing::Test {
protected:
    static constexpr UsbWaits kShortWaits{/*exchangeMs=*/60, /*serialStepMs=*/2, /*serialPauseMs=*/1};

    void SetUp() override
    {
        windowState_.enter(bus, boxsim::SimHidBus::kVendorId);
        USBSwitch().setWaits(kShortWaits);
        EthernetSwitch().SetTimings(ShortWindowTimings());
        Module1() = SharedState{};
        Forms().clear();
        // The counter password lives in the user's settings: keep the test's own.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
        dialogs.answerOkBoxes(true);
    }

    void TearDown() override { windowState_.leave(); }

    template <class T> QPointer<T> load()
    {
        const QString name = QString::fromLatin1(T::kName);
        Forms().registerForm<T>(name);
        return Forms().form<T>(name);
    }

    // A box on the simulated bus with the given model, serial number and firmware number.
    boxsim::SimBox addBox(const std::string &model, const std::string &serial = "11501010001",
                          uint8_t firmware = 19, uint8_t family = 121)
    {
        boxsim::BoxState state;
        state.modelName = model;
        state.serialNumber = serial;
        state.firmwareNumber = firmware;
        state.familyId = family;
        return bus.addBox(state);
    }

    ScriptedDialogs dialogs;
    ProgramEndRecorder ends;
    RecordingProcessStarter starts;
    boxsim::SimHidBus bus;

private:
    QTemporaryDir settingsDir_;
    WindowTestState windowState_;
};
