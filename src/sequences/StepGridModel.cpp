/*
 * Shows a StepTable in a Qt table view without copying it: the model keeps a pointer to the table,
 * which must outlive it, and asks it for counts, texts and headers on every call. Grid rows map to
 * table rows through TableRow and back through GridRow. The owner changes the table, then calls
 * cellChanged for one cell or tableReset for anything larger.
 */
#include "StepGridModel.h"

#include "Colors.h"
#include "StateColors.h"
#include "StepTable.h"

StepGridModel::StepGridModel(const StepTable &table, QObject *parent)
    : QAbstractTableModel(parent), table_(&table)
{
}

int StepGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : table_->stepCount();
}

int StepGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : table_->cols();
}

QVariant StepGridModel::data(const QModelIndex &index, int role) const
{
    const int row = TableRow(index.row());
    if (!index.isValid() || !table_->isStepRow(row) || index.column() >= table_->cols())
        return {};
    const QString &text = table_->text(row, index.column());
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case Qt::ForegroundRole:
        // A state text StateColors has no colour for falls back to the window text colour.
        if (table_->isSwitchColumn(index.column()))
            return StateColors::ForStateText(text.toStdString()).value_or(WindowTextColor());
        return WindowTextColor();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant StepGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= table_->cols())
        return {};
    if (role == Qt::DisplayRole)
        return table_->header(section);
    if (role == Qt::BackgroundRole)
        return ButtonFaceColor();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

void StepGridModel::cellChanged(int tableRow, int col)
{
    const QModelIndex cell = index(GridRow(tableRow), col);
    emit dataChanged(cell, cell);
}

void StepGridModel::tableReset()
{
    // Nothing lies between the two calls because the table has already changed; the reset makes
    // views ask for counts and texts again.
    beginResetModel();
    endResetModel();
}
