// How the one-relay panel TestForm1 and the three-relay panel TestForm_3 are reached and left:
// the hub's routing and the model-name rules of "Ethernet-Config" and the termination pictures,
// TestForm1's own connection at load, TestForm_3's configuration buttons and both panels'
// "User Sequence". Windows the panels hand the box to are stand-ins that keep what they get.
#include "CheckBoxControl.h"
#include "CommandTokens.h"
#include "FormRegistry.h"
#include "PanelRules.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "SmallPanelCases.h"
#include "WindowNames.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include <array>
#include <memory>
#include <vector>

namespace {

using namespace smallpanels;
using paneltest::kAllRoads;
using paneltest::kEthernetRoads;
using paneltest::PanelRoadTest;

// The hub must be unloaded after routing, the start window must stay hidden after a hand-off, and
// the user-sequence editor is registered as a StubWindow.
constexpr auto &kHub = WindowNames::kHubPanel;
constexpr auto &kStartWindow = WindowNames::kStart;
constexpr auto &kEditor = WindowNames::kUserSeq2;
// These are the windows that TestForm_3's four configuration buttons show, in the same order as
// kConfigButtons.
constexpr std::array<const char *, 4> kConfigurationPanels{
    WindowNames::kTestForm_31, WindowNames::kTestForm_32, WindowNames::kAalone_B_IN, WindowNames::kC_IN};

// A linear search for an exact token in a command log, used to tell which queries a load sent.
bool Holds(const Tokens &tokens, const std::string &token)
{
    return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
}

// The fixture with stand-ins for the windows the panels hand the box to.
class HandOffTest : public PanelRoadTest {
protected:
    // Registers a StubWindow under each configuration-panel name and under the editor's name, so a
    // hand-off loads an object the test can inspect afterwards.
    void registerPanels() override
    {
        for (const char *name : kConfigurationPanels)
            Forms().registerForm<StubWindow>(QString::fromLatin1(name));
        Forms().registerForm<StubWindow>(QString::fromLatin1(kEditor));
    }
    // Returns false when the start window was never loaded, has been destroyed (the QPointer is
    // then null) or is hidden.
    static bool startWindowShown()
    {
        const QPointer<QWidget> start = Forms().loaded(QString::fromLatin1(kStartWindow));
        return start && start->isVisible();
    }
};

// ---- Routing and the model-name rules --------------------------------------------------------

struct ModelCase {
    // The panel window the box is opened in.
    const char *panel;
    const char *model;
    // Written into the box state, so it matters only where the panel reads the firmware over
    // Ethernet.
    const char *ethernetFirmware; // the firmware text over Ethernet
    bool networkButton;           // "Ethernet-Config" shown
    bool terminations;            // the termination pictures shown
};

// On USB the hub routes the name; "Ethernet-Config" follows the name alone (TestForm1: exactly
// "WJ-741" or holding "VK"; TestForm_3: holding "VK").
// clang-format off
const ModelCase kUsbModels[] = {
    {WindowNames::kTestForm1,  "WJ-741",          "E9", true,  true},
    {WindowNames::kTestForm1,  "VK-1SPDT-A18",    "E9", true,  true},
    {WindowNames::kTestForm1,  "VK-1SPDT-48V",    "E9", true,  true},
    {WindowNames::kTestForm1,  "VK-1SPDT-A26",    "E9", true,  true},
    {WindowNames::kTestForm1,  "VK-1SPDT-50",     "E9", true,  false},
    {WindowNames::kTestForm1,  "HNX-1SPDT-A18",   "E9", false, true},
    {WindowNames::kTestForm1,  "HNX-1SPDT-A18XL", "E9", false, true},
    {WindowNames::kTestForm_3, "VK-3SPDT-A18",    "E9", true,  true},
    {WindowNames::kTestForm_3, "VK-3SPDT-50",     "E9", true,  false},
    {WindowNames::kTestForm_3, "HNX-3SPDT-A18",   "E9", false, true},
    {WindowNames::kTestForm_3, "HNX-3SPDT-A18XL", "E9", false, true},
};
// Over Ethernet the firmware text shows it ("121" in it, or "E9" and later); TestForm1 also for
// the model "WJ-741" whatever its firmware.
const ModelCase kEthernetModels[] = {
    {WindowNames::kTestForm1,  "WJ-741",          "D1",   true,  true},
    {WindowNames::kTestForm1,  "WJ-741",          "E9",   true,  true},
    {WindowNames::kTestForm1,  "VK-1SPDT-A18",    "D1",   false, true},
    {WindowNames::kTestForm1,  "VK-1SPDT-A18",    "E9",   true,  true},
    {WindowNames::kTestForm1,  "HNX-1SPDT-A18",   "A121", true,  true},
    {WindowNames::kTestForm1,  "VK-1SPDT-50",     "E9",   true,  false},
    {WindowNames::kTestForm1,  "VK-1SPDT-40",     "E9",   true,  false},
    {WindowNames::kTestForm1,  "VK-1SPDT-A26",    "E9",   true,  true},
    {WindowNames::kTestForm1,  "VK-1SPDT-48V",    "E9",   true,  true},
    {WindowNames::kTestForm_3, "VK-3SPDT-A18",    "D1",   false, true},
    {WindowNames::kTestForm_3, "VK-3SPDT-A18",    "E9",   true,  true},
    {WindowNames::kTestForm_3, "HNX-3SPDT-A18",   "A121", true,  true},
    {WindowNames::kTestForm_3, "VK-3SPDT-50",     "E9",   true,  false},
    {WindowNames::kTestForm_3, "VK-3SPDT-40",     "E9",   true,  false},
    {WindowNames::kTestForm_3, "VK-3SPDT-A26",    "E9",   true,  true},
    {WindowNames::kTestForm_3, "VK-3SPDT-48V",    "E9",   true,  true},
};
// A demonstration reads no name: "Ethernet-Config" stays hidden.
const ModelCase kDemoModels[] = {
    {WindowNames::kTestForm1,  "VK-1SPDT-A18",    "E9", false, true},
    {WindowNames::kTestForm1,  "VK-1SPDT-A26",    "E9", false, true},
    {WindowNames::kTestForm1,  "VK-1SPDT-50",     "E9", false, false},
    {WindowNames::kTestForm_3, "VK-3SPDT-A18",    "E9", false, true},
    {WindowNames::kTestForm_3, "VK-3SPDT-50",     "E9", false, false},
};
// clang-format on

struct ModelRow {
    std::string name;
    Road road;
    ModelCase c;
};
// Gives googletest the row's name to print in place of the struct's bytes.
void PrintTo(const ModelRow &row, std::ostream *out)
{
    *out << row.name;
}

// N is deduced from the array, and the roads loop is the outer one, so rows group by road. Each
// row's name is the panel, road, model and " fw " plus firmware, joined by spaces, which keeps
// repeated models with different firmware apart.
template <std::size_t N, class Roads>
void AddModelRows(std::vector<ModelRow> &rows, const ModelCase (&cases)[N], const Roads &roads)
{
    for (Road road : roads)
        for (const ModelCase &c : cases)
            rows.push_back(
                {std::string(c.panel) + " " + RoadName(road) + " " + c.model + " fw " + c.ethernetFirmware,
                 road, c});
}

// USB cases run only on Road::Usb, Ethernet cases on every road in kEthernetRoads, and
// demonstration cases only on Road::Demo: 11 + 16 × the Ethernet road count + 5 rows.
std::vector<ModelRow> ModelRows()
{
    std::vector<ModelRow> rows;
    AddModelRows(rows, kUsbModels, std::array{Road::Usb});
    AddModelRows(rows, kEthernetModels, kEthernetRoads);
    AddModelRows(rows, kDemoModels, std::array{Road::Demo});
    return rows;
}

class ModelRules : public HandOffTest, public ::testing::WithParamInterface<ModelRow> {};

TEST_P(ModelRules, RoutingNetworkButtonAndTerminationsFollowTheModelName)
{
    const ModelRow &row = GetParam();
    SCOPED_TRACE(row.name);
    // Relay A alone is energized (bit 0), so the USB relay check can tell the relays apart.
    boxsim::BoxState state = paneltest::BoxFor(row.c.model);
    state.ethernetFirmware = row.c.ethernetFirmware;
    state.stateWord = 0b001;
    ASSERT_TRUE(open(row.road, QString::fromLatin1(row.c.panel), state));
    const paneltest::PanelDisplay shown = display();
    EXPECT_EQ(shown.model, row.c.model);
    EXPECT_EQ(shown.networkButton, row.c.networkButton);
    // The expected terminations string has one character per relay, all '1' or all '0'; for
    // example, a three-relay model with pictures expects "111".
    EXPECT_EQ(shown.terminations,
              std::string(std::size_t(panel()->relayCount()), row.c.terminations ? '1' : '0'));
    EXPECT_FALSE(Forms().isLoaded(QString::fromLatin1(kHub))) << "the hub does not stay";
    // Reading the log from 0 covers everything the box received since it was built, including the
    // hub's routing.
    EXPECT_EQ(boxsim::CommandsOnly(box().commandLogSince(0)), Tokens{})
        << "nothing is sent on the way to the panel, nor by its activation";
    // Only USB keeps the hub's open box and reads its relays here. On the other roads only the
    // name-driven display is compared.
    if (row.road == Road::Usb) {
        EXPECT_EQ(USBSwitch().GetConnectionStatus(), 1) << "the hub's box stays open for the panel";
        EXPECT_EQ(Module1().SelectedSN, "11501010001");
        EXPECT_EQ(shown.relays, Relays(0b001, panel()->relayCount()));
    }
    EXPECT_TRUE(dialogs.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Panels, ModelRules, ::testing::ValuesIn(ModelRows()), RowName<ModelRow>);

// ---- A box that names no model ---------------------------------------------------------------

struct NamelessRow {
    std::string name;
    PanelKind panel;
    const char *designModel;
};
void PrintTo(const NamelessRow &row, std::ostream *out)
{
    *out << row.name;
}
// Each small panel with the model it shows when the box reports none.
const NamelessRow kNameless[] = {
    {WindowNames::kTestForm1, kOneRelay, "HNX-1SPDT-A18"},
    {WindowNames::kTestForm_3, kThreeRelay, "HNX-3SPDT-A18"},
};

class NamelessBox : public HandOffTest, public ::testing::WithParamInterface<NamelessRow> {};

// Shown anew (as after the sequence editor) for the open USB box that now reports no model name:
// the new window keeps its design model and no "Ethernet-Config".
TEST_P(NamelessBox, KeepsTheDesignModelAndNoNetworkButton)
{
    const NamelessRow &row = GetParam();
    SCOPED_TRACE(row.name);
    // The panel's default box is a VK model, so the button is shown before the name is cleared;
    // this makes its later absence meaningful.
    ASSERT_TRUE(open(Road::Usb, row.panel));
    ASSERT_TRUE(display().networkButton) << "a VK model shows it";
    // The panel is unloaded before the name is cleared, so showAnew builds a new window whose load
    // reads the nameless box.
    panel()->Unload();
    settle();
    changeBox([](boxsim::BoxState &s) { s.modelName.clear(); });
    ASSERT_TRUE(showAnew(QString::fromLatin1(row.panel.name)));
    const paneltest::PanelDisplay shown = display();
    EXPECT_EQ(shown.model, row.designModel);
    EXPECT_FALSE(shown.networkButton);
    EXPECT_EQ(shown.serial, "11501010001");
    EXPECT_EQ(commands(), Tokens{});
    EXPECT_TRUE(dialogs.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Panels, NamelessBox, ::testing::ValuesIn(kNameless), RowName<NamelessRow>);

// ---- TestForm1 opens its USB box itself ------------------------------------------------------

enum class Boxes { Two, None };
struct ConnectCase {
    std::string name;
    const char *selectedSN;
    Boxes boxes;
    // An empty serial means no box was found; the test then ends at the lost-box prompt.
    const char *serial; // the box the panel shows; "" none
    const char *model;
    // The expected state of relay A on the box the panel ends up on; this is 0 for the second box,
    // whose state is not set.
    uint8_t word;
};
void PrintTo(const ConnectCase &c, std::ostream *out)
{
    *out << c.name;
}

// The first box is opened through the hub with relay A energized. An empty SelectedSN lands on it,
// while "11501010002" picks the added box.
const ConnectCase kConnects[] = {
    {"empty SelectedSN opens the first box", "", Boxes::Two, "11501010001", "VK-1SPDT-A18", 0b1},
    {"SelectedSN opens that box", "11501010002", Boxes::Two, "11501010002", "VK-1SPDT-48V", 0b0},
    {"no box is reported by the first poll", "", Boxes::None, "", "", 0},
};

class ConnectOnLoad : public HandOffTest, public ::testing::WithParamInterface<ConnectCase> {};

// The panel comes back with no box open (as after the sequence editor when the box was lost);
// its load connects to SelectedSN, or to the first box found when that is empty.
TEST_P(ConnectOnLoad, TheLoadOpensTheBoxAndShowsItsRelays)
{
    const ConnectCase &c = GetParam();
    SCOPED_TRACE(c.name);
    boxsim::BoxState first = paneltest::BoxFor("VK-1SPDT-A18", "11501010001");
    first.stateWord = 0b1;
    ASSERT_TRUE(open(Road::Usb, QString::fromLatin1(kOneRelay.name), first));
    auto second = std::make_shared<boxsim::BoxModel>(paneltest::BoxFor("VK-1SPDT-48V", "11501010002"));
    bus.addBox(second);
    panel()->Unload();
    settle();
    // Disconnecting after the unload leaves the next load with no open box, so it must open one
    // itself.
    USBSwitch().Disconnect();
    Module1().SelectedSN = c.selectedSN;
    if (c.boxes == Boxes::None)
        for (const device::HidInterfaceInfo &info : bus.enumerate(boxsim::SimHidBus::kVendorId))
            bus.unplug(info.path);
    // Marks are taken after the setup, so log(), commands() and secondMark cover only the load and
    // the activation.
    mark();
    const std::size_t secondMark = second->commandLogMark();

    // Loading without showing separates what the load does from what the activation's first poll
    // does.
    QPointer<QWidget> loaded = Forms().load(QString::fromLatin1(kOneRelay.name));
    auto *loadedPanel = qobject_cast<FreeControlPanel *>(loaded.data());
    ASSERT_TRUE(loadedPanel);
    EXPECT_TRUE(dialogs.calls().empty()) << "the load reports nothing";
    EXPECT_EQ(loadedPanel->Check1[0]->isTicked(), c.word == 1) << "relay A before the first poll";

    std::string prompt;
    // With no box, the activation's poll raises the lost-USB prompt. Answering Cancel records the
    // text and is expected to end the program.
    if (c.boxes == Boxes::None)
        dialogs.answerWith([&](const ScriptedDialogs::Call &call) {
            prompt = call.text.toStdString();
            return MsgResult::Cancel;
        });
    ASSERT_TRUE(showAnew(QString::fromLatin1(kOneRelay.name)));
    if (c.boxes == Boxes::None) {
        EXPECT_EQ(prompt, kUsbLostPrompt) << "the activation's poll finds no box";
        EXPECT_TRUE(ends.ended());
        return;
    }
    // Both the module's ConnectedSN and the panel's serial must name the box chosen by SelectedSN,
    // or the first box when SelectedSN is empty.
    EXPECT_EQ(Module1().ConnectedSN, c.serial);
    const paneltest::PanelDisplay shown = display();
    EXPECT_EQ(shown.serial, c.serial);
    EXPECT_EQ(shown.model, c.model);
    EXPECT_EQ(shown.relays, c.word ? "1" : "0");
    EXPECT_EQ(boxsim::CommandsOnly(log()), Tokens{});
    // Neither box receives a command; any traffic recorded there must be queries only.
    EXPECT_EQ(boxsim::CommandsOnly(second->commandLogSince(secondMark)), Tokens{});
    EXPECT_TRUE(dialogs.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(OneRelay, ConnectOnLoad, ::testing::ValuesIn(kConnects), RowName<ConnectCase>);

struct OpenBoxCase {
    std::string name;
    uint8_t word;
};
void PrintTo(const OpenBoxCase &c, std::ostream *out)
{
    *out << c.name;
}
// Both states of relay A are run, so the check box is shown to follow the box rather than a
// default.
const OpenBoxCase kOpenBoxes[] = {{"relay A energized", 0b1}, {"relay A at rest", 0b0}};

class OpenBox : public HandOffTest, public ::testing::WithParamInterface<OpenBoxCase> {};

// With the hub's box still open the load's connect finds it answering (no new opening, so no
// serial-number read) and relay A shows the box's state before any poll; nothing is re-sent.
TEST_P(OpenBox, TheLoadTakesTheOpenBoxAndItsRelayWithoutSending)
{
    const OpenBoxCase &c = GetParam();
    SCOPED_TRACE(c.name);
    boxsim::BoxState state = paneltest::BoxFor(kOneRelay.model);
    state.stateWord = c.word;
    ASSERT_TRUE(open(Road::Usb, QString::fromLatin1(kOneRelay.name), state));
    EXPECT_EQ(boxsim::CommandsOnly(box().commandLogSince(0)), Tokens{})
        << "the hub and the activation send nothing";
    EXPECT_EQ(display().relays, c.word ? "1" : "0");

    // The box stays open across the unload, so the next load's connect finds a box already
    // answering.
    panel()->Unload(); // as a hand-off does: the box stays open
    settle();
    QPointer<QWidget> loaded = Forms().load(QString::fromLatin1(kOneRelay.name));
    auto *loadedPanel = qobject_cast<FreeControlPanel *>(loaded.data());
    ASSERT_TRUE(loadedPanel);
    EXPECT_EQ(loadedPanel->Check1[0]->isTicked(), c.word == 1) << "relay A before the first poll";
    // The load queries the relay state but not the serial number. Asking for ?SN would mean the
    // box was opened again.
    EXPECT_TRUE(Holds(log(), "?STATE"));
    EXPECT_FALSE(Holds(log(), "?SN")) << "the open box is not opened anew";
    EXPECT_EQ(USBSwitch().GetConnectionStatus(), 1);
    ASSERT_TRUE(showAnew(QString::fromLatin1(kOneRelay.name)));
    EXPECT_EQ(commands(), Tokens{}) << "the activation sends nothing";
    EXPECT_EQ(display().relays, c.word ? "1" : "0");
}

INSTANTIATE_TEST_SUITE_P(OneRelay, OpenBox, ::testing::ValuesIn(kOpenBoxes), RowName<OpenBoxCase>);

// ---- TestForm_3's configuration buttons ------------------------------------------------------

struct ConfigButton {
    const char *button;
    const char *shown; // the caption as it shows ("&&" shows one "&")
    const char *panel; // the configuration panel it shows
};
// The captions, double spaces included, must match the displayed text exactly.
const ConfigButton kConfigButtons[] = {
    {"Command1", "Use as  3PDT Switch", WindowNames::kTestForm_31},
    {"Command3", "Use as DPDT & SPDT Switches", WindowNames::kTestForm_32},
    {"Command5", "Use as SP3T & SPDT Switches", WindowNames::kAalone_B_IN},
    {"Command2", "Use as  SP4T Switch", WindowNames::kC_IN},
};

struct ConfigRow {
    std::string name;
    Road road;
    int position; // top to bottom in the frame
    ConfigButton b;
};
void PrintTo(const ConfigRow &row, std::ostream *out)
{
    *out << row.name;
}

// Every road is crossed with every button. The position is the button's index in kConfigButtons,
// which is also its expected top-to-bottom place, so Command2 is expected at position 3.
std::vector<ConfigRow> ConfigRows()
{
    std::vector<ConfigRow> rows;
    for (Road road : kAllRoads)
        for (int i = 0; i < int(std::size(kConfigButtons)); ++i)
            rows.push_back(
                {std::string(RoadName(road)) + " " + kConfigButtons[i].panel, road, i, kConfigButtons[i]});
    return rows;
}

// Reads the name that the accessibility layer reports, which is the displayed caption rather than
// the raw text with its "&&". It returns an empty string when the widget has no accessible
// interface.
QString ShownText(QWidget *button)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

class ConfigurationButton : public HandOffTest, public ::testing::WithParamInterface<ConfigRow> {};

TEST_P(ConfigurationButton, HandsTheConnectedBoxToItsPanelAndComesBackAnew)
{
    const ConfigRow &row = GetParam();
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(open(row.road, kThreeRelay));
    auto *button = panel()->findChild<QPushButton *>(QString::fromLatin1(row.b.button));
    ASSERT_TRUE(button);
    EXPECT_EQ(ShownText(button).toStdString(), row.b.shown);
    EXPECT_TRUE(button->isEnabled());
    QList<QPushButton *> frame =
        panel()->findChild<QWidget *>(QStringLiteral("Frame1"))->findChildren<QPushButton *>();
    // Sorting Frame1's buttons by y turns list order into on-screen order, so indexOf gives the
    // visual position.
    std::sort(frame.begin(), frame.end(), [](QPushButton *a, QPushButton *b) { return a->y() < b->y(); });
    ASSERT_EQ(frame.size(), 4);
    EXPECT_EQ(frame.indexOf(button), row.position) << "top to bottom";
    // In the demonstration, clicking relay 1 changes a counter that the reloaded panel must not
    // keep.
    if (row.road == Road::Demo)
        clickRelay(1); // a count the panel loses when it is left

    QTest::mouseClick(button, Qt::LeftButton);
    settle();
    EXPECT_FALSE(panel()) << "TestForm_3 unloads";
    StubWindow *target = LoadedStub(row.b.panel);
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->isVisible());
    // A hand-off neither stores nor sends anything; the configuration panel receives the box as it
    // is.
    EXPECT_EQ(commands(), Tokens{}) << "nothing stored, nothing sent";
    if (row.road == Road::Usb) {
        EXPECT_EQ(USBSwitch().GetConnectionStatus(), 1) << "the box stays open";
    }
    EXPECT_FALSE(startWindowShown());
    EXPECT_TRUE(dialogs.calls().empty());

    // The configuration panel moved the relays; going back loads TestForm_3 anew, which reads them.
    constexpr uint8_t moved = 0b110;
    // The new state is written while the configuration panel is up, and TestForm_3 is shown anew
    // before that panel unloads, so the fresh load must read 0b110.
    changeBox([](boxsim::BoxState &s) { s.stateWord = moved; });
    ASSERT_TRUE(showAnew(QString::fromLatin1(kThreeRelay.name)));
    target->Unload();
    settle();
    const paneltest::PanelDisplay shown = display();
    // The demonstration reads no box, so its relays come back at rest and its counter shows the
    // value the load sets. The other roads show the box's moved state, "011" or "110" as Relays
    // orders it.
    if (row.road == Road::Demo) {
        EXPECT_EQ(shown.relays, "000");
        EXPECT_EQ(shown.counters.at(1), "10,000,001") << "the load sets the demonstration counters again";
    } else {
        EXPECT_EQ(shown.relays, Relays(moved, 3));
    }
    EXPECT_EQ(commands(), Tokens{});
    EXPECT_FALSE(ends.ended());
}

INSTANTIATE_TEST_SUITE_P(ThreeRelay, ConfigurationButton, ::testing::ValuesIn(ConfigRows()),
                         RowName<ConfigRow>);

// ---- "User Sequence" -------------------------------------------------------------------------

struct SequenceRow {
    std::string name;
    PanelKind panel;
    Road road;
};
void PrintTo(const SequenceRow &row, std::ostream *out)
{
    *out << row.name;
}

// Every small panel is crossed with every road.
std::vector<SequenceRow> SequenceRows()
{
    std::vector<SequenceRow> rows;
    for (const PanelKind &panel : kSmallPanels)
        for (Road road : kAllRoads)
            rows.push_back({std::string(panel.name) + " " + RoadName(road), panel, road});
    return rows;
}

class UserSequence : public HandOffTest, public ::testing::WithParamInterface<SequenceRow> {};

TEST_P(UserSequence, HandsTheBoxKindAndIdentityToTheEditorAndComesBackAnew)
{
    const SequenceRow &row = GetParam();
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(open(row.road, row.panel));
    const paneltest::PanelDisplay before = display();

    QTest::mouseClick(panel()->SequenceButton, Qt::LeftButton);
    settle();
    EXPECT_FALSE(panel()) << "the panel unloads";
    StubWindow *editor = LoadedStub(kEditor);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    // The editor receives the relay count and the model as window properties, and the model and
    // serial as the panel showed them in Label15 and Label9.
    EXPECT_EQ(editor->property(WindowProperties::kNoOfSwitch).toInt(), row.panel.relays);
    EXPECT_EQ(editor->property(WindowProperties::kModelName).toString().toStdString(), before.model);
    EXPECT_EQ(editor->label("Label15").toStdString(), before.model);
    EXPECT_EQ(editor->label("Label9").toStdString(), before.serial);
    EXPECT_EQ(commands(), Tokens{}) << "nothing stored, nothing sent";
    if (row.road == Road::Usb) {
        EXPECT_EQ(USBSwitch().GetConnectionStatus(), 1) << "the box stays open for the editor";
    }
    EXPECT_FALSE(startWindowShown());

    // The editor closes and shows the panel again: a new window that reads the relays.
    constexpr uint8_t moved = 0b101;
    // 0b101 moves relays A and C, so a panel that kept its old display would differ from one that
    // read the box. The demonstration, which reads no box, expects all relays at rest.
    changeBox([](boxsim::BoxState &s) { s.stateWord = moved; });
    ASSERT_TRUE(showAnew(QString::fromLatin1(row.panel.name)));
    editor->Unload();
    settle();
    EXPECT_EQ(display().relays,
              row.road == Road::Demo ? Relays(0, row.panel.relays) : Relays(moved, row.panel.relays));
    if (row.road == Road::Usb) {
        EXPECT_EQ(USBSwitch().GetConnectionStatus(), 1);
    }
    EXPECT_EQ(commands(), Tokens{});
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_FALSE(ends.ended());
}

INSTANTIATE_TEST_SUITE_P(Panels, UserSequence, ::testing::ValuesIn(SequenceRows()), RowName<SequenceRow>);

} // namespace
