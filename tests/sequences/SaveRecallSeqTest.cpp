// The save/recall dialog driven as the operator does: the editor's "Save Sequence" and "Recall
// Sequence" buttons, a slot clicked, a name typed, the main button; what is on disk afterwards and
// what the editor and the box show.
#include "SaveRecallSeq.h"
#include "Colors.h"
#include "DrawnBackColor.h"
#include "EditorFixture.h"
#include "EventWaits.h"
#include "FormRegistry.h"
#include "SequenceFile.h"
#include "SequenceStore.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace seqtest {
namespace {

// Appends CR LF after every line, the last one included, so the result matches a file written
// whole; an empty list gives an empty array.
QByteArray Lines(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &line : lines)
        out += line + "\r\n";
    return out;
}

// Fixture that drives the dialog through the editor and reads the Seq_NN and LastSeq files that
// the dialog writes into workDir.
class SaveRecallTest : public EditorTest {
protected:
    QString path(const QString &name) const { return QDir(workDir.path()).filePath(name); }
    // Returns an empty array when the file cannot be opened, so a missing file and an empty one
    // compare the same; tests that need absence check QFile::exists.
    QByteArray file(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        // WriteOnly truncates the file, so a shorter text fully replaces what was there.
        QFile f(path(name));
        // ASSERT_TRUE in a void helper returns only from this helper, so the calling test goes on
        // after a failed open.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Opens the dialog with "Save Sequence" (0) or "Recall Sequence" (1), lets `act` work in it,
    // and closes it with its close box if it is still open. Returns whether `act` found it open.
    bool withDialog(int button, const std::function<void(SaveRecallSeq &)> &act)
    {
        // Stays false unless the dialog was seen loaded and visible when the work ran, which lets
        // callers fail on a dialog that never appeared.
        bool opened = false;
        // A QPointer becomes null if the dialog object is destroyed, as when a save or recall
        // unloads it, so the later visibility checks never touch a deleted widget.
        QPointer<SaveRecallSeq> dialog;
        // The three callables are the test for the dialog being shown, the work done while it is,
        // and the click on the editor's Command4[button] that opens it.
        eventwaits::WhileModal(
            [&] {
                // The dialog is looked up again on each call because the click creates it;
                // qobject_cast gives null if the loaded form is of another class.
                dialog = qobject_cast<SaveRecallSeq *>(Forms().loaded(SaveRecallSeq::kName).data());
                return dialog && dialog->isVisible();
            },
            [&] {
                opened = dialog && dialog->isVisible();
                if (opened)
                    act(*dialog);
                // The work may already have closed the dialog (a successful save or recall does);
                // only a dialog still shown is closed here.
                if (dialog && dialog->isVisible())
                    dialog->close();
            },
            [&] { click(editor()->Command4[button]); }, 5000);
        settle();
        return opened;
    }
    // The operator clicks slot n in the list.
    static void chooseSlot(SaveRecallSeq &dialog, int slot)
    {
        // Slots are counted from 1 and rows from 0, so slot 5 is row 4, whose text starts "05. ".
        QListWidgetItem *item = dialog.List1->item(slot - 1);
        // With 99 rows not all in view, a row must be scrolled into the viewport first or a click
        // at its rectangle's centre would miss it.
        dialog.List1->scrollToItem(item);
        // A real mouse click on the viewport, not setCurrentRow, so the dialog reacts as it does
        // to the operator, for instance by filling Text1.
        QTest::mouseClick(dialog.List1->viewport(), Qt::LeftButton, {},
                          dialog.List1->visualItemRect(item).center());
    }
    static void pressMain(SaveRecallSeq &dialog) { QTest::mouseClick(dialog.Command4, Qt::LeftButton); }

    // A one-step table of a two-relay box with a schematic line: the example file.
    void buildExample()
    {
        addSteps(1);
        fillRow(1, {"COM->1", "COM->2", "500", "mSec"});
        // Fills the box's first schematic line, which is the "Lines=1" section of kExample.
        SeqStore().SetLine(1, "AJ1-BIN");
    }
};

// Tag, name, box kind, row and column counts, then the cells row by row, then the line and label
// sections. The row count is one more than the rows written: 3 here, for the step row and the
// empty row after it, each of six cells.
const QByteArray kExample = Lines({"Ver2", "Burn-in", " 2 ", " 3  6 ", "Step 1", "COM->1", "COM->2", "500",
                                   "mSec", "", "", "", "", "", "", "", "Lines=1", "AJ1-BIN", "Ports=0"});

TEST_F(SaveRecallTest, SavingWritesTheExampleFileAndThePointer)
{
    ASSERT_TRUE(open(Road::Usb, 2));
    buildExample();
    const bool opened = withDialog(0, [](SaveRecallSeq &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Save Sequence");
        EXPECT_EQ(dialog.Label1->text(), "Save On Seq. No:");
        // The list always holds 99 slots, and an empty slot shows only its number and a dot.
        EXPECT_EQ(dialog.List1->count(), 99);
        EXPECT_EQ(dialog.List1->item(4)->text(), "05. ");
        chooseSlot(dialog, 5);
        // Choosing an empty slot in save mode proposes a name made from its number.
        EXPECT_EQ(dialog.Text1->text(), "Seq-05") << "an empty slot offers a name";
        dialog.Text1->setText("Burn-in");
        pressMain(dialog);
    });
    ASSERT_TRUE(opened);
    // After a save the form is unloaded, not merely hidden.
    EXPECT_FALSE(Forms().isLoaded(SaveRecallSeq::kName)) << "the dialog closes after the save";
    EXPECT_EQ(file("Seq_05"), kExample);
    // LastSeq holds the slot number and the box kind in number form: a leading space for a
    // non-negative value and a space after it.
    EXPECT_EQ(file("LastSeq"), QByteArray(" 5  2 \r\n"));
    // The name typed in the dialog is shown in the editor as well.
    EXPECT_EQ(editor()->Text1->text(), "Burn-in");
    EXPECT_TRUE(commands().empty()) << "a save performs nothing";

    // The next opening lists it and starts on it.
    withDialog(1, [](SaveRecallSeq &dialog) {
        // In recall mode the list shows saved names, starts on the slot in LastSeq (row 4 for slot
        // 5), and Text1 cannot be edited.
        EXPECT_EQ(dialog.windowTitle(), "Recall Sequence");
        EXPECT_EQ(dialog.List1->item(4)->text(), "05. Burn-in");
        EXPECT_EQ(dialog.List1->currentRow(), 4);
        EXPECT_EQ(dialog.Text1->text(), "Burn-in");
        EXPECT_TRUE(dialog.Text1->isReadOnly());
        chooseSlot(dialog, 7);
        EXPECT_EQ(dialog.Text1->text(), "Seq-07");
        chooseSlot(dialog, 5);
        EXPECT_EQ(dialog.Text1->text(), "Burn-in");
    });
}

TEST_F(SaveRecallTest, RecallFillsTheTableAndPerformsStepOne)
{
    // Box kind 2 with a row count of 4: rows A and B and an empty row, six cells each. "OUT, left"
    // is written without quotes.
    writeFile("Seq_03", Lines({"Ver2", "Two steps", " 2 ",     " 4  6 ",  "A",      "COM->2",   "COM->2",
                               "5",    "Sec",       "",        "B",       "COM->1", "COM->2",   "",
                               "mSec", "",          "",        "",        "",       "",         "",
                               "",     "Lines=1",   "AJ1-BIN", "Ports=2", "IN",     "OUT, left"}));
    ASSERT_TRUE(open(Road::Usb, 2));
    withDialog(1, [](SaveRecallSeq &dialog) {
        EXPECT_EQ(dialog.List1->item(2)->text(), "03. Two steps");
        chooseSlot(dialog, 3);
        pressMain(dialog);
    });
    EXPECT_FALSE(Forms().isLoaded(SaveRecallSeq::kName));
    EXPECT_EQ(editor()->table().stepCount(), 2);
    EXPECT_EQ(editor()->table().text(2, 0), "B");
    EXPECT_EQ(editor()->Text1->text(), "Two steps");
    EXPECT_EQ(editor()->Row(), 1) << "the marker on step 1";
    // Only step 1's command is sent; the step's 5 Sec dwell is not waited out before the check.
    EXPECT_EQ(commands(), Tokens{"P=3"}) << "step 1 performed at once, its dwell not waited";
    EXPECT_EQ(SeqStore().countedLines(), QStringList{"AJ1-BIN"});
    // The unquoted comma ends the second label at "OUT"; with the count of 2 met, " left" is never
    // read as a label.
    EXPECT_EQ(SeqStore().countedPorts(), QStringList({"IN", "OUT"}))
        << "a file of the old writer: the comma splits";
    // A successful recall also rewrites the pointer file, here with slot 3 and box kind 2.
    EXPECT_EQ(file("LastSeq"), QByteArray(" 3  2 \r\n"));
}

TEST_F(SaveRecallTest, AnEmptySlotIsSaidAndTheDialogStaysForAnotherChoice)
{
    ASSERT_TRUE(open(Road::Usb, 2));
    withDialog(1, [this](SaveRecallSeq &dialog) {
        chooseSlot(dialog, 7);
        pressMain(dialog);
        EXPECT_EQ(dialogs.messages(), QStringList{"Seq No. 07 is empty !"});
        // Recalling an empty slot reports it and leaves the dialog open for another choice.
        EXPECT_TRUE(dialog.isVisible());
        // With no row chosen the slot number is 0, so the message reads "00".
        dialog.List1->setCurrentRow(-1);
        pressMain(dialog);
        EXPECT_EQ(dialogs.messages().last(), "Seq No. 00 is empty !") << "no slot chosen";
    });
    EXPECT_TRUE(commands().empty());
    // A refused recall neither creates the pointer file nor sets LastSeqNo.
    EXPECT_FALSE(QFile::exists(path("LastSeq")));
    EXPECT_EQ(SaveRecallSeq::LastSeqNo, 0);
}

TEST_F(SaveRecallTest, ACommaInANameLabelOrProgramSurvivesSaveAndRecall)
{
    ASSERT_TRUE(open(Road::Usb, 3));
    addSteps(2);
    setCell(2, 6, "meter, fast");
    // Commas in a step label, a program cell, a port label and the name must be quoted when
    // written, or the reader would split them.
    setCell(1, 0, "heat, soak");
    SeqStore().SetPort(1, "IN, 50 Ohm");
    withDialog(0, [](SaveRecallSeq &dialog) {
        chooseSlot(dialog, 9);
        dialog.Text1->setText("Soak, 2 steps");
        pressMain(dialog);
    });
    const std::vector<QStringList> saved = editor()->table().bodyRows();
    // The answer is queued before the click, so the question that "New Sequence" asks is answered
    // Yes and the table is cleared.
    dialogs.answer(MsgResult::Yes);
    click(editor()->Command12); // "New Sequence"
    ASSERT_EQ(editor()->table().stepCount(), 0);
    // Clears the stored lines and labels, so after the recall the port label can only have come
    // from the file.
    SeqStore().resetForNewEditor();
    withDialog(1, [](SaveRecallSeq &dialog) {
        EXPECT_EQ(dialog.List1->item(8)->text(), "09. Soak, 2 steps");
        chooseSlot(dialog, 9);
        pressMain(dialog);
    });
    EXPECT_EQ(editor()->table().bodyRows(), saved);
    EXPECT_EQ(editor()->Text1->text(), "Soak, 2 steps");
    EXPECT_EQ(SeqStore().countedPorts(), QStringList{"IN, 50 Ohm"});
}

// A file that would change the table in part, or that was made for another box, is refused: the
// table, the name shown, the pointer file and the slot stay as they were.
struct RefusedFile {
    const char *what;
    QByteArray bytes;
    QString message;
    QString title;
};
// gtest prints a parameter with this in names and failures, giving only the case's label.
void PrintTo(const RefusedFile &c, std::ostream *out)
{
    *out << c.what;
}

class RefusedFileTest : public SaveRecallTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedFileTest, LeavesEverythingAsItWas)
{
    const RefusedFile &c = GetParam();
    writeFile("Seq_02", c.bytes);
    // The pointer file, LastSeqNo and LastSeqName are set to slot 4 so that a recall of slot 2
    // would visibly change them.
    writeFile("LastSeq", " 4  2 \r\n");
    SaveRecallSeq::LastSeqNo = 4;
    SaveRecallSeq::LastSeqName = "before";
    ASSERT_TRUE(open(Road::Usb, 2));
    addSteps(2);
    editor()->Text1->setText("current");
    const std::vector<QStringList> before = editor()->table().bodyRows();
    mark();
    withDialog(1, [&](SaveRecallSeq &dialog) {
        chooseSlot(dialog, 2);
        pressMain(dialog);
        // A refused file leaves the dialog open.
        EXPECT_TRUE(dialog.isVisible()) << c.what;
    });
    // Exactly one message box: the refusal, shown as critical.
    ASSERT_EQ(dialogs.calls().size(), 1u) << c.what;
    EXPECT_EQ(dialogs.calls()[0].text, c.message) << c.what;
    EXPECT_EQ(dialogs.calls()[0].icon, MsgIcon::Critical) << c.what;
    if (!c.title.isEmpty()) {
        EXPECT_EQ(dialogs.calls()[0].title, c.title) << c.what;
    }
    EXPECT_EQ(editor()->table().bodyRows(), before) << c.what;
    EXPECT_EQ(editor()->Text1->text(), "current") << c.what;
    EXPECT_EQ(file("LastSeq"), QByteArray(" 4  2 \r\n")) << c.what;
    // The refused file itself is not rewritten or removed.
    EXPECT_EQ(file("Seq_02"), c.bytes) << c.what;
    EXPECT_EQ(SaveRecallSeq::LastSeqNo, 4) << c.what;
    EXPECT_EQ(SaveRecallSeq::LastSeqName, "before") << c.what;
    EXPECT_TRUE(commands().empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    ::testing::Values(
        RefusedFile{"another box kind", Lines({"Ver2", "Eight", " 8 ", " 2  12 "}),
                    "Stored file is for SPDT8", "SPDT type Error !"},
        RefusedFile{"a multi-throw box", Lines({"Ver2", "SP4T", " 40 ", " 2  5 "}),
                    "Stored file is for SPDT40", "SPDT type Error !"},
        RefusedFile{"cut in the cells", Lines({"Ver2", "Cut", " 2 ", " 3  6 ", "Step 1", "COM->2"}),
                    "Seq No. 02 ends early: it was not recalled.", ""},
        RefusedFile{"cut in the last line",
                    QByteArray("Ver2\r\nCut\r\n 2 \r\n 2  6 \r\n\r\n\r\n\r\n\r\n\r\n\r\nLin"),
                    "Seq No. 02 ends early: it was not recalled.", ""},
        RefusedFile{
            "a huge row count", Lines({"Ver2", "Huge", " 2 ", " 2000000000  6 "}),
            "Seq No. 02 holds a table of 2000000000 rows and 6 columns, which this box has not: it was not "
            "recalled.",
            ""},
        RefusedFile{"a negative line count",
                    Lines({"Ver2", "Neg", " 2 ", " 2  6 ", "", "", "", "", "", "", "Lines=-1", "Ports=0"}),
                    "Seq No. 02 holds a line or label count out of range: it was not recalled.", ""}),
    [](const auto &info) {
        // gtest test names may hold only letters, digits and underscores, so every other character
        // becomes '_'; the cast keeps isalnum defined for bytes above 127.
        std::string name = info.param.what;
        for (char &ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(SaveRecallTest, AFailedSaveSaysSoAndChangesNothing)
{
    writeFile("LastSeq", " 4  2 \r\n");
    SaveRecallSeq::LastSeqNo = 4;
    SaveRecallSeq::LastSeqName = "before";
    ASSERT_TRUE(open(Road::Usb, 2));
    addSteps(1);
    editor()->Text1->setText("current");
    // A slot that is a folder cannot be replaced by a file, whoever runs the test.
    ASSERT_TRUE(QDir(workDir.path()).mkdir("Seq_06"));
    withDialog(0, [this](SaveRecallSeq &dialog) {
        chooseSlot(dialog, 6);
        dialog.Text1->setText("new name");
        pressMain(dialog);
        // An ASSERT inside the lambda only leaves the lambda; withDialog still closes the dialog.
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.messages()[0].startsWith("Seq No. 06 was not saved: "))
            << dialogs.messages()[0].toStdString();
        EXPECT_TRUE(dialog.isVisible()) << "the operator can choose another slot";
        // The failed slot still shows as empty.
        EXPECT_EQ(dialog.List1->item(5)->text(), "06. ");
    });
    EXPECT_EQ(file("LastSeq"), QByteArray(" 4  2 \r\n"));
    EXPECT_EQ(editor()->Text1->text(), "current");
    EXPECT_EQ(SaveRecallSeq::LastSeqNo, 4);
    EXPECT_EQ(SaveRecallSeq::LastSeqName, "before");
    // QDir::Files leaves out the Seq_06 directory, so any entry listed would be a leftover file.
    EXPECT_EQ(QDir(workDir.path()).entryList({"Seq_06*"}, QDir::Files), QStringList())
        << "no temporary left behind";
}

TEST_F(SaveRecallTest, SavingReplacesTheSlotWhole)
{
    // 4096 'x' bytes, far longer than the file the save writes.
    writeFile("Seq_01", QByteArray(4096, 'x'));
    ASSERT_TRUE(open(Road::Usb, 1));
    addSteps(1);
    withDialog(0, [](SaveRecallSeq &dialog) {
        chooseSlot(dialog, 1);
        dialog.Text1->setText("short");
        pressMain(dialog);
    });
    const QByteArray saved = file("Seq_01");
    // Box kind 1 with a row count of 3 and five columns: one step row and the empty row.
    EXPECT_TRUE(saved.startsWith("Ver2\r\nshort\r\n 1 \r\n 3  5 \r\n"));
    // No byte of the old content remains, so the file was replaced, not overwritten from the
    // start.
    EXPECT_FALSE(saved.contains('x'));
}

TEST_F(SaveRecallTest, AVersionOneFileRecallsWithMilliseconds)
{
    // A version 1 file has five columns and no units column; "IN->J2" and "IN->J1" are older forms
    // of the connection texts.
    writeFile("Seq_04", Lines({"Ver1", "Old", " 2 ", " 3  5 ", "Step 1", "IN->J2", "IN->J1", "250", "probe",
                               "", "", "", "", ""}));
    ASSERT_TRUE(open(Road::Usb, 2));
    withDialog(1, [](SaveRecallSeq &dialog) {
        chooseSlot(dialog, 4);
        pressMain(dialog);
    });
    // The connections come back as COM->2 and COM->1, and "mSec" is put in as units ahead of the
    // program cell.
    EXPECT_EQ(editor()->table().bodyRows().front(),
              QStringList({"Step 1", "COM->2", "COM->1", "250", "mSec", "probe"}));
    EXPECT_EQ(commands(), Tokens{"P=1"});
    // This step has a program cell, and one waited start is recorded.
    ASSERT_EQ(programs.waitedStarts().size(), 1u);
}

// ---- Back colours as drawn ----------------------------------------------------------------------

struct DialogBackColor {
    const char *what;
    int button; // the editor's button that opened the dialog: 0 "Save Sequence", 1 "Recall Sequence"
    // Returns the widget to check; it is a function because the dialog's widgets exist only once
    // it is open.
    QWidget *(*control)(SaveRecallSeq &);
    // Given in blue-green-red order and turned into a colour by ColorFromBgr.
    uint32_t backColor; // &HBBGGRR
};

void PrintTo(const DialogBackColor &c, std::ostream *out)
{
    *out << c.what;
}

class DialogBackColorTest : public SaveRecallTest, public ::testing::WithParamInterface<DialogBackColor> {};

TEST_P(DialogBackColorTest, IsDrawnAsGiven)
{
    const DialogBackColor &c = GetParam();
    ASSERT_TRUE(open(Road::Demo, 2));
    const bool opened = withDialog(c.button, [&c](SaveRecallSeq &dialog) {
        QWidget *control = c.control(dialog);
        ASSERT_TRUE(control->isVisible()) << c.what;
        // An empty text from BackColorFault means the widget is drawn in the expected colour.
        EXPECT_EQ(BackColorFault(*control, ColorFromBgr(c.backColor)), "") << c.what;
    });
    // Checked after the wait, since the lambda and its checks never run if the dialog was not
    // shown.
    EXPECT_TRUE(opened) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Controls, DialogBackColorTest,
    ::testing::Values(
        DialogBackColor{"help_button", 0, [](SaveRecallSeq &d) -> QWidget * { return d.Command7; }, 0xC0FFFF},
        DialogBackColor{"save_button", 0, [](SaveRecallSeq &d) -> QWidget * { return d.Command4; }, 0xFFFF80},
        DialogBackColor{"recall_button", 1, [](SaveRecallSeq &d) -> QWidget * { return d.Command4; },
                        0xFFFF80}),
    [](const auto &info) { return std::string(info.param.what); });

} // namespace
} // namespace seqtest
