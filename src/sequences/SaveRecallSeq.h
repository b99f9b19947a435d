#pragma once
// The save/recall dialog: the operator picks one of 99 numbered slots ("Seq_01" to "Seq_99" in the
// work folder) and a name, and the editor's table, lines and labels are saved there or recalled
// from there. The editor sets SaveRecall, calls FillList, places the dialog and shows it modally;
// the dialog unloads itself after a save or an accepted recall.
//
// Saving writes a temporary file and renames it over the slot: a failed save says so and leaves
// the slot, "LastSeq" and the shown name as they were. A file that ends early, is made for another
// box kind or holds counts no table of this box has is refused with a message: the table, the slot
// and the shown name stay as they were and the dialog stays open.
#include "DialogForm.h"
#include "WindowNames.h"

#include <QString>
#include <cstdint>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class UserSeq2;

class SaveRecallSeq : public DialogForm {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kSaveRecallSeq;
    static constexpr int kSlots = 99;
    static constexpr char kPointerFile[] = "LastSeq";

    SaveRecallSeq();

    // Kept for the program's run, whatever becomes of the dialog.
    static inline QString SaveRecall = QStringLiteral("RECALL"); // "SAVE", or anything else: recall
    static inline int16_t LastSeqNo = 0;                         // 0: no slot yet
    static inline QString LastSeqName;

    // Slot n's file ("Seq_07") in the work folder.
    static QString SlotPath(int slot);
    // "07. Burn-in", or "07. " for an empty slot.
    static QString SlotItem(int slot, const QString &name);

    enum class RecallOutcome { Accepted, Empty, Refused };

    void FillList();
    // Reads the slot into the editor when the file is whole and made for its box kind.
    RecallOutcome RecallSeq(int FileNo);
    // Writes the editor's table to the selected slot; false (after telling the operator) when it
    // could not.
    bool SaveSeq();
    void SaveLast();

    void Command4_Click(); // "Save The Sequence" / "Recall Sequence"
    void Command7_Click(); // "?"
    void List1_Click();

    QLabel *Label2 = nullptr;        // "Sequence Name:"
    QLineEdit *Text1 = nullptr;      // the name
    QLabel *Label1 = nullptr;        // "Save On Seq. No:" / "Recall From Seq, No:"
    QPushButton *Command7 = nullptr; // "?"
    QListWidget *List1 = nullptr;    // the 99 slots
    QPushButton *Command4 = nullptr;
    QPlainTextEdit *Text2 = nullptr; // help

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Files only: its close reaches no box.
    CloseWaits OperatorCloseWaits() const override { return CloseWaits::ForTheExchange; }

private:
    UserSeq2 *editor() const;
    // A message box in front of the schematic window.
    void tell(const QString &text, const QString &title = {});
    void recallSelected();
    QString slotNumber(int slot) const;
};
