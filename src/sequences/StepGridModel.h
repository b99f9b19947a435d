#pragma once
#include <QAbstractTableModel>

class StepTable;

// Shows a StepTable in the grid: the header row as the column headers, the steps as rows (the end
// row is never shown), each state text in its colour, every cell centred. The table stays the one
// holder of the cells; the editor tells this model what it changed.
class StepGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    StepGridModel(const StepTable &table, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Grid row of a table row (step 1 is grid row 0), and back.
    static int GridRow(int tableRow) { return tableRow - 1; }
    static int TableRow(int gridRow) { return gridRow + 1; }

    void cellChanged(int tableRow, int col);
    // After steps were added or removed, or the table replaced.
    void tableReset();

private:
    const StepTable *table_;
};
