// The operator's input while the program waits on a box, under a real X server with input sent
// through XTest, as a person's keys and clicks arrive:
//  - a Telnet wait runs the input: a key typed during a slow reply shows before the reply ends;
//  - a relay click during a panel's Ethernet poll only repaints, sends nothing, and the poll's
//    reading puts the box's state back;
//  - the pause before a second Telnet open holds the input and hands it over when the pause
//    ends, without waiting for more input;
//  - a second click close behind the first on a slow box waits for the first's whole action.
#include "BoxActions.h"
#include "BoxModel.h"
#include "BoxServers.h"
#include "CheckBoxControl.h"
#include "DeviceEventPump.h"
#include "DeviceNotice.h"
#include "EthernetDriver.h"
#include "MultiThrowPanel.h"
#include "MultiThrowPanels.h"
#include "PanelRoadFixture.h"
#include "PortButton.h"
#include "PortFigure.h"
#include "PortIndex.h"
#include "SharedDrivers.h"
#include "WindowNames.h"
#include "WindowTimings.h"
#include "X11Display.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

#define SKIP_WITHOUT_X11()                                                                                   \
    if (!X11DisplayAvailable())                                                                              \
    GTEST_SKIP() << "needs a real X server: " << X11DisplayProblem().toStdString()

// The operator acts from outside, `after` from now, while the test's own thread waits on the box.
class Operator {
public:
    template <class Act>
    Operator(std::chrono::milliseconds after, Act act)
        : thread_([after, act] {
              std::this_thread::sleep_for(after);
              act();
          })
    {
    }
    ~Operator() { thread_.join(); }

private:
    std::thread thread_;
};

void ShowAndFocus(QWidget &window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
}

// The shared command driver on Telnet to a box served on 127.0.0.1.
class TelnetInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_X11();
        servers_ = std::make_unique<boxsim::BoxServers>(box_, boxsim::ServerPorts{-1, 0, -1, -1});
        EthernetDriver &driver = EthernetSwitch();
        timings_ = ShortWindowTimings();
        timings_.telnetQueryWaitMs = 4000;
        driver.SetTimings(timings_);
        driver.DeviceIPAddress = "127.0.0.1";
        driver.DeviceTelnetPort = std::to_string(servers_->ports().telnet);
        driver.DeviceHttpPort = "";
        driver.DevicePWD = "";
        driver.PreferedProtocol = EthernetProtocol::Telnet;
        driver.TelNetIsOpen = false;
        SetDeviceMessageHandler([this](const std::string &text) { messages_.push_back(text); });
        InstallEventLoopPump();
    }
    void TearDown() override
    {
        SetEventPump(nullptr);
        SetDeviceMessageHandler({});
        ResetSharedDriversForTests();
        BoxActionQueue::ResetForTests();
    }

    boxsim::BoxModel box_;
    std::unique_ptr<boxsim::BoxServers> servers_;
    EthernetTimings timings_;
    std::vector<std::string> messages_;
};

TEST_F(TelnetInputTest, AKeyTypedDuringASlowReplyShowsBeforeTheReplyEnds)
{
    QLineEdit edit;
    ShowAndFocus(edit);
    servers_->faults().replyDelayMs = 1500;
    QElapsedTimer clock;
    qint64 shownAt = -1;
    bool duringTheExchange = false;
    QObject::connect(&edit, &QLineEdit::textChanged, [&] {
        shownAt = clock.elapsed();
        duringTheExchange = ExchangeRunning();
    });

    std::string serial;
    qint64 replyAt = 0;
    {
        Operator typist(400ms, [] { XTestTypeKey("k"); });
        clock.start();
        EthernetSwitch().Read_SN(serial);
        replyAt = clock.elapsed();
    }
    EXPECT_EQ(edit.text(), QStringLiteral("k"));
    EXPECT_TRUE(duringTheExchange) << "the key was shown at " << shownAt << " ms, the reply came at "
                                   << replyAt;
    EXPECT_LT(shownAt, replyAt);
    EXPECT_GE(replyAt, 1400) << "the box answered late, as set";
    EXPECT_FALSE(serial.empty());
}

TEST_F(TelnetInputTest, AClickDuringThePauseBeforeASecondOpenIsHandledWhenThePauseEnds)
{
    constexpr int kPauseMs = 1500;
    timings_.telnetReopenPauseMs = kPauseMs;
    EthernetSwitch().SetTimings(timings_);
    servers_->faults().telnetRefuseOpens = 1; // the first open fails: the pause, then a second one
    QPushButton button(QStringLiteral("Go"));
    ShowAndFocus(button);
    const QPoint at = button.mapToGlobal(button.rect().center());
    QElapsedTimer clock;
    qint64 clickedAt = -1;
    QObject::connect(&button, &QPushButton::clicked, [&] { clickedAt = clock.elapsed(); });

    std::string serial;
    qint64 returnedAt = 0;
    {
        Operator person(400ms, [at] { XTestClickAt(at); });
        clock.start();
        EthernetSwitch().Read_SN(serial);
        returnedAt = clock.elapsed();
    }
    // Nothing more happens: no further input, no turn of the event loop.
    ASSERT_GE(clickedAt, 0) << "the click was still waiting when the query returned";
    EXPECT_GE(clickedAt, kPauseMs - 50) << "the pause holds the click";
    EXPECT_LE(clickedAt, returnedAt);
    EXPECT_FALSE(serial.empty()) << "the second open got through";
    EXPECT_EQ(EthernetSwitch().PreferedProtocol, EthernetProtocol::Telnet);
}

// A panel opened on a road to a simulated box, clicked through the X server.
class X11PanelTest : public paneltest::PanelRoadTest {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_X11();
        PanelRoadTest::SetUp();
    }
    void TearDown() override
    {
        SetEventPump(nullptr);
        if (X11DisplayAvailable())
            PanelRoadTest::TearDown();
        BoxActionQueue::ResetForTests();
    }
};

// A free-control panel on Telnet, its poll run by hand while the box is slow.
class PollClickTest : public X11PanelTest {};

TEST_F(PollClickTest, ARelayClickDuringThePollOnlyRepaintsAndThePollPutsTheBoxStateBack)
{
    const QPointer<FreeControlPanel> shown =
        open(paneltest::Road::Telnet, QString::fromLatin1(WindowNames::kTestForm_3),
             paneltest::BoxFor("VK-3SPDT-A18"));
    ASSERT_TRUE(shown);
    ShowAndFocus(*shown);
    EthernetTimings slowPoll = ShortWindowTimings();
    slowPoll.telnetQueryWaitMs = 4000;
    EthernetPollSwitch().SetTimings(slowPoll);
    InstallEventLoopPump();
    tick(); // the poll's own connection is open before the box slows down
    servers()->faults().replyDelayMs = 800;

    CheckBoxControl *relayA = shown->Check1[0];
    const QPoint at = relayA->mapToGlobal(relayA->rect().center());
    int clicksDuringPoll = 0;
    QObject::connect(relayA, &QAbstractButton::clicked, [&] {
        if (shown && shown->PollBusy)
            ++clicksDuringPoll;
    });
    mark();
    {
        Operator person(300ms, [at] { XTestClickAt(at); });
        tick();
    }
    servers()->faults().replyDelayMs = 0;
    settle(50);

    EXPECT_EQ(clicksDuringPoll, 1) << "the click is handled inside the poll's wait";
    EXPECT_EQ(commands(), paneltest::Tokens{}) << "a click during the poll sends nothing";
    ASSERT_TRUE(shown);
    EXPECT_FALSE(relayA->isTicked()) << "the poll's reading puts relay A back at rest";
    EXPECT_EQ(display().relays, "000");
}

// Two port clicks 150 ms apart on the dual SP4T panel of a slow box: the second waits for the
// whole first action (its send check, read and write), and both choices end on the box and on
// the panel.
class TwoClicksTest : public X11PanelTest, public ::testing::WithParamInterface<paneltest::Road> {
protected:
    void registerPanels() override { RegisterMultiThrowPanels(); }
    static QPoint portAt(MultiThrowPanel &panel, int switchIndex, int port)
    {
        QWidget *button = panel.Command1(*portindex::IndexOf(switchIndex, port, 4));
        return button->mapToGlobal(button->rect().center());
    }
};

constexpr int kSlowBoxDeadlineMs = 4000;

TEST_P(TwoClicksTest, BothChoicesEndOnTheBoxAndOnThePanel)
{
    boxsim::BoxState state = paneltest::BoxFor("VK-2SP4T-A18");
    state.stateWord = 0x42; // A at port 2, B at port 3
    const QPointer<FreeControlPanel> opened =
        open(GetParam(), QString::fromLatin1(WindowNames::kTestForm_2SP4T), state);
    auto *panel = qobject_cast<MultiThrowPanel *>(opened.data());
    ASSERT_TRUE(panel);
    ShowAndFocus(*panel);
    InstallEventLoopPump();
    const QPoint portA3 = portAt(*panel, 0, 3);
    const QPoint portB2 = portAt(*panel, 1, 2);
    // The box is slow, not silent: every wait for a reply ends with the reply, well inside its
    // deadline. With the fixture's short command wait (as long as the box's delay) a reply
    // that a loaded machine delivers late counts as none, and the command is sent again.
    EthernetTimings patient = EthernetSwitch().Timings();
    patient.httpStageMs = kSlowBoxDeadlineMs;
    patient.telnetCommandWaitMs = kSlowBoxDeadlineMs;
    patient.telnetQueryWaitMs = kSlowBoxDeadlineMs;
    EthernetSwitch().SetTimings(patient);
    servers()->faults().replyDelayMs = 500;
    mark();
    {
        Operator person(100ms, [portA3, portB2] {
            XTestClickAt(portA3);
            std::this_thread::sleep_for(150ms);
            XTestClickAt(portB2);
        });
        waitFor([this] { return commands().size() >= 2; }, 10000);
    }
    servers()->faults().replyDelayMs = 0;
    settle(100);

    const std::string whole = "the whole log: " + ::testing::PrintToString(log());
    EXPECT_EQ(log(), (paneltest::Tokens{"?SN", "?STATE", "P=68", "?SN", "?STATE", "P=36"})) << whole;
    EXPECT_EQ(box().snapshot().stateWord, 0x24) << whole;
    ASSERT_TRUE(opened);
    EXPECT_EQ(panel->Figure[0]->connectedPort(), 3);
    EXPECT_EQ(panel->Figure[1]->connectedPort(), 2);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
    EXPECT_FALSE(ends.ended());
}

INSTANTIATE_TEST_SUITE_P(SlowBox, TwoClicksTest,
                         ::testing::Values(paneltest::Road::Telnet, paneltest::Road::Http),
                         [](const auto &info) { return std::string(paneltest::RoadName(info.param)); });

} // namespace
