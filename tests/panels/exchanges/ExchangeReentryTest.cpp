// One exchange with the box at a time, seen from the windows: over Telnet, whose waits let every
// event run, with a slow box and the program's event pump, the operator clicks a control of each
// panel family while an exchange of that window is on its way (its poll, its activation, another
// press), or closes the window then.
//
// What the box must see: a relay click during the poll sends nothing and the poll puts the check
// box back; any other click is sent once, in one piece, after the operator action or poll tick
// that was running when it came; the window and the box end where the operator left them; no
// message but the control's own. A close waits for the running action or tick, then ends the
// window cleanly: nothing of its work is sent afterwards, and nothing touches it once it is gone.
#include "AdminForms.h"
#include "AdminWaits.h"
#include "BoxActions.h"
#include "CheckBoxControl.h"
#include "CommandTokens.h"
#include "ConfigurationRoadFixture.h"
#include "DeviceEventPump.h"
#include "DeviceRouting.h"
#include "EthernetForm.h"
#include "FormRegistry.h"
#include "MultiThrowPanel.h"
#include "MultiThrowPanels.h"
#include "OctalPanels.h"
#include "PanelRules.h"
#include "PortButton.h"
#include "PortFigure.h"
#include "PortIndex.h"
#include "WindowNames.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

using namespace paneltest;

constexpr int kSlowBoxMs = 300;
constexpr int kActAfterMs = 60;  // well inside the first reply's wait of the running exchange
constexpr int kRunningPress = 0; // a configuration panel's running exchange: its first button
constexpr int kLogWatchMs = 2;   // how often a row timed by the box's log looks at it

// The exchange under way when the operator acts.
enum class Running { Poll, Activation, Press };

// A free-control panel opened on the start window, or a configuration panel opened from its
// parent's button (the parent and model are the configuration's own).
struct Window {
    const char *name;
    const char *model = nullptr;
    uint8_t word = 0;
    uint8_t sp6tA = 0; // SP6T positions, 0 disconnected
    uint8_t sp6tB = 0;
};

const Window kEight{WindowNames::kTestForm_8, "VK-8SPDT-A18"};
const Window kDualSp6t{WindowNames::kTestForm_2SP6T, "VK-2SP6T-A12"};
const Window kSingleSp6t{WindowNames::kTestForm_1SP6T, "VK-1SP6T-A12"};
const Window kTransfer{WindowNames::kMTSForm, "VK-3MTS-50", 0b101};
const Window kOctalConfiguration{WindowNames::kTestForm8_82};
const Window kQuadTransfer{WindowNames::kTRANSFER_SW};

class ExchangeReentry : public ConfigurationRoadTest {
protected:
    void registerPanels() override
    {
        RegisterOctalPanels();
        RegisterMultiThrowPanels();
        RegisterAdminForms(); // the network settings window
    }
    void SetUp() override
    {
        ConfigurationRoadTest::SetUp();
        InstallEventLoopPump();
        savedAdminWaits_ = AdminWaitConfig();
    }
    void TearDown() override
    {
        AdminWaitConfig() = savedAdminWaits_;
        SetEventPump(nullptr);
        ConfigurationRoadTest::TearDown();
    }

    // The panel's poll ticks by itself, often; `ticksInExchange` counts the ticks that fired
    // while an exchange was under way.
    void runPollEvery(int ms)
    {
        releaseTimers();
        QTimer *timer = panel()->PSTimer;
        timer->setInterval(ms);
        timer->start();
        QObject::connect(timer, &QTimer::timeout, panel(), [this] {
            if (ExchangeRunning())
                ++ticksInExchange;
        });
    }
    int ticksInExchange = 0;

    bool openOverTelnet(const Window &window) { return openOn(Road::Telnet, window); }
    bool openOn(Road road, const Window &window)
    {
        if (!window.model)
            return openConfiguration(road, Config(window.name));
        boxsim::BoxState state = BoxFor(window.model);
        state.stateWord = window.word;
        state.sp6tA = window.sp6tA;
        state.sp6tB = window.sp6tB;
        return open(road, QString::fromLatin1(window.name), state);
    }
    QWidget *window() const { return config() ? static_cast<QWidget *>(config()) : panel(); }

    // Starts the running exchange from the event loop, as the poll's timer, the activation
    // tracker and a click start theirs; `act` runs from a timer while its first reply is awaited.
    void actDuring(Running running, const std::function<void()> &act)
    {
        actDuring([this, running] { start(running); }, kActAfterMs, act);
    }
    // The same for any running work `begin` starts; `act` comes `actAfterMs` after it started.
    void actDuring(const std::function<void()> &begin, int actAfterMs, const std::function<void()> &act)
    {
        runActing(begin, act, [actAfterMs](QObject &scope, std::size_t, const std::function<void()> &fire) {
            QTimer::singleShot(actAfterMs, &scope, fire);
        });
    }
    // As actDuring(running, act), timed by the box's log: `act` comes half a reply into the
    // running work's exchange `exchange` (0 the first), once the box has answered those before
    // it. The box logs a request as it answers it, so the count tells which reply is awaited
    // however late a loaded machine runs the timers. Once `act` is in, the box answers at once:
    // nothing after it needs the wait, and the row stays short.
    void actInExchange(Running running, std::size_t exchange, const std::function<void()> &act)
    {
        const auto arm = [this, exchange](QObject &scope, std::size_t markAt,
                                          const std::function<void()> &fire) {
            auto *watch = new QTimer(&scope);
            QObject::connect(watch, &QTimer::timeout, &scope, [this, exchange, markAt, watch, fire] {
                if (box().commandLogMark() - markAt < exchange)
                    return;
                watch->stop();
                QTimer::singleShot(kSlowBoxMs / 2, watch, [this, fire] {
                    fire();
                    servers()->faults().replyDelayMs = 0;
                });
            });
            watch->start(kLogWatchMs);
        };
        runActing([this, running] { start(running); }, act, arm);
    }

    // Relays ('1' energized) of a free-control or configuration panel, or the connected port of
    // each multi-throw switch.
    std::string shown() const
    {
        if (config())
            return relaysShown();
        if (auto *selector = qobject_cast<MultiThrowPanel *>(panel())) {
            std::string ports;
            for (const PortFigure *figure : selector->Figure)
                ports += char('0' + figure->connectedPort());
            return ports;
        }
        return display().relays;
    }

    // No message box, no device message, no program end, nothing left waiting.
    void expectNothingToldAndNothingLeft()
    {
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
        EXPECT_TRUE(deviceMessages.empty()) << ::testing::PrintToString(deviceMessages);
        EXPECT_EQ(QueuedBoxActions(), 0);
        EXPECT_FALSE(ends.ended());
    }

    bool acted = false;
    bool actedInExchange = false;
    std::size_t loggedAtAct = 0; // tokens the box had logged, since the mark, when the operator acted

private:
    AdminWaits savedAdminWaits_;

    // Sets the timer that fires `fire` (which runs the operator's act) while the running work
    // goes; `markAt` is the box's log mark at its start.
    using Arm = std::function<void(QObject &scope, std::size_t markAt, const std::function<void()> &fire)>;

    // A slow box; `begin` starts the running work from the event loop, `arm` times `act`.
    void runActing(const std::function<void()> &begin, const std::function<void()> &act, const Arm &arm)
    {
        servers()->faults().replyDelayMs = kSlowBoxMs;
        mark();
        const std::size_t markAt = box().commandLogMark();
        QObject scope; // the timers go with this call
        arm(scope, markAt, [&] {
            acted = true;
            actedInExchange = ExchangeRunning();
            loggedAtAct = box().commandLogMark() - markAt;
            act();
        });
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            begin();
            loop.quit();
        });
        loop.exec();
        settle(100);
    }

    void start(Running running)
    {
        switch (running) {
        case Running::Poll:
            RunBoxTimerTick(panel()->PSTimer,
                            [this] { panel()->PSTimer_Timer(); }); // as the poll's timer ticks
            return;
        case Running::Activation:
            dynamic_cast<FormBase *>(window())->RunActivate();
            return;
        case Running::Press:
            config()->PressButton(0, kRunningPress);
            return;
        }
    }
};

// ---- Clicks ------------------------------------------------------------------------------------

using Control = std::function<QWidget *(QWidget &window)>;

Control RelayBox(int index)
{
    return [index](QWidget &window) -> QWidget * {
        return qobject_cast<FreeControlPanel *>(&window)->Check1[std::size_t(index)];
    };
}
Control AddressSet(const char *typed)
{
    return [typed](QWidget &window) -> QWidget * {
        auto *panel = qobject_cast<FreeControlPanel *>(&window);
        panel->AddressText->setText(QString::fromLatin1(typed));
        return panel->AddressButton;
    };
}
Control PowerUpBox()
{
    return [](QWidget &window) -> QWidget * {
        return qobject_cast<FreeControlPanel *>(&window)->LastStateOnPowerUp;
    };
}
Control PortButtonAt(int index)
{
    return [index](QWidget &window) -> QWidget * {
        return qobject_cast<MultiThrowPanel *>(&window)->Command1(index);
    };
}
Control ConfigurationButton(int index)
{
    return [index](QWidget &window) -> QWidget * {
        return qobject_cast<ConfigurationPanel *>(&window)->button(0, index);
    };
}

// Where the box ends, and how a failure shows it.
struct BoxEnd {
    int word = -1; // the state word, when it matters
    int sp6tA = -1;
    int sp6tB = -1;
};
std::string Describe(const boxsim::BoxState &s)
{
    return "word " + std::to_string(s.stateWord) + ", SP6T A " + std::to_string(s.sp6tA) + " B " +
           std::to_string(s.sp6tB);
}
bool Matches(const BoxEnd &end, const boxsim::BoxState &s)
{
    return (end.word < 0 || s.stateWord == end.word) && (end.sp6tA < 0 || s.sp6tA == end.sp6tA) &&
           (end.sp6tB < 0 || s.sp6tB == end.sp6tB);
}

struct ClickCase {
    const char *name;
    Window window;
    Running running;
    Control control;
    Tokens clickSends; // the click's own tokens, in one piece; none: the click sends nothing
    // The log without the click's tokens. Not given where the poll re-sends what it read: that
    // depends on when it read it.
    std::optional<Tokens> runningSends;
    std::string shownAfter;
    BoxEnd boxAfter;
    QStringList messages; // the control's own message boxes
};

void PrintTo(const ClickCase &c, std::ostream *out)
{
    *out << c.name;
}

const Tokens kFreeControlPoll{"?STATE", "?COUNTERS"};

// clang-format off
const ClickCase kClicks[] = {
    {"EightRelayDuringPoll", kEight, Running::Poll, RelayBox(2),
     {}, kFreeControlPoll, "00000000", {.word = 0}, {}},
    {"EightRelayDuringActivation", kEight, Running::Activation, RelayBox(2),
     {"C=1"}, Tokens{"?ADDR", "?STATE", "?COUNTERS"}, "00100000", {.word = 4}, {}},
    {"EightAddressDuringPoll", kEight, Running::Poll, AddressSet("7"),
     {"ADDR=7"}, kFreeControlPoll, "00000000", {.word = 0}, {QString::fromLatin1(kAddressChangedMessage)}},
    {"EightPowerUpDuringPoll", kEight, Running::Poll, PowerUpBox(),
     {"POWERUP=1"}, kFreeControlPoll, "00000000", {.word = 0}, {}},
    // A press runs whole: the next one comes after all of its relays.
    {"OctalConfigurationDuringPress", kOctalConfiguration, Running::Press, ConfigurationButton(3),
     {"A=0", "B=0", "D=0", "E=0", "F=0", "G=0", "H=0", "B=1", "D=1", "G=0"},
     Tokens{"A=0", "B=0", "D=0", "E=0", "F=0", "G=0", "H=0", "A=0", "D=0", "G=0"}, "01010000", {.word = 0b1010}, {}},
    {"QuadTransferDuringPress", kQuadTransfer, Running::Press, ConfigurationButton(1),
     {"C=1", "D=0", "A=0", "B=1"}, Tokens{"C=0", "D=1", "A=1", "B=0"}, "0110", {.word = 0b0110}, {}},
    // The port the operator chose stays: the poll does not send back what it read before.
    {"DualSp6tPortDuringPoll", kDualSp6t, Running::Poll, PortButtonAt(1),
     {"?SN", "SP6T:A=2"}, std::nullopt, "20", {.sp6tA = 2, .sp6tB = 0}, {}},
    {"SingleSp6tPortDuringPoll", kSingleSp6t, Running::Poll, PortButtonAt(2),
     {"?SN", "SP6T:A=3"}, std::nullopt, "3", {.sp6tA = 3}, {}},
    {"TransferSwitchDuringPoll", kTransfer, Running::Poll, RelayBox(1),
     {}, kFreeControlPoll, "101", {.word = 0b101}, {}},
    // The activation's poll reads the click's state, and its resend sends it again.
    {"TransferSwitchDuringActivation", kTransfer, Running::Activation, RelayBox(1),
     {"B=1"}, Tokens{"?ADDR", "?STATE", "?COUNTERS", "A=1", "B=1", "C=1"}, "111", {.word = 0b111}, {}},
};
// clang-format on

// Where `block` starts in `log` at or after `from`; nullopt when it does not.
std::optional<std::size_t> Find(const Tokens &log, const Tokens &block, std::size_t from)
{
    if (from > log.size())
        return std::nullopt;
    const auto at = std::search(log.begin() + std::ptrdiff_t(from), log.end(), block.begin(), block.end());
    if (at == log.end())
        return std::nullopt;
    return std::size_t(at - log.begin());
}

class ClickDuringExchange : public ExchangeReentry, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickDuringExchange, IsSentOnceAfterTheRunningExchange)
{
    const ClickCase &c = GetParam();
    ASSERT_TRUE(openOverTelnet(c.window));
    dialogs.answerOkBoxes(true);
    actDuring(c.running, [&] { QTest::mouseClick(c.control(*window()), Qt::LeftButton); });
    ASSERT_TRUE(acted);
    ASSERT_TRUE(actedInExchange) << "the click came between two exchanges";

    const Tokens sent = log();
    const std::string whole = "the whole log: " + ::testing::PrintToString(sent);
    Tokens others = sent;
    if (!c.clickSends.empty()) {
        // The token of the exchange running at the click is the next the box logged.
        const auto at = Find(sent, c.clickSends, loggedAtAct + 1);
        ASSERT_TRUE(at) << "the click's " << ::testing::PrintToString(c.clickSends)
                        << " is not sent in one piece after the running exchange; " << whole;
        if (!c.runningSends) {
            EXPECT_FALSE(Find(sent, c.clickSends, *at + 1)) << "sent twice; " << whole;
        }
        others.erase(others.begin() + std::ptrdiff_t(*at),
                     others.begin() + std::ptrdiff_t(*at + c.clickSends.size()));
    }
    if (c.runningSends) {
        EXPECT_EQ(others, *c.runningSends) << whole;
    }
    EXPECT_EQ(shown(), c.shownAfter) << whole;
    const boxsim::BoxState box = this->box().snapshot();
    EXPECT_TRUE(Matches(c.boxAfter, box)) << "the box ends at " << Describe(box) << "; " << whole;
    EXPECT_EQ(dialogs.messages(), c.messages);
    EXPECT_TRUE(deviceMessages.empty()) << ::testing::PrintToString(deviceMessages);
    EXPECT_EQ(QueuedBoxActions(), 0);
    EXPECT_FALSE(ends.ended());
}

INSTANTIATE_TEST_SUITE_P(Windows, ClickDuringExchange, ::testing::ValuesIn(kClicks),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- The operator's close ----------------------------------------------------------------------

struct CloseCase {
    const char *name;
    Window window;
    Running running;
    Tokens sent;           // what the running work sends, then what the close sends
    const char *shownNext; // the window shown afterwards
};

void PrintTo(const CloseCase &c, std::ostream *out)
{
    *out << c.name;
}

// clang-format off
const CloseCase kCloses[] = {
    // A tick is one unit: the close waits for all of its reads (and its sends back).
    {"EightDuringPoll", kEight, Running::Poll, {"?STATE", "?COUNTERS", "STORECOUNTERS"}, WindowNames::kStart},
    {"EightDuringActivation", kEight, Running::Activation, {"?ADDR", "STORECOUNTERS"}, WindowNames::kStart},
    {"TransferSwitchDuringActivation", kTransfer, Running::Activation, {"?ADDR", "STORECOUNTERS"}, WindowNames::kStart},
    {"DualSp6tDuringPoll", kDualSp6t, Running::Poll,
     {"?SP6T:A", "?SP6T:B", "?SN", "SP6T:A=0", "?SN", "SP6T:B=0", "?STATE", "?COUNTERS", "STORECOUNTERS"},
     WindowNames::kStart},
    // A press is one operator action: the close waits for all of its relays. The configuration
    // panel then goes back to its parent, which loads and activates anew.
    {"OctalConfigurationDuringPress", kOctalConfiguration, Running::Press,
     {"A=0", "B=0", "D=0", "E=0", "F=0", "G=0", "H=0", "A=0", "D=0", "G=0", "?POWERUP", "?ADDR", "?STATE", "?COUNTERS"},
     WindowNames::kTestForm_8},
};
// clang-format on

class CloseDuringExchange : public ExchangeReentry, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseDuringExchange, WaitsForItAndEndsTheWindowCleanly)
{
    const CloseCase &c = GetParam();
    ASSERT_TRUE(openOverTelnet(c.window));
    QPointer<QWidget> closing = window();
    actDuring(c.running, [&] {
        if (closing)
            closing->close(); // the close box: the window was not unloaded by code
    });
    ASSERT_TRUE(acted);
    ASSERT_TRUE(actedInExchange);
    EXPECT_FALSE(closing) << "the window is still there";
    EXPECT_EQ(log(), c.sent);
    QWidget *next = Forms().loaded(QString::fromLatin1(c.shownNext)).data();
    EXPECT_TRUE(next && next->isVisible()) << c.shownNext << " is not shown";
    expectNothingToldAndNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(Windows, CloseDuringExchange, ::testing::ValuesIn(kCloses),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Two operator actions close together -------------------------------------------------------
//
// A port click on the dual SP4T panel is one operator action of three exchanges: the send check
// (the serial number), the read of both switches and the write of the word that moves one of
// them. A second click that comes during any of them waits for the whole first action: run in
// between, it would be undone by the first one's write, built from the word read before it.

const Window kDualSp4t{WindowNames::kTestForm_2SP4T, "VK-2SP4T-A18", 0x42}; // A at port 2, B at port 3

Control PortOf(int switchIndex, int port, int ports = 4)
{
    return [switchIndex, port, ports](QWidget &window) -> QWidget * {
        return qobject_cast<MultiThrowPanel *>(&window)->Command1(
            *portindex::IndexOf(switchIndex, port, ports));
    };
}
Control DualSp4tConfiguration()
{
    return [](QWidget &window) -> QWidget * {
        return window.findChild<QPushButton *>(QStringLiteral("Command2"));
    };
}

// When the second click comes: during the first action's send check, or during its read.
enum class During { SendCheck, Read };
int ActAfterMs(During during)
{
    return during == During::SendCheck ? kActAfterMs : kSlowBoxMs + kActAfterMs;
}

struct SecondActionCase {
    const char *name;
    Road road;
    During during;
    Control second;
    Tokens sent;            // the box's whole log
    const char *shownNext;  // the window shown at the end
    std::string shownAfter; // the dual SP4T's ports, where it is still shown
    int wordAfter;
};

void PrintTo(const SecondActionCase &c, std::ostream *out)
{
    *out << c.name;
}

// A to port 3 (word 0x44), then B to port 2 (word 0x24).
const Tokens kBothPortActions{"?SN", "?STATE", "P=68", "?SN", "?STATE", "P=36"};
// A to port 3, then the ganged panel's load and activation.
const Tokens kPortThenGangedPanel{"?SN", "?STATE", "P=68", "?SN", "P=0", "?ADDR", "?STATE", "?COUNTERS"};

// clang-format off
const SecondActionCase kSecondActions[] = {
    {"TelnetPortDuringSendCheck", Road::Telnet, During::SendCheck, PortOf(1, 2), kBothPortActions, WindowNames::kTestForm_2SP4T, "32", 0x24},
    {"TelnetPortDuringRead", Road::Telnet, During::Read, PortOf(1, 2), kBothPortActions, WindowNames::kTestForm_2SP4T, "32", 0x24},
    {"HttpPortDuringSendCheck", Road::Http, During::SendCheck, PortOf(1, 2), kBothPortActions, WindowNames::kTestForm_2SP4T, "32", 0x24},
    {"HttpPortDuringRead", Road::Http, During::Read, PortOf(1, 2), kBothPortActions, WindowNames::kTestForm_2SP4T, "32", 0x24},
    // The configuration button hands the panel over only once A's port is sent; the ganged
    // panel then starts from both switches disconnected.
    {"TelnetConfigurationDuringRead", Road::Telnet, During::Read, DualSp4tConfiguration(),
     kPortThenGangedPanel, WindowNames::kTestForm_2SP4T_Dual, "", 0},
    {"HttpConfigurationDuringSendCheck", Road::Http, During::SendCheck, DualSp4tConfiguration(),
     kPortThenGangedPanel, WindowNames::kTestForm_2SP4T_Dual, "", 0},
};
// clang-format on

class SecondActionDuringAction : public ExchangeReentry,
                                 public ::testing::WithParamInterface<SecondActionCase> {};

TEST_P(SecondActionDuringAction, RunsAfterTheWholeFirstAction)
{
    const SecondActionCase &c = GetParam();
    ASSERT_TRUE(openOn(c.road, kDualSp4t));
    ASSERT_EQ(shown(), "23");
    QPointer<QWidget> first = window();
    actDuring([&] { QTest::mouseClick(PortOf(0, 3)(*first), Qt::LeftButton); }, ActAfterMs(c.during),
              [&] { QTest::mouseClick(c.second(*first), Qt::LeftButton); });
    ASSERT_TRUE(acted);
    ASSERT_TRUE(actedInExchange) << "the second click came between two actions";
    settle(200);

    const Tokens sent = log();
    const std::string whole = "the whole log: " + ::testing::PrintToString(sent);
    EXPECT_EQ(sent, c.sent);
    if (!c.shownAfter.empty()) {
        ASSERT_TRUE(first);
        EXPECT_EQ(shown(), c.shownAfter) << whole;
    }
    QWidget *next = Forms().loaded(QString::fromLatin1(c.shownNext)).data();
    EXPECT_TRUE(next && next->isVisible()) << c.shownNext << " is not shown";
    EXPECT_EQ(box().snapshot().stateWord, c.wordAfter) << whole;
    expectNothingToldAndNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(DualSp4t, SecondActionDuringAction, ::testing::ValuesIn(kSecondActions),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- A port click during the poll's write-back -------------------------------------------------
//
// The multi-throw polls read each switch's position and send it back to the box. A port click
// that comes during the tick's send check or its write-back runs after the whole tick: run in
// between, it would be followed by the write-back of the position read before it, and the box
// would end where the operator left it no longer.

// Dual SP6T A at port 3 and B at port 5; single SP4T at port 3: a write-back is not the click.
const Window kDualSp6tAt35{WindowNames::kTestForm_2SP6T, "VK-2SP6T-A12", 0, 3, 5};
const Window kSingleSp4tAt3{WindowNames::kTestForm_1to4, "VK-1SP4T-A18", 0b0100};

// The exchanges of a dual SP6T tick, 0 the first: the reads of A and B, each write-back behind
// its send check, then the state and the counters.
const Tokens kDualSp6tTick{"?SP6T:A", "?SP6T:B", "?SN", "SP6T:A=3", "?SN", "SP6T:B=5", "?STATE", "?COUNTERS"};
constexpr std::size_t kSp6tASendCheck = 2;
constexpr std::size_t kSp6tAWriteBack = 3;
constexpr std::size_t kSp6tBSendCheck = 4;
// A single SP4T tick: the state word, its position written back (the panel sends without a
// send check), the counters.
const Tokens kSingleSp4tTick{"?STATE", "P=4", "?COUNTERS"};
constexpr std::size_t kSp4tRead = 0;
constexpr std::size_t kSp4tWriteBack = 1;

Tokens Then(Tokens first, const Tokens &rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

struct PollClickCase {
    const char *name;
    Window window;
    std::size_t during; // the tick's exchange the click comes in
    Control click;
    Tokens sent; // the box's whole log: the tick, then the click
    std::string shownAfter;
    BoxEnd boxAfter;
};

void PrintTo(const PollClickCase &c, std::ostream *out)
{
    *out << c.name;
}

// clang-format off
const PollClickCase kPollClicks[] = {
    {"DualSp6tADuringASendCheck", kDualSp6tAt35, kSp6tASendCheck, PortOf(0, 2, 6),
     Then(kDualSp6tTick, {"?SN", "SP6T:A=2"}), "25", {.sp6tA = 2, .sp6tB = 5}},
    {"DualSp6tADuringAWriteBack", kDualSp6tAt35, kSp6tAWriteBack, PortOf(0, 2, 6),
     Then(kDualSp6tTick, {"?SN", "SP6T:A=2"}), "25", {.sp6tA = 2, .sp6tB = 5}},
    // B's own write-back is still to come.
    {"DualSp6tBDuringAWriteBack", kDualSp6tAt35, kSp6tAWriteBack, PortOf(1, 1, 6),
     Then(kDualSp6tTick, {"?SN", "SP6T:B=1"}), "31", {.sp6tA = 3, .sp6tB = 1}},
    {"DualSp6tBDuringBSendCheck", kDualSp6tAt35, kSp6tBSendCheck, PortOf(1, 1, 6),
     Then(kDualSp6tTick, {"?SN", "SP6T:B=1"}), "31", {.sp6tA = 3, .sp6tB = 1}},
    {"SingleSp4tDuringRead", kSingleSp4tAt3, kSp4tRead, PortOf(0, 2),
     Then(kSingleSp4tTick, {"P=2"}), "2", {.word = 0b0010}},
    {"SingleSp4tDuringWriteBack", kSingleSp4tAt3, kSp4tWriteBack, PortOf(0, 2),
     Then(kSingleSp4tTick, {"P=2"}), "2", {.word = 0b0010}},
};
// clang-format on

class PortClickDuringPoll : public ExchangeReentry,
                            public ::testing::WithParamInterface<std::tuple<Road, PollClickCase>> {};

TEST_P(PortClickDuringPoll, RunsAfterTheWholeTickAndTheBoxEndsAtTheClick)
{
    const Road road = std::get<0>(GetParam());
    const PollClickCase &c = std::get<1>(GetParam());
    ASSERT_TRUE(openOn(road, c.window));
    actInExchange(Running::Poll, c.during, [&] { QTest::mouseClick(c.click(*window()), Qt::LeftButton); });
    ASSERT_TRUE(acted);
    ASSERT_TRUE(actedInExchange) << "the click came between two exchanges";
    ASSERT_EQ(loggedAtAct, c.during) << "the click came in another exchange of the tick";

    const Tokens sent = log();
    const std::string whole = "the whole log: " + ::testing::PrintToString(sent);
    EXPECT_EQ(sent, c.sent);
    const boxsim::BoxState box = this->box().snapshot();
    EXPECT_TRUE(Matches(c.boxAfter, box)) << "the box ends at " << Describe(box) << "; " << whole;
    EXPECT_EQ(shown(), c.shownAfter) << whole;
    expectNothingToldAndNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(Panels, PortClickDuringPoll,
                         ::testing::Combine(::testing::Values(Road::Telnet, Road::Http),
                                            ::testing::ValuesIn(kPollClicks)),
                         [](const auto &info) {
                             return std::string(RoadName(std::get<0>(info.param))) + "_" +
                                    std::get<1>(info.param).name;
                         });

// ---- The poll's own timer on a slow box --------------------------------------------------------
//
// Over HTTP and SSH the poll reads the box on the command connection, and the waits of a
// command run the window's timers. A tick that comes during an operator action is kept until the
// action is done (the box is fine, only busy, and no lost-box prompt may come of it), and a click
// that switches the poll off and on again drops it.

class PollTimerDuringActions : public ExchangeReentry, public ::testing::WithParamInterface<Road> {};

TEST_P(PollTimerDuringActions, EightSlowPortClicksInARowAllLandWithNoPrompt)
{
    ASSERT_TRUE(openOn(GetParam(), kDualSp4t));
    runPollEvery(40);
    servers()->faults().replyDelayMs = 150;
    mark();
    // Each click and the word it writes, from A at 2 and B at 3.
    const struct {
        int switchIndex, port, word;
    } clicks[] = {{0, 1, 0x41}, {1, 4, 0x81}, {0, 2, 0x82}, {1, 1, 0x12},
                  {0, 4, 0x18}, {1, 2, 0x28}, {0, 3, 0x24}, {1, 3, 0x44}};
    Tokens expected;
    for (const auto &click : clicks) {
        ASSERT_TRUE(panel()) << "the panel went away";
        QTest::mouseClick(PortOf(click.switchIndex, click.port)(*panel()), Qt::LeftButton);
        settle(100); // the poll's ticks between the clicks run
        expected.push_back("P=" + std::to_string(click.word));
    }
    servers()->faults().replyDelayMs = 0;

    const Tokens sent = log();
    const std::string whole = "the whole log: " + ::testing::PrintToString(sent);
    EXPECT_GT(ticksInExchange, 0) << "no tick fell inside a command's wait";
    EXPECT_EQ(commands(), expected) << whole;
    // Each write follows its own send check and read: no poll read cut into a click.
    for (std::size_t i = 0; i < sent.size(); ++i)
        if (sent[i].rfind("P=", 0) == 0) {
            ASSERT_GE(i, 2u) << whole;
            EXPECT_EQ(sent[i - 2], "?SN") << "before " << sent[i] << "; " << whole;
            EXPECT_EQ(sent[i - 1], "?STATE") << "before " << sent[i] << "; " << whole;
        }
    EXPECT_EQ(box().snapshot().stateWord, 0x44);
    EXPECT_EQ(shown(), "33");
    expectNothingToldAndNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(CommandConnection, PollTimerDuringActions, ::testing::Values(Road::Http, Road::Ssh),
                         [](const auto &info) { return std::string(RoadName(info.param)); });

// ---- A poll that falls due while the box is busy -------------------------------------------------

class KeptPollTick : public ExchangeReentry, public ::testing::WithParamInterface<Road> {
protected:
    static constexpr int kIntervalMs = 20;
    static constexpr int kHourMs = 3600000;
    // What the test's own read sends.
    const Tokens ownRead{"?STATE"};

    // The log of one poll tick made with the box free.
    Tokens oneTick()
    {
        mark();
        RunBoxTimerTick(panel()->PSTimer, [this] { panel()->PSTimer_Timer(); });
        settle(50);
        return log();
    }

    // A slow exchange of the test's own on the command connection (from the mark), in which the
    // panel's poll falls due `intervals` times; at the last of them `atLast` runs and the poll's
    // interval becomes an hour, so any poll afterwards is the tick kept from the exchange.
    void slowExchangeWithPollDue(int intervals, const std::function<void()> &atLast = {})
    {
        releaseTimers();
        QTimer *timer = panel()->PSTimer;
        int due = 0;
        const QMetaObject::Connection watch =
            QObject::connect(timer, &QTimer::timeout, panel(), [&due, intervals, timer, atLast] {
                if (!ExchangeRunning() || ++due != intervals)
                    return;
                timer->setInterval(kHourMs);
                if (atLast)
                    atLast();
            });
        timer->setInterval(kIntervalMs);
        timer->start();
        servers()->faults().replyDelayMs = (intervals + 10) * kIntervalMs;
        mark();
        (void)Dev_GetSwitchesStatus(SwitchTraffic::Command);
        servers()->faults().replyDelayMs = 0;
        QObject::disconnect(watch);
        EXPECT_EQ(due, intervals) << "the poll did not fall due in the exchange as often";
        settle(100);
    }
};

TEST_P(KeptPollTick, ManyIntervalsInASlowExchangeGiveOnePollRightAfterIt)
{
    ASSERT_TRUE(openOn(GetParam(), kEight));
    const Tokens tick = oneTick();
    ASSERT_FALSE(tick.empty());
    slowExchangeWithPollDue(4);
    Tokens expected = ownRead;
    expected.insert(expected.end(), tick.begin(), tick.end());
    EXPECT_EQ(log(), expected) << "the exchange, then one poll, whole";
    EXPECT_EQ(BoxActionQueue::PendingTicks(), 0);
    expectNothingToldAndNothingLeft();
}

TEST_P(KeptPollTick, ARelayClickThatRestartsThePollDropsTheTickKeptBeforeIt)
{
    ASSERT_TRUE(openOn(GetParam(), kEight));
    // The click is made in the exchange and runs after it; it switches the poll off and on, so
    // the next poll is a full interval (now an hour) after it.
    slowExchangeWithPollDue(2, [this] { QTest::mouseClick(panel()->Check1[0], Qt::LeftButton); });
    EXPECT_EQ(box().snapshot().stateWord, 0b1) << "the click reached the box";
    const Tokens sent = log();
    const std::string whole = ::testing::PrintToString(sent);
    ASSERT_GT(sent.size(), ownRead.size()) << whole;
    EXPECT_EQ(Tokens(sent.begin(), sent.begin() + 1), ownRead) << whole;
    const Tokens afterExchange(sent.begin() + 1, sent.end());
    EXPECT_EQ(boxsim::CommandsOnly(afterExchange), afterExchange)
        << "only the click, no poll read: " << whole;
    EXPECT_TRUE(panel()->PSTimer->isActive());
    EXPECT_EQ(BoxActionQueue::PendingTicks(), 0);
    expectNothingToldAndNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(Panels, KeptPollTick, ::testing::Values(Road::Telnet, Road::Http),
                         [](const auto &info) { return std::string(RoadName(info.param)); });

// ---- An error in a queued action ---------------------------------------------------------------

TEST_F(ExchangeReentry, AQueuedActionWhoseReplyIsOutOfRangeShowsOneMessageAndTheProgramGoesOn)
{
    ASSERT_TRUE(openOn(Road::Telnet, kDualSp4t));
    dialogs.answerOkBoxes(true);
    QPointer<QWidget> panel = window();
    // B's click comes during A's write; from then on the box answers its state out of range.
    constexpr int kDuringTheWriteMs = 2 * kSlowBoxMs + kActAfterMs;
    actDuring([&] { QTest::mouseClick(PortOf(0, 3)(*panel), Qt::LeftButton); }, kDuringTheWriteMs,
              [&] {
                  box().with([](boxsim::BoxState &s) { s.stateReplyOverride = "99999"; });
                  QTest::mouseClick(PortOf(1, 2)(*panel), Qt::LeftButton);
              });
    ASSERT_TRUE(acted);
    ASSERT_TRUE(actedInExchange);
    settle(100);
    EXPECT_EQ(log(), (Tokens{"?SN", "?STATE", "P=68", "?SN", "?STATE"}));
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("The box's reply to \"swPORT?\" holds a number out of range.")});
    EXPECT_FALSE(ends.ended());
    EXPECT_EQ(QueuedBoxActions(), 0);

    // The program goes on: the next click is sent as usual.
    box().with([](boxsim::BoxState &s) { s.stateReplyOverride.clear(); });
    servers()->faults().replyDelayMs = 0;
    mark();
    ASSERT_TRUE(panel);
    QTest::mouseClick(PortOf(1, 2)(*panel), Qt::LeftButton);
    settle(50);
    EXPECT_EQ(log(), (Tokens{"?SN", "?STATE", "P=36"}));
    EXPECT_EQ(shown(), "32");
    EXPECT_EQ(dialogs.messages().size(), 1);
}

// ---- The network settings window over HTTP while the panel polls ------------------------------

TEST_F(ExchangeReentry, AStoreOverHttpReadsTheSettingsInUseToTheEndWhileThePanelPolls)
{
    ASSERT_TRUE(openOn(Road::Http, kEight));
    AdminWaitConfig().configPollPauseMs = 20;
    // The box never reports its new settings in use: all the reads are made.
    box().with([](boxsim::BoxState &s) { s.net.ipInUse = {192, 168, 9, 0}; });
    runPollEvery(30);
    servers()->faults().replyDelayMs = 40;

    QTest::mouseClick(panel()->Ethernet_Command, Qt::LeftButton);
    const QPointer<QWidget> shownForm = waitForWindow(QString::fromLatin1(WindowNames::kEthernetForm));
    auto *form = qobject_cast<EthernetForm *>(shownForm.data());
    ASSERT_TRUE(form);
    mark();
    dialogs.answer(MsgResult::No); // "Reset CPU now?"
    ticksInExchange = 0;
    QTest::mouseClick(form->Command7, Qt::LeftButton);
    const int ticksDuringStore = ticksInExchange;
    servers()->faults().replyDelayMs = 0;
    settle(50);

    const Tokens sent = log();
    const std::string whole = "the whole log: " + ::testing::PrintToString(sent);
    EXPECT_GT(ticksDuringStore, 0) << "the panel's poll did not tick during the store";
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "?NET:LISTEN"), AdminWaitConfig().configPollCount)
        << whole;
    const auto mac = std::find(sent.begin(), sent.end(), "?NET:MAC");
    ASSERT_NE(mac, sent.end()) << "the MAC read never came; " << whole;
    EXPECT_EQ(std::find(mac, sent.end(), "?NET:LISTEN"), sent.end()) << "the MAC is read last; " << whole;
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Reset CPU now?")});
    EXPECT_TRUE(deviceMessages.empty()) << ::testing::PrintToString(deviceMessages);
    EXPECT_FALSE(ends.ended());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->IPLabel->text(), QStringLiteral("192.168.9.0"));
}

} // namespace
