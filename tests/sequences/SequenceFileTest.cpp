/*
 * Tests the byte format of saved sequences: WriteSequenceFile and WriteLastSeqFile turn content
 * into CR LF lines of numbers and texts, ReadSequenceFile parses them against the box kind
 * expected, and SequenceItemReader splits items at commas and line ends. kExample is the exact
 * output of WriteSequenceFile for ExampleContent(), and several tests compare against both, so the
 * two must change together. Reads are checked by their outcome, and refused or cut files must
 * never yield ok().
 */
#include "SequenceFile.h"
#include "SequenceItemReader.h"
#include "StepTable.h"

#include <gtest/gtest.h>

namespace {

using Outcome = SequenceReadResult::Outcome;

// Appends CR LF after every line, the last included; an empty list gives an empty array.
QByteArray Lines(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &line : lines)
        out += line + "\r\n";
    return out;
}

// The example file: a box of kind 2 with one step, one line, no port label.
const QByteArray kExample = Lines({"Ver2", "Burn-in", " 2 ", " 3  6 ", "Step 1", "COM->1", "COM->2", "500",
                                   "mSec", "", "", "", "", "", "", "", "Lines=1", "AJ1-BIN", "Ports=0"});

SequenceContent ExampleContent()
{
    SequenceContent content;
    content.name = "Burn-in";
    content.boxKind = 2;
    // The second row, six empty strings, is the empty row written after the last step.
    content.rows = {QStringList{"Step 1", "COM->1", "COM->2", "500", "mSec", ""}, QStringList(6)};
    content.lines = {"AJ1-BIN"};
    return content;
}

TEST(SequenceFile, TheExampleIsWrittenByteForByte)
{
    EXPECT_EQ(WriteSequenceFile(ExampleContent()), kExample);
    // Four header items, twelve cells, "Lines=1", one line and "Ports=0" make 19 lines.
    EXPECT_EQ(kExample.count("\r\n"), 19);
    EXPECT_EQ(WriteLastSeqFile(5, 2), QByteArray(" 5  2 \r\n"));
    // A negative number's sign takes the place of the leading space; the trailing space is kept.
    EXPECT_EQ(NumberForm(-7), QByteArray("-7 "));
    EXPECT_EQ(NumberForm(12) + NumberForm(7), QByteArray(" 12  7 "));
}

TEST(SequenceFile, TheExampleReadsBack)
{
    // The second argument is the box kind the file must match.
    const SequenceReadResult read = ReadSequenceFile(kExample, 2);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.version, 2);
    EXPECT_EQ(read.content.name, "Burn-in");
    EXPECT_EQ(read.content.rows, ExampleContent().rows);
    EXPECT_EQ(read.content.lines, QStringList{"AJ1-BIN"});
    EXPECT_TRUE(read.content.ports.isEmpty());
}

// Every box kind's table, with lines, labels and the texts that need care, survives a round trip.
TEST(SequenceFile, EveryBoxKindRoundTrips)
{
    for (const int16_t kind : {1, 2, 3, 4, 8, 40, 44, 46, 48}) {
        StepTable table(kind);
        table.addStep();
        table.addStep();
        table.setText(1, 0, "heat, then cool");
        // SPDT kinds and the others hold different connection texts.
        table.setText(1, 1, StepTable::IsSpdtKind(kind) ? "COM->2" : "DISCONNECT");
        table.setText(1, table.dwellColumn(), "130");
        table.setText(2, table.unitsColumn(), "Hour");
        table.setText(2, table.programColumn(), "probe,fast");
        // Leading blanks must survive, though the item reader drops leading blanks outside quotes.
        table.setText(3, 0, "  kept blanks");
        SequenceContent content;
        content.name = "Set, \"A\"";
        content.boxKind = kind;
        content.rows = table.bodyRows();
        content.lines = {"AJ1-BIN", "B,J2-CIN"};
        // An empty label, one with quotes and a leading blank, and one with a comma.
        content.ports = {"", " \"LNA\" in", "OUT,1"};
        const SequenceReadResult read = ReadSequenceFile(WriteSequenceFile(content), kind);
        ASSERT_TRUE(read.ok()) << "kind " << kind;
        EXPECT_EQ(read.content.name, content.name) << "kind " << kind;
        EXPECT_EQ(read.content.rows, content.rows) << "kind " << kind;
        EXPECT_EQ(read.content.lines, content.lines) << "kind " << kind;
        EXPECT_EQ(read.content.ports, content.ports) << "kind " << kind;
    }
}

TEST(SequenceFile, TextsThatNeedQuotesAreQuotedAndNoOthers)
{
    SequenceContent content = ExampleContent();
    content.name = "a,b";
    content.rows[0][5] = "say \"hi\"";
    content.lines = {"\"quoted\"", "line\nbreak"};
    const QByteArray bytes = WriteSequenceFile(content);
    // A comma forces quotes around the text.
    EXPECT_TRUE(bytes.contains("\r\n\"a,b\"\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nsay \"hi\"\r\n")) << "a quote inside a text needs no quotes";
    // A text that starts with a quote is put in quotes, and each quote inside it is doubled.
    EXPECT_TRUE(bytes.contains("\r\n\"\"\"quoted\"\"\"\r\n"));
    // A line break is written as a space, so the text stays on one line.
    EXPECT_TRUE(bytes.contains("\r\nline break\r\n")) << "a line break would split the text";
}

// Items end at a comma or line end; quotes around a text keep its commas and are dropped.
TEST(SequenceFile, ItemsEndAtCommasAndLineEndsOutsideQuotes)
{
    // Traced: leading blanks before "lead" are dropped; "q,1" keeps its comma inside quotes and "
    // tail" up to the comma is skipped; an empty line gives an empty text; a line of two numbers
    // gives two items; "last" reads without a line end.
    const QByteArray bytes("  lead\r\n\"q,1\" tail,next\r\n\r\n 12  7 \r\nlast");
    SequenceItemReader items(bytes);
    EXPECT_EQ(items.readText(), "lead");
    EXPECT_EQ(items.readText(), "q,1");
    EXPECT_EQ(items.readText(), "next");
    EXPECT_EQ(items.readText(), "") << "an empty line is an empty text";
    EXPECT_EQ(items.readNumber(), 12.0);
    EXPECT_EQ(items.readNumber(), 7.0);
    EXPECT_EQ(items.readText(), "last");
    EXPECT_EQ(items.readText(), std::nullopt) << "past the end";

    // A name with a comma written without quotes: the rest of its line reads as the box kind.
    const QByteArray unquoted = Lines({"Ver2", "Burn,in", " 2 ", " 2  6 ", "", "", "", "", "", ""});
    // "Burn,in" gives the name "Burn", and "in" is read as the box kind, giving 0 and
    // OtherBoxKind.
    const SequenceReadResult read = ReadSequenceFile(unquoted, 2);
    EXPECT_EQ(read.outcome, Outcome::OtherBoxKind);
    EXPECT_EQ(read.storedKind, 0);
    EXPECT_EQ(read.content.name, "Burn");
    EXPECT_EQ(ReadSequenceName(unquoted), "Burn");
}

TEST(SequenceFile, VersionOneFilesGainTheUnitsColumn)
{
    // Four columns per row in version 1, three rows for a row count of 4.
    const QByteArray v1 = Lines({"Ver1", "old", " 1 ", " 4  4 ", "Step 1", "IN->J2", "250", "probe", "Step 2",
                                 "IN->J1", "", "", "", "", "", ""});
    const SequenceReadResult read = ReadSequenceFile(v1, 1);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.version, 1);
    // Each row gains "mSec" as its fourth cell, after the dwell; IN->J2 becomes COM->2 and IN->J1
    // becomes COM->1, the empty row included.
    EXPECT_EQ(read.content.rows, (std::vector<QStringList>{{"Step 1", "COM->2", "250", "mSec", "probe"},
                                                           {"Step 2", "COM->1", "", "mSec", ""},
                                                           {"", "", "", "mSec", ""}}));
    EXPECT_TRUE(read.content.lines.isEmpty()) << "a file without the schematic's sections";

    // No number in the tag at all reads as version 1 too; "IN->J2" converts in every version.
    QByteArray untagged = v1;
    untagged.replace("Ver1", "Version");
    EXPECT_TRUE(ReadSequenceFile(untagged, 1).ok());
    // In a version 2 file "IN->J2" is converted too, in the first column as well as the second.
    const QByteArray v2 = Lines({"Ver2", "", " 1 ", " 2  5 ", "IN->J2", "IN->J2", "", "", ""});
    EXPECT_EQ(ReadSequenceFile(v2, 1).content.rows.front(), QStringList({"COM->2", "COM->2", "", "", ""}));
}

// Every refused file: the outcome, and nothing of the table in the result to take by mistake.
TEST(SequenceFile, BrokenFilesAreRefused)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        Outcome outcome;
    };
    // Stops just before the dwell cell of the step row.
    QByteArray cutInCells = kExample.left(kExample.indexOf("500"));
    // Declares two lines but holds one.
    QByteArray cutInLines =
        Lines({"Ver2", "x", " 2 ", " 2  6 ", "", "", "", "", "", "", "Lines=2", "AJ1-BIN"});
    // Declares two labels but holds one.
    QByteArray cutInPorts =
        Lines({"Ver2", "x", " 2 ", " 2  6 ", "", "", "", "", "", "", "Lines=0", "Ports=2", "a"});
    const Case cases[] = {
        {"empty", QByteArray(), Outcome::EndsEarly},
        {"tag only", "Ver2\r\n", Outcome::EndsEarly},
        {"no size", Lines({"Ver2", "x", " 2 "}), Outcome::EndsEarly},
        {"cut in the cells", cutInCells, Outcome::EndsEarly},
        {"cut in the lines", cutInLines, Outcome::EndsEarly},
        {"cut in the labels", cutInPorts, Outcome::EndsEarly},
        {"last label without its line end: it may be cut",
         Lines({"Ver2", "x", " 2 ", " 2  6 ", "", "", "", "", "", "", "Lines=0", "Ports=1", "OU"}).chopped(2),
         Outcome::EndsEarly},
        {"last cell without its line end, no sections",
         Lines({"Ver2", "x", " 2 ", " 2  6 ", "", "", "", "", "", "4"}).chopped(2), Outcome::EndsEarly},
        {"other kind", Lines({"Ver2", "x", " 8 ", " 2  12 "}), Outcome::OtherBoxKind},
        {"rows below 2", Lines({"Ver2", "x", " 2 ", " 1  6 "}), Outcome::TableOutOfRange},
        {"huge rows", Lines({"Ver2", "x", " 2 ", " 2000000000  6 "}), Outcome::TableOutOfRange},
        {"rows overflow", Lines({"Ver2", "x", " 2 ", " 1E300  6 "}), Outcome::TableOutOfRange},
        {"columns of another kind", Lines({"Ver2", "x", " 2 ", " 2  7 "}), Outcome::TableOutOfRange},
        {"negative lines", Lines({"Ver2", "x", " 2 ", " 2  6 ", "", "", "", "", "", "", "Lines=-3"}),
         Outcome::CountOutOfRange},
        {"huge labels",
         Lines({"Ver2", "x", " 2 ", " 2  6 ", "", "", "", "", "", "", "Lines=0", "Ports=99999999"}),
         Outcome::CountOutOfRange},
    };
    for (const Case &c : cases) {
        const SequenceReadResult read = ReadSequenceFile(c.bytes, 2);
        EXPECT_EQ(read.outcome, c.outcome) << c.what;
        EXPECT_FALSE(read.ok()) << c.what;
    }
    // The stored kind is reported even when the file stops right after it.
    EXPECT_EQ(ReadSequenceFile(Lines({"Ver2", "x", " 40 "}), 2).storedKind, 40);
}

// A file saved by an editor that writes no line end after its last line reads whole when it
// ends on a section that declares no items; with LF line ends too.
TEST(SequenceFile, AWholeFileReadsWithOrWithoutItsLastLineEnd)
{
    // The same example with LF alone as line end.
    QByteArray lf = kExample;
    lf.replace("\r\n", "\n");
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"CR LF", kExample},
        {"CR LF, no last line end", kExample.chopped(2)},
        {"LF", lf},
        {"LF, no last line end", lf.chopped(1)},
    };
    for (const auto &c : cases) {
        const SequenceReadResult read = ReadSequenceFile(c.bytes, 2);
        ASSERT_TRUE(read.ok()) << c.what;
        EXPECT_EQ(read.content.rows, ExampleContent().rows) << c.what;
        EXPECT_EQ(read.content.lines, ExampleContent().lines) << c.what;
        EXPECT_TRUE(read.content.ports.isEmpty()) << c.what;
    }
}

TEST(SequenceFile, EveryCutOfAGoodFileIsRefusedOrComplete)
{
    SequenceContent content = ExampleContent();
    content.ports = {"IN", "OUT"};
    const QByteArray whole = WriteSequenceFile(content);
    // Every strict prefix of the file, from empty up to one byte short.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        const SequenceReadResult read = ReadSequenceFile(whole.left(size), 2);
        if (!read.ok())
            continue;
        // Accepted only at a section boundary: each part there is whole.
        EXPECT_EQ(read.content.rows, content.rows) << "cut at " << size;
        // A cut before a section leaves that section empty; a section read at all must be whole.
        EXPECT_TRUE(read.content.lines.isEmpty() || read.content.lines == content.lines) << "cut at " << size;
        EXPECT_TRUE(read.content.ports.isEmpty() || read.content.ports == content.ports) << "cut at " << size;
    }
}

TEST(SequenceFile, AnsiTextsReadAndWriteOneBytePerCharacter)
{
    SequenceContent content = ExampleContent();
    content.name = QString::fromUtf8("Prüfung €5");
    const QByteArray bytes = WriteSequenceFile(content);
    // Each character is one byte: "ü" as \xFC and "€" as \x80.
    EXPECT_TRUE(bytes.contains("Pr\xFC"
                               "fung \x80"
                               "5\r\n"));
    EXPECT_EQ(ReadSequenceFile(bytes, 2).content.name, content.name);
}

} // namespace
