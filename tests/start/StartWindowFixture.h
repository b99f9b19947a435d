#pragma once
// What every window test of the start folder shares: scripted dialogs, a program-end recorder,
// a simulated HID bus that the shared USB driver uses, fresh shared state, a registry holding
// the start windows and stand-ins for the panels they hand over to, and a LAN search that
// reaches only 127.0.0.1.
#include "ChooseDemoForm.h"
#include "EthernetTimings.h"
#include "Form.h"
#include "FormRegistry.h"
#include "LanSearchNetwork.h"
#include "ProgramEndRecorder.h"
#include "ScriptedDialogs.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "SimHidBus.h"
#include "StartForms.h"
#include "StartRouting.h"
#include "UsbSettings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <functional>
#include <set>

// A panel that only takes the main caption, as every real panel does when it loads.
class StubPanel : public Form {
    Q_OBJECT
public:
    StubPanel() = default;
    QString SN_Selected; // read back through the "SN_Selected" property by the picker tests
    Q_PROPERTY(QString SN_Selected MEMBER SN_Selected)

protected:
    void Form_Load() override { TakeMainCaption(); }
};

class StartWindowTest : public ::testing::Test {
protected:
    static constexpr uint16_t kUnusedPort = 9; // "discard": the search's query target when none listens

    void SetUp() override
    {
        savedUsbConfig_ = UsbConfig();
        UsbConfig().BoxVendorId = boxsim::SimHidBus::kVendorId;
        device::SetDefaultHidBus(&bus);
        ResetSharedDriversForTests();
        USBSwitch().setWaits({/*exchangeMs=*/200, /*serialStepMs=*/2, /*serialPauseMs=*/1});
        EthernetTimings quick;
        quick.httpStageMs = 1500;
        quick.telnetConnectMs = 1000;
        quick.telnetGreetingMs = 500;
        quick.telnetCommandWaitMs = 1000;
        quick.telnetQueryWaitMs = 1000;
        quick.telnetReopenPauseMs = 10;
        quick.sshTimeoutMs = 3000;
        EthernetSwitch().SetTimings(quick);

        Module1() = SharedState{};
        savedSearch_ = LanSearchConfig();
        LanSearchConfig().target = [](std::string &) { return std::string("127.0.0.1"); };
        LanSearchConfig().queryPort = kUnusedPort;
        LanSearchConfig().queryBindPort = 0;
        LanSearchConfig().replyPort = 0;
        LanSearchConfig().listenAddress = QHostAddress::LocalHost;

        Forms().clear();
        RegisterStartForms();
        std::set<std::string_view> panels;
        for (const EthernetRoute &row : kEthernetRoutes)
            if (!row.panel.empty())
                panels.insert(row.panel);
        for (const DemoRoute &row : kDemoRoutes)
            panels.insert(row.panel);
        panels.insert("FirmwareInfoForm");
        for (std::string_view name : panels)
            Forms().registerForm<StubPanel>(QString::fromLatin1(name.data(), qsizetype(name.size())));
    }

    void TearDown() override
    {
        Forms().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LanSearchConfig() = savedSearch_;
        ResetSharedDriversForTests();
        device::SetDefaultHidBus(nullptr);
        UsbConfig() = savedUsbConfig_;
        Module1() = SharedState{};
    }

    QPointer<ChooseDemoForm> startWindow()
    {
        QPointer<ChooseDemoForm> start =
            Forms().form<ChooseDemoForm>(QString::fromLatin1(ChooseDemoForm::kName));
        start->show();
        return start;
    }

    // Lets queued work run: activations, deferred deletes, datagrams.
    static void settle(int ms = 20)
    {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Waits, letting events run, until `done` holds or the time is up.
    static bool waitFor(const std::function<bool()> &done, int ms = 3000)
    {
        QDeadlineTimer deadline(ms);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    // Runs `step` from inside the modal loop that `openModal` starts, once `ready` holds
    // (or after the time is up, so a failing test cannot hang in the modal loop).
    static void whileModal(std::function<bool()> ready, std::function<void()> step,
                           const std::function<void()> &openModal, int ms = 3000)
    {
        auto *poll = new QTimer;
        QDeadlineTimer deadline(ms);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, ready, step, deadline] {
            if (!ready() && !deadline.hasExpired())
                return;
            poll->stop();
            poll->deleteLater();
            step();
        });
        poll->start(5);
        openModal();
    }

    static QString loadedName(std::string_view panel)
    {
        return QString::fromLatin1(panel.data(), qsizetype(panel.size()));
    }

    ScriptedDialogs dialogs;
    ProgramEndRecorder ends;
    boxsim::SimHidBus bus;

private:
    UsbSettings savedUsbConfig_;
    LanSearchNetwork savedSearch_;
};
