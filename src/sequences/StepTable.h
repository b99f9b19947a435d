#pragma once
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// The sequence under construction: one row per step, one column per switch of the box, then the
// step's dwell, its unit and the program it runs. The grid widget, the run and the sequence files
// all read this model; the widget never holds a cell of its own.
//
// Row 0 holds the column headers; rows 1 to rows() - 2 are the steps in run order; the last row
// is the end row, never shown, normally empty, stored and recalled with the steps. A table
// without steps has rows() == 2. Column 0 is "Step" (the step's name), then "SW A", "SW B", ...,
// then "dwell Time", "Units" and "Exec Program". The run finds its columns by these headers.
class StepTable {
public:
    // The box kinds (the editor's NoOfSwitch): 1 to 8 SPDT relays (2 and 3 also the transfer-switch
    // boxes), 40 one SP4T, 44 two SP4T, 46 two SP6T, 48 one SP6T.
    static constexpr int16_t kSingleSp4t = 40;
    static constexpr int16_t kDualSp4t = 44;
    static constexpr int16_t kDualSp6t = 46;
    static constexpr int16_t kSingleSp6t = 48;
    // A recalled table larger than this is refused: the run counts steps in 16 bits.
    static constexpr int kMaxSteps = 10000;

    // An empty table (no steps) with the columns of the box kind.
    explicit StepTable(int16_t boxKind = 2);

    static int ColumnCountFor(int16_t boxKind);
    // The switch columns of the kind (also the switch cells a new step gets).
    static int SwitchCountFor(int16_t boxKind);
    static bool IsSpdtKind(int16_t boxKind) { return boxKind >= 1 && boxKind <= 8; }
    static bool IsMultiThrowKind(int16_t boxKind);

    int16_t boxKind() const { return boxKind_; }
    int rows() const { return int(cells_.size()); }
    int cols() const { return cols_; }
    int stepCount() const { return rows() - 2; }
    bool isStepRow(int row) const { return row >= 1 && row <= rows() - 2; }

    const QString &text(int row, int col) const { return cells_.at(size_t(row)).at(col); }
    void setText(int row, int col, const QString &text) { cells_.at(size_t(row))[col] = text; }
    const QString &header(int col) const { return text(0, col); }
    // Whole rows 1 to rows() - 1 (end row included), as the files store them.
    std::vector<QStringList> bodyRows() const;
    // Replaces rows 1 to rows() - 1; every row must have cols() cells and there must be at least
    // the end row. False (the table unchanged) otherwise.
    bool setBodyRows(std::vector<QStringList> rows);

    // Columns by header, case-sensitive, anywhere in the header.
    bool isSwitchColumn(int col) const { return header(col).contains(QLatin1String("SW")); }
    bool isDwellColumn(int col) const { return header(col).contains(QLatin1String("dwell")); }
    int dwellColumn() const { return cols_ - 3; }
    int unitsColumn() const { return cols_ - 2; }
    int programColumn() const { return cols_ - 1; }

    // Widths in twips, as the grid shows them.
    static int ColumnWidthTwips(int16_t boxKind, int col);
    static int GridWidthTwips(int16_t boxKind);

    // ---- Editing ---------------------------------------------------------------------------
    // A new step at `row` (1 to rows() - 1; the rows from there on move down): named "Step" and
    // the row number, every switch at "COM->1", the unit of the step above ("mSec" for the first),
    // and the names "Step n" below it renumbered to "Step n+1".
    void insertStep(int row);
    // A new last step.
    void addStep() { insertStep(rows() - 1); }
    // Removes step `row` (a step row only) and returns the row that is current afterwards: the
    // same row, or the new last step when the removed step was last; 0 when no step is left.
    int removeStep(int row);
    // No steps left; the end row emptied.
    void clearSteps();

    // The state after `text` in the cycle of the box kind (double-click on a switch cell):
    // SPDT "COM->1" <-> "COM->2"; SP4T "COM->1" .. "COM->4", "DISCONNECT"; SP6T to "COM->6",
    // "DISCONNECT". Empty for a text outside the cycle.
    static std::optional<QString> NextState(int16_t boxKind, const QString &text);

    static const QStringList &Units(); // "mSec", "Sec", "Min", "Hour"

private:
    int16_t boxKind_;
    int cols_;
    std::vector<QStringList> cells_;
};
