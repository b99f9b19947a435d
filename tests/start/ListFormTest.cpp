/*
 * Tests the box picker (ListForm) on a simulated HID bus from the StartWindowTest fixture. Each
 * test adds boxes to `bus`, loads the hub panel when it needs a window to receive the choice, then
 * loads the picker and checks its label, list and buttons. A choice made with O.K or a double
 * click is written to the hub's SN_Selected property. Cancel or the close box sets
 * Module1().SNSelectCancelled to -1 and shows the start window with EndProg set. Modal use is
 * imitated with whileModal, which runs the chosen action while ShowModal blocks.
 */
#include "ListForm.h"
#include "FirmwareCapabilities.h"
#include "StartWindowFixture.h"
#include "WindowNames.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class ListFormTest : public StartWindowTest {
protected:
    // Builds a box state that differs from the simulator's default only in its serial number;
    // tests then change other fields to make the box fail a filter.
    static boxsim::BoxState box(const char *serial)
    {
        boxsim::BoxState state;
        state.serialNumber = serial;
        return state;
    }

    // The hub that opens the picker, with its SN_Selected cleared.
    QPointer<QWidget> hub()
    {
        // The property is cleared first, so an empty SN_Selected after a test proves the picker
        // wrote nothing, and a set one proves it wrote exactly that serial.
        QPointer<QWidget> panel = Forms().load(WindowNames::kHubPanel);
        panel->setProperty(WindowProperties::kSN_Selected, QString());
        return panel;
    }

    // Tests add every box before calling this, because the count label and the list are checked
    // right afterwards without any refresh.
    QPointer<ListForm> picker() { return Forms().form<ListForm>(QString::fromLatin1(ListForm::kName)); }

    // Collects the item texts of List1 in display order, so a whole list can be compared in one
    // QStringList.
    static QStringList entries(const ListForm &form)
    {
        QStringList texts;
        for (int i = 0; i < form.List1->count(); ++i)
            texts << form.List1->item(i)->text();
        return texts;
    }

    // dynamic_cast yields null when no ChooseDemoForm is loaded, which makes this false instead of
    // dereferencing nothing; all three conditions must hold.
    bool startWindowShownToEnd() const
    {
        auto *start = dynamic_cast<ChooseDemoForm *>(Forms().loaded(ChooseDemoForm::kName).data());
        return start && start->isVisible() && start->EndProg;
    }
};

} // namespace

TEST_F(ListFormTest, ListsTheSupportedBoxesAndHandsTheChosenOneToTheHub)
{
    bus.addBox(box("11501010001"));
    bus.addBox(box("11501010002"));
    QPointer<QWidget> hubPanel = hub();
    QPointer<ListForm> form = picker();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Quorvane   ZO Zureve Ruverevido");
    // The label and the list are checked separately because the label counts boxes found while the
    // list holds only those that pass the filter, as in the identity-filter test where 3 are
    // counted and 2 listed.
    EXPECT_EQ(form->Label1->text(), "2 devices found:");
    EXPECT_EQ(entries(*form), QStringList({"11501010001", "11501010002"}));
    EXPECT_EQ(form->List1->currentRow(), 0);
    EXPECT_EQ(USBSwitch().GetConnectionStatus(), 0) << "probing leaves no box connected";

    // Chosen through the modal loop, as the hub opens it.
    whileModal([] { return true; },
               [form] {
                   // Row 1 is chosen before the click, so the serial handed over is the second
                   // box's and not the default first row.
                   form->List1->setCurrentRow(1);
                   QTest::mouseClick(form->Command1, Qt::LeftButton);
               },
               [form] { form->ShowModal(); });
    EXPECT_EQ(hubPanel->property(WindowProperties::kSN_Selected).toString(), "11501010002");
    EXPECT_EQ(Module1().SNSelectCancelled, 0);
    EXPECT_EQ(USBSwitch().GetConnectionStatus(), 0);
    // settle() lets the picker's deferred unload run before the QPointer is checked.
    settle();
    EXPECT_FALSE(form) << "O.K unloads the picker";
    EXPECT_FALSE(Forms().isLoaded(ChooseDemoForm::kName));
    EXPECT_FALSE(ends.ended());
}

TEST_F(ListFormTest, ADoubleClickActsAsOk)
{
    bus.addBox(box("11501010001"));
    bus.addBox(box("11501010002"));
    QPointer<QWidget> hubPanel = hub();
    QPointer<ListForm> form = picker();
    form->show();
    QListWidgetItem *second = form->List1->item(1);
    form->List1->setCurrentItem(second);
    // Emitting the signal directly tests the slot tied to itemDoubleClicked, without depending on
    // Qt's double-click timing.
    emit form->List1->itemDoubleClicked(second);
    EXPECT_EQ(hubPanel->property(WindowProperties::kSN_Selected).toString(), "11501010002");
    EXPECT_EQ(Module1().SNSelectCancelled, 0);
}

TEST_F(ListFormTest, CancelAndTheCloseBoxBringTheStartWindowBack)
{
    bus.addBox(box("11501010001"));
    bus.addBox(box("11501010002"));
    // Each pass deletes all forms, lets the deletions settle and resets SNSelectCancelled, so the
    // close-box pass cannot see the results of the Cancel pass.
    for (const bool closeBox : {false, true}) {
        const char *how = closeBox ? "close box" : "Cancel";
        Forms().deleteAll();
        settle(1);
        Module1().SNSelectCancelled = 0;
        QPointer<QWidget> hubPanel = hub();
        QPointer<ListForm> form = picker();
        whileModal([] { return true; },
                   [form, closeBox] {
                       if (closeBox)
                           form->close();
                       else
                           QTest::mouseClick(form->Command2, Qt::LeftButton);
                   },
                   [form] { form->ShowModal(); });
        settle();
        EXPECT_EQ(Module1().SNSelectCancelled, -1) << how;
        EXPECT_TRUE(startWindowShownToEnd()) << how;
        EXPECT_FALSE(form) << how;
        EXPECT_EQ(hubPanel->property(WindowProperties::kSN_Selected).toString(), "") << how;
    }
    EXPECT_FALSE(ends.ended());
}

TEST_F(ListFormTest, ABoxFailingTheIdentityFilterIsCountedButNotListed)
{
    // Listed by the driver for its serial number only.
    boxsim::BoxState foreign = box(kDamagedFirmwareSerial.data());
    // Changing kindLetter1 alone makes this box fail the identity filter; it still counts toward
    // the label.
    foreign.kindLetter1 = 'X';
    bus.addBox(box("11501010001"));
    bus.addBox(foreign);
    bus.addBox(box("11501010003"));
    QPointer<ListForm> form = picker();
    EXPECT_EQ(form->Label1->text(), "3 devices found:");
    EXPECT_EQ(entries(*form), QStringList({"11501010001", "11501010003"}));
    EXPECT_EQ(form->List1->currentRow(), 0);
}

TEST_F(ListFormTest, TheRecoveryEntryRefusesOkAndStaysOpen)
{
    boxsim::BoxState damaged = box(kDamagedFirmwareSerial.data());
    damaged.kindLetter1 = 'X';
    bus.addBox(damaged);
    QPointer<QWidget> hubPanel = hub();
    QPointer<ListForm> form = picker();
    form->show();
    // With only the damaged box present, the single entry is kRecoveryEntry instead of a serial.
    ASSERT_EQ(entries(*form), QStringList(QString::fromLatin1(ListForm::kRecoveryEntry)));

    // One OK answer is queued; the dialog log must then hold exactly a beep followed by the
    // critical recovery message.
    dialogs.answer(MsgResult::OK);
    form->Command1_Click();
    const auto &calls = dialogs.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, ScriptedDialogs::Call::Kind::Beep);
    EXPECT_EQ(calls[1].text, QString::fromLatin1(ListForm::kRecoveryMessage));
    EXPECT_EQ(calls[1].icon, MsgIcon::Critical);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->List1->count(), 1);
    EXPECT_EQ(form->List1->currentRow(), 0);
    EXPECT_EQ(hubPanel->property(WindowProperties::kSN_Selected).toString(), "");
}

TEST_F(ListFormTest, NothingToChooseLeavesOnlyCancel)
{
    boxsim::BoxState unsupported = box("11501010001");
    // Unlike the identity filter, an unsupported familyId keeps the box out of the count as well,
    // so the label reads 0 and O.K is disabled because no row can be chosen.
    unsupported.familyId = 95;
    bus.addBox(unsupported);
    QPointer<ListForm> form = picker();
    EXPECT_EQ(form->Label1->text(), "0 devices found:");
    EXPECT_EQ(form->List1->count(), 0);
    EXPECT_FALSE(form->Command1->isEnabled());
}
