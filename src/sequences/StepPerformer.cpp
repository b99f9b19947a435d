/*
 * Performs one row of a StepTable on the box. DoLine checks the row and hands it to a
 * LinePerformer, which copies the row and walks its columns from 1 onward. Switch columns build a
 * port value and send device commands by box kind, the dwell column lets events run and waits, and
 * the program column starts a program through the StepHost. An exception in any column is caught
 * in run, reported, and ends the row. A host call that returns false ends it as Gone, and DoLine
 * then returns false.
 */
#include "StepPerformer.h"

#include "Colors.h"
#include "DeviceRouting.h"
#include "IntegerConversion.h"
#include "LeadingNumber.h"
#include "SequenceViews.h"
#include "StateColors.h"
#include "StepTable.h"

#include <array>
#include <exception>
#include <limits>
#include <stdexcept>

namespace {
// 596 hours is 2,145,600,000 ms, under the int32 maximum of 2,147,483,647. 597 hours, at
// 2,149,200,000, would not fit.
constexpr int32_t kMaxDwellHours = 596;
constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr int64_t kMsPerHour = 60 * kMsPerMinute;

// An error inside a step: reported with its description and " - Error occurred, ...".
class StepError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Multiplies in 64 bits so the product can be tested against the int32 range before it is
// narrowed. For example, 3,000,000 "Sec" gives 3,000,000,000 and throws "Overflow".
int32_t CheckedProduct(int32_t value, int64_t factor)
{
    const int64_t product = int64_t(value) * factor;
    if (product > std::numeric_limits<int32_t>::max() || product < std::numeric_limits<int32_t>::min())
        throw StepError("Overflow");
    return int32_t(product);
}

int32_t DwellMilliseconds(int32_t value, const QString &unit)
{
    if (unit == QLatin1String("Sec"))
        return CheckedProduct(value, kMsPerSecond);
    if (unit == QLatin1String("Min"))
        return CheckedProduct(value, kMsPerMinute);
    if (unit == QLatin1String("Hour"))
        return CheckedProduct(value, kMsPerHour);
    // Any other unit text, "mSec" or an empty one included, leaves the value as milliseconds.
    return value;
}

// The ports a multi-throw switch can take, with "DISCONNECT" first (port 0).
int PortCount(int16_t boxKind)
{
    // Every kind except the two SP6T kinds gets 4, SPDT kinds included. Callers count port 0 as
    // well, so there are 5 or 7 texts in all.
    return (boxKind == StepTable::kDualSp6t || boxKind == StepTable::kSingleSp6t) ? 6 : 4;
}

class LinePerformer {
public:
    // The row is copied up front, so edits made while events run during the step do not change
    // what the rest of this row does.
    LinePerformer(const StepTable &table, int row, bool oneStep, StepHost &host)
        : kind_(table.boxKind()), oneStep_(oneStep), host_(host)
    {
        for (int col = 0; col < table.cols(); ++col) {
            headers_.append(table.header(col));
            cells_.append(table.text(row, col));
        }
    }

    // False when the editor went away.
    bool run();

private:
    enum class Next { Go, EndRow, Gone };
    Next column(int col);
    void readSpdtSwitch(int col);
    void readMultiThrowSwitch(int col);
    void drawPorts();
    void sendMultiThrow();
    Next dwell(int col);
    Next program(int col);
    // The run is stopped before the message is shown. A false from report means the editor is
    // gone, so nothing more may be touched.
    Next fail(const QString &message)
    {
        host_.stopRun();
        return host_.report(message) ? Next::EndRow : Next::Gone;
    }

    const int16_t kind_;
    QStringList headers_;
    QStringList cells_;
    const bool oneStep_;
    StepHost &host_;
    int16_t portValue_ = 0;
    QString switchLetter_;
    bool switchSeen_ = false;
};

bool LinePerformer::run()
{
    // Column 0 holds the step's name and is skipped.
    for (int col = 1; col < headers_.size(); ++col) {
        Next next = Next::Go;
        try {
            next = column(col);
        } catch (const std::exception &error) {
            // Any std::exception thrown while performing a column is reported this way, not only
            // StepError.
            next = fail(QString::fromUtf8(error.what()) + QLatin1String(kStepErrorSuffix));
        }
        if (next == Next::Gone)
            return false;
        if (next == Next::EndRow)
            return true;
    }
    return true;
}

LinePerformer::Next LinePerformer::column(int col)
{
    const QString &header = headers_.at(col);
    if (header.contains(QLatin1String("SW"))) {
        // The switch letter is the header's last character, e.g. "SW C" gives "C".
        switchLetter_ = header.right(1);
        switchSeen_ = true;
        if (StepTable::IsSpdtKind(kind_))
            readSpdtSwitch(col);
        else if (StepTable::IsMultiThrowKind(kind_))
            readMultiThrowSwitch(col);
    }
    // For SPDT kinds, column cols - 4 is the last "SW" column, so the word is sent once, after
    // every switch has added its bit. With kind 3 (7 columns), this is column 3, "SW C".
    if (StepTable::IsSpdtKind(kind_) && col == headers_.size() - 4)
        Dev_Set_SwitchesPort(portValue_);
    // Once a switch was read, the command for the last switch's letter and port is sent at this
    // column and at every later one of the row.
    if (StepTable::IsMultiThrowKind(kind_) && switchSeen_)
        sendMultiThrow();
    if (header.contains(QLatin1String("dwell")))
        return dwell(col);
    if (header.contains(QLatin1String("Exec")))
        return program(col);
    return Next::Go;
}

void LinePerformer::readSpdtSwitch(int col)
{
    // The letter minus 64 maps 'A' to 1 and 'P' to 16. An empty letter gives 0 and throws.
    const int number = switchLetter_.isEmpty() ? 0 : switchLetter_.front().unicode() - 64;
    if (number < 1 || number > 16)
        throw StepError("Subscript out of range");
    // A '2' anywhere in the cell, as in "COM->2", sets the switch. Switch C (number 3) adds bit
    // value 4. Each column is visited once per row, so a bit is added at most once.
    const int state = cells_.at(col).contains(QLatin1Char('2')) ? 1 : 0;
    if (state == 1)
        portValue_ = int16_t(portValue_ + (1 << (number - 1)));
    if (host_.views().schematicShown())
        host_.views().setSwitchState(number, state);
}

void LinePerformer::readMultiThrowSwitch(int col)
{
    static const std::array<QString, 7> kTexts = {
        QStringLiteral("DISCONNECT"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"),          QStringLiteral("5"), QStringLiteral("6")};
    // 'A' gives index 0 and 'B' gives 1.
    const int index = switchLetter_.isEmpty() ? 0 : switchLetter_.front().unicode() - 'A';
    const QString &cell = cells_.at(col);
    // The loop is inclusive, because "DISCONNECT" takes port 0. Every text the cell contains
    // matches and rewrites the label, so the highest matching port wins; "COM->3" gives port 3.
    for (int port = 0; port <= PortCount(kind_); ++port) {
        if (!cell.contains(kTexts[size_t(port)]))
            continue;
        portValue_ = int16_t(port);
        const QString caption = port == 0 ? kTexts[0] : QStringLiteral("COM->") + QString::number(port);
        host_.views().setStateLabel(
            kind_, index, caption,
            StateColors::ForStateText(caption.toStdString()).value_or(WindowTextColor()));
    }
    if (host_.views().runTimeViewShown(kind_))
        drawPorts();
}

void LinePerformer::drawPorts()
{
    const int ports = PortCount(kind_);
    // On dual kinds, switch B's ports follow A's. For dual SP6T, B with port 3 gives first 6 and
    // lights k = 8 of 6 to 11. Port 0 lights none.
    const bool isB = switchLetter_ == QLatin1String("B") && kind_ != StepTable::kSingleSp4t;
    const int first = isB ? ports : 0;
    for (int k = first; k < first + ports; ++k)
        host_.views().setPortState(kind_, switchLetter_, k, portValue_ != 0 && k == portValue_ - 1 + first);
}

void LinePerformer::sendMultiThrow()
{
    // Any letter other than "A" selects the COMB routine.
    const bool isA = switchLetter_ == QLatin1String("A");
    switch (kind_) {
    case StepTable::kSingleSp4t:
        Dev_Set_SP4T_COM_To(portValue_);
        break;
    case StepTable::kDualSp4t:
        isA ? Dev_Set_2SP4T_COMA_To(portValue_) : Dev_Set_2SP4T_COMB_To(portValue_);
        break;
    default:
        isA ? Dev_Set_2SP6T_COMA_To(portValue_) : Dev_Set_2SP6T_COMB_To(portValue_);
        break;
    }
}

LinePerformer::Next LinePerformer::dwell(int col)
{
    // The schematic is redrawn before events run, so the states are shown before the wait.
    if (host_.views().schematicShown())
        host_.views().switchOnOff();
    // Events run before the dwell is read, so an operator's click is taken here. A vanished editor
    // ends the row untouched.
    if (!host_.letEventsRun())
        return Next::Gone;
    // A cell without a number that fits in int32 throws "Overflow", which run reports with the
    // suffix.
    const std::optional<int32_t> value = ToInt32(LeadingNumber(cells_.at(col).toStdString()));
    if (!value)
        throw StepError("Overflow");
    // The unit comes from the next column, the Units column. It is empty if the dwell column were
    // last.
    const QString unit = col + 1 < cells_.size() ? cells_.at(col + 1) : QString();
    // Hours are checked before conversion, so they get their own message. A large "Min" value
    // instead overflows in CheckedProduct, e.g. 40,000 Min.
    if (unit == QLatin1String("Hour") && *value > kMaxDwellHours)
        return fail(QString::fromLatin1(kMaxDwellMessage));
    // A hand-edited file can hold one; it must not turn into a wait.
    if (*value < 0)
        return fail(QString::fromLatin1(kNegativeDwellMessage));
    const int32_t ms = DwellMilliseconds(*value, unit);
    // With oneStep the wait is skipped. A zero dwell never reaches waitDwell, which takes only
    // values above 0.
    if (!oneStep_ && ms != 0 && !host_.waitDwell(ms))
        return Next::Gone;
    return Next::Go;
}

LinePerformer::Next LinePerformer::program(int col)
{
    const QString &name = cells_.at(col);
    // An empty program cell runs nothing. Other names pass as typed.
    if (name.isEmpty())
        return Next::Go;
    if (!host_.runProgram(name) || !host_.letEventsRun())
        return Next::Gone;
    return Next::Go;
}
} // namespace

bool DoLine(const StepTable &table, int row, bool oneStep, StepHost &host)
{
    // A row outside the table does nothing and counts as success, so a caller keeps going.
    if (row < 0 || row >= table.rows())
        return true;
    return LinePerformer(table, row, oneStep, host).run();
}
