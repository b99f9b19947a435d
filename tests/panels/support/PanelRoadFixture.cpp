/*
 * Sets up a simulated box on one road and drives a free-control panel on it. SetUp enters the
 * panel test environment, registers the panel sets, and holds the timers of free-control and
 * configuration panels; TearDown undoes both. open and openWindow start the road through sim_ and
 * work the start window for USB, demonstration or Ethernet. They then wait until the named window
 * is visible and done activating, and mark the log. adoptShown keeps the panel in panel_, which
 * the click helpers and display() need.
 */
#include "PanelRoadFixture.h"

#include "CheckBoxControl.h"
#include "ChooseDemoForm.h"
#include "ClickableLabel.h"
#include "DeviceNotice.h"
#include "EventWaits.h"
#include "FormRegistry.h"
#include "PanelWaits.h"
#include "PowerSupplyFrame.h"
#include "QuadPanels.h"
#include "RelayFigure.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "SmallPanels.h"
#include "StartForms.h"
#include "WindowTimings.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace paneltest {

boxsim::BoxState BoxFor(const std::string &model, const std::string &serial)
{
    // Fields not set here keep the defaults of boxsim::BoxState.
    boxsim::BoxState state;
    state.modelName = model;
    state.serialNumber = serial;
    state.firmwareNumber = 19;
    state.ethernetFirmware = "E9";
    state.supply24V = 1;
    state.stateWord = 0;
    return state;
}

PanelRoadTest::PanelRoadTest() = default;
PanelRoadTest::~PanelRoadTest() = default;

void EnterPanelTest(simbox::SimBoxRoad &sim, boxsim::SimHidBus &bus, const QString &folder,
                    std::vector<std::string> &deviceMessages)
{
    // Starts from the short window timings and shortens the HTTP stage, the Telnet command wait
    // and the SSH timeout further, in milliseconds.
    EthernetTimings quick = ShortWindowTimings();
    quick.httpStageMs = 1000;
    quick.telnetCommandWaitMs = 500;
    quick.sshTimeoutMs = 2000;
    sim.enter(bus, folder, quick);
    // The handler keeps a reference to deviceMessages, so the vector must live until
    // LeavePanelTest clears the handler.
    SetDeviceMessageHandler(
        [&deviceMessages](const std::string &message) { deviceMessages.push_back(message); });

    PanelWaitTimes() = PanelWaits{0, 0};
    // The registry is cleared before the start forms and small panels are registered, so every
    // test begins with the same set.
    Forms().clear();
    RegisterStartForms();
    RegisterSmallPanels();
}

void LeavePanelTest(simbox::SimBoxRoad &sim)
{
    sim.leave();
    // A default-constructed PanelWaits and an empty handler undo what EnterPanelTest set.
    PanelWaitTimes() = PanelWaits{};
    SetDeviceMessageHandler({});
}

void PanelRoadTest::SetUp()
{
    // EnterPanelTest clears the registry, so the quad panels and the subclass's panels are
    // registered only after it.
    EnterPanelTest(sim_, bus, folder.path(), deviceMessages);
    RegisterQuadPanels();
    registerPanels();
    // The poll and heat alarm of a free-control or configuration panel.
    timers_ = std::make_unique<simbox::TimerHold>([](const QObject &owner) {
        // Holds the timers of any owner that is a FreeControlPanel or inherits ConfigurationPanel
        // by class name.
        return qobject_cast<const FreeControlPanel *>(&owner) || owner.inherits("ConfigurationPanel");
    });
}

void PanelRoadTest::TearDown()
{
    LeavePanelTest(sim_);
    timers_.reset();
}

QPointer<FreeControlPanel> PanelRoadTest::open(Road road, const QString &panelName, boxsim::BoxState state)
{
    startRoad(road, std::move(state));
    return adoptShown(panelName);
}

QPointer<QWidget> PanelRoadTest::openWindow(Road road, const QString &windowName, boxsim::BoxState state)
{
    startRoad(road, std::move(state));
    // On success the log is marked only after the window is shown, so it leaves out the road's
    // start and the window's activation.
    QPointer<QWidget> window = waitForWindow(windowName);
    if (!window) {
        ADD_FAILURE() << RoadName(road) << ": " << windowName.toStdString()
                      << " is not shown; the windows shown: " << shownPanels().toStdString();
        return {};
    }
    mark();
    return window;
}

QPointer<QWidget> PanelRoadTest::waitForWindow(const QString &windowName)
{
    const auto shown = [&windowName] {
        QWidget *window = Forms().loaded(windowName).data();
        auto *form = dynamic_cast<FormBase *>(window);
        // The window must also be a FormBase; a window of another class never counts as shown.
        return window && window->isVisible() && form && !form->isActivating();
    };
    settle(); // the activation runs from the event loop
    waitFor(shown);
    // The second settle lets what the end of activation queues run before the final check.
    settle();
    // Checked once more after the last settle, since the window may have closed or started
    // activating again.
    if (!shown())
        return {};
    return Forms().loaded(windowName);
}

void PanelRoadTest::startRoad(Road road, boxsim::BoxState state)
{
    const boxsim::BoxModel &box = sim_.start(road, std::move(state));
    if (!IsEthernet(road))
        sim_.plugIn(); // the demonstration's box too: anything that reaches it shows in the log
    openOnStartWindow(road, box.snapshot());
}

QPointer<FreeControlPanel> PanelRoadTest::showAnew(const QString &panelName)
{
    // A false result from Forms().show() fails the test and returns empty.
    if (!Forms().show(panelName)) {
        ADD_FAILURE() << panelName.toStdString() << " could not be shown";
        return {};
    }
    return adoptShown(panelName);
}

QPointer<FreeControlPanel> PanelRoadTest::adoptShown(const QString &panelName)
{
    const auto shown = [&panelName] {
        auto *panel = qobject_cast<FreeControlPanel *>(Forms().loaded(panelName).data());
        return panel && panel->isVisible() && !panel->isActivating();
    };
    settle(); // the activation runs from the event loop
    waitFor(shown);
    settle();
    // panel_ is set before the check and cleared on failure, so the click helpers then fail their
    // ASSERT on panel_.
    panel_ = qobject_cast<FreeControlPanel *>(Forms().loaded(panelName).data());
    if (!shown()) {
        ADD_FAILURE() << RoadName(road()) << ": " << panelName.toStdString()
                      << " is not shown; the windows shown: " << shownPanels().toStdString();
        panel_.clear();
        return {};
    }
    mark();
    return panel_;
}

void PanelRoadTest::openOnStartWindow(Road road, const boxsim::BoxState &state)
{
    QPointer<ChooseDemoForm> start = Forms().form<ChooseDemoForm>(QString::fromLatin1(ChooseDemoForm::kName));
    ASSERT_TRUE(start);
    start->show();
    settle();
    // Checked again after show() and settle(): the QPointer becomes null if the start window was
    // destroyed meanwhile.
    ASSERT_TRUE(start);
    if (road == Road::Usb)
        start->Command3_Click();
    else if (road == Road::Demo)
        chooseDemo(state.modelName);
    else
        connectEthernet(road, state);
}

void PanelRoadTest::chooseDemo(const std::string &model)
{
    auto *start = qobject_cast<ChooseDemoForm *>(Forms().loaded(QString::fromLatin1(ChooseDemoForm::kName)));
    ASSERT_TRUE(start);
    const QString name = QString::fromStdString(model);
    start->DemoList->setCurrentText(name);
    ASSERT_EQ(start->DemoList->currentText(), name) << "the start window offers no such demonstration";
    start->SetButton_Click();
}

void PanelRoadTest::connectEthernet(Road road, const boxsim::BoxState &state)
{
    auto *start = qobject_cast<ChooseDemoForm *>(Forms().loaded(QString::fromLatin1(ChooseDemoForm::kName)));
    ASSERT_TRUE(start);
    const boxsim::ServerPorts ports = sim_.servers()->ports();
    start->Text5->setText(QStringLiteral("127.0.0.1"));
    // Option1 index 0 for HTTP, 1 for Telnet, and 2 for any other road.
    start->Option1[road == Road::Http ? 0 : (road == Road::Telnet ? 1 : 2)]->setChecked(true);
    start->Text2->setText(QString::number(ports.http));
    start->Text1->setText(QString::number(ports.telnet));
    start->Text3->setText(QString::number(ports.ssh));
    // The password is typed always on SSH, and elsewhere only when the box uses one; otherwise the
    // field is cleared.
    const bool typePassword = road == Road::Ssh || state.net.usePassword;
    start->Text6->setText(typePassword ? QString::fromStdString(state.net.password) : QString());
    start->Text4->setText(QString::fromStdString(state.net.sshLoginName));
    start->Command2_Click();
}

QString PanelRoadTest::shownPanels() const
{
    QStringList names;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            names << QString::fromLatin1(window->metaObject()->className());
    // "none" when no top-level window is visible.
    return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
}

void PanelRoadTest::clickRelay(int index)
{
    ASSERT_TRUE(panel_);
    ASSERT_LT(index, panel_->relayCount());
    QTest::mouseClick(panel_->Check1[index], Qt::LeftButton);
    settle(10);
}

void PanelRoadTest::tick()
{
    ASSERT_TRUE(panel_);
    // Calls the poll handler directly, because the panel's timers are held.
    panel_->PSTimer_Timer();
    settle(10);
}

void PanelRoadTest::setAddress(const QString &text)
{
    ASSERT_TRUE(panel_);
    panel_->AddressText->setText(text);
    QTest::mouseClick(panel_->AddressButton, Qt::LeftButton);
    settle(10);
}

void PanelRoadTest::clickPowerUp()
{
    ASSERT_TRUE(panel_);
    QTest::mouseClick(panel_->LastStateOnPowerUp, Qt::LeftButton);
    settle(10);
}

void PanelRoadTest::closeByOperator()
{
    ASSERT_TRUE(panel_);
    panel_->close();
    settle();
}

PanelDisplay PanelRoadTest::display() const
{
    PanelDisplay shown;
    FreeControlPanel *panel = panel_.data();
    if (!panel)
        return shown;
    // Visibility relative to the panel, so it reads the same while the panel itself is hidden; a
    // null control counts as hidden.
    const auto visible = [panel](const QWidget *control) { return control && control->isVisibleTo(panel); };
    const QString energized = QString::fromLatin1(panel->quirks().energizedCaption);
    const QString rest = QString::fromLatin1(panel->quirks().restCaption);
    for (int i = 0; i < panel->relayCount(); ++i) {
        const bool ticked = panel->Check1[i]->isTicked();
        const QString caption = panel->Check1[i]->text();
        const bool drawn = panel->Relay[i]->energizedPairVisible();
        // The check box, the energized pair of the drawing and the caption from the panel's quirks
        // must all agree; otherwise the relay gives '?'.
        const bool agree = ticked == drawn && caption == (ticked ? energized : rest);
        shown.relays += agree ? (ticked ? '1' : '0') : '?';
        shown.terminations += panel->Relay[i]->terminationsVisible() ? '1' : '0';
    }
    shown.supply = !visible(panel->PSFrame) ? "hidden" : (panel->PSFrame->showsPresent() ? "ON" : "OFF");
    shown.firmwareLabel = visible(panel->LabelFW);
    shown.powerUpBox = visible(panel->LastStateOnPowerUp);
    // The power-up box's tick is read even when the box is hidden.
    shown.powerUpTicked = panel->LastStateOnPowerUp->isTicked();
    shown.networkButton = visible(panel->Ethernet_Command);
    shown.address = panel->AddressText->text().toStdString();
    for (const QLabel *label : panel->LabelCS)
        shown.counters.push_back(visible(label) ? label->text().toStdString() : std::string());
    shown.model = panel->ModelLabel->text().toStdString();
    shown.serial = panel->SerialLabel->text().toStdString();
    shown.connection = panel->LabelControl->text().toStdString();
    return shown;
}

} // namespace paneltest
