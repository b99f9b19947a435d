#pragma once
// What every window test of the start folder shares: scripted dialogs, a program-end recorder,
// a simulated HID bus that the shared USB driver uses, fresh shared state, a registry holding
// the start windows and stand-ins for the panels they hand over to, and a LAN search that
// reaches only 127.0.0.1.
#include "ChooseDemoForm.h"
#include "EventWaits.h"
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
#include "WindowNames.h"
#include "WindowTestState.h"
#include "WindowTimings.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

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

class StartWindowTest : public ::testing::Test, public eventwaits::FixtureWaits<20, 3000> {
protected:
    static constexpr uint16_t kUnusedPort = 9; // "discard": the search's query target when none listens

    void SetUp() override
    {
        windowState_.enter(bus, boxsim::SimHidBus::kVendorId);
        USBSwitch().setWaits({/*exchangeMs=*/200, /*serialStepMs=*/2, /*serialPauseMs=*/1});
        EthernetSwitch().SetTimings(ShortWindowTimings());

        Module1() = SharedState{};
        savedSearch_ = LanSearchConfig();
        LanSearchConfig().targets = [](std::string &) { return std::vector<std::string>{"127.0.0.1"}; };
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
        panels.insert(WindowNames::kFirmware);
        for (std::string_view name : panels)
            Forms().registerForm<StubPanel>(QString::fromLatin1(name.data(), qsizetype(name.size())));
    }

    void TearDown() override
    {
        windowState_.leave();
        LanSearchConfig() = savedSearch_;
    }

    QPointer<ChooseDemoForm> startWindow()
    {
        QPointer<ChooseDemoForm> start =
            Forms().form<ChooseDemoForm>(QString::fromLatin1(ChooseDemoForm::kName));
        start->show();
        return start;
    }

    static QString loadedName(std::string_view panel)
    {
        return QString::fromLatin1(panel.data(), qsizetype(panel.size()));
    }

    ScriptedDialogs dialogs;
    ProgramEndRecorder ends;
    boxsim::SimHidBus bus;

private:
    WindowTestState windowState_;
    LanSearchNetwork savedSearch_;
};
