/*
 * Turns a sequence's content into the CR LF text of a sequence file and reads it back for one box
 * kind. WriteSequenceFile writes the tag, name, box kind, row and column counts, the cells row by
 * row, then the "Lines=" and "Ports=" sections, passing texts through TextLine and numbers through
 * NumberForm. ReadSequenceFile hands the bytes to a FileReader, which pulls items from a
 * SequenceItemReader in the same order and stops at the first failure with its outcome recorded.
 * Version-1 rows gain their "Units" column as they are read.
 */
#include "SequenceFile.h"

#include "AnsiText.h"
#include "IntegerConversion.h"
#include "LeadingNumber.h"
#include "SequenceItemReader.h"
#include "StepTable.h"

namespace {
constexpr char kLineEnd[] = "\r\n";
constexpr char kVersionTag[] = "Ver2";
constexpr char kLinesKey[] = "Lines=";
constexpr char kPortsKey[] = "Ports=";
constexpr int kCurrentVersion = 2;
constexpr qsizetype kVersionNumberAt = 3; // "Ver2": the number from the fourth character on
constexpr qsizetype kCountAt = 6;         // "Lines=3": the number from the seventh character on

// True when a bare text would not read back whole: a comma ends a bare item, the reader skips
// leading blanks and tabs, and a leading quote opens a quoted item. An empty text stays bare,
// since an empty line reads back as an empty text.
bool NeedsQuotes(const QString &text)
{
    if (text.contains(QLatin1Char(',')))
        return true;
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return first == QLatin1Char('"') || first == QLatin1Char(' ') || first == QLatin1Char('\t');
}

// Line breaks become blanks because the reader ends a text at CR or LF. Example: `say "hi", ok`
// holds a comma, so it is written as `"say ""hi"", ok"` and CR LF.
QByteArray TextLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (NeedsQuotes(text)) {
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return ToAnsi(text) + kLineEnd;
}

// Files made by older boxes name the rest and energized states by their connectors.
QString ModernState(const QString &cell)
{
    if (cell == QLatin1String("IN->J1"))
        return QStringLiteral("COM->1");
    if (cell == QLatin1String("IN->J2"))
        return QStringLiteral("COM->2");
    return cell;
}

// Both keys are six characters long, so one offset serves both: "Ports=12" gives 12. A head
// without the key counts 0; a number ToInt32 gives no value for leaves nothing, which readSection
// refuses.
std::optional<int> CountAfterKey(const QString &item, const char *key)
{
    if (!item.contains(QLatin1String(key)))
        return 0;
    return ToInt32(LeadingNumber(item.mid(kCountAt).toStdString()));
}

class FileReader {
public:
    FileReader(QByteArrayView bytes, int16_t boxKind)
        : items_(bytes), boxKind_(boxKind),
          endsWithLineEnd_(!bytes.isEmpty() && (bytes.back() == '\n' || bytes.back() == '\r'))
    {
    }
    SequenceReadResult read();

private:
    using Outcome = SequenceReadResult::Outcome;
    bool readHeader();
    bool readTable();
    bool readRow(QStringList &row);
    // Reads a "Lines="/"Ports=" section; false when the file is refused.
    bool readSection(const char *key, int limit, QStringList &out);
    bool fail(Outcome outcome)
    {
        result_.outcome = outcome;
        return false;
    }

    SequenceItemReader items_;
    int16_t boxKind_;
    // Every line the writer writes ends with CR LF; a file saved by an editor may lack the last
    // one. Without it the last item may have been cut, unless that item is a section's header
    // that declares no items ("Ports=0"): no cut of a whole file reads as that.
    bool endsWithLineEnd_;
    bool endsOnEmptySection_ = false; // the last item read is "Lines=0" or "Ports=0"
    SequenceReadResult result_;
};

SequenceReadResult FileReader::read()
{
    if (!readHeader() || !readTable())
        return result_;
    // A file may end at a section boundary: the sections it lacks are empty.
    if (!items_.atEnd() && !readSection(kLinesKey, kMaxSequenceLines, result_.content.lines))
        return result_;
    if (!items_.atEnd() && !readSection(kPortsKey, kMaxSequencePorts, result_.content.ports))
        return result_;
    // Example: a file ending in "Ports=0" without CR LF reads whole; one ending in a label without
    // CR LF is EndsEarly, as that label may have been cut.
    const bool whole = endsWithLineEnd_ || endsOnEmptySection_;
    result_.outcome = whole ? Outcome::Read : Outcome::EndsEarly;
    return result_;
}

bool FileReader::readHeader()
{
    const std::optional<QString> tag = items_.readText();
    if (!tag)
        return fail(Outcome::EndsEarly);
    // "Ver2" gives 2; a tag whose number is below 2 is version 1, one above 2 is version 2.
    const double version = LeadingNumber(tag->mid(kVersionNumberAt).toStdString());
    result_.version = version >= kCurrentVersion ? kCurrentVersion : 1;
    std::optional<QString> name = items_.readText();
    if (!name)
        return fail(Outcome::EndsEarly);
    result_.content.name = *name;
    const std::optional<double> kind = items_.readNumber();
    if (!kind)
        return fail(Outcome::EndsEarly);
    // A kind that does not fit in 16 bits becomes 0. It is stored before the comparison, so an
    // OtherBoxKind result still reports the kind found.
    result_.storedKind = ToInt16(*kind).value_or(0);
    result_.content.boxKind = result_.storedKind;
    if (result_.storedKind != boxKind_)
        return fail(Outcome::OtherBoxKind);
    return true;
}

bool FileReader::readTable()
{
    const std::optional<double> rows = items_.readNumber();
    const std::optional<double> cols = rows ? items_.readNumber() : std::nullopt;
    if (!cols)
        return fail(Outcome::EndsEarly);
    // Counts that do not fit in an int become -1, which the range check refuses.
    result_.storedRows = ToInt32(*rows).value_or(-1);
    result_.storedCols = ToInt32(*cols).value_or(-1);
    // Version-1 files store one column fewer because they lack "Units"; readRow puts it back.
    const int wantedCols = StepTable::ColumnCountFor(boxKind_) - (result_.version < kCurrentVersion ? 1 : 0);
    // The stored row count includes the header row, which the file does not hold, so at least 2
    // are needed: " 3  6 " means two stored rows, the last being the end row. The check comes
    // before reserve, so a damaged count never sizes the table.
    if (result_.storedRows < 2 || result_.storedRows > StepTable::kMaxSteps + 2 ||
        result_.storedCols != wantedCols)
        return fail(Outcome::TableOutOfRange);
    std::vector<QStringList> &table = result_.content.rows;
    table.reserve(size_t(result_.storedRows - 1));
    for (int r = 1; r < result_.storedRows; ++r) {
        QStringList row;
        if (!readRow(row))
            return fail(Outcome::EndsEarly);
        table.push_back(std::move(row));
    }
    return true;
}

bool FileReader::readRow(QStringList &row)
{
    const int stored = result_.storedCols;
    row.reserve(StepTable::ColumnCountFor(boxKind_));
    for (int c = 0; c < stored; ++c) {
        const std::optional<QString> cell = items_.readText();
        if (!cell)
            return false;
        row.append(ModernState(*cell));
    }
    if (result_.version < kCurrentVersion) {
        // The program moves to the new last column; the new "Units" column reads milliseconds.
        row.append(row.back());
        row[stored - 1] = QStringLiteral("mSec");
    }
    return true;
}

bool FileReader::readSection(const char *key, int limit, QStringList &out)
{
    const std::optional<QString> head = items_.readText();
    if (!head)
        return fail(Outcome::EndsEarly);
    const std::optional<int> count = CountAfterKey(*head, key);
    // The count is checked before any item is read, so no section grows past its limit.
    if (!count || *count < 0 || *count > limit)
        return fail(Outcome::CountOutOfRange);
    // Set only by a head that is exactly "Lines=0" or "Ports=0" once trimmed; each section sets it
    // anew, so after both it reflects "Ports=". A head without the key also counts 0 but leaves
    // this false.
    endsOnEmptySection_ = *count == 0 && head->trimmed() == QLatin1String(key) + QLatin1Char('0');
    for (int k = 0; k < *count; ++k) {
        const std::optional<QString> item = items_.readText();
        if (!item)
            return fail(Outcome::EndsEarly);
        out.append(*item);
    }
    return true;
}
} // namespace

// A blank before non-negative numbers and one after the digits keep numbers written together
// apart: 5 then 2 give " 5  2 ".
QByteArray NumberForm(long long value)
{
    QByteArray text = value < 0 ? QByteArray("-") : QByteArray(" ");
    text += QByteArray::number(value < 0 ? -value : value);
    text += ' ';
    return text;
}

QByteArray WriteSequenceFile(const SequenceContent &content)
{
    // One more than the rows held, because the header row is counted but not written.
    const int rows = int(content.rows.size()) + 1;
    const int cols = content.rows.empty() ? 0 : int(content.rows.front().size());
    QByteArray out;
    out += kVersionTag;
    out += kLineEnd;
    out += TextLine(content.name);
    out += NumberForm(content.boxKind) + kLineEnd;
    out += NumberForm(rows) + NumberForm(cols) + kLineEnd;
    for (const QStringList &row : content.rows)
        for (const QString &cell : row)
            out += TextLine(cell);
    out += kLinesKey + QByteArray::number(content.lines.size()) + kLineEnd;
    for (const QString &line : content.lines)
        out += TextLine(line);
    out += kPortsKey + QByteArray::number(content.ports.size()) + kLineEnd;
    for (const QString &port : content.ports)
        out += TextLine(port);
    return out;
}

SequenceReadResult ReadSequenceFile(QByteArrayView bytes, int16_t boxKind)
{
    return FileReader(bytes, boxKind).read();
}

// Only the tag and the name are read, so a damaged table does not keep the name out of the slot
// list.
QString ReadSequenceName(QByteArrayView bytes)
{
    SequenceItemReader items(bytes);
    if (!items.readText())
        return {};
    return items.readText().value_or(QString());
}

QByteArray WriteLastSeqFile(int16_t slot, int16_t boxKind)
{
    return NumberForm(slot) + NumberForm(boxKind) + kLineEnd;
}
