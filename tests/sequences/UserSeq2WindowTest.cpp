// The editor as a window: the hand-off from the panels and back, what every activation shows,
// its poll of the box, its heat alarm and the back colours it draws.
#include "CheckBoxControl.h"
#include "ChooseDemoForm.h"
#include "Colors.h"
#include "DrawnBackColor.h"
#include "EditorFixture.h"
#include "FormRegistry.h"
#include "HeatAlarm.h"
#include "MultiThrowPanels.h"
#include "PanelRules.h"
#include "PowerSupplyFrame.h"
#include "SaveRecallSeq.h"
#include "SequenceWindows.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "Twips.h"
#include "WindowNames.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace seqtest {
namespace {

using paneltest::PanelKind;

// ---- From a panel and back -------------------------------------------------------------------

// A panel that opens the editor, and the box kind it hands over.
struct HandOffCase {
    // The panel to open, and the box kind it must hand over to the editor.
    PanelKind panel;
    int16_t kind;
};

// Lets gtest print a case by the panel's name instead of its raw bytes.
void PrintTo(const HandOffCase &c, std::ostream *out)
{
    *out << c.panel.name;
}

// Fixture for opening each panel on each road, with the sequence windows registered so the panel
// can load the editor by name.
class HandOffTest : public paneltest::PanelRoadTest,
                    public ::testing::WithParamInterface<std::tuple<Road, HandOffCase>> {
protected:
    void registerPanels() override
    {
        RegisterMultiThrowPanels();
        RegisterSequenceWindows();
    }
};

// The MTS panel hands over kind 2, and the multi-throw panels hand over kinds 40 to 48.
const HandOffCase kPanels[] = {
    {{WindowNames::kHubPanel, 2, "VK-2SPDT-A18"}, 2},
    {{WindowNames::kTestForm1, 1, "VK-1SPDT-A18"}, 1},
    {{WindowNames::kTestForm_3, 3, "VK-3SPDT-A18"}, 3},
    {{WindowNames::kTestForm_1to4, 0, "VK-1SP4T-A18"}, 40},
    {{WindowNames::kTestForm_2SP4T, 0, "VK-2SP4T-A18"}, 44},
    {{WindowNames::kTestForm_2SP6T, 0, "VK-2SP6T-A12"}, 46},
    {{WindowNames::kTestForm_1SP6T, 0, "VK-1SP6T-A12"}, 48},
    {{WindowNames::kMTSForm, 3, "VK-2MTS-26"}, 2},
};

// The sequence button unloads the panel and shows the editor with the box's kind, model and
// serial. On a demonstration, Label15 shows the demo model name instead. Back to main unloads the
// editor, brings the same panel back, sends no STORECOUNTERS and keeps the USB connection.
TEST_P(HandOffTest, UserSequenceOpensTheEditorForTheBoxAndBackToMainShowsThePanelAgain)
{
    const auto &[road, c] = GetParam();
    const PanelKind &kind = c.panel;
    dialogs.answerOkBoxes(true);
    ASSERT_TRUE(open(road, kind));
    const QString serial = panel()->SerialLabel->text();
    const QString model = panel()->ModelLabel->text();
    QTest::mouseClick(panel()->SequenceButton, Qt::LeftButton);
    settle(50);
    auto *editor = qobject_cast<UserSeq2 *>(Forms().loaded(UserSeq2::kName).data());
    ASSERT_TRUE(editor);
    // Activation can still be running after the window shows, so the test waits until the grid is
    // built and activation is over.
    waitFor([editor] { return editor->gridInitialized() && !editor->isActivating(); });
    EXPECT_FALSE(Forms().isLoaded(kind.name)) << "the panel unloads itself";
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->NoOfSwitch, c.kind);
    EXPECT_EQ(editor->ModelName, model);
    EXPECT_EQ(editor->Label9->text(), serial);
    EXPECT_EQ(editor->Label15->text(),
              road == Road::Demo ? QString::fromStdString(Module1().DemoModelName) : model);
    EXPECT_EQ(editor->windowTitle(), QString::fromStdString(Module1().MainCaption));
    EXPECT_EQ(editor->table().cols(), StepTable::ColumnCountFor(c.kind));

    // From here on, log() returns only the tokens sent after this point.
    mark();
    QTest::mouseClick(editor->Commandback, Qt::LeftButton);
    settle(50);
    EXPECT_FALSE(Forms().isLoaded(UserSeq2::kName));
    const QPointer<QWidget> back = Forms().loaded(kind.name);
    ASSERT_TRUE(back) << "the panel of the box kind comes back";
    waitFor([&back] { return back && back->isVisible(); });
    EXPECT_TRUE(back->isVisible());
    const Tokens sent = log();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "STORECOUNTERS"), 0) << "a hand-off stores nothing";
    if (road == Road::Usb) {
        EXPECT_EQ(USBSwitch().GetConnectionStatus(), 1);
    }
    EXPECT_FALSE(ends.ended());
}

// 3 roads times 8 panels give 24 cases, each named road_panel.
INSTANTIATE_TEST_SUITE_P(Panels, HandOffTest,
                         ::testing::Combine(::testing::Values(Road::Usb, Road::Http, Road::Demo),
                                            ::testing::ValuesIn(kPanels)),
                         [](const auto &info) {
                             return std::string(paneltest::RoadName(std::get<0>(info.param))) + "_" +
                                    std::get<1>(info.param).panel.name;
                         });

// The same kind can return to different panels by model: kind 2 goes to the hub panel for
// VK-2SPDT-A18 and to the MTS form for VK-2MTS-26.
struct ReturnCase {
    int16_t kind;
    const char *model;
    const char *panel; // the panel shown on close
    bool built;        // that panel is built: it shows; otherwise the registry says so
};
void PrintTo(const ReturnCase &c, std::ostream *out)
{
    *out << c.kind << " " << c.model;
}

class ReturnPanelTest : public EditorTest, public ::testing::WithParamInterface<ReturnCase> {};

// Closing the editor with the close box unloads it. If the panel for the kind and model is built,
// that panel shows. Otherwise a message names the panel and the start window shows, with its
// end-program property set.
TEST_P(ReturnPanelTest, ClosingShowsThePanelOfTheBoxKind)
{
    const ReturnCase &c = GetParam();
    ASSERT_TRUE(open(Road::Usb, c.kind, std::string(c.model)));
    editor()->close(); // the close box
    settle(50);
    EXPECT_FALSE(Forms().isLoaded(UserSeq2::kName));
    if (c.built) {
        const QPointer<QWidget> panel = Forms().loaded(c.panel);
        ASSERT_TRUE(panel) << c.panel;
        waitFor([&panel] { return panel && panel->isVisible(); });
        EXPECT_TRUE(panel->isVisible());
        return;
    }
    EXPECT_TRUE(dialogs.messages().contains(QString(c.panel) + ": this model's panel is not available yet"))
        << dialogs.messages().join("; ").toStdString();
    // Until that panel lands the start window comes back, so the program still has a window.
    const QPointer<QWidget> start = Forms().loaded(ChooseDemoForm::kName);
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(start->property(WindowProperties::kEndProg).toBool());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReturnPanelTest,
                         ::testing::Values(ReturnCase{1, "VK-1SPDT-A18", WindowNames::kTestForm1, true},
                                           ReturnCase{2, "VK-2SPDT-A18", WindowNames::kHubPanel, true},
                                           ReturnCase{3, "VK-3SPDT-A18", WindowNames::kTestForm_3, true},
                                           ReturnCase{4, "HNX-4SPDT-A18", WindowNames::kTestForm_4, false},
                                           ReturnCase{8, "HNX-8SPDT-A18", WindowNames::kTestForm_8, false},
                                           ReturnCase{40, "VK-1SP4T-A18", WindowNames::kTestForm_1to4, true},
                                           ReturnCase{44, "VK-2SP4T-A18", WindowNames::kTestForm_2SP4T, true},
                                           ReturnCase{46, "VK-2SP6T-A12", WindowNames::kTestForm_2SP6T, true},
                                           ReturnCase{48, "VK-1SP6T-A12", WindowNames::kTestForm_1SP6T, true},
                                           ReturnCase{2, "VK-2MTS-26", WindowNames::kMTSForm, true},
                                           ReturnCase{3, "VK-3MTS-26", WindowNames::kMTSForm, true}),
                         [](const auto &info) {
                             std::string name =
                                 "Kind" + std::to_string(info.param.kind) + "_" + info.param.model;
                             // gtest takes only letters, digits and underscores in test names, so
                             // "HNX-4SPDT-A18" becomes "Kind4_HNX_4SPDT_A18".
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// ---- Activation --------------------------------------------------------------------------------

TEST_F(EditorTest, OverUsbTheSupplyFrameFollowsTheFirmware)
{
    // Firmware 19 over USB shows the supply frame as present. The width for kind 2 is 6376 + 240 +
    // 3600 = 10216 twips, converted to pixels.
    boxsim::BoxState state;
    state.firmwareNumber = 19;
    ASSERT_TRUE(open(Road::Usb, 2, state));
    EXPECT_EQ(editor()->LabelControl->text(), "   USB Control   ");
    EXPECT_TRUE(editor()->PSFrame->isVisible());
    EXPECT_TRUE(editor()->PSFrame->showsPresent());
    EXPECT_EQ(editor()->windowTitle(), kTestCaption);
    EXPECT_EQ(Module1().SelectedSN, state.serialNumber);
    EXPECT_EQ(editor()->width(), TwipsToPixels(StepTable::GridWidthTwips(2) + 240 + 3600))
        << "the grid's width and left, and the right-hand column";
    EXPECT_TRUE(editor()->table().stepCount() == 0);
}

TEST_F(EditorTest, AnOldUsbBoxShowsNoSupplyFrame)
{
    // Firmware 8 shows no supply frame.
    boxsim::BoxState state;
    state.firmwareNumber = 8;
    ASSERT_TRUE(open(Road::Usb, 44, state));
    EXPECT_FALSE(editor()->PSFrame->isVisible());
    EXPECT_EQ(editor()->width(), TwipsToPixels(10500)) << "a multi-throw editor keeps its width";
    mark();
    // The timer slot is called directly, so the test does not depend on the timer's interval.
    editor()->PSTimer_Timer();
    EXPECT_EQ(log(), Tokens({"?FW", "?FW"})) << "the poll only watches the connection";
}

TEST_F(EditorTest, ADemonstrationShowsItsModelAndAskesNothing)
{
    // A demonstration shows its own model name and sends nothing to a box when polled.
    ASSERT_TRUE(open(Road::Demo, 2));
    EXPECT_EQ(editor()->LabelControl->text(), "DEMO Control");
    EXPECT_EQ(editor()->Label15->text(), QString::fromStdString(ModelFor(2)));
    EXPECT_TRUE(editor()->PSFrame->isVisible());
    EXPECT_TRUE(editor()->PSFrame->showsPresent());
    editor()->PSTimer_Timer();
    EXPECT_TRUE(log().empty());
}

TEST_F(EditorTest, OverEthernetTheConnectionLabelNamesTheRoad)
{
    for (const Road road : {Road::Telnet, Road::Ssh}) {
        ASSERT_TRUE(open(road, 2));
        const ETR_RF_Switch &ethernet = EthernetSwitch();
        // The Telnet port is held as a string and the SSH port as a number, so only the SSH port
        // needs converting.
        const QString port = road == Road::Telnet ? QString::fromStdString(ethernet.DeviceTelnetPort)
                                                  : QString::number(ethernet.DeviceSSHPort);
        const QString kindText = road == Road::Telnet ? "Telnet" : "SSH";
        EXPECT_EQ(editor()->LabelControl->text(),
                  "   Ethernet Control - " + kindText + " - 127.0.0.1:" + port + "   ");
        EXPECT_TRUE(editor()->PSFrame->isVisible());
        // Every form is deleted so that the next road opens a new editor.
        Forms().deleteAll();
    }
}

// Closing and reopening clears the steps and unticks Check3, and Text1 takes the last sequence
// name from SaveRecallSeq.
TEST_F(EditorTest, AnOpeningStartsEmptyWithTheLastSequencesName)
{
    SaveRecallSeq::LastSeqName = "Burn-in";
    ASSERT_TRUE(open(Road::Usb, 2));
    addSteps(2);
    editor()->close();
    settle(50);
    ASSERT_TRUE(showEditor(2));
    EXPECT_EQ(editor()->table().stepCount(), 0);
    EXPECT_EQ(editor()->Text1->text(), "Burn-in");
    EXPECT_FALSE(editor()->Check3->isChecked());
    EXPECT_FALSE(editor()->SwitchVisible);
}

// ---- Poll and heat alarm -------------------------------------------------------------------------

TEST_F(EditorTest, AUsbBoxLostIsAskedForUntilItAnswersOrTheProgramEnds)
{
    ASSERT_TRUE(open(Road::Usb, 2));
    const std::string path = bus.enumerate(boxsim::SimHidBus::kVendorId).front().path;
    bus.unplug(path);
    // The answer plugs the box back in before returning OK, so the poll finds it again and carries
    // on.
    dialogs.answerWith([&](const ScriptedDialogs::Call &) {
        bus.replug(path);
        return MsgResult::OK;
    });
    editor()->PSTimer_Timer();
    EXPECT_EQ(dialogs.messages(), QStringList{kUsbLostPrompt});
    EXPECT_EQ(USBSwitch().GetConnectionStatus(), 1);
    EXPECT_FALSE(ends.ended());

    // This time Cancel is the answer while the box is still unplugged, and the program ends.
    bus.unplug(path);
    dialogs.answer(MsgResult::Cancel);
    editor()->PSTimer_Timer();
    EXPECT_TRUE(ends.ended());
}

TEST_F(EditorTest, AnEthernetPollErrorIsShownAndThePollGoesOn)
{
    // An address with no host makes the HTTP driver fail. The poll shows one message and keeps its
    // timer running.
    ASSERT_TRUE(open(Road::Http, 2));
    EthernetSwitch().DeviceIPAddress = "127.0.0.1/x?"; // no host: the driver refuses before sending
    editor()->PSTimer_Timer();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_FALSE(ends.ended()) << "the editor's poll never ends the program on an error";
    EXPECT_TRUE(editor()->PSTimer->isActive());
}

TEST_F(EditorTest, AnEthernetErrorInTheFirstActivationLeavesTheEditorUsable)
{
    // The first activation after every form is deleted still builds the six-column grid for kind
    // 2, even though each exchange fails.
    ASSERT_TRUE(open(Road::Http, 2));
    Forms().deleteAll();
    EthernetSwitch().DeviceIPAddress = "127.0.0.1/x?"; // every exchange is refused with an error
    ASSERT_TRUE(showEditor(2));
    EXPECT_EQ(editor()->table().cols(), 6);
    EXPECT_FALSE(dialogs.messages().isEmpty()) << "the poll shows the error";
    EXPECT_FALSE(ends.ended());
}

// Nothing listens on port 1, so the poll asks for the box. Cancel then ends the program.
TEST_F(EditorTest, AnEthernetBoxLostIsAskedForAgain)
{
    ASSERT_TRUE(open(Road::Telnet, 2));
    EthernetSwitch().DeviceTelnetPort = "1"; // nothing listens there
    dialogs.answer(MsgResult::Cancel);
    editor()->PSTimer_Timer();
    EXPECT_EQ(dialogs.messages(), QStringList{kEthernetLostPrompt});
    EXPECT_TRUE(ends.ended());
}

// The alarm timers are driven by hand. While the box reports a heat alarm, TimerAlarm1 starts
// TimerAlarm2, whose tick shows FrameAlarm. Once the alarm clears, TimerAlarm1 stops TimerAlarm2
// and hides the frame.
TEST_F(EditorTest, TheHeatAlarmBlinksWhileTheBoxReportsOne)
{
    boxsim::BoxState hot;
    hot.heatAlarm = 1;
    ASSERT_TRUE(open(Road::Usb, 2, hot));
    editor()->Alarm->TimerAlarm1_Timer();
    EXPECT_TRUE(editor()->Alarm->TimerAlarm2->isActive());
    editor()->Alarm->TimerAlarm2_Timer();
    EXPECT_TRUE(editor()->Alarm->FrameAlarm->isVisible());
    box().with([](boxsim::BoxState &state) { state.heatAlarm = 0; });
    editor()->Alarm->TimerAlarm1_Timer();
    EXPECT_FALSE(editor()->Alarm->TimerAlarm2->isActive());
    EXPECT_FALSE(editor()->Alarm->FrameAlarm->isVisible());
}

// ---- Back colours as drawn ----------------------------------------------------------------------

// The editor's controls whose back colour is their own, not the window's grey.
TEST_F(EditorTest, BackColoursAreDrawnAsGiven)
{
    const struct {
        const char *control;
        QColor color;
    } rows[] = {
        {"Text1", Colors::White}, // the set name, empty at the first opening
    };
    ASSERT_TRUE(open(Road::Demo, 2));
    for (const auto &row : rows) {
        // The control is looked up by its object name, so it must be named "Text1" in the editor.
        auto *control = editor()->findChild<QWidget *>(QString::fromLatin1(row.control));
        ASSERT_TRUE(control) << row.control;
        // BackColorFault returns an empty string when the drawn back colour matches the one given.
        EXPECT_EQ(BackColorFault(*control, row.color), "") << row.control;
    }
}

} // namespace
} // namespace seqtest
