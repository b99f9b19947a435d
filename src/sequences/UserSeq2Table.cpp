// The step table's editing: add, insert, remove, new, cycling states, typing into cells, the
// units list, the current-step marker, the limit boxes and the help box.
#include "UserSeq2.h"

#include "CheckBoxControl.h"
#include "DialogService.h"
#include "SequenceViews.h"
#include "StepGridModel.h"
#include "Twips.h"
#include "WindowRoutines.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>

namespace {
// Twips offsets and sizes for the current-step marker and the help box, turned into pixels where
// they are used.
constexpr int kMarkerOffsetTwips = 50;
constexpr int kMarkerTopTwips = 40;
constexpr int kHelpGapTwips = 20;
constexpr int kHelpWidthTwips = 6300;
constexpr int kHelpHeightTwips = 5000;
} // namespace

void UserSeq2::InitGrid()
{
    hideCellEditors();
    // A new empty table for the current box kind replaces the old one. Column widths and the
    // grid's width follow the same kind.
    table_ = StepTable(NoOfSwitch);
    model_->tableReset();
    for (int col = 0; col < table_.cols(); ++col)
        GridSteps->setColumnWidth(col, TwipsToPixels(StepTable::ColumnWidthTwips(NoOfSwitch, col)));
    GridSteps->horizontalHeader()->setSectionsClickable(false);
    GridSteps->resize(TwipsToPixels(StepTable::GridWidthTwips(NoOfSwitch)), GridSteps->height());
    // Row 0 is the header row, so no step is current afterwards and the marker is hidden.
    setCurrentCell(0, 0);
}

void UserSeq2::GridColor()
{
    // The grid takes every state text's colour from the model; the rows get their height anew.
    refreshGrid();
}

void UserSeq2::refreshGrid()
{
    model_->tableReset();
}

void UserSeq2::hideCellEditors()
{
    Text3->hide();
    ComboUnits->hide();
}

void UserSeq2::setCurrentCell(int row, int col)
{
    row_ = row;
    col_ = col;
    if (table_.isStepRow(row)) {
        const QModelIndex cell = model_->index(StepGridModel::GridRow(row), col);
        GridSteps->setCurrentIndex(cell);
        followCurrentRow();
    } else {
        GridSteps->selectionModel()->clearCurrentIndex();
        GridSteps->clearSelection();
    }
    // Set again after the grid calls, so the requested row and column stand whatever those calls
    // led to. For a non-step row such as 0 the grid keeps no current cell that could hold them.
    row_ = row;
    col_ = col;
    placeMarker();
}

// Copies the grid's current cell back into row_ and col_, mapping the grid row to a table row; an
// invalid index leaves both unchanged.
void UserSeq2::syncFromGridCurrent()
{
    const QModelIndex cell = GridSteps->currentIndex();
    if (!cell.isValid())
        return;
    row_ = StepGridModel::TableRow(cell.row());
    col_ = cell.column();
    followCurrentRow();
    placeMarker();
}

void UserSeq2::followCurrentRow()
{
    const QModelIndex cell = GridSteps->currentIndex();
    // The grid scrolls only when the current cell is not wholly inside the viewport, and then puts
    // that row at the top.
    if (cell.isValid() && !GridSteps->viewport()->rect().contains(GridSteps->visualRect(cell)))
        GridSteps->scrollTo(cell, QAbstractItemView::PositionAtTop);
}

void UserSeq2::placeMarker()
{
    // The marker and the text editor hide when no step row is current or the row's first cell is
    // scrolled out of the viewport.
    if (!table_.isStepRow(row_)) {
        Label4->hide();
        Text3->hide();
        return;
    }
    const QRect cell = GridSteps->visualRect(model_->index(StepGridModel::GridRow(row_), 0));
    if (!GridSteps->viewport()->rect().intersects(cell)) {
        Label4->hide();
        Text3->hide();
        return;
    }
    const QPoint rowTop = GridSteps->viewport()->mapTo(this, cell.topLeft());
    // The marker sits left of the grid, overlapping it by 50 twips, 40 twips below the row's top;
    // the row's top is mapped from viewport to window coordinates.
    Label4->move(GridSteps->x() - Label4->width() + TwipsToPixels(kMarkerOffsetTwips),
                 rowTop.y() + TwipsToPixels(kMarkerTopTwips));
    Label4->raise();
    Label4->show();
}

// ---- Add, Insert, Remove, New ------------------------------------------------------------------

void UserSeq2::Command1_Click()
{
    // rows() - 1 is the place after the last step (steps run from 1 to rows() - 2). With one step,
    // rows() is 3 and the new step goes to row 2.
    insertAt(table_.rows() - 1);
}

void UserSeq2::Command5_Click()
{
    // Right after opening no step row is current: the new step then goes last.
    insertAt(row_ >= 1 ? row_ : table_.rows() - 1);
}

void UserSeq2::insertAt(int row)
{
    // At kMaxSteps the add or insert does nothing, with no message.
    if (table_.stepCount() >= StepTable::kMaxSteps)
        return;
    table_.insertStep(row);
    refreshGrid();
    hideCellEditors();
    setCurrentCell(row, 0);
}

void UserSeq2::Command2_Click()
{
    hideCellEditors();
    // Two rows or fewer means no steps. Removal also needs a current step row; otherwise only the
    // marker is placed again.
    if (table_.rows() <= 2 || !table_.isStepRow(row_)) {
        placeMarker();
        return;
    }
    // removeStep gives the row that becomes current; the column stays.
    const int row = table_.removeStep(row_);
    refreshGrid();
    setCurrentCell(row, col_);
}

void UserSeq2::Command12_Click()
{
    const AliveCheck alive(*this);
    if (SwitchVisible)
        views_->setSchematicTopMost(false);
    // The schematic loses its top-most place while the question is open and gets it back
    // afterwards; on Yes the current cell goes to header row 0.
    const MsgResult answer =
        Dialogs().messageBox(QStringLiteral("Clear all Steps' list ?"), MsgButtons::YesNo, MsgIcon::Question,
                             QStringLiteral("Confirmation"));
    if (!alive.stillHere())
        return;
    if (answer == MsgResult::Yes) {
        table_.clearSteps();
        refreshGrid();
        hideCellEditors();
        setCurrentCell(0, 0);
    }
    if (SwitchVisible)
        views_->setSchematicTopMost(true);
}

// ---- Cells -------------------------------------------------------------------------------------

void UserSeq2::GridSteps_DblClick()
{
    if (!table_.isStepRow(row_) || !table_.isSwitchColumn(col_))
        return;
    hideCellEditors();
    // Double-clicking a switch cell sets the next state text for this box kind; with no next state
    // the cell keeps its text.
    if (const std::optional<QString> next = StepTable::NextState(NoOfSwitch, table_.text(row_, col_))) {
        table_.setText(row_, col_, *next);
        model_->cellChanged(row_, col_);
    }
}

void UserSeq2::GridSteps_Click()
{
    placeMarker();
    openCellEditor();
}

void UserSeq2::openCellEditor()
{
    // Switch columns get no editor, since double-clicking cycles them. The units column gets the
    // list; every other column gets the text box.
    if (!table_.isStepRow(row_) || table_.isSwitchColumn(col_)) {
        hideCellEditors();
        return;
    }
    const QRect cell = GridSteps->visualRect(model_->index(StepGridModel::GridRow(row_), col_));
    const QRect place(GridSteps->viewport()->mapTo(this, cell.topLeft()), cell.size());
    const QString &text = table_.text(row_, col_);
    if (col_ == table_.unitsColumn()) {
        Text3->hide();
        ComboUnits->setGeometry(place);
        ComboUnits->setCurrentText(text);
        ComboUnits->raise();
        ComboUnits->show();
        ComboUnits->setFocus();
        return;
    }
    ComboUnits->hide();
    // The dwell column takes digits only; the other columns any text.
    static const QRegularExpression kDigits(QStringLiteral("[0-9]*"));
    // The previous validator is dropped on each opening, so only the dwell column gets the digits
    // check. The pattern also accepts an empty text.
    delete Text3->validator();
    if (table_.isDwellColumn(col_))
        Text3->setValidator(new QRegularExpressionValidator(kDigits, Text3));
    // The text box is inset one pixel on each side of the cell.
    Text3->setGeometry(place.adjusted(1, 1, -1, -1));
    Text3->setText(text);
    Text3->raise();
    Text3->show();
    Text3->setFocus();
}

void UserSeq2::text3Edited(const QString &text)
{
    if (!table_.isStepRow(row_) || table_.isSwitchColumn(col_))
        return;
    // Every edit goes into the table at once, and the model is told of that cell only.
    table_.setText(row_, col_, text);
    model_->cellChanged(row_, col_);
}

bool UserSeq2::text3KeyPress(int key)
{
    // Only Up and Down are handled here; any other key goes on to the text box.
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    // In a switch column the key is swallowed without moving.
    if (table_.isSwitchColumn(col_))
        return true;
    if (key == Qt::Key_Up && row_ > 1)
        setCurrentCell(row_ - 1, col_);
    // Moves are kept between step rows 1 and rows() - 2, and the editor opens again on the new
    // cell.
    if (key == Qt::Key_Down && row_ < table_.rows() - 2)
        setCurrentCell(row_ + 1, col_);
    openCellEditor();
    return true;
}

void UserSeq2::unitChosen(int index)
{
    if (table_.isStepRow(row_) && col_ == table_.unitsColumn()) {
        table_.setText(row_, col_, ComboUnits->itemText(index));
        model_->cellChanged(row_, col_);
    }
    ComboUnits->hide();
}

// ---- Limits and help -----------------------------------------------------------------------------

void UserSeq2::Check1_Click()
{
    // Count and time limits exclude each other: ticking one unticks the other and disables its
    // text box.
    if (Check1->isTicked()) {
        Check2->setValue(CheckBoxControl::Unticked);
        Text6->setEnabled(false);
    }
    Text5->setEnabled(Check1->isTicked());
}

void UserSeq2::Check2_Click()
{
    if (Check2->isTicked()) {
        Check1->setValue(CheckBoxControl::Unticked);
        Text5->setEnabled(false);
    }
    Text6->setEnabled(Check2->isTicked());
}

void UserSeq2::Command10_Click()
{
    // The help box toggles; it is placed just below the Help button each time it opens.
    if (Text2->isVisible()) {
        Text2->hide();
        return;
    }
    Text2->setGeometry(Command10->x(), Command10->y() + Command10->height() + TwipsToPixels(kHelpGapTwips),
                       TwipsToPixels(kHelpWidthTwips), TwipsToPixels(kHelpHeightTwips));
    Text2->raise();
    Text2->show();
    Text2->setFocus();
}

bool UserSeq2::eventFilter(QObject *watched, QEvent *event)
{
    // Events can come while the controls are still being made.
    if (!Text2 || !GridSteps)
        return Form::eventFilter(watched, event);
    if (watched == Text3 && event->type() == QEvent::KeyPress)
        return text3KeyPress(static_cast<QKeyEvent *>(event)->key());
    // Focus leaving the list hides it only when its drop-down view is closed, so picking from the
    // open list keeps it.
    if (watched == ComboUnits && event->type() == QEvent::FocusOut && !ComboUnits->view()->isVisible())
        ComboUnits->hide();
    if (watched == Text2->viewport()) {
        // A double click inside the help box closes it and is consumed; a press starts dragging
        // the box.
        if (event->type() == QEvent::MouseButtonDblClick) {
            Text2->hide();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress)
            DragControl(Text2, *static_cast<QMouseEvent *>(event));
    }
    // A resized viewport moves the marker again, which may then hide.
    if (watched == GridSteps->viewport() && event->type() == QEvent::Resize)
        placeMarker();
    return Form::eventFilter(watched, event);
}
