// The eight-relay panel TestForm_8 where it differs from the other free-control panels: the
// crossed rows of one model, the termination pictures by model, the demonstration counters, the
// relays a box reports at load, and the nine configuration buttons and the windows they open.
#include "CheckBoxControl.h"
#include "FormRegistry.h"
#include "OctalPanels.h"
#include "PanelRoadFixture.h"
#include "RelayFigure.h"
#include "SharedState.h"
#include "TestForm_8.h"
#include "WindowNames.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <string>
#include <string_view>

namespace {

using namespace paneltest;

// Opens TestForm_8 on a chosen road against the box state BoxFor gives for a model, with the relay
// state word set before the load.
class EightRelayTest : public PanelRoadTest {
protected:
    void registerPanels() override { RegisterOctalPanels(); }

    // Null when the open panel is not a TestForm_8, since qobject_cast checks the type.
    TestForm_8 *eight() const { return qobject_cast<TestForm_8 *>(panel()); }

    // word holds one bit per relay with A in bit 0, so the default 0 loads a box with every relay
    // at rest.
    QPointer<FreeControlPanel> openModel(Road road, const std::string &model, uint8_t word = 0)
    {
        boxsim::BoxState state = BoxFor(model);
        state.stateWord = word;
        return open(road, QString::fromLatin1(TestForm_8::kName), state);
    }
};

// ---- Arrangement and pictures by model --------------------------------------------------------

struct ModelCase {
    const char *model;
    Road road;
    bool crossed;             // B/C and F/G trade places
    const char *terminations; // one character per relay
};
void PrintTo(const ModelCase &c, std::ostream *out)
{
    *out << c.model << " on " << RoadName(c.road);
}

// Rows pair models with roads: only the WJVK model is expected to cross its rows, and only the
// SPDT-50 model shows '0' for every termination.
const ModelCase kModels[] = {
    {"HNX-8SPDT-A18", Road::Usb, false, "11111111"},
    {"VK-8SPDT-A18", Road::Telnet, false, "11111111"},
    {"WJVK-8SPDT-A18", Road::Usb, true, "11111111"},
    {"WJVK-8SPDT-A18", Road::Http, true, "11111111"},
    {"VK-8SPDT-50", Road::Usb, false, "00000000"},
    {"VK-8SPDT-50", Road::Ssh, false, "00000000"},
    // SPDT-A40 does not hold "SPDT-40": the pictures stay.
    {"VK-8SPDT-A40", Road::Usb, false, "11111111"},
};

class EightRelayModel : public EightRelayTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(EightRelayModel, ArrangesTheRowsAndPicturesByModel)
{
    const ModelCase &c = GetParam();
    ASSERT_TRUE(openModel(c.road, c.model));
    EXPECT_EQ(display().terminations, c.terminations);
    // A TestForm_8 built here and never opened against a box supplies the design positions to
    // compare against.
    TestForm_8 design;
    const auto at = [](QWidget *w) { return w->pos(); };
    QWidget *b = eight()->FrameB, *cc = eight()->FrameC, *f = eight()->FrameF, *g = eight()->FrameG;
    // When crossed, B and C each sit at the other's design position, and so do F and G.
    if (c.crossed) {
        EXPECT_EQ(at(b), at(design.FrameC));
        EXPECT_EQ(at(cc), at(design.FrameB));
        EXPECT_EQ(at(f), at(design.FrameG));
        EXPECT_EQ(at(g), at(design.FrameF));
    } else {
        EXPECT_EQ(at(b), at(design.FrameB));
        EXPECT_EQ(at(cc), at(design.FrameC));
        EXPECT_EQ(at(f), at(design.FrameF));
        EXPECT_EQ(at(g), at(design.FrameG));
    }
    // Each moved frame carries its relay's check box, drawing and counter.
    EXPECT_EQ(eight()->Check1[1]->parentWidget(), b);
    EXPECT_EQ(eight()->Relay[2]->parentWidget(), cc);
    EXPECT_EQ(eight()->LabelCS[5]->parentWidget(), f);
    EXPECT_EQ(eight()->Check1[6]->parentWidget(), g);
}

INSTANTIATE_TEST_SUITE_P(Models, EightRelayModel, ::testing::ValuesIn(kModels));

// ---- Relays at load and clicks ------------------------------------------------------------------

struct StateCase {
    const char *name;
    Road road;
    uint8_t word;
    const char *shown;
    std::vector<int> clicks;
    Tokens sent;
};
void PrintTo(const StateCase &c, std::ostream *out)
{
    *out << c.name;
}

// Bit 0 is relay A: 0x09 sets A and D and shows "10010000", while 0xF0 sets E to H. Clicks are
// 0-based relay indexes, and each sends the flipped value, so clicking relay 7 on 0x09 (H at rest)
// sends "H=1".
const StateCase kStates[] = {
    {"UsbAAndDEnergized", Road::Usb, 0x09, "10010000", {7}, {"H=1"}},
    {"TelnetAAndDEnergized", Road::Telnet, 0x09, "10010000", {0}, {"A=0"}},
    {"HttpHighRelays", Road::Http, 0xF0, "00001111", {4, 3}, {"E=0", "D=1"}},
    {"UsbAllAtRest", Road::Usb, 0x00, "00000000", {6}, {"G=1"}},
    {"SshAll", Road::Ssh, 0xFF, "11111111", {1}, {"B=0"}},
};

class EightRelayState : public EightRelayTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(EightRelayState, ShowsTheBoxAndSendsTheClickedRelay)
{
    const StateCase &c = GetParam();
    ASSERT_TRUE(openModel(c.road, "VK-8SPDT-A18", c.word));
    EXPECT_EQ(display().relays, c.shown);
    EXPECT_EQ(box().snapshot().stateWord, c.word) << "the load keeps the box's relays";
    // No mark() comes before the clicks, so the expected tokens also say the load itself sent
    // nothing.
    for (int relay : c.clicks)
        clickRelay(relay);
    EXPECT_EQ(commands(), c.sent);
    EXPECT_TRUE(dialogs.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(States, EightRelayState, ::testing::ValuesIn(kStates),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Demonstration -------------------------------------------------------------------------------

TEST_F(EightRelayTest, DemonstrationShowsBAndHAboveTheLimitAndCJustBelow)
{
    // The WJVK model is used so the crossing can be checked in the demonstration too; B's position
    // is read before tick() and compared after it.
    ASSERT_TRUE(openModel(Road::Demo, "WJVK-8SPDT-A18"));
    const QPoint b = eight()->FrameB->pos();
    tick();
    EXPECT_EQ(eight()->FrameB->pos(), b) << "a later activation does not cross the rows back";
    const PanelDisplay shown = display();
    ASSERT_EQ(shown.counters.size(), 8u);
    // Index 1 is B, 2 is C and 7 is H: B and H are set just above 10,000,000 and C one below,
    // while the other five counters stay at or below 1,000,000.
    EXPECT_EQ(shown.counters[1], "10,000,001");
    EXPECT_EQ(shown.counters[2], "9,999,999");
    EXPECT_EQ(shown.counters[7], "10,000,221");
    for (int i : {0, 3, 4, 5, 6})
        EXPECT_LE(Module1().SwitchCounters[i], 1'000'000) << i;
    EXPECT_EQ(shown.model, "WJVK-8SPDT-A18");
    EXPECT_EQ(shown.serial, "Not Exist");
    EXPECT_EQ(eight()->FrameB->pos(), TestForm_8().FrameC->pos()) << "the demonstration model crosses too";
}

// ---- Hand-offs -------------------------------------------------------------------------------------

TEST_F(EightRelayTest, HandsBoxKindEightToTheSequenceEditor)
{
    ASSERT_TRUE(openModel(Road::Usb, "HNX-8SPDT-A18"));
    // 8 is the kind code the panel reports; the sequence button and the address controls are only
    // checked to be present by name.
    EXPECT_EQ(panel()->BoxKindCode(), 8);
    EXPECT_EQ(panel()->objectName(), WindowNames::kTestForm_8);
    EXPECT_TRUE(panel()->findChild<QPushButton *>("SeqButton"));
    EXPECT_TRUE(panel()->findChild<QWidget *>("AddressTextbox"));
    EXPECT_TRUE(panel()->findChild<QWidget *>("SetAddressButton"));
}

struct DiagramCase {
    const char *button;
    const char *caption; // as shown: "&&" is one "&"
    const char *window;
};
void PrintTo(const DiagramCase &c, std::ostream *out)
{
    *out << c.button;
}
// Rows follow the Diagram array and ConfigurationWindow's indexes 0 to 8, and the doubled spaces
// in some captions are part of the expected text.
const DiagramCase kDiagrams[] = {
    {"DiagramA", "Use as SP8T &&  SPDT Switches", WindowNames::kTestForm8_82},
    {"DiagramB", "Use as SP6T && SP4T Switches", WindowNames::kTestForm8_6_4},
    {"DiagramC", "Use as SP5T && Transfer Switches", WindowNames::kTestForm8_5_and_trans},
    {"DiagramD", "Use as Dual  2 x 4 Switches", WindowNames::kTestForm8_4dual},
    {"DiagramE", "Use as 2 x 8 Switch", WindowNames::kTestForm8_82_dual},
    {"DiagramF", "Use as SP9T Switch", WindowNames::kTestForm8_9},
    {"DiagramG", "Use as SP7T && SP3T Switches", WindowNames::kTestForm8_7_3},
    {"DiagramH", "Use as  2 x 6  && SP3T Switches", WindowNames::kTestForm8_dual6_3},
    {"DiagramI", "Use as Dual Transfer Switches", WindowNames::kTestForm8_DualTransfer},
};

TEST_F(EightRelayTest, ConfigurationButtonsNameTheirWindowsTopToBottom)
{
    ASSERT_TRUE(openModel(Road::Usb, "VK-8SPDT-A18"));
    int lastTop = -1;
    for (int i = 0; i < 9; ++i) {
        const DiagramCase &d = kDiagrams[i];
        QPushButton *button = eight()->Frame2->findChild<QPushButton *>(d.button);
        ASSERT_TRUE(button) << d.button;
        EXPECT_EQ(button, eight()->Diagram[std::size_t(i)]);
        EXPECT_EQ(button->text(), d.caption);
        // Each button must sit strictly lower than the one before, so row order is top-to-bottom
        // order on the form.
        EXPECT_GT(button->y(), lastTop);
        lastTop = button->y();
        EXPECT_STREQ(TestForm_8::ConfigurationWindow(i), d.window);
    }
    // Index 9 is one past the last button and yields nullptr instead of a window name.
    EXPECT_EQ(TestForm_8::ConfigurationWindow(9), nullptr);
}

// Each configuration button hands the box to the window its row names: that window is the one
// shown, no other configuration window is, and the eight-relay panel has made way.
class EightRelayDiagram : public EightRelayTest, public ::testing::WithParamInterface<DiagramCase> {};

TEST_P(EightRelayDiagram, OpensTheWindowItsRowNames)
{
    const DiagramCase &d = GetParam();
    ASSERT_TRUE(openModel(Road::Usb, "VK-8SPDT-A18"));
    // This search covers the whole panel; the test above already ties each button to Frame2.
    QPushButton *button = eight()->findChild<QPushButton *>(d.button);
    ASSERT_TRUE(button);
    button->click();
    // The window may appear only after the click is handled, so the test waits for it by name;
    // opened is a QPointer and becomes null if that window is destroyed.
    const QPointer<QWidget> opened = waitForWindow(QString::fromLatin1(d.window));
    ASSERT_TRUE(opened) << d.button << " did not show " << d.window;
    EXPECT_EQ(opened->objectName(), d.window);
    for (const DiagramCase &other : kDiagrams) {
        // string_view compares the text, so only the row's own window name is skipped, and every
        // other configuration window must be unloaded.
        if (std::string_view(other.window) != d.window) {
            EXPECT_FALSE(Forms().isLoaded(QString::fromLatin1(other.window)))
                << d.button << " opened " << other.window;
        }
    }
    EXPECT_FALSE(Forms().isLoaded(QString::fromLatin1(TestForm_8::kName)))
        << "the eight-relay panel stays behind";
    EXPECT_TRUE(dialogs.calls().empty()) << d.button;
}

// The button names are already valid test-name identifiers, so they are used as they are.
INSTANTIATE_TEST_SUITE_P(Buttons, EightRelayDiagram, ::testing::ValuesIn(kDiagrams),
                         [](const auto &info) { return std::string(info.param.button); });

} // namespace
