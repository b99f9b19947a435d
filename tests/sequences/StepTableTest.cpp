/*
 * Checks StepTable, the model behind the editor's grid. Row 0 is the header, rows 1 to stepCount
 * are steps, and an empty end row always stays last. Its column layout and twip widths depend on
 * the box kind. It adds, inserts, removes and clears steps, cycles a switch cell's state, and
 * takes body rows only as a whole set.
 */
#include "StepTable.h"

#include <gtest/gtest.h>

namespace {

// Collects column 0 of the step rows only, leaving out the header row and the end row.
QStringList Names(const StepTable &table)
{
    QStringList names;
    for (int row = 1; row <= table.stepCount(); ++row)
        names << table.text(row, 0);
    return names;
}

// One box kind with its expected headers, switch column width and whole grid width, all in twips.
struct ColumnsCase {
    int16_t kind;
    QStringList headers;
    int switchWidth;
    int gridWidth;
};

TEST(StepTable, ColumnsHeadersAndWidthsByBoxKind)
{
    const QStringList tail = {"dwell Time", "Units", "Exec Program"};
    // In every case the grid width is the sum of the column widths plus 400. For kind 2: 900 + 2 ×
    // 1038 + 900 + 900 + 1200 = 5976, plus 400 gives 6376. For kind 8: 900 + 8 × 700 + 3000 =
    // 9500, plus 400 gives 9900.
    const ColumnsCase cases[] = {
        {1, QStringList{"Step", "SW A"} + tail, 2075, 6375},
        {2, QStringList{"Step", "SW A", "SW B"} + tail, 1038, 6376},
        {3, QStringList{"Step", "SW A", "SW B", "SW C"} + tail, 700, 6400},
        {4, QStringList{"Step", "SW A", "SW B", "SW C", "SW D"} + tail, 700, 7100},
        {8, QStringList{"Step", "SW A", "SW B", "SW C", "SW D", "SW E", "SW F", "SW G", "SW H"} + tail, 700,
         9900},
        {40, QStringList{"Step", "SW A"} + tail, 2075, 6375},
        {48, QStringList{"Step", "SW A"} + tail, 2075, 6375},
        {44, QStringList{"Step", "SW A", "SW B"} + tail, 2075, 8450},
        {46, QStringList{"Step", "SW A", "SW B"} + tail, 2075, 8450},
    };
    for (const ColumnsCase &c : cases) {
        const StepTable table(c.kind);
        // A new table has the header row and the end row only.
        ASSERT_EQ(table.cols(), c.headers.size()) << "kind " << c.kind;
        EXPECT_EQ(table.rows(), 2) << "kind " << c.kind;
        for (int col = 0; col < table.cols(); ++col)
            EXPECT_EQ(table.header(col), c.headers[col]) << "kind " << c.kind << " column " << col;
        EXPECT_EQ(StepTable::ColumnWidthTwips(c.kind, 0), 900);
        EXPECT_EQ(StepTable::ColumnWidthTwips(c.kind, 1), c.switchWidth) << "kind " << c.kind;
        // The last three columns are dwell, units and program, however many switch columns come
        // before them.
        EXPECT_EQ(StepTable::ColumnWidthTwips(c.kind, table.cols() - 3), 900);
        EXPECT_EQ(StepTable::ColumnWidthTwips(c.kind, table.cols() - 2), 900);
        EXPECT_EQ(StepTable::ColumnWidthTwips(c.kind, table.cols() - 1), 1200);
        EXPECT_EQ(StepTable::GridWidthTwips(c.kind), c.gridWidth) << "kind " << c.kind;
    }
}

// A new step is named "Step n" after its row, sets every switch to COM->1, leaves the dwell and
// program empty, and takes its units from the step above. The first step gets "mSec".
TEST(StepTable, AddGivesNumberedStepsAtRestWithTheUnitOfTheStepAbove)
{
    StepTable table(2);
    table.addStep();
    EXPECT_EQ(table.bodyRows().front(), QStringList({"Step 1", "COM->1", "COM->1", "", "mSec", ""}));
    table.setText(1, table.unitsColumn(), "Sec");
    table.addStep();
    EXPECT_EQ(table.bodyRows()[1], QStringList({"Step 2", "COM->1", "COM->1", "", "Sec", ""}));
    EXPECT_EQ(table.bodyRows().back(), QStringList(6)) << "the end row stays last and empty";

    StepTable dual(44);
    dual.addStep();
    EXPECT_EQ(dual.bodyRows().front(), QStringList({"Step 1", "COM->1", "COM->1", "", "mSec", ""}));
    StepTable eight(8);
    eight.addStep();
    // Kind 8 has eight switch columns, columns 1 to 8.
    EXPECT_EQ(eight.bodyRows().front().mid(1, 8), QStringList(8, "COM->1"));
}

// Insert renumbers the "Step n" names below the new step and copies the units of the step above.
// Remove leaves the other names as they are.
TEST(StepTable, InsertRenumbersTheStepsBelowAndRemoveDoesNot)
{
    StepTable table(1);
    for (int i = 0; i < 3; ++i)
        table.addStep();
    table.setText(1, table.unitsColumn(), "Min");
    table.insertStep(2);
    EXPECT_EQ(Names(table), QStringList({"Step 1", "Step 2", "Step 3", "Step 4"}));
    EXPECT_EQ(table.text(2, table.unitsColumn()), "Min") << "the unit of the step above";
    table.insertStep(1);
    EXPECT_EQ(table.text(1, table.unitsColumn()), "mSec") << "a first step gets milliseconds";

    // Names that are not "Step n" are left alone; the number is read from the fifth character.
    StepTable named(1);
    named.addStep();
    named.addStep();
    named.addStep();
    named.setText(2, 0, "warm up");
    named.setText(3, 0, "Step x");
    named.insertStep(1);
    // "warm up" is not a "Step n" name, and "Step x" has no number after "Step ", so neither is
    // renumbered.
    EXPECT_EQ(Names(named), QStringList({"Step 1", "Step 2", "warm up", "Step x"}));

    StepTable removed(2);
    for (int i = 0; i < 3; ++i)
        removed.addStep();
    // removeStep returns the row that becomes current, here the row of the removed step.
    EXPECT_EQ(removed.removeStep(2), 2);
    EXPECT_EQ(Names(removed), QStringList({"Step 1", "Step 3"}));
    removed.addStep();
    // addStep names a step after its row, so after a removal two steps can share a name.
    EXPECT_EQ(Names(removed), QStringList({"Step 1", "Step 3", "Step 3"})) << "named by its row";
}

// removeStep never deletes the header row or the end row. It returns the row to make current,
// which is the step before when the last step goes.
TEST(StepTable, RemoveKeepsTheEndRowLast)
{
    StepTable table(2);
    table.addStep();
    table.addStep();
    EXPECT_EQ(table.removeStep(2), 1) << "the last step removed: the new last step is current";
    EXPECT_EQ(table.stepCount(), 1);
    EXPECT_EQ(table.removeStep(1), 1);
    EXPECT_EQ(table.stepCount(), 0);
    EXPECT_EQ(table.removeStep(1), 1) << "the end row is never removed";
    EXPECT_EQ(table.rows(), 2);
    EXPECT_EQ(table.removeStep(0), 0) << "nor the header row";
    EXPECT_EQ(table.header(0), "Step");
}

TEST(StepTable, ClearLeavesAnEmptyEndRow)
{
    StepTable table(3);
    table.addStep();
    // With one step in the table, row 2 is the end row.
    table.setText(2, 4, "left in the end row");
    table.clearSteps();
    EXPECT_EQ(table.rows(), 2);
    // bodyRows includes the end row, so after clearing there is one row of seven empty strings for
    // kind 3.
    EXPECT_EQ(table.bodyRows(), std::vector<QStringList>{QStringList(7)});
}

// NextState gives the next text for a double-click, or nullopt when the kind has no next state for
// the text. For example, kind 2 toggles COM->1 and COM->2. Kinds 40 and 44 run up to COM->4, kinds
// 46 and 48 up to COM->6, then DISCONNECT, then COM->1.
TEST(StepTable, DoubleClickCyclesByBoxKind)
{
    struct Case {
        int16_t kind;
        QString from;
        std::optional<QString> to;
    };
    const Case cases[] = {
        {2, "COM->1", "COM->2"},      {2, "COM->2", "COM->1"},      {8, "COM->3", std::nullopt},
        {40, "COM->1", "COM->2"},     {44, "COM->4", "DISCONNECT"}, {40, "DISCONNECT", "COM->1"},
        {46, "COM->4", "COM->5"},     {48, "COM->6", "DISCONNECT"}, {46, "DISCONNECT", "COM->1"},
        {44, "COM->5", std::nullopt}, {2, "", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StepTable::NextState(c.kind, c.from), c.to)
            << "kind " << c.kind << " from " << c.from.toStdString();
}

// setBodyRows takes a list only if it is not empty and every row has the table's column count.
// Otherwise it returns false and leaves the table unchanged.
TEST(StepTable, BodyRowsAreTakenWholeOrNotAtAll)
{
    StepTable table(2);
    table.addStep();
    const std::vector<QStringList> before = table.bodyRows();
    EXPECT_FALSE(table.setBodyRows({QStringList(5)}));
    EXPECT_FALSE(table.setBodyRows({}));
    EXPECT_EQ(table.bodyRows(), before);
    const std::vector<QStringList> recalled = {QStringList{"a", "COM->2", "COM->1", "5", "Sec", "p"},
                                               QStringList{"b", "COM->1", "COM->1", "", "mSec", ""},
                                               QStringList(6)};
    // The last row recalled becomes the end row, so three rows give two steps. The header row is
    // not touched.
    ASSERT_TRUE(table.setBodyRows(recalled));
    EXPECT_EQ(table.stepCount(), 2);
    EXPECT_EQ(table.bodyRows(), recalled);
    EXPECT_EQ(table.header(1), "SW A");
}

} // namespace
