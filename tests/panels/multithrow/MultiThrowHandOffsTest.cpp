// The multi-throw panels' hand-offs and checks: the check before a send on a box that does not
// answer, the dual-SP4T panel and its ganged panel (one command per choice, the counter
// captions carried as values), the sequence editor's round trip, the operator's close and the
// roads that lead to each panel.
#include "CheckBoxControl.h"
#include "ClickableLabel.h"
#include "CounterCaptionsHandOff.h"
#include "MultiThrowFixture.h"
#include "MultiThrowRows.h"
#include "SendCheck.h"
#include "SharedState.h"
#include "StartRouting.h"
#include "TestForm_2SP4T.h"
#include "TestForm_2SP4T_Dual.h"
#include "WindowNames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <map>

namespace {

using namespace paneltest;

// ---- The check before a send -------------------------------------------------------------------

class SendCheckTest : public MultiThrowRoadTest, public ::testing::WithParamInterface<Road> {};

TEST_P(SendCheckTest, BoxThatDoesNotAnswerIsAskedForAgainBeforeTheSend)
{
    const Road road = GetParam();
    // Both roads make the first check before the send fail, so the panel must ask the operator
    // before it sends.
    ASSERT_TRUE(open(road, kDualSp6t));
    // USB: the box is silent until the operator has answered; HTTP: the serial number read
    // fails once (both of its tries), and the box answers the second check.
    if (road == Road::Usb)
        silenceBox();
    else
        servers()->faults().httpFailFirst = 2;
    // This records, at the moment the question is put, whether the poll timer is stopped.
    bool heldWhileAsked = false;
    // The answer wakes the box before returning OK, so the check repeated after the answer
    // succeeds.
    dialogs.answerWith([&](const ScriptedDialogs::Call &) {
        heldWhileAsked = !selector()->PSTimer->isActive();
        wakeBox();
        return MsgResult::OK;
    });
    // Index 12 on the dual SP6T is switch B, port 3, which is why "SP6T:B=3" and "03" are
    // expected.
    press(12);
    // The question's text differs between USB and Ethernet.
    const char *prompt = road == Road::Usb ? kUsbSendCheckPrompt : kEthernetSendCheckPrompt;
    EXPECT_EQ(dialogs.messages(), QStringList{QString::fromLatin1(prompt)});
    EXPECT_EQ(dialogs.calls().at(0).buttons, MsgButtons::OKCancel);
    EXPECT_TRUE(heldWhileAsked) << "no poll tick while the question is open";
    EXPECT_EQ(commands(), Tokens{"SP6T:B=3"});
    EXPECT_EQ(drawn(selector()), "03");
    EXPECT_FALSE(ends.ended());
}

// Cancel on the failed check ends the program, and the dual SP4T's port press (index 1) must send
// nothing.
TEST_P(SendCheckTest, CancelEndsTheProgramAndSendsNothing)
{
    const Road road = GetParam();
    ASSERT_TRUE(open(road, kDualSp4t));
    if (road == Road::Usb)
        silenceBox();
    else
        servers()->faults().httpFailFirst = 2;
    dialogs.answer(MsgResult::Cancel);
    press(1);
    EXPECT_EQ(commands(), Tokens{});
    EXPECT_TRUE(ends.ended());
}

INSTANTIATE_TEST_SUITE_P(Roads, SendCheckTest, ::testing::Values(Road::Usb, Road::Http),
                         [](const auto &info) { return std::string(RoadName(info.param)); });

// ---- The ganged panel --------------------------------------------------------------------------

class GangedPanel : public MultiThrowRoadTest, public ::testing::WithParamInterface<Road> {
protected:
    // This returns null when the opened panel is not the dual SP4T, or when its Command2 did not
    // load the ganged panel.
    MultiThrowPanel *openGanged()
    {
        auto *dual = qobject_cast<TestForm_2SP4T *>(panel());
        if (!dual)
            return nullptr;
        QTest::mouseClick(dual->Command2, Qt::LeftButton);
        settle();
        return multiThrow(TestForm_2SP4T_Dual::kName);
    }
};

TEST_P(GangedPanel, OpensAtDisconnectAndSendsOneCommandPerChoice)
{
    const Road road = GetParam();
    boxsim::BoxState state = BoxFor(kDualSp4t.model);
    // 0x21 has bits 0 and 5 set, which is A at port 1 and B at port 2. In the word, A's port n is
    // bit n-1 and B's port n is bit n+3.
    state.stateWord = 0x21;
    ASSERT_TRUE(open(road, QString::fromLatin1(kDualSp4t.name), state));
    // Opening the ganged panel must unload the dual panel and send one "P=0", whatever the box
    // held.
    MultiThrowPanel *ganged = openGanged();
    ASSERT_TRUE(ganged);
    EXPECT_FALSE(Forms().isLoaded(QString::fromLatin1(kDualSp4t.name))) << "the dual panel unloads";
    EXPECT_EQ(commands(), Tokens{"P=0"}) << "both switches to no port, in one command";
    EXPECT_EQ(drawn(ganged), "00");

    const struct {
        int index;
        Tokens sent;
        const char *drawn;
        uint8_t word;
    } choices[] = {{2, {"P=68"}, "33", 0x44}, {0, {"P=17"}, "11", 0x11}, {4, {"P=0"}, "00", 0}};
    for (const auto &choice : choices) {
        // After mark(), commands() holds only the tokens sent from here on, so each choice is
        // checked alone.
        mark();
        press(choice.index, ganged);
        EXPECT_EQ(commands(), choice.sent) << "button " << choice.index;
        EXPECT_EQ(drawn(ganged), choice.drawn);
        EXPECT_EQ(box().snapshot().stateWord, choice.word);
    }
    // Its poll watches only, and its address frame and "(fw)" only show.
    mark();
    // One poll tick, an address entry with its button, and a click on the firmware label must
    // together send nothing and open no dialog.
    ganged->PSTimer_Timer();
    settle(10);
    ganged->AddressText->setText(QStringLiteral("7"));
    QTest::mouseClick(ganged->AddressButton, Qt::LeftButton);
    QTest::mouseClick(ganged->LabelFW, Qt::LeftButton);
    settle(10);
    EXPECT_EQ(commands(), Tokens{});
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_TRUE(ganged->isEnabled()) << "no firmware window took the panel";
    EXPECT_FALSE(ganged->LastStateOnPowerUp->isVisibleTo(ganged));
    EXPECT_FALSE(ganged->SequenceButton->isVisibleTo(ganged));
}

// Closing the ganged panel brings the dual panel back without storing counters and without showing
// the start window.
TEST_P(GangedPanel, ClosingReturnsToTheDualPanelWithoutStoringCounters)
{
    const Road road = GetParam();
    ASSERT_TRUE(open(road, kDualSp4t));
    MultiThrowPanel *ganged = openGanged();
    ASSERT_TRUE(ganged);
    press(1, ganged); // both at port 2
    // The log is marked after the press, so only what the close causes is searched for
    // "STORECOUNTERS".
    mark();
    ganged->close();
    settle();
    MultiThrowPanel *dual = multiThrow(kDualSp4t.name);
    ASSERT_TRUE(dual && dual->isVisible());
    EXPECT_FALSE(Forms().isLoaded(QString::fromLatin1(TestForm_2SP4T_Dual::kName)));
    // "22" is drawn only if the dual panel reads the box again, because the box was left with both
    // switches at port 2.
    EXPECT_EQ(drawn(dual), "22") << "the dual panel reads the box again";
    const Tokens sent = commands();
    EXPECT_TRUE(std::find(sent.begin(), sent.end(), "STORECOUNTERS") == sent.end());
    // The check passes when the start window is either not loaded or hidden.
    const QPointer<QWidget> start = Forms().loaded(QString::fromLatin1(WindowNames::kStart));
    EXPECT_FALSE(start && start->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Roads, GangedPanel, ::testing::Values(Road::Usb, Road::Http),
                         [](const auto &info) { return std::string(RoadName(info.param)); });

// ---- Counter captions between the dual and the ganged panel -----------------------------------

class CounterCaptions : public GangedPanel {};

// This runs only in demonstration, where presses change the counter captions without a box.
TEST_F(CounterCaptions, TravelThereAndBackOnlyByBackToMain)
{
    ASSERT_TRUE(open(Road::Demo, kDualSp4t));
    // Port 2 of switch A is counter 1, which the ganged panel must take over as "1".
    press(1); // switch A port 2
    MultiThrowPanel *ganged = openGanged();
    ASSERT_TRUE(ganged);
    EXPECT_EQ(ganged->CounterCaptions()[1], "1") << "taken from the dual panel";
    // One ganged choice counts on both switches: counter 2 for A's port 3 and counter 6 for B's
    // port 3.
    press(2, ganged); // both at port 3
    const QStringList gangedCaptions = ganged->CounterCaptions();
    EXPECT_EQ(gangedCaptions[2], "1");
    EXPECT_EQ(gangedCaptions[6], "1");

    // Command7 is the ganged panel's way back. It must bring the ganged captions into the dual
    // panel and leave CountersFromDual at 0.
    QTest::mouseClick(qobject_cast<TestForm_2SP4T_Dual *>(ganged)->Command7, Qt::LeftButton);
    settle();
    MultiThrowPanel *dual = multiThrow(kDualSp4t.name);
    ASSERT_TRUE(dual);
    EXPECT_EQ(dual->CounterCaptions(), gangedCaptions);
    EXPECT_EQ(Module1().CountersFromDual, 0);

    // The close box hands nothing back: the dual panel starts from its own captions.
    ganged = nullptr;
    QTest::mouseClick(qobject_cast<TestForm_2SP4T *>(dual)->Command2, Qt::LeftButton);
    settle();
    ganged = multiThrow(TestForm_2SP4T_Dual::kName);
    ASSERT_TRUE(ganged);
    press(0, ganged);
    ganged->close();
    settle();
    dual = multiThrow(kDualSp4t.name);
    ASSERT_TRUE(dual);
    EXPECT_EQ(dual->CounterCaptions(), QStringList(8, QStringLiteral("0")));
}

// Eight captions are handed back before a single SP6T opens. The panel must take the first six and
// must not load the ganged panel to get them.
TEST_F(CounterCaptions, HandedBackCaptionsNeedNoGangedWindow)
{
    const QStringList captions{"11", "12", "13", "14", "15", "16", "17", "18"};
    countercaptions::HandBack(captions);
    ASSERT_TRUE(open(Road::Demo, kSingleSp6t));
    EXPECT_EQ(selector()->CounterCaptions(), captions.mid(0, 6));
    EXPECT_FALSE(Forms().isLoaded(QString::fromLatin1(TestForm_2SP4T_Dual::kName)))
        << "the captions came as values, not from a window loaded for them";
    EXPECT_EQ(Module1().CountersFromDual, 0);
}

// ---- The sequence editor's round trip ----------------------------------------------------------

// The sequence editor as far as the panels meet it: it keeps what a panel hands it and, when it
// closes, shows the panel its box kind names.
class EditorStandIn : public Form {
public:
    // Only the two labels the panels fill are created, so label() can find them by name.
    EditorStandIn()
    {
        for (const char *name : {"Label9", "Label15"}) {
            auto *label = new QLabel(this);
            label->setObjectName(QString::fromLatin1(name));
        }
    }
    QString label(const char *name) const { return findChild<QLabel *>(QString::fromLatin1(name))->text(); }

protected:
    // A Label15 containing "MTS" returns to the transfer panel. Otherwise the switch-kind property
    // picks the panel, and a kind not in the map shows nothing. The transfer rows use kinds 2 and
    // 3, so they rely on the first branch.
    void Form_QueryUnload(UnloadMode, bool &) override
    {
        static const std::map<int, QString> panels{{40, WindowNames::kTestForm_1to4},
                                                   {44, WindowNames::kTestForm_2SP4T},
                                                   {46, WindowNames::kTestForm_2SP6T},
                                                   {48, WindowNames::kTestForm_1SP6T}};
        const int kind = property(WindowProperties::kNoOfSwitch).toInt();
        if (label("Label15").contains(QLatin1String("MTS")))
            Forms().show(QString::fromLatin1(WindowNames::kMTSForm));
        else if (panels.count(kind))
            Forms().show(panels.at(kind));
    }
};

struct EditorCase {
    const char *name;
    PanelKind panel;
    // This sets the box's positions before the panel opens, so the return can be checked to
    // restore them.
    std::function<void(boxsim::BoxState &)> positions;
    int boxKind;
    Tokens usbReturn; // what the panel sends when it comes back: its load's restore, its activation
    Tokens ethernetReturn;
};

// clang-format off
const EditorCase kEditor[] = {
    {"DualSp6t", kDualSp6t, [](boxsim::BoxState &s) { s.sp6tA = 2; s.sp6tB = 4; }, 46,
     {"SP6T:A=2", "SP6T:B=4", "SP6T:A=2", "SP6T:B=4"}, {"SP6T:A=2", "SP6T:B=4", "SP6T:A=2", "SP6T:B=4"}},
    {"DualSp4t", kDualSp4t, [](boxsim::BoxState &s) { s.stateWord = 0x42; }, 44,
     {"P=66", "P=66"}, {"P=66", "P=66"}},
    // Over Ethernet the single SP4T's position comes with the first poll only.
    {"SingleSp4t", kSingleSp4t, [](boxsim::BoxState &s) { s.stateWord = 8; }, 40, {"P=8", "P=8"}, {"P=8"}},
    {"SingleSp6t", kSingleSp6t, [](boxsim::BoxState &s) { s.sp6tA = 3; }, 48,
     {"SP6T:A=3", "SP6T:A=3"}, {"SP6T:A=3", "SP6T:A=3"}},
    {"ThreeTransfers", {WindowNames::kMTSForm, 3, "VK-3MTS-26"}, [](boxsim::BoxState &s) { s.stateWord = 5; }, 3,
     {"A=1", "B=0", "C=1"}, {"A=1", "B=0", "C=1"}},
    {"TwoTransfers", {WindowNames::kMTSForm, 3, "VK-2MTS-40"}, [](boxsim::BoxState &s) { s.stateWord = 2; }, 2,
     {"A=0", "B=1"}, {"A=0", "B=1"}},
};
// clang-format on

class SequenceEditorTrip : public MultiThrowRoadTest,
                           public ::testing::WithParamInterface<MtRow<EditorCase>> {
protected:
    void registerPanels() override
    {
        MultiThrowRoadTest::registerPanels();
        Forms().registerForm<EditorStandIn>(QString::fromLatin1(WindowNames::kUserSeq2));
    }
};

// Leaving for the editor must hand over kind, model and serial, unload the panel and send nothing.
// Coming back must reload the panel and send exactly the row's tokens.
TEST_P(SequenceEditorTrip, HandsTheBoxOverAndComesBackAfresh)
{
    const auto &[road, c] = GetParam();
    boxsim::BoxState state = BoxFor(c.panel.model);
    c.positions(state);
    ASSERT_TRUE(open(road, QString::fromLatin1(c.panel.name), state));
    const QString panelName = QString::fromLatin1(c.panel.name);
    QTest::mouseClick(panel()->SequenceButton, Qt::LeftButton);
    settle();
    auto *editor =
        dynamic_cast<EditorStandIn *>(Forms().loaded(QString::fromLatin1(WindowNames::kUserSeq2)).data());
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->property(WindowProperties::kNoOfSwitch).toInt(), c.boxKind);
    EXPECT_EQ(editor->property(WindowProperties::kModelName).toString().toStdString(), c.panel.model);
    EXPECT_EQ(editor->label("Label15").toStdString(), c.panel.model);
    EXPECT_EQ(editor->label("Label9").toStdString(), "11501010001");
    EXPECT_FALSE(Forms().isLoaded(panelName));
    EXPECT_EQ(commands(), Tokens{}) << "nothing stored, the box stays connected";
    if (road == Road::Usb) {
        // A status of 1 is checked, the opposite of the 0 the operator's close must leave.
        EXPECT_EQ(USBSwitch().GetConnectionStatus(), 1);
    }

    // The return's tokens are compared from here on, so they are not mixed with the opening's.
    mark();
    editor->close();
    settle();
    // The panel is reloaded as a new window, so waitFor keeps looking it up by name until it is
    // visible.
    ASSERT_TRUE(waitFor([&] {
        const QPointer<QWidget> back = Forms().loaded(panelName);
        return back && back->isVisible();
    }));
    // A further settle lets the load's restore and the activation finish sending before the tokens
    // are compared.
    settle();
    EXPECT_EQ(commands(), road == Road::Usb ? c.usbReturn : c.ethernetReturn);
    EXPECT_TRUE(dialogs.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Panels, SequenceEditorTrip,
                         ::testing::ValuesIn(MtRows(kEditor, std::array{Road::Usb, Road::Http})),
                         MtRowName<EditorCase>);

// ---- The operator's close ----------------------------------------------------------------------

struct CloseCase {
    const char *name;
    PanelKind panel;
};

const CloseCase kCloses[] = {
    {"DualSp6t", kDualSp6t},
    {"DualSp4t", kDualSp4t},
    {"SingleSp4t", kSingleSp4t},
    {"SingleSp6t", kSingleSp6t},
    {"Transfer", {WindowNames::kMTSForm, 3, "VK-2MTS-26"}},
};

class OperatorClose : public MultiThrowRoadTest, public ::testing::WithParamInterface<MtRow<CloseCase>> {};

// An operator's close sends only "STORECOUNTERS", unloads the panel, and shows the start window
// with its end-program property set.
TEST_P(OperatorClose, StoresTheCountersAndShowsTheStartWindow)
{
    const auto &[road, c] = GetParam();
    ASSERT_TRUE(open(road, c.panel));
    closeByOperator();
    EXPECT_EQ(commands(), Tokens{"STORECOUNTERS"});
    EXPECT_FALSE(Forms().isLoaded(QString::fromLatin1(c.panel.name)));
    const QPointer<QWidget> start = Forms().loaded(QString::fromLatin1(WindowNames::kStart));
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(start->property(WindowProperties::kEndProg).toBool());
    if (road == Road::Usb) {
        EXPECT_EQ(USBSwitch().GetConnectionStatus(), 0) << "the USB box is let go";
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, OperatorClose,
                         ::testing::ValuesIn(MtRows(kCloses, std::array{Road::Usb, Road::Http})),
                         MtRowName<CloseCase>);

// ---- Every road to every panel -----------------------------------------------------------------

struct RouteCase {
    const char *name;
    PanelKind panel;
};

// Each table lists model tokens that must reach the panel named beside them on its own roads.
const RouteCase kUsbRoutes[] = {
    {"DualSp6tR", {WindowNames::kTestForm_2SP6T, 0, "VK-2SP6T-40R"}},
    {"HnxDualSp4t", {WindowNames::kTestForm_2SP4T, 0, "HNX-2SP4T"}},
    {"PdSingleSp4t", {WindowNames::kTestForm_1to4, 0, "PD-1SP4T-A18"}},
    {"SingleSp6tLp", {WindowNames::kTestForm_1SP6T, 0, "VK-1SP6T-18LP"}},
    {"OneTransfer", {WindowNames::kMTSForm, 3, "VK-1MTS-18"}},
};
const RouteCase kEthernetRoutes[] = {
    {"DualSp6t", {WindowNames::kTestForm_2SP6T, 0, "VK-2SP6T-50"}},
    {"DualSp4t", {WindowNames::kTestForm_2SP4T, 0, "VK-2SP4T-26"}},
    {"SingleSp4t", {WindowNames::kTestForm_1to4, 0, "VK-1SP4T-40"}},
    {"SingleSp6t", {WindowNames::kTestForm_1SP6T, 0, "VK-1SP6T-26"}},
    {"OneTransfer", {WindowNames::kMTSForm, 3, "VK-1MTS-18"}},
    {"ThreeTransfers", {WindowNames::kMTSForm, 3, "VK-3MTS-40"}},
};
const RouteCase kDemoRoutes[] = {
    {"DualSp6tR", {WindowNames::kTestForm_2SP6T, 0, "VK-2SP6T-40R"}},
    {"DualSp4t", {WindowNames::kTestForm_2SP4T, 0, "VK-2SP4T-50"}},
    {"SingleSp4t", {WindowNames::kTestForm_1to4, 0, "VK-1SP4T-26"}},
    {"SingleSp6t", {WindowNames::kTestForm_1SP6T, 0, "VK-1SP6T-A18"}},
    {"TwoTransfers", {WindowNames::kMTSForm, 3, "VK-2MTS-12N"}},
};

// USB rows come first, then each Ethernet row on HTTP and on SSH, then the demonstration rows.
std::vector<MtRow<RouteCase>> RouteRows()
{
    std::vector<MtRow<RouteCase>> rows = MtRows(kUsbRoutes, std::array{Road::Usb});
    for (const auto &row : MtRows(kEthernetRoutes, std::array{Road::Http, Road::Ssh}))
        rows.push_back(row);
    for (const auto &row : MtRows(kDemoRoutes, std::array{Road::Demo}))
        rows.push_back(row);
    return rows;
}

class Roads : public MultiThrowRoadTest, public ::testing::WithParamInterface<MtRow<RouteCase>> {};

// Each road must open the model's panel with supply ON, and with the serial number shown on every
// road except the demonstration.
TEST_P(Roads, LeadToThePanelOfTheModel)
{
    const auto &[road, c] = GetParam();
    ASSERT_TRUE(open(road, c.panel));
    const PanelDisplay shown = display();
    EXPECT_EQ(shown.model, c.panel.model);
    EXPECT_EQ(shown.supply, "ON");
    if (road != Road::Demo) {
        EXPECT_EQ(shown.serial, "11501010001");
    }
    // "DEMO" must appear in the title on the demonstration road and nowhere else.
    EXPECT_EQ(panel()->windowTitle().contains(QLatin1String("DEMO")), road == Road::Demo);
    EXPECT_TRUE(dialogs.calls().empty());
    // Models ending in "R" have no connector pictures, but an Ethernet panel shows them.
    if (auto *selectorPanel = selector()) {
        // For example, VK-2SP6T-40R hides its pictures on USB and in the demonstration, while any
        // Ethernet model shows them on HTTP and SSH.
        const bool hidden = road != Road::Http && road != Road::Ssh &&
                            QString::fromLatin1(c.panel.model).endsWith(QLatin1Char('R'));
        for (const PortFigure *figure : selectorPanel->Figure)
            EXPECT_EQ(figure->picturesVisible(), !hidden);
    }
}

// All routes run as one suite, named by row and road.
INSTANTIATE_TEST_SUITE_P(Models, Roads, ::testing::ValuesIn(RouteRows()), MtRowName<RouteCase>);

} // namespace
