// Building a table with the editor's controls: the buttons, double-clicks, typing, the units list,
// the current-step marker, the limit boxes and the help box.
#include "CheckBoxControl.h"
#include "EditorFixture.h"
#include "StateColors.h"
#include "StepGridModel.h"
#include "Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace seqtest {
namespace {

// Fixture for the editing tests: its helpers reach the step table and the grid of the open editor.
// Steps sit in table rows 1 to stepCount, between the header row and the end row.
class StepEditingTest : public EditorTest {
protected:
    // Reads column 0 of each step row from 1 to stepCount, so neither the header row nor the empty
    // end row is included.
    QStringList names() const
    {
        QStringList out;
        for (int row = 1; row <= editor()->table().stepCount(); ++row)
            out << editor()->table().text(row, 0);
        return out;
    }
    // The table row is first mapped to the model's row with StepGridModel::GridRow. The rectangle
    // comes back in the grid viewport's coordinates, which is where the clicks below are aimed.
    QRect cellRect(int row, int col) const
    {
        return editor()->GridSteps->visualRect(
            editor()->GridSteps->model()->index(StepGridModel::GridRow(row), col));
    }
    // Reads the foreground colour that the model gives the cell, so it can be compared with the
    // colour StateColors assigns to the cell's text.
    QColor shownColor(int row, int col) const
    {
        return editor()
            ->GridSteps->model()
            ->index(StepGridModel::GridRow(row), col)
            .data(Qt::ForegroundRole)
            .value<QColor>();
    }
};

// Insert and Remove move the current step, and the marker Label4 follows it. Insert at a step
// places the new step there, renumbers the steps below and copies the units of the step above.
// Once the table has no steps, the marker is hidden.
TEST_F(StepEditingTest, AddInsertAndRemoveKeepTheMarkerOnTheCurrentStep)
{
    ASSERT_TRUE(open(Road::Usb, 2));
    EXPECT_FALSE(editor()->Label4->isVisible()) << "no step is current after opening";
    click(editor()->Command5); // "Insert" with the header row current: the step goes last
    addSteps(2);
    EXPECT_EQ(names(), QStringList({"Step 1", "Step 2", "Step 3"}));
    EXPECT_EQ(editor()->Row(), 3);
    EXPECT_TRUE(editor()->Label4->isVisible());

    // Step 1 gets "Sec" so that the step inserted at row 2 can be seen to take the unit of the
    // step above it.
    setCell(1, 4, "Sec");
    editor()->setCurrentCell(2, 0);
    click(editor()->Command5);
    EXPECT_EQ(names(), QStringList({"Step 1", "Step 2", "Step 3", "Step 4"}));
    EXPECT_EQ(editor()->table().text(2, 4), "Sec");
    EXPECT_EQ(editor()->Row(), 2);

    editor()->setCurrentCell(4, 0);
    click(editor()->Command2); // "Remove" of the last step: the new last step is current
    EXPECT_EQ(editor()->Row(), 3);
    EXPECT_TRUE(editor()->Label4->isVisible());
    // Label4 is placed in the editor's coordinates, so the row's top is mapped from the grid's
    // viewport into the editor. The marker then sits 40 twips below that top.
    const QPoint rowTop = editor()->GridSteps->viewport()->mapTo(editor(), cellRect(3, 0).topLeft());
    EXPECT_EQ(editor()->Label4->y(), rowTop.y() + TwipsToPixels(40)) << "the marker beside step 3";
    // Each Remove acts on the step that the previous Remove left current, so three more clicks
    // empty the three-step table.
    for (int i = 0; i < 3; ++i)
        click(editor()->Command2);
    EXPECT_EQ(editor()->table().stepCount(), 0);
    EXPECT_FALSE(editor()->Label4->isVisible());
    click(editor()->Command2); // on an empty table
    // Only the header row and the end row are left.
    EXPECT_EQ(editor()->table().rows(), 2);
}

// New (Command12) asks a Yes/No confirmation. No keeps every step, and Yes clears the steps but
// leaves the set name in Text1.
TEST_F(StepEditingTest, NewAsksFirstAndClearsOnlyOnYes)
{
    ASSERT_TRUE(open(Road::Usb, 2));
    addSteps(2);
    editor()->Text1->setText("kept");
    // The answer is set before the click because the confirmation is asked during the click.
    dialogs.answer(MsgResult::No);
    click(editor()->Command12);
    EXPECT_EQ(editor()->table().stepCount(), 2);
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].text, "Clear all Steps' list ?");
    EXPECT_EQ(dialogs.calls()[0].title, "Confirmation");
    EXPECT_EQ(dialogs.calls()[0].buttons, MsgButtons::YesNo);
    dialogs.answer(MsgResult::Yes);
    click(editor()->Command12);
    EXPECT_EQ(editor()->table().stepCount(), 0);
    EXPECT_EQ(editor()->Text1->text(), "kept");
}

// Kind 44 cycles COM->1 to COM->2 on a double-click, and the cell's colour always follows its
// text. From DISCONNECT the cycle starts again at COM->1.
TEST_F(StepEditingTest, DoubleClickCyclesASwitchCellAndShowsItsColour)
{
    ASSERT_TRUE(open(Road::Usb, 44));
    addSteps(1);
    doubleClickCell(1, 1);
    EXPECT_EQ(editor()->table().text(1, 1), "COM->2");
    EXPECT_EQ(shownColor(1, 1), StateColors::ForStateText("COM->2"));
    setCell(1, 1, "DISCONNECT");
    EXPECT_EQ(shownColor(1, 1), StateColors::ForStateText("DISCONNECT"));
    doubleClickCell(1, 1);
    EXPECT_EQ(editor()->table().text(1, 1), "COM->1");
    // A double-click on a dwell cell changes nothing.
    doubleClickCell(1, 3);
    // Column 3 is the dwell column for kind 44: step, two switches, then dwell, units and program.
    EXPECT_EQ(editor()->table().text(1, 3), "");
}

// A click on a dwell cell opens the Text3 line editor, and each key goes straight into the cell
// through the column's filter. For example, "12a%" leaves "12". Up and Down move between steps and
// stop at the first and the last step.
TEST_F(StepEditingTest, TypingWritesEveryKeyIntoTheCellWithTheColumnsFilter)
{
    ASSERT_TRUE(open(Road::Usb, 2));
    addSteps(2);
    // The point is in viewport coordinates, matching cellRect.
    QTest::mouseClick(editor()->GridSteps->viewport(), Qt::LeftButton, {}, cellRect(2, 3).center());
    ASSERT_TRUE(editor()->Text3->isVisible());
    QTest::keyClicks(editor()->Text3, "12a%");
    EXPECT_EQ(editor()->table().text(2, 3), "12") << "the dwell takes digits only";
    QTest::keyClick(editor()->Text3, Qt::Key_Up);
    EXPECT_EQ(editor()->Row(), 1);
    EXPECT_TRUE(editor()->Text3->isVisible());
    QTest::keyClick(editor()->Text3, Qt::Key_Up);
    EXPECT_EQ(editor()->Row(), 1) << "step 1 stays";
    QTest::keyClick(editor()->Text3, Qt::Key_Down);
    QTest::keyClick(editor()->Text3, Qt::Key_Down);
    EXPECT_EQ(editor()->Row(), 2) << "the last step stays";

    // For kind 2 there are six columns, so column 5 is the program column.
    setCell(1, 5, "probe %&'(, x");
    EXPECT_EQ(editor()->table().text(1, 5), "probe %&'(, x") << "a program cell takes every character";
    setCell(1, 0, "warm-up");
    EXPECT_EQ(editor()->table().text(1, 0), "warm-up");

    // The units list writes the entry chosen.
    QTest::mouseClick(editor()->GridSteps->viewport(), Qt::LeftButton, {}, cellRect(2, 4).center());
    // On the units column the list replaces the line editor.
    ASSERT_TRUE(editor()->ComboUnits->isVisible());
    EXPECT_FALSE(editor()->Text3->isVisible());
    // Emitting activated stands for picking entry 3, which must write "Hour" and close the list.
    emit editor()->ComboUnits->activated(3);
    EXPECT_EQ(editor()->table().text(2, 4), "Hour");
    EXPECT_FALSE(editor()->ComboUnits->isVisible());

    // A click on a switch cell opens no editor.
    QTest::mouseClick(editor()->GridSteps->viewport(), Qt::LeftButton, {}, cellRect(2, 1).center());
    EXPECT_FALSE(editor()->Text3->isVisible());
}

// Check1 enables the cycles box Text5, which takes digits only. Check2 unticks Check1, disables
// Text5 and enables Text6, which also takes colons, so "1:2%3" becomes "1:23". Unticking Check2
// disables both boxes but keeps their text.
TEST_F(StepEditingTest, OneLimitAtATime)
{
    ASSERT_TRUE(open(Road::Usb, 2));
    UserSeq2 &ed = *editor();
    click(ed.Check1);
    EXPECT_TRUE(ed.Text5->isEnabled());
    QTest::keyClicks(ed.Text5, "1:2");
    EXPECT_EQ(ed.Text5->text(), "12") << "cycles take digits only";
    click(ed.Check2);
    EXPECT_FALSE(ed.Check1->isTicked());
    EXPECT_FALSE(ed.Text5->isEnabled());
    EXPECT_TRUE(ed.Text6->isEnabled());
    QTest::keyClicks(ed.Text6, "1:2%3");
    EXPECT_EQ(ed.Text6->text(), "1:23");
    click(ed.Check2);
    EXPECT_FALSE(ed.Text5->isEnabled());
    EXPECT_FALSE(ed.Text6->isEnabled());
    EXPECT_EQ(ed.Text5->text(), "12") << "the texts stay";
}

// Command10 shows the help text Text2 at the button's x position. A double-click inside the help
// text hides it, and two clicks on the button show it and then hide it again.
TEST_F(StepEditingTest, HelpOpensUnderItsButtonAndADoubleClickHidesIt)
{
    ASSERT_TRUE(open(Road::Usb, 2));
    UserSeq2 &ed = *editor();
    click(ed.Command10);
    ASSERT_TRUE(ed.Text2->isVisible());
    EXPECT_EQ(ed.Text2->x(), ed.Command10->x());
    EXPECT_TRUE(ed.Text2->toPlainText().startsWith("To hide 'HELP' DblClick on it or Click '?' Button."));
    EXPECT_TRUE(ed.Text2->toPlainText().endsWith("Save/Recall a Sequence Set:\nUse SAVE / RECALL "));
    QTest::mouseDClick(ed.Text2->viewport(), Qt::LeftButton);
    EXPECT_FALSE(ed.Text2->isVisible());
    click(ed.Command10);
    click(ed.Command10);
    EXPECT_FALSE(ed.Text2->isVisible());
}

} // namespace
} // namespace seqtest
