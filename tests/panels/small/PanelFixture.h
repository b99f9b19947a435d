#pragma once
// What the small-panel window tests share: scripted dialogs, a program-end recorder, a
// simulated HID bus behind the shared USB driver, short Ethernet waits, fresh shared state and a
// registry holding the start windows and this folder's panels.
#include "BoxServers.h"
#include "CheckBoxControl.h"
#include "ChooseDemoForm.h"
#include "DeviceNotice.h"
#include "EventWaits.h"
#include "FormRegistry.h"
#include "HeatAlarm.h"
#include "PanelRoadFixture.h"
#include "PanelWaits.h"
#include "ProgramEndRecorder.h"
#include "ScriptedDialogs.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "SimBoxRoad.h"
#include "SimHidBus.h"
#include "SmallPanels.h"
#include "StartForms.h"
#include "TestForm.h"
#include "UsbProtocol.h"
#include "UsbSettings.h"
#include "WindowTimings.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class PanelTest : public ::testing::Test, public eventwaits::FixtureWaits<30, 5000> {
protected:
    static constexpr int kQuietMs = 3'600'000; // timers the test drives by hand

    void SetUp() override { paneltest::EnterPanelTest(sim_, bus, folder.path(), deviceMessages); }
    void TearDown() override { paneltest::LeavePanelTest(sim_); }

    // Opens the hub as the start window's "USB" does, and lets its activation run.
    QPointer<TestForm> openHub()
    {
        Module1().ConnectionType = ConnectionKind::Usb;
        Module1().MainCaption = ChooseDemoForm::kTitle;
        Forms().show(QString::fromLatin1(TestForm::kName));
        QPointer<TestForm> panel = hub();
        quietTimers(panel);
        settle();
        return panel;
    }

    static QPointer<TestForm> hub()
    {
        return QPointer<TestForm>(
            qobject_cast<TestForm *>(Forms().loaded(QString::fromLatin1(TestForm::kName))));
    }

    // The panel's timers tick only when a test calls their handlers.
    static void quietTimers(TestForm *panel)
    {
        if (!panel)
            return;
        panel->PSTimer->setInterval(kQuietMs);
        panel->Alarm->TimerAlarm1->setInterval(kQuietMs);
        panel->Alarm->TimerAlarm2->setInterval(kQuietMs);
    }

    static boxsim::BoxState Box(const std::string &serial = "11501010001",
                                const std::string &model = "HNX-2SPDT-A18", uint8_t firmware = 19)
    {
        boxsim::BoxState state;
        state.serialNumber = serial;
        state.modelName = model;
        state.firmwareNumber = firmware;
        return state;
    }

    // The relay commands (codes 1 to 8) the box received, as (code, value) pairs.
    std::vector<std::pair<int, int>> relayCommands(const std::string &path) const
    {
        std::vector<std::pair<int, int>> sent;
        for (const device::Report &report : bus.writes(path))
            if (report[1] >= usb::kSetRelayA && report[1] <= usb::kSetRelayH)
                sent.emplace_back(report[1], report[2]);
        return sent;
    }

    int writesWithCode(const std::string &path, uint8_t code) const
    {
        int count = 0;
        for (const device::Report &report : bus.writes(path))
            count += report[1] == code ? 1 : 0;
        return count;
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    ProgramEndRecorder ends;
    boxsim::SimHidBus bus;
    std::vector<std::string> deviceMessages;

private:
    simbox::SimBoxRoad sim_; // the drivers' set-up; the tests plug their boxes in themselves
};
