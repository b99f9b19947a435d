/*
 * Drives the sequence editor for the fixture declared beside it. SetUp resets the shared state and
 * registers every window. open puts a simulated box on the chosen road, and showEditor loads the
 * editor through the form registry. The remaining helpers act on the editor only through its own
 * controls, so a test calls open or showEditor before any of them. The mark set at the end of
 * showEditor is the point that commands() and afterCommands count from.
 */
#include "EditorFixture.h"

#include "CheckBoxControl.h"
#include "DeviceEventPump.h"
#include "EventWaits.h"
#include "FormRegistry.h"
#include "MultiThrowPanels.h"
#include "PanelWaits.h"
#include "SaveRecallSeq.h"
#include "SchematicViews.h"
#include "SequenceStore.h"
#include "SequenceViews.h"
#include "SequenceWindows.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "SmallPanels.h"
#include "StartForms.h"
#include "StepGridModel.h"
#include "WindowNames.h"
#include "WindowTimings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace seqtest {

// Any kind not listed, for example 6, falls to the default and gets the SP6T name, so every kind
// yields some model name.
std::string ModelFor(int16_t kind)
{
    switch (kind) {
    case 1:
        return "HNX-1SPDT-A18";
    case 2:
        return "HNX-2SPDT-A18";
    case 3:
        return "HNX-3SPDT-A18";
    case 4:
        return "HNX-4SPDT-A18";
    case 8:
        return "HNX-8SPDT-A18";
    case 40:
        return "HNX-SP4T-A18";
    case 44:
        return "HNX-2SP4T-A18";
    case 46:
        return "HNX-2SP6T-A18";
    default:
        return "HNX-SP6T-A18";
    }
}

EditorTest::EditorTest() = default;
EditorTest::~EditorTest() = default;

void EditorTest::SetUp()
{
    EthernetTimings quick = ShortWindowTimings();
    quick.telnetCommandWaitMs = 500;
    sim_.enter(bus, folder.path(), quick);
    // The waits on the box and on a step's program let events run as in the program, so a close,
    // a click or a tick can come in the middle of a step's exchange.
    InstallEventLoopPump();
    Module1().WorkDir = workDir.path().toStdString();
    PanelWaitTimes() = PanelWaits{0, 0};
    // Statics of the editor and of SaveRecallSeq are reset so that one test's values do not carry
    // into the next.
    UserSeq2::MeLeft = -1;
    UserSeq2::MeTop = -1;
    SaveRecallSeq::LastSeqNo = 0;
    SaveRecallSeq::LastSeqName.clear();
    // The registry is emptied first, so after the registrations below it holds exactly these
    // windows and views, whatever a previous test added.
    Forms().clear();
    RegisterStartForms();
    RegisterSmallPanels();
    RegisterMultiThrowPanels();
    RegisterSequenceWindows();
    InstallSchematicViews();
    dialogs.answerOkBoxes(true);
    // The editor's poll and heat alarm (and a panel's); the run's dwell waits use timers of their
    // own, which run.
    timers_ = std::make_unique<simbox::TimerHold>([](const QObject &owner) {
        return qobject_cast<const UserSeq2 *>(&owner) || qobject_cast<const FreeControlPanel *>(&owner);
    });
}

void EditorTest::TearDown()
{
    // The views factory is emptied last, so views that a test installed, such as RecordingViews,
    // are not made for the next test.
    SetEventPump(nullptr);
    sim_.leave();
    timers_.reset();
    PanelWaitTimes() = PanelWaits{};
    SetSequenceViewsFactory({});
}

QPointer<UserSeq2> EditorTest::open(Road road, int16_t kind, const std::string &model)
{
    boxsim::BoxState state = paneltest::BoxFor(model);
    return open(road, kind, state);
}

QPointer<UserSeq2> EditorTest::open(Road road, int16_t kind, boxsim::BoxState state)
{
    // Only a state still carrying the default BoxState's model name gets the kind's name; a state
    // built with a model keeps that model.
    if (state.modelName == boxsim::BoxState{}.modelName)
        state.modelName = ModelFor(kind);
    // The state is replaced by what the started box holds, so the demo name and the Ethernet
    // credentials below come from the running box.
    state = sim_.start(road, std::move(state)).snapshot();
    SharedState &shared = Module1();
    shared.MainCaption = kTestCaption;
    // The demo and Ethernet flags start at 0 on every road; only the road's own branch changes
    // them.
    shared.DemoMode = 0;
    shared.EthernetMode = 0;
    if (road == Road::Usb) {
        sim_.plugIn();
        EXPECT_EQ(USBSwitch().Connect(""), 1);
    } else if (road == Road::Demo) {
        shared.DemoMode = 1;
        shared.DemoModelName = state.modelName;
        shared.MainCaption += " DEMO";
    } else {
        connectEthernet(road, state);
    }

    return showEditor(kind);
}

QPointer<UserSeq2> EditorTest::showEditor(int16_t kind)
{
    const boxsim::BoxState state = sim_.box().snapshot();
    // A window of another class fails the test and returns a null pointer.
    QPointer<QWidget> window = Forms().load(QString::fromLatin1(UserSeq2::kName));
    editor_ = qobject_cast<UserSeq2 *>(window.data());
    if (!editor_) {
        ADD_FAILURE() << "no sequence editor";
        return {};
    }
    // What every free-control panel hands over.
    const QString modelText = QString::fromStdString(state.modelName);
    // These are set before show, so they are already in place for the activation that waitFor
    // awaits.
    editor_->Label9->setText(QString::fromStdString(state.serialNumber));
    editor_->Label15->setText(modelText);
    editor_->setProperty(WindowProperties::kModelName, modelText);
    editor_->setProperty(WindowProperties::kNoOfSwitch, int(kind));
    editor_->show();
    // QPointer turns false if the editor closes while waiting, so the wait ends on a closed editor
    // too.
    waitFor([this] {
        return editor_ && editor_->isVisible() && !editor_->isActivating() && editor_->gridInitialized();
    });
    settle();
    // Marking after settle leaves the first activation's commands out of commands().
    mark();
    return editor_;
}

void EditorTest::connectEthernet(Road road, const boxsim::BoxState &state)
{
    const boxsim::ServerPorts ports = sim_.servers()->ports();
    ETR_RF_Switch &ethernet = EthernetSwitch();
    ethernet.DeviceIPAddress = "127.0.0.1";
    ethernet.DeviceHttpPort = std::to_string(ports.http);
    ethernet.DeviceTelnetPort = std::to_string(ports.telnet);
    ethernet.DeviceSSHPort = ports.ssh;
    // The Telnet and Ssh roads pick their own protocol; any other Ethernet road uses HTTP.
    ethernet.PreferedProtocol = road == Road::Telnet ? EthernetProtocol::Telnet
                                : road == Road::Ssh  ? EthernetProtocol::Ssh
                                                     : EthernetProtocol::Http;
    ethernet.DeviceSSH_User = state.net.sshLoginName;
    ethernet.DeviceSSH_PWD = state.net.password;
    // With a password in use, for example secret, the driver's password text becomes PWD=secret;
    // and without one it stays empty.
    ethernet.DevicePWD = state.net.usePassword ? "PWD=" + state.net.password + ";" : "";
    Module1().EthernetMode = -1;
}

void EditorTest::addSteps(int rows)
{
    for (int i = 0; i < rows; ++i)
        click(editor_->Command1);
}

void EditorTest::setCell(int row, int col, const QString &text)
{
    ASSERT_TRUE(editor_);
    UserSeq2 &ed = *editor_;
    ed.setCurrentCell(row, col);
    // The editor's row number is mapped to the grid's own row before the rectangle is taken; an
    // invalid rectangle means there is no such cell.
    const QRect cell =
        ed.GridSteps->visualRect(ed.GridSteps->model()->index(StepGridModel::GridRow(row), col));
    ASSERT_TRUE(cell.isValid()) << "row " << row << " column " << col;
    if (ed.table().isSwitchColumn(col)) {
        // A switch column is set by cycling: up to eight double-clicks, stopping as soon as the
        // cell shows the wanted text. A state not reached in eight fails the test.
        for (int tries = 0; tries < 8 && ed.table().text(row, col) != text; ++tries)
            doubleClickCell(row, col);
        ASSERT_EQ(ed.table().text(row, col), text) << "no double-click gives this state";
        return;
    }
    QTest::mouseClick(ed.GridSteps->viewport(), Qt::LeftButton, {}, cell.center());
    if (col == ed.table().unitsColumn()) {
        ASSERT_TRUE(ed.ComboUnits->isVisible());
        const int index = ed.ComboUnits->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        ed.ComboUnits->setCurrentIndex(index);
        // Qt emits activated only for the user's choice, and setCurrentIndex does not send it, so
        // the signal is emitted by hand for the editor's handler.
        emit ed.ComboUnits->activated(index);
        return;
    }
    ASSERT_TRUE(ed.Text3->isVisible());
    // Selecting everything first makes the typed text replace the old text; an empty text becomes
    // a Backspace over the selection.
    ed.Text3->selectAll();
    if (text.isEmpty())
        QTest::keyClick(ed.Text3, Qt::Key_Backspace);
    else
        QTest::keyClicks(ed.Text3, text);
}

void EditorTest::doubleClickCell(int row, int col)
{
    ASSERT_TRUE(editor_);
    QWidget *viewport = editor_->GridSteps->viewport();
    const QPoint at =
        editor_->GridSteps->visualRect(editor_->GridSteps->model()->index(StepGridModel::GridRow(row), col))
            .center();
    // As the platform delivers it: a click, then the second press as a double-click.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
}

void EditorTest::fillRow(int row, const QStringList &cells)
{
    // cells[0] goes to column 1. The loop stops after a fatal failure, because an ASSERT in
    // setCell returns only from setCell.
    for (int col = 1; col <= cells.size(); ++col) {
        setCell(row, col, cells[col - 1]);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

void EditorTest::click(QAbstractButton *button)
{
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void EditorTest::during(int ms, std::function<void()> action)
{
    // The action runs only when the event loop runs, for example inside the handler of the next
    // click.
    QTimer::singleShot(ms, std::move(action));
}

void EditorTest::afterCommands(std::size_t count, std::function<void()> action)
{
    // Not a child of the editor: the fixture holds the editor's own timers.
    commandWatch_ = std::make_unique<QTimer>();
    QTimer *watch = commandWatch_.get();
    watch->setInterval(2);
    // Every 2 ms the watch compares the commands since the mark with count. It stops before
    // calling the action, so the action runs once. With watch as the context, the connection ends
    // when the watch does.
    QObject::connect(watch, &QTimer::timeout, watch, [this, watch, count, action = std::move(action)] {
        if (commands().size() < count)
            return;
        watch->stop();
        action();
    });
    watch->start();
}

void EditorTest::recordDwells()
{
    ASSERT_TRUE(editor_);
    editor_->setDwellObserver(
        [this](int32_t ms, DwellWait::Clock::time_point begin, DwellWait::Clock::time_point end) {
            // A 100 ms dwell that took 103.4 ms is stored as {100, 103.4}.
            dwells_.push_back({ms, std::chrono::duration<double, std::milli>(end - begin).count()});
        });
}

} // namespace seqtest
