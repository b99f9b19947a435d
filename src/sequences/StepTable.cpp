/*
 * Stores the step table as a vector of string lists, with the header row first and the end row
 * last. Layout rules come from static functions of the box kind: column counts and twip widths.
 * Editing keeps the header row and the end row in place. insertStep fills a new row and renumbers
 * the names below it, removeStep returns the row to make current, and setBodyRows replaces
 * everything between them only after checking every row. NextState gives the double-click cycle of
 * states per kind.
 */
#include "StepTable.h"

#include "IntegerConversion.h"
#include "LeadingNumber.h"
#include "WindowRoutines.h"

#include <array>

namespace {
constexpr int kNameColumnTwips = 900;
constexpr int kDwellColumnTwips = 900;
constexpr int kUnitsColumnTwips = 900;
constexpr int kProgramColumnTwips = 1200;
constexpr int kGridMarginTwips = 400;
constexpr int kNarrowestSwitchTwips = 700;
// The width the switch columns share when the grid is at its narrowest (6375 twips).
constexpr int kNarrowGridTwips = 6375;
// This comes to 4300 twips: the name, dwell, units and program columns plus the margin.
constexpr int kFixedColumnsTwips =
    kNameColumnTwips + kDwellColumnTwips + kUnitsColumnTwips + kProgramColumnTwips + kGridMarginTwips;

// This is the state every switch of a newly inserted step starts in.
const QString kRestState = QStringLiteral("COM->1");
const QString kFirstUnit = QStringLiteral("mSec");

QStringList EmptyRow(int cols)
{
    return QStringList(qsizetype(cols), QString());
}

QString StepName(int number)
{
    return QStringLiteral("Step ") + QString::number(number);
}

// "Step 7" below an inserted step becomes "Step 8"; other names stay.
QString RenumberedName(const QString &name)
{
    if (!name.contains(QLatin1String("Step")))
        return name;
    // The number is read from the text after the first four characters, "Step 7" giving 7 and so
    // "Step 8".
    const std::optional<int32_t> number = ToInt32(LeadingNumber(name.mid(4).toStdString()));
    // INT32_MAX is excluded so the +1 cannot overflow. Unreadable or non-positive numbers keep the
    // name unchanged.
    if (!number || *number <= 0 || *number == INT32_MAX)
        return name;
    return StepName(*number + 1);
}
} // namespace

StepTable::StepTable(int16_t boxKind) : boxKind_(boxKind), cols_(ColumnCountFor(boxKind))
{
    QStringList headers;
    headers << QStringLiteral("Step");
    for (int col = 1; col <= cols_ - 4; ++col)
        headers << QStringLiteral("SW ") + QChar(char16_t(64 + col));
    headers << QStringLiteral("dwell Time") << QStringLiteral("Units") << QStringLiteral("Exec Program");
    cells_.push_back(headers);
    // This is the end row. A new table has rows() == 2 and no steps.
    cells_.push_back(EmptyRow(cols_));
}

int StepTable::ColumnCountFor(int16_t boxKind)
{
    switch (boxKind) {
    case kSingleSp4t:
    case kSingleSp6t:
        return 5;
    case kDualSp4t:
    case kDualSp6t:
        return 6;
    default:
        // SPDT kinds get one column per relay, e.g. kind 3 gives 7 columns. Multi-throw kinds get
        // one or two switch columns.
        return boxKind + 4;
    }
}

int StepTable::SwitchCountFor(int16_t boxKind)
{
    return ColumnCountFor(boxKind) - 4;
}

bool StepTable::IsMultiThrowKind(int16_t boxKind)
{
    return boxKind == kSingleSp4t || boxKind == kDualSp4t || boxKind == kDualSp6t || boxKind == kSingleSp6t;
}

int StepTable::ColumnWidthTwips(int16_t boxKind, int col)
{
    const int cols = ColumnCountFor(boxKind);
    if (col == 0)
        return kNameColumnTwips;
    if (col == cols - 3)
        return kDwellColumnTwips;
    if (col == cols - 2)
        return kUnitsColumnTwips;
    if (col == cols - 1)
        return kProgramColumnTwips;
    // SPDT kinds split the 2075 spare twips among their relays. Kind 2 gives a share of about
    // 1037, while kind 8 gives about 259 and is raised to the 700 floor. Multi-throw kinds give
    // each switch column the whole 2075.
    const int divisor = boxKind <= 8 ? boxKind : 1;
    const float share = float(kNarrowGridTwips - kFixedColumnsTwips) / float(divisor);
    return MaxOf(kNarrowestSwitchTwips, int(ToInt32(share).value_or(kNarrowestSwitchTwips)));
}

int StepTable::GridWidthTwips(int16_t boxKind)
{
    // The margin is added here on top of the column widths. Kind 2 gives about 400 + 900 + 2 ×
    // 1037 + 900 + 900 + 1200.
    int width = kGridMarginTwips;
    for (int col = 0; col < ColumnCountFor(boxKind); ++col)
        width += ColumnWidthTwips(boxKind, col);
    return width;
}

std::vector<QStringList> StepTable::bodyRows() const
{
    // Only the header row is left out; the end row comes back with the steps.
    return {cells_.begin() + 1, cells_.end()};
}

bool StepTable::setBodyRows(std::vector<QStringList> rows)
{
    // Every row is checked before cells_ changes, so a refusal leaves the table unchanged. The
    // limit allows kMaxSteps steps plus the end row.
    if (rows.empty() || rows.size() > size_t(kMaxSteps) + 1)
        return false;
    for (const QStringList &row : rows)
        if (row.size() != cols_)
            return false;
    cells_.resize(1);
    cells_.insert(cells_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    return true;
}

void StepTable::insertStep(int row)
{
    // A row outside 1 to rows() - 1 becomes rows() - 1, just above the end row, so the step is
    // appended.
    if (row < 1 || row > rows() - 1)
        row = rows() - 1;
    QStringList cells = EmptyRow(cols_);
    cells[0] = StepName(row);
    // The unit is copied from the row above. Row 1 gets "mSec" instead.
    cells[unitsColumn()] = row > 1 ? text(row - 1, unitsColumn()) : kFirstUnit;
    for (int col = 1; col <= SwitchCountFor(boxKind_); ++col)
        cells[col] = kRestState;
    cells_.insert(cells_.begin() + row, cells);
    // Every row below the new one is renumbered, the end row included; RenumberedName leaves names
    // without "Step" alone.
    for (int below = row + 1; below < rows(); ++below)
        setText(below, 0, RenumberedName(text(below, 0)));
}

int StepTable::removeStep(int row)
{
    // The header row and the end row are not removable and come back unchanged.
    if (!isStepRow(row))
        return row;
    cells_.erase(cells_.begin() + row);
    // rows() has shrunk by one here. If the row now points at the end row, the previous step
    // becomes current. With 3 steps (rows 5), removing row 3 leaves rows 4 and returns 2.
    if (row == rows() - 1 && rows() > 2)
        --row;
    return row;
}

void StepTable::clearSteps()
{
    // The header and one row remain, and that row becomes the empty end row.
    cells_.resize(2);
    cells_[1] = EmptyRow(cols_);
}

std::optional<QString> StepTable::NextState(int16_t boxKind, const QString &text)
{
    static const std::array<QString, 7> kCycle = {QStringLiteral("COM->1"),    QStringLiteral("COM->2"),
                                                  QStringLiteral("COM->3"),    QStringLiteral("COM->4"),
                                                  QStringLiteral("COM->5"),    QStringLiteral("COM->6"),
                                                  QStringLiteral("DISCONNECT")};
    static const QString kDisconnect = QStringLiteral("DISCONNECT");
    // Kinds up to 8 toggle between the first two states. Anything else, "DISCONNECT" included, is
    // outside their cycle.
    if (boxKind <= 8) {
        if (text == kCycle[0])
            return kCycle[1];
        if (text == kCycle[1])
            return kCycle[0];
        return std::nullopt;
    }
    const int ports = (boxKind == kDualSp6t || boxKind == kSingleSp6t) ? 6 : 4;
    if (text == kDisconnect)
        return kCycle[0];
    for (int port = 0; port < ports; ++port)
        if (text == kCycle[size_t(port)])
            return port + 1 < ports ? kCycle[size_t(port + 1)] : kDisconnect;
    return std::nullopt;
}

const QStringList &StepTable::Units()
{
    static const QStringList kUnits = {QStringLiteral("mSec"), QStringLiteral("Sec"), QStringLiteral("Min"),
                                       QStringLiteral("Hour")};
    return kUnits;
}
