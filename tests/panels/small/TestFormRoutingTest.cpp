// The hub's routing by model name and the panel's hand-offs to other windows, with and without
// those windows registered.
#include "ClickableLabel.h"
#include "PanelContract.h"
#include "PanelFixture.h"
#include "SmallPanelCases.h"
#include "WindowNames.h"

#include <QPushButton>
#include <QTest>

namespace {

using Commands = std::vector<std::pair<int, int>>;
using smallpanels::LoadedStub;
using smallpanels::StubWindow;

TEST_F(PanelTest, ABoxWithoutAModelNameIsNotTurnedIntoADemonstration)
{
    // A box with an empty model name; the single message is answered OK.
    const boxsim::SimBox box = bus.addBox(Box("11501010001", ""));
    dialogs.answer(MsgResult::OK);
    openHub();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0], TestForm::kNoModelNameMessage);
    // The expected outcome: demo mode stays off, the hub unloads, the box is closed, the start
    // window is shown again with `EndProg` set, and no relay command is written.
    EXPECT_EQ(Module1().DemoMode, 0);
    EXPECT_FALSE(hub());
    EXPECT_EQ(USBSwitch().GetConnectionStatus(), 0);
    auto *start = qobject_cast<ChooseDemoForm *>(Forms().loaded(ChooseDemoForm::kName).data());
    ASSERT_TRUE(start) << "the operator can choose again";
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(start->EndProg);
    EXPECT_TRUE(relayCommands(box.path).empty());
}

// A box is never driven by another kind's panel: a model whose panel is missing, or that no
// panel drives, closes the box and brings the start window back.
TEST_F(PanelTest, ABoxWithoutItsPanelGoesBackToTheStartWindow)
{
    // With only the start windows and the hub registered, routing finds no panel for either model
    // below.
    Forms().clear(); // the start windows and the hub, none of the other panels
    RegisterStartForms();
    Forms().registerForm<TestForm>(QString::fromLatin1(TestForm::kName));
    // The two cases give different messages: a known panel that is not registered, and a model
    // that no panel drives.
    const struct {
        const char *model;
        QString message;
    } cases[] = {
        {"VK-3SPDT-A18", "TestForm_3: this model's panel is not available yet"},
        {"WJ-510-1", "WJ-510-1: no panel of this program drives this model"},
    };
    for (const auto &c : cases) {
        const boxsim::SimBox box = bus.addBox(Box("11501010001", c.model));
        // Dialog calls from the previous case are forgotten, so the message check sees this case
        // alone.
        dialogs.forget();
        dialogs.answerOkBoxes(true);
        QPointer<TestForm> panel = openHub();
        settle();
        EXPECT_EQ(dialogs.messages(), QStringList{c.message}) << c.model;
        EXPECT_FALSE(hub()) << c.model << ": the hub does not stay as a two-relay panel";
        EXPECT_EQ(USBSwitch().GetConnectionStatus(), 0) << c.model << ": the box is closed";
        QPointer<QWidget> start = Forms().loaded(QString::fromLatin1(ChooseDemoForm::kName));
        ASSERT_TRUE(start) << c.model;
        EXPECT_TRUE(start->isVisible()) << c.model;
        EXPECT_TRUE(relayCommands(box.path).empty()) << c.model << ": nothing was sent";
        EXPECT_FALSE(ends.ended()) << c.model;
        // The start window is hidden and the box unplugged, so the next case starts from no
        // visible window and only its own box.
        start->hide();
        bus.unplug(box.path);
    }
}

TEST_F(PanelTest, AModelIsRoutedToItsPanelWhichTakesOverTheOpenBox)
{
    // With a stub registered under `TestForm_3`, routing finds it; the test expects the hub to
    // unload, the box to stay open and `SelectedSN` to name it.
    Forms().registerForm<StubWindow>(WindowNames::kTestForm_3);
    bus.addBox(Box("11501010005", "VK-3SPDT-A18"));
    openHub();
    settle();
    EXPECT_FALSE(hub()) << "the hub unloads after showing the model's panel";
    StubWindow *target = LoadedStub(WindowNames::kTestForm_3);
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->isVisible());
    EXPECT_EQ(USBSwitch().GetConnectionStatus(), 1) << "the box stays open for the panel";
    EXPECT_EQ(Module1().SelectedSN, "11501010005");
    EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(PanelTest, NamesOutsideTheTwoRelayRowAreOperatedWithoutResending)
{
    const struct {
        const char *model;
        QStringList messages;
    } cases[] = {
        {"WJ-706", {}},
        {"VK-9SPDT-X", {}},
    };
    for (const auto &c : cases) {
        boxsim::BoxState state = Box("11501010001", c.model);
        // The address 9 stored in the box must not reach `Text1`, which stays "0" and so shows
        // that the address was never read.
        state.address = 9;
        const boxsim::SimBox box = bus.addBox(state);
        dialogs.forget();
        dialogs.answerOkBoxes(true);
        QPointer<TestForm> panel = openHub();
        ASSERT_TRUE(panel) << c.model;
        EXPECT_EQ(dialogs.messages(), c.messages) << c.model;
        EXPECT_TRUE(panel->isVisible()) << c.model;
        // Unlike a two-relay model, no relay states are sent back to the box on activation.
        EXPECT_TRUE(relayCommands(box.path).empty()) << c.model;
        EXPECT_EQ(panel->Text1->text(), "0") << c.model << ": the address is not read";
        panel->close(); // the operator's close: back to the start window
        settle();
        bus.unplug(box.path);
    }
}

TEST_F(PanelTest, HandOffsToWindowsNotBuiltYetLeaveThePanelUsable)
{
    // Only the hub is registered, so each of the five hand-offs fails to find its window.
    Forms().clear(); // none of the windows the panel hands over to, whichever are built by now
    Forms().registerForm<TestForm>(QString::fromLatin1(TestForm::kName));
    const boxsim::SimBox box = bus.addBox(Box());
    QPointer<TestForm> panel = openHub();
    ASSERT_TRUE(panel);
    // Writes are cleared after activation, so the counter-store check covers only the clicks.
    bus.clearWrites(box.path);
    dialogs.answerOkBoxes(true);

    QTest::mouseClick(panel->Command3, Qt::LeftButton); // "User Sequence"
    QTest::mouseClick(panel->Command2, Qt::LeftButton); // "Use as  SP3T Switch"
    QTest::mouseClick(panel->Command1, Qt::LeftButton); // "Use as  DPDT Switch"
    panel->Ethernet_Command_Click();                    // "Ethernet-Config"
    QTest::mouseClick(panel->LabelFW, Qt::LeftButton);  // "(fw)"
    // One message per hand-off, in the order clicked; the panel must stay enabled with the box
    // still open.
    EXPECT_EQ(dialogs.messages(), QStringList({"UserSeq2: this model's panel is not available yet",
                                               "TestForm_2: this model's panel is not available yet",
                                               "TestForm_21: this model's panel is not available yet",
                                               "EthernetForm: this model's panel is not available yet",
                                               "FirmwareInfoForm: this model's panel is not available yet"}));
    settle();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_EQ(USBSwitch().GetConnectionStatus(), 1);
    EXPECT_EQ(writesWithCode(box.path, usb::kStoreCounters), 0);
}

TEST_F(PanelTest, UserSequenceHandsTheBoxToTheEditorAndStoresNothing)
{
    // The editor is a stub, so the test can read back what the panel handed it: switch count 2,
    // the model name, and the serial and model in `Label9`/`Label15`.
    Forms().registerForm<StubWindow>(WindowNames::kUserSeq2);
    const boxsim::SimBox box = bus.addBox(Box("11501010003"));
    QPointer<TestForm> panel = openHub();
    ASSERT_TRUE(panel);
    bus.clearWrites(box.path);

    QTest::mouseClick(panel->Command3, Qt::LeftButton);
    settle();
    EXPECT_FALSE(panel);
    StubWindow *editor = LoadedStub(WindowNames::kUserSeq2);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->property(WindowProperties::kNoOfSwitch).toInt(), 2);
    EXPECT_EQ(editor->property(WindowProperties::kModelName).toString(), "HNX-2SPDT-A18");
    EXPECT_EQ(editor->label("Label9"), "11501010003");
    EXPECT_EQ(editor->label("Label15"), "HNX-2SPDT-A18");
    EXPECT_EQ(USBSwitch().GetConnectionStatus(), 1);
    EXPECT_EQ(writesWithCode(box.path, usb::kStoreCounters), 0);
    // Handing over to the editor leaves the start window unloaded and stores no counters.
    EXPECT_FALSE(Forms().isLoaded(ChooseDemoForm::kName));
}

TEST_F(PanelTest, TheSettingsAndFirmwareWindowsDisableThePanelWhoseTimersRunOn)
{
    // Stubs for both windows, so each click opens one and disables the panel.
    for (const char *window : {WindowNames::kEthernetForm, WindowNames::kFirmware})
        Forms().registerForm<StubWindow>(window);
    bus.addBox(Box());
    QPointer<TestForm> panel = openHub();
    ASSERT_TRUE(panel);

    QTest::mouseClick(panel->LabelFW, Qt::LeftButton);
    ASSERT_TRUE(LoadedStub(WindowNames::kFirmware));
    EXPECT_FALSE(panel->isEnabled());
    // The firmware window disables the panel and records it as `CallingForm`, while both of the
    // panel's timers keep running.
    EXPECT_EQ(Module1().CallingForm.data(), panel.data());
    EXPECT_TRUE(panel->PSTimer->isActive());
    EXPECT_TRUE(panel->Alarm->TimerAlarm1->isActive());
    EnableCallingForm(); // the firmware window closing
    EXPECT_TRUE(panel->isEnabled());

    panel->Ethernet_Command_Click();
    ASSERT_TRUE(LoadedStub(WindowNames::kEthernetForm));
    EXPECT_FALSE(panel->isEnabled());
    // Stopping the calling form's timers halts both `PSTimer` and `TimerAlarm1`.
    StopCallingFormTimers(); // a firmware update finds both timers by name
    EXPECT_FALSE(panel->PSTimer->isActive());
    EXPECT_FALSE(panel->Alarm->TimerAlarm1->isActive());
}

TEST_F(PanelTest, AConfigurationPanelTakesOverTheOpenBox)
{
    // The configuration panel replaces the hub without closing the box or storing the counters.
    Forms().registerForm<StubWindow>(WindowNames::kTestForm_2);
    const boxsim::SimBox box = bus.addBox(Box());
    QPointer<TestForm> panel = openHub();
    ASSERT_TRUE(panel);
    bus.clearWrites(box.path);
    QTest::mouseClick(panel->Command2, Qt::LeftButton);
    settle();
    EXPECT_FALSE(panel);
    ASSERT_TRUE(LoadedStub(WindowNames::kTestForm_2));
    EXPECT_EQ(USBSwitch().GetConnectionStatus(), 1);
    EXPECT_EQ(writesWithCode(box.path, usb::kStoreCounters), 0);
}

} // namespace
