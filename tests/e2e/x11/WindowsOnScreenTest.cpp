// The program's own windows under a reparenting window manager, shown the ways the operator meets
// them, each show checked with the X server and the manager (viewable, WM_STATE Normal), never
// with Qt alone:
//  - "Connect" on the start window over Telnet: the panel comes on screen after its activation
//    (which hides it, reads the box and shows it again); the operator closes the panel and the
//    start window comes back at its place;
//  - from the panel to the sequence editor or a configuration panel and back: each window comes
//    on screen, the panel again after its activation;
//  - the schematic's question window, hidden after each answer and shown again for the next
//    question right away, comes on screen at one place beside the schematic.
// Every window the program has hidden or closed meanwhile must be off screen.
#include "AllWindows.h"
#include "CenterOnScreen.h"
#include "CheckBoxControl.h"
#include "ChooseDemoForm.h"
#include "DeviceEventPump.h"
#include "EventWaits.h"
#include "FormMsg.h"
#include "FormRegistry.h"
#include "PanelRoadFixture.h"
#include "SchematicViews.h"
#include "SequenceStore.h"
#include "SequenceViews.h"
#include "SimBoxRoad.h"
#include "SwitchView.h"
#include "TestForm.h"
#include "Twips.h"
#include "UserSeq2.h"
#include "WindowManagerSuite.h"
#include "WindowNames.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using x11test::Describe;

constexpr char kModel[] = "VK-2SPDT-50"; // the program shows it in its hub panel, TestForm
constexpr int kDefaultRounds = 30;
// The program shows the window: its activation's reads of the box on loopback included.
constexpr int kProgramShowsMs = 5000;
// Then the X server and the manager have it on screen, and keep it there a moment: a manager
// that drops the window does so while it handles the events of the hide and the show.
constexpr int kOnScreenWithinMs = 3000;
constexpr int kSteadyMs = 20;
constexpr int kQtHearsMs = 500;

// A window a scenario waits for, found afresh at each look (a panel shown again is a new window;
// a window shown again has a new native window).
struct Awaited {
    std::string what;
    std::function<QWidget *()> find;
    // Ready once an activation after this many has run (a panel's activation hides the window
    // and shows it again); -1: ready at its show.
    int activationsBefore = -1;
};

// How one show ended.
struct Show {
    QPointer<QWidget> window; // empty when the program did not show it
    bool onScreen = false;
    X11WindowState seen;
    WId native = 0;
};

std::string Describe(QPoint at)
{
    return "(" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
}

QWidget *Named(const char *name)
{
    return Forms().loaded(QString::fromLatin1(name)).data();
}

int ActivationsOf(const char *name)
{
    const FormBase *form = Forms().loadedForm(QString::fromLatin1(name));
    return form ? form->activationCount() : 0;
}

bool ReadyToLookAt(const QWidget *window, int activationsBefore)
{
    const auto *form = dynamic_cast<const FormBase *>(window);
    if (!window || !form || !window->isVisible() || form->isActivating())
        return false;
    return activationsBefore < 0 || form->activationCount() > activationsBefore;
}

// Lets the program's events run until Qt has heard where the manager put the window, as the
// operator's next click on it relies on, or for a while at most: under some managers Qt's record
// of a tool window stays off by a title bar.
void QtHearsWhereItIs(const QWidget &window, QPoint origin)
{
    QElapsedTimer clock;
    clock.start();
    while (window.isVisible() && window.geometry().topLeft() != origin && clock.elapsed() < kQtHearsMs)
        eventwaits::RunEventsOrSleep(2);
}

Show AwaitShow(const Awaited &awaited)
{
    Show show;
    QElapsedTimer clock;
    clock.start();
    qint64 readyAt = -1;
    qint64 onScreenSince = -1;
    for (;;) {
        eventwaits::RunEventsOrSleep(2);
        QWidget *window = awaited.find();
        const qint64 now = clock.elapsed();
        if (!ReadyToLookAt(window, awaited.activationsBefore)) {
            onScreenSince = -1;
            if (now > (readyAt < 0 ? kProgramShowsMs : readyAt + kOnScreenWithinMs))
                return show;
            continue;
        }
        if (readyAt < 0)
            readyAt = now;
        show.window = window;
        // Never winId(): it would make a native window for a window that has none.
        show.native = window->internalWinId();
        show.seen = QueryX11WindowState(show.native);
        if (!show.seen.onScreen())
            onScreenSince = -1;
        else if (onScreenSince < 0)
            onScreenSince = now;
        if (onScreenSince >= 0 && now - onScreenSince >= kSteadyMs) {
            show.onScreen = true;
            QtHearsWhereItIs(*window, show.seen.origin);
            return show;
        }
        if (now > readyAt + kOnScreenWithinMs)
            return show;
    }
}

// The start window, a panel, the editor, its schematic on a Telnet connection to a two-relay box
// served by boxsim on 127.0.0.1, with the program's event pump in the box's waits. The polls of
// the panels and the editor are held: the box's traffic is what the shows cause.
class WindowsOnScreenTest : public x11test::WindowManagerSuite, public eventwaits::FixtureWaits<20, 5000> {
protected:
    void SetUp() override
    {
        WindowManagerSuite::SetUp();
        if (IsSkipped())
            return;
        paneltest::EnterPanelTest(sim_, bus_, folder_.path(), deviceMessages_);
        RegisterAllWindows();
        Module1().WorkDir = folder_.path().toStdString();
        UserSeq2::MeLeft = -1;
        UserSeq2::MeTop = -1;
        timers_ = std::make_unique<simbox::TimerHold>([](const QObject &owner) {
            return qobject_cast<const FreeControlPanel *>(&owner) || owner.inherits("ConfigurationPanel") ||
                   owner.inherits("UserSeq2");
        });
        sim_.start(simbox::Road::Telnet, paneltest::BoxFor(kModel));
        InstallEventLoopPump();
        entered_ = true;
    }

    void TearDown() override
    {
        if (!entered_)
            return;
        SetEventPump(nullptr);
        timers_.reset();
        paneltest::LeavePanelTest(sim_);
        SetSequenceViewsFactory({});
        if (!lost_.empty()) {
            std::string list;
            for (const std::string &line : lost_)
                list += "\n  " + line;
            ADD_FAILURE() << ::testing::UnitTest::GetInstance()->current_test_info()->name() << ": "
                          << lost_.size() << " of " << shows_ << " shows were not on screen under "
                          << ManagerName() << ":" << list;
        }
    }

    // A show the scenario expects. A window the X server and the manager do not put on screen is
    // noted and the scenario goes on (the program takes it for shown and can be driven on); a
    // window the program does not show at all fails the scenario: empty.
    Show expectShown(const Awaited &awaited, int round)
    {
        ++shows_;
        Show show = AwaitShow(awaited);
        if (!show.window) {
            ADD_FAILURE() << "round " << round << ": the program did not show " << awaited.what;
            return show;
        }
        if (!show.onScreen)
            lost_.push_back("round " + std::to_string(round) + ": " + awaited.what + " not on screen (" +
                            Describe(show.seen) + ", client at " + Describe(show.seen.origin) +
                            ", Qt has it at " + Describe(show.window->geometry().topLeft()) + ")");
        return show;
    }

    // A native window of a window the program has hidden or closed.
    static void expectOffScreen(WId native, const std::string &what, int round)
    {
        const X11WindowState seen = QueryX11WindowState(native);
        EXPECT_FALSE(seen.viewable) << "round " << round << ": " << what
                                    << " is on screen while the program keeps it hidden (" << Describe(seen)
                                    << ")";
    }

    // Where the X server has its client area now is where it had it before (a window shown again
    // in a new native window must not be placed anew).
    static void expectSamePlace(const Show &now, const Show &before, const std::string &what, int round)
    {
        if (now.onScreen && before.onScreen)
            EXPECT_EQ(Describe(now.seen.origin), Describe(before.seen.origin))
                << "round " << round << ": " << what;
    }

    // The start window as the program opens it: shown, then centred on its frame.
    Show showStartWindow()
    {
        Forms().show(QString::fromLatin1(WindowNames::kStart));
        CenterOnScreen(Named(WindowNames::kStart));
        return expectShown(startWindow(-1), 0);
    }

    static Awaited startWindow(int activationsBefore)
    {
        return {"the start window", [] { return Named(WindowNames::kStart); }, activationsBefore};
    }
    static Awaited panel()
    {
        return {"the panel TestForm", [] { return Named(WindowNames::kHubPanel); }, 0};
    }

    // What the operator saw besides the windows: no message, no end of the program.
    void expectNothingElseSeen() const
    {
        EXPECT_TRUE(dialogs_.messages().isEmpty()) << dialogs_.messages().join(" | ").toStdString();
        EXPECT_TRUE(deviceMessages_.empty()) << ::testing::PrintToString(deviceMessages_);
        EXPECT_FALSE(ends_.ended());
    }

    // The operator's Ethernet connection: the box's address, "Use Telnet" on boxsim's port,
    // "Connect".
    void clickConnect()
    {
        auto *start = qobject_cast<ChooseDemoForm *>(Named(WindowNames::kStart));
        ASSERT_TRUE(start);
        start->Text5->setText(QStringLiteral("127.0.0.1"));
        start->Option1[1]->setChecked(true);
        start->Text1->setText(QString::number(sim_.servers()->ports().telnet));
        QTest::mouseClick(start->Command2, Qt::LeftButton);
    }

    // The start window, "Connect", the panel: empty after a failure when the program does not
    // get that far.
    Show connectPanel()
    {
        if (!showStartWindow().window)
            return {};
        clickConnect();
        return expectShown(panel(), 0);
    }

private:
    QTemporaryDir folder_;
    ScriptedDialogs dialogs_;
    ProgramEndRecorder ends_;
    boxsim::SimHidBus bus_;
    simbox::SimBoxRoad sim_;
    std::vector<std::string> deviceMessages_;
    std::unique_ptr<simbox::TimerHold> timers_;
    bool entered_ = false;
    int shows_ = 0;
    std::vector<std::string> lost_;
};

TEST_F(WindowsOnScreenTest, ConnectShowsThePanelAndItsCloseBringsTheStartWindowBackAtItsPlace)
{
    Show start = showStartWindow();
    ASSERT_TRUE(start.window);
    const Show first = start;
    std::optional<Show> firstPanel;
    const int rounds = Rounds(kDefaultRounds);
    for (int round = 0; round < rounds; ++round) {
        const int startActivations = ActivationsOf(WindowNames::kStart);
        clickConnect();
        const Show shown = expectShown(panel(), round);
        ASSERT_TRUE(shown.window);
        expectOffScreen(start.window->internalWinId(), "the start window", round);
        if (!firstPanel)
            firstPanel = shown;
        expectSamePlace(shown, *firstPanel, "the panel, centred by each load where the first was", round);

        shown.window->close(); // the operator's close box
        start = expectShown(startWindow(startActivations), round);
        ASSERT_TRUE(start.window);
        expectSamePlace(start, first, "the start window, shown again where it was first", round);
        expectOffScreen(shown.native, "the closed panel", round);
    }
    expectNothingElseSeen();
}

TEST_F(WindowsOnScreenTest, TheQuestionWindowAskedAgainAndAgainComesOnScreenAtOnePlace)
{
    const Show connected = connectPanel();
    auto *shownPanel = qobject_cast<TestForm *>(connected.window.data());
    ASSERT_TRUE(shownPanel);
    QTest::mouseClick(shownPanel->SequenceButton, Qt::LeftButton);
    const Show editorShown =
        expectShown({"the sequence editor", [] { return Named(WindowNames::kUserSeq2); }, 0}, 0);
    auto *editor = qobject_cast<UserSeq2 *>(editorShown.window.data());
    ASSERT_TRUE(editor);
    SeqStore().SetLine(1, QStringLiteral("AIN-BIN"));
    QTest::mouseClick(editor->Check3, Qt::LeftButton); // "View Switches"
    const Show viewShown =
        expectShown({"the schematic", [] { return SchematicViews::loadedView().data(); }, 0}, 0);
    const QPointer<SwitchView> view = qobject_cast<SwitchView *>(viewShown.window.data());
    ASSERT_TRUE(view);
    const std::optional<Point> port = view->portPoint(QStringLiteral("BIN"));
    ASSERT_TRUE(port);
    const QPoint connectedPort = TwipsToPixels(port->x, port->Y);

    std::optional<Show> previous;
    const int rounds = Rounds(kDefaultRounds);
    for (int round = 0; round < rounds; ++round) {
        const Awaited question{"the question window FormMsg", [] { return Named(WindowNames::kFormMsg); },
                               -1};
        std::optional<Show> asked;
        whileModal([] { return Named(WindowNames::kFormMsg) && Named(WindowNames::kFormMsg)->isVisible(); },
                   [&] {
                       asked = expectShown(question, round);
                       if (auto *msg = qobject_cast<FormMsg *>(Named(WindowNames::kFormMsg));
                           msg && msg->isVisible())
                           QTest::mouseClick(msg->Command1[1], Qt::LeftButton); // "NO"
                   },
                   [&] {
                       // A right press on a connected port asks before its line goes.
                       QTest::mouseClick(view.data(), Qt::RightButton, {}, connectedPort);
                   });
        ASSERT_TRUE(asked && asked->window) << "round " << round << ": no question";
        ASSERT_TRUE(view);
        // The first question places the window before its frame is known (FormMsg places it by
        // its frame's width); from the second on the schematic has not moved and neither may the
        // question.
        if (previous && round > 1)
            expectSamePlace(*asked, *previous, "the question window beside the schematic", round);
        previous = asked;
    }
    settle();
    if (previous)
        expectOffScreen(previous->native, "the question window, answered", rounds);
    EXPECT_EQ(view->lineTexts(), QStringList{QStringLiteral("AIN-BIN")}) << "every answer was NO";
    expectNothingElseSeen();
}

// A window the panel opens and the operator closes, the panel shown anew on the way back.
struct RoundTrip {
    const char *name;   // the case
    const char *window; // the registry name of the window the panel opens
    QPushButton *(*button)(TestForm &panel);
};

void PrintTo(const RoundTrip &trip, std::ostream *out)
{
    *out << trip.name;
}

// clang-format off
const RoundTrip kRoundTrips[] = {
    {"SequenceEditor", WindowNames::kUserSeq2, [](TestForm &panel) { return panel.SequenceButton; }},
    {"Configuration", WindowNames::kTestForm_2, [](TestForm &panel) { return panel.Command2; }}, // "Use as SP3T"
};
// clang-format on

class PanelRoundTripTest : public WindowsOnScreenTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(PanelRoundTripTest, TheOpenedWindowAndThePanelOnTheWayBackComeOnScreen)
{
    const RoundTrip &trip = GetParam();
    Show panelShown = connectPanel();
    ASSERT_TRUE(panelShown.window);
    const Show first = panelShown;
    const std::string opened = std::string("the window ") + trip.window;
    const int rounds = Rounds(kDefaultRounds);
    for (int round = 0; round < rounds; ++round) {
        auto *shownPanel = qobject_cast<TestForm *>(panelShown.window.data());
        ASSERT_TRUE(shownPanel);
        QTest::mouseClick(trip.button(*shownPanel), Qt::LeftButton);
        const char *name = trip.window;
        const Show window = expectShown({opened, [name] { return Named(name); }, 0}, round);
        ASSERT_TRUE(window.window);
        expectOffScreen(panelShown.native, "the panel left for " + opened, round);

        window.window->close(); // the operator's close box
        panelShown = expectShown(panel(), round);
        ASSERT_TRUE(panelShown.window);
        expectSamePlace(panelShown, first, "the panel, back where it was first", round);
        expectOffScreen(window.native, opened + ", closed", round);
    }
    expectNothingElseSeen();
}

INSTANTIATE_TEST_SUITE_P(WindowsOnScreen, PanelRoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
