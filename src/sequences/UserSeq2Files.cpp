// "Save Sequence" and "Recall Sequence": the editor's side of the save/recall dialog.
#include "UserSeq2.h"

#include "EventLoopPumps.h"
#include "FormRegistry.h"
#include "SaveRecallSeq.h"
#include "SequenceFile.h"
#include "SequenceStore.h"
#include "SequenceViews.h"
#include "StepGridModel.h"
#include "Twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
// Vertical gap in twips between the Save button's top and the dialog's top edge.
constexpr int kDialogBelowButtonTwips = 400;
} // namespace

// The dialog's content takes the table's body rows and the counted lines and ports of the shared
// line store together, under the given name and this editor's box kind.
SequenceContent UserSeq2::content(const QString &name) const
{
    SequenceContent out;
    out.name = name;
    out.boxKind = NoOfSwitch;
    out.rows = table_.bodyRows();
    out.lines = SeqStore().countedLines();
    out.ports = SeqStore().countedPorts();
    return out;
}

void UserSeq2::takeRecalled(const SequenceContent &recalled)
{
    hideCellEditors();
    // A refused set of rows returns before the grid, the current cell or the line store change;
    // only the cell editors have been hidden.
    if (!table_.setBodyRows(recalled.rows))
        return;
    refreshGrid();
    setCurrentCell(0, 0);
    SequenceStore &store = SeqStore();
    store.NoOfLines = int16_t(recalled.lines.size());
    for (int k = 1; k <= recalled.lines.size(); ++k)
        store.SetLine(k, recalled.lines.at(k - 1));
    for (int k = 1; k <= recalled.ports.size(); ++k)
        store.SetPort(k, recalled.ports.at(k - 1));
}

void UserSeq2::Command4_Click(int index)
{
    // The modal dialog and the pumped events can unload the editor; each stillHere check returns
    // before any member is touched.
    const AliveCheck alive(*this);
    if (SwitchVisible)
        views_->setSchematicTopMost(false);
    hideCellEditors();
    Command4[0]->setEnabled(false);
    Command4[1]->setEnabled(false);
    // Cleared before the dialog opens, so the recall path below runs only when RecallOK is true
    // after this dialog.
    RecallOK = false;
    SaveRecallSeq::SaveRecall = index == 0 ? QStringLiteral("SAVE") : QStringLiteral("RECALL");

    QPointer<SaveRecallSeq> dialog = Forms().form<SaveRecallSeq>(QString::fromLatin1(SaveRecallSeq::kName));
    if (dialog) {
        const QPoint origin = geometry().topLeft();
        dialog->move(origin.x() + GridSteps->x() + GridSteps->width(),
                     origin.y() + Command4[0]->y() + TwipsToPixels(kDialogBelowButtonTwips));
        dialog->FillList();
        dialog->ShowModal();
    }
    if (!alive.stillHere())
        return;
    if (RecallOK) {
        // The recalled sequence's first step is performed at once, as by "Current Step".
        Text1->setText(SaveRecallSeq::LastSeqName);
        GridColor();
        PumpPendingEvents();
        if (!alive.stillHere())
            return;
        if (table_.rows() > 2) {
            // rows() > 2 means at least one step. The cell goes first to row 2 when a second step
            // exists (rows 4 or more), else to row 1, then to row 1, so the first step is current
            // when Command8_Click performs it.
            setCurrentCell(2 <= table_.rows() - 2 ? 2 : 1, 0);
            setCurrentCell(1, 0);
            Command8_Click();
            if (!alive.stillHere())
                return;
        }
        if (views_->schematicShown())
            views_->reloadSchematic();
    }
    // The early returns skip this, so the buttons and the schematic's top-most place come back
    // only while the editor still exists.
    Command4[0]->setEnabled(true);
    Command4[1]->setEnabled(true);
    if (SwitchVisible)
        views_->setSchematicTopMost(true);
}
