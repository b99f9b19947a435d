/*
 * Runs the small dialog that saves the sequence editor's content to a numbered slot file or
 * recalls one into it. Form_Activate sets the mode from the shared SaveRecall value, and Command4
 * then saves or recalls according to its caption. A save writes Seq_NN atomically through
 * QSaveFile. A recall reads and checks the file against the editor's box before handing its
 * content over. Either success then writes the pointer file, shows the name in the editor and
 * unloads the dialog. The "?" button toggles a help text the operator can drag.
 */
#include "SaveRecallSeq.h"

#include "BackColorButton.h"
#include "Colors.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "SequenceFile.h"
#include "SequenceViews.h"
#include "SharedState.h"
#include "Twips.h"
#include "UserSeq2.h"
#include "WidgetKit.h"
#include "WindowRoutines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>

namespace {
constexpr int kWidthTwips = 3180;
constexpr int kHeightTwips = 4725;
constexpr int kHelpGapTwips = 100;
constexpr int kHelpLeftTwips = 5;
// Far more than 99 steps of any box; a larger file is no sequence file.
constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;
// The listing reads no more of a file than its first lines.
constexpr qint64 kListingBytes = 4096;

// The folder comes from shared state, so every slot path follows it.
QString WorkDir()
{
    return QString::fromStdString(Module1().WorkDir);
}

// The two captions: navy.
QLabel *Caption(QWidget *parent, const QString &name, const QString &text, const QRect &where)
{
    QLabel *label = MakeLabel(parent, name, text, where, DesignFont(9.75));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Colors::Navy);
    label->setPalette(palette);
    return label;
}

// The dialog's two buttons: bold, their faces in their own back colours.
BackColorButton *ColouredButton(QWidget *parent, const QString &name, const QString &caption,
                                uint32_t backColor)
{
    auto *button = new BackColorButton(caption, parent, ColorFromBgr(backColor));
    button->setObjectName(name);
    button->setFont(DesignFont(9.75, FontStyle::Bold));
    return button;
}

const char *const kHelpLines[] = {"General notes:",
                                  "Files are saved in directory '~/QVN_SwitchBox'",
                                  "The files are named by the program as:",
                                  "Seq_01,Seq_02... according to SeqNo selected.",
                                  "To Save sequence:",
                                  "1. Name the sequence by typing in the TextBox",
                                  "2. Select SeqNo to save.",
                                  "3. Klick 'SAVE SEQUENCE'",
                                  "",
                                  "To Recall sequence:",
                                  "1. Select the requested SeqNo.",
                                  "2. Key 'RECALL SEQUENCE'"};
} // namespace

SaveRecallSeq::SaveRecallSeq()
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Colors::LightCyan);
    setPalette(palette);

    Label2 = Caption(this, QStringLiteral("Label2"), QStringLiteral("Sequence Name:"),
                     TwipsRect(120, 120, 1695, 255));
    // Wide enough for "Recall From Seq, No:".
    Label1 = Caption(this, QStringLiteral("Label1"), {}, TwipsRect(120, 840, 1935, 255));
    Text1 = MakeTextBox(this, QStringLiteral("Text1"), {}, TwipsRect(120, 360, 1935, 315));
    Command7 = ColouredButton(this, QStringLiteral("Command7"), QStringLiteral("?"), 0xC0FFFF);
    PlaceInTwips(Command7, 2160, 840, 375, 255);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    PlaceInTwips(List1, 0, 1080, 2415, 2595);
    // The empty caption is set at activation; Command4_Click decides save or recall by this text.
    Command4 = ColouredButton(this, QStringLiteral("Command4"), {}, 0xFFFF80);
    PlaceInTwips(Command4, 120, 3960, 2295, 495);
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    QPalette help = Text2->palette();
    help.setColor(QPalette::Base, ColorFromBgr(0xC0FFFF));
    Text2->setPalette(help);
    // The help panel overlays the list and stays hidden until "?" is pressed.
    PlaceInTwips(Text2, 0, 1200, 2655, 3495);
    Text2->hide();
    // The filter sees presses on the help text's viewport so the panel can be dragged.
    Text2->viewport()->installEventFilter(this);

    connect(Command4, &QPushButton::clicked, this, &SaveRecallSeq::Command4_Click);
    connect(Command7, &QPushButton::clicked, this, &SaveRecallSeq::Command7_Click);
    // The clicked item is ignored; List1_Click reads the current row.
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
}

QString SaveRecallSeq::SlotPath(int slot)
{
    // Slot 3 gives "<work dir>/Seq_03"; the width is at least two digits.
    return QDir(WorkDir()).filePath(QStringLiteral("Seq_%1").arg(slot, 2, 10, QLatin1Char('0')));
}

QString SaveRecallSeq::SlotItem(int slot, const QString &name)
{
    // The "NN. " prefix is four characters for slots 1 to 99, which List1_Click strips with
    // mid(4).
    return QStringLiteral("%1. ").arg(slot, 2, 10, QLatin1Char('0')) + name;
}

QString SaveRecallSeq::slotNumber(int slot) const
{
    return QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
}

UserSeq2 *SaveRecallSeq::editor() const
{
    // Null when the editor window is not loaded or is not a UserSeq2.
    return qobject_cast<UserSeq2 *>(Forms().loaded(QString::fromLatin1(UserSeq2::kName)).data());
}

void SaveRecallSeq::Form_Load()
{
    QDir().mkdir(WorkDir()); // the last level only; failure is found when a file is written
    QStringList lines;
    for (const char *line : kHelpLines)
        lines << QString::fromLatin1(line);
    Text2->setPlainText(lines.join(QLatin1Char('\n')));
}

void SaveRecallSeq::Form_Activate()
{
    // Only the exact value "SAVE" selects saving; any other value gives the recall mode.
    const bool saving = SaveRecall == QLatin1String("SAVE");
    setWindowTitle(saving ? QStringLiteral("Save Sequence") : QStringLiteral("Recall Sequence"));
    Label1->setText(saving ? QStringLiteral("Save On Seq. No:") : QStringLiteral("Recall From Seq, No:"));
    Command4->setText(saving ? QStringLiteral("Save The Sequence") : QStringLiteral("Recall Sequence"));
    // In recall mode the name is shown, not edited.
    Text1->setReadOnly(!saving);
    if (saving)
        if (UserSeq2 *owner = editor())
            Text1->setText(owner->Text1->text());
}

void SaveRecallSeq::FillList()
{
    List1->clear();
    for (int slot = 1; slot <= kSlots; ++slot) {
        QString name;
        QFile file(SlotPath(slot));
        // A missing slot, a directory or an unreadable file is listed with an empty name.
        if (QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly))
            name = ReadSequenceName(file.read(kListingBytes));
        List1->addItem(SlotItem(slot, name));
    }
    // A LastSeqNo outside 1 to kSlots leaves no row selected.
    List1->setCurrentRow(LastSeqNo >= 1 && LastSeqNo <= kSlots ? LastSeqNo - 1 : -1);
    Text1->setText(LastSeqName);
}

void SaveRecallSeq::List1_Click()
{
    const int slot = List1->currentRow() + 1;
    const QString item = List1->currentItem() ? List1->currentItem()->text() : QString();
    // "03. Pump" gives "Pump"; an item of exactly "03. " (no name) gives "Seq-03".
    Text1->setText(item.size() > 4 ? item.mid(4) : QStringLiteral("Seq-") + slotNumber(slot));
}

void SaveRecallSeq::tell(const QString &text, const QString &title)
{
    QPointer<UserSeq2> owner = editor();
    const bool schematic = owner && owner->SwitchVisible;
    // The schematic is lowered so it cannot cover the message box, and raised again afterwards
    // only if the editor still exists.
    if (schematic)
        owner->sequenceViews().setSchematicTopMost(false);
    Dialogs().messageBox(text, MsgButtons::OK, MsgIcon::Critical, title);
    if (schematic && owner)
        owner->sequenceViews().setSchematicTopMost(true);
}

// ---- Save ------------------------------------------------------------------------------------

bool SaveRecallSeq::SaveSeq()
{
    QPointer<UserSeq2> owner = editor();
    // No selected row gives slot 0, which is refused below.
    const int slot = List1->currentRow() + 1;
    if (!owner)
        return false;
    if (slot < 1) {
        tell(QStringLiteral("Choose the sequence number to save on."));
        return false;
    }
    const QString name = Text1->text();
    // QSaveFile writes to a temporary file and replaces the slot only at commit, so a failed save
    // leaves the old file whole.
    QSaveFile file(SlotPath(slot));
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(WriteSequenceFile(owner->content(name))) >= 0 && file.commit();
    if (!written) {
        tell(QStringLiteral("Seq No. %1 was not saved: %2").arg(slotNumber(slot), file.errorString()));
        return false;
    }
    // The remembered slot and name and the list item change only after a successful commit.
    LastSeqNo = int16_t(slot);
    LastSeqName = name;
    List1->currentItem()->setText(SlotItem(slot, name));
    return true;
}

void SaveRecallSeq::SaveLast()
{
    const UserSeq2 *owner = editor();
    QSaveFile file(QDir(WorkDir()).filePath(QString::fromLatin1(kPointerFile)));
    // Nothing reads the pointer file back; a folder that takes no file has said so at the save.
    if (file.open(QIODevice::WriteOnly)) {
        // The box kind is 0 when no editor is loaded; the write's result is not checked.
        file.write(WriteLastSeqFile(LastSeqNo, owner ? owner->NoOfSwitch : int16_t(0)));
        file.commit();
    }
}

// ---- Recall ----------------------------------------------------------------------------------

SaveRecallSeq::RecallOutcome SaveRecallSeq::RecallSeq(int FileNo)
{
    QPointer<UserSeq2> owner = editor();
    if (!owner)
        return RecallOutcome::Refused;
    // Cleared first, so every path except acceptance leaves it false.
    owner->RecallOK = false;
    QFile file(SlotPath(FileNo));
    if (!QFileInfo(file).isFile())
        return RecallOutcome::Empty;
    const QString slot = slotNumber(FileNo);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) {
        tell(QStringLiteral("Seq No. %1 cannot be read: %2").arg(slot, file.errorString()));
        return RecallOutcome::Refused;
    }
    // The file is checked against the editor's box kind (NoOfSwitch).
    const SequenceReadResult read = ReadSequenceFile(file.readAll(), owner->NoOfSwitch);
    using Outcome = SequenceReadResult::Outcome;
    switch (read.outcome) {
    case Outcome::Read:
        break;
    case Outcome::OtherBoxKind:
        // A stored kind of 3 reads "Stored file is for SPDT3".
        tell(QStringLiteral("Stored file is for SPDT") + QString::number(read.storedKind),
             QStringLiteral("SPDT type Error !"));
        return RecallOutcome::Refused;
    case Outcome::EndsEarly:
        tell(QStringLiteral("Seq No. %1 ends early: it was not recalled.").arg(slot));
        return RecallOutcome::Refused;
    case Outcome::TableOutOfRange:
        tell(QStringLiteral(
                 "Seq No. %1 holds a table of %2 rows and %3 columns, which this box has not: it was "
                 "not recalled.")
                 .arg(slot)
                 .arg(read.storedRows)
                 .arg(read.storedCols));
        return RecallOutcome::Refused;
    case Outcome::CountOutOfRange:
        tell(QStringLiteral("Seq No. %1 holds a line or label count out of range: it was not recalled.")
                 .arg(slot));
        return RecallOutcome::Refused;
    }
    // Checked again before the editor is touched.
    if (!owner)
        return RecallOutcome::Refused;
    owner->takeRecalled(read.content);
    owner->RecallOK = true;
    LastSeqNo = int16_t(FileNo);
    // The name comes from the file, not from the text box.
    LastSeqName = read.content.name;
    return RecallOutcome::Accepted;
}

void SaveRecallSeq::recallSelected()
{
    const int slot = List1->currentRow() + 1;
    // A message box runs events, so the dialog can be unloaded during the recall; after each step
    // that can show one, the code returns at once if the dialog is gone.
    const AliveCheck alive(*this);
    const RecallOutcome outcome = RecallSeq(slot);
    if (!alive.stillHere())
        return;
    if (outcome == RecallOutcome::Empty)
        tell(QStringLiteral("Seq No. ") + slotNumber(slot) + QStringLiteral(" is empty !"));
    if (outcome != RecallOutcome::Accepted || !alive.stillHere())
        return; // the dialog stays open for another choice
    // Same ending as a save: pointer file, the name shown in the editor, then unload.
    SaveLast();
    if (UserSeq2 *owner = editor())
        owner->Text1->setText(LastSeqName);
    Unload();
}

void SaveRecallSeq::Command4_Click()
{
    // "Recall Sequence" has no "Save", so it recalls; "Save The Sequence" saves.
    if (!Command4->text().contains(QLatin1String("Save"))) {
        recallSelected();
        return;
    }
    if (!SaveSeq())
        return; // the slot, the pointer file and the shown name stay as they were
    SaveLast();
    if (UserSeq2 *owner = editor())
        owner->Text1->setText(LastSeqName);
    Unload();
}

// ---- Help ------------------------------------------------------------------------------------

void SaveRecallSeq::Command7_Click()
{
    if (Text2->isVisible()) {
        Text2->hide();
        return;
    }
    // Placed just below the "?" button, 100 twips down and 5 twips from the left edge.
    Text2->move(TwipsToPixels(kHelpLeftTwips),
                Command7->y() + Command7->height() + TwipsToPixels(kHelpGapTwips));
    // Raised so it shows above the list it overlaps.
    Text2->raise();
    Text2->show();
    Text2->setFocus();
}

bool SaveRecallSeq::eventFilter(QObject *watched, QEvent *event)
{
    if (Text2 && watched == Text2->viewport() && event->type() == QEvent::MouseButtonPress)
        DragControl(Text2, *static_cast<QMouseEvent *>(event));
    return DialogForm::eventFilter(watched, event);
}

void SaveRecallSeq::mouseReleaseEvent(QMouseEvent *event)
{
    // A release on the dialog itself, outside its child widgets, hides the help panel.
    Text2->hide();
    DialogForm::mouseReleaseEvent(event);
}
