/*
 * Holds a continuous run's elapsed time and limits and turns typed limits into minutes and counts.
 * ShowElapsedTime updates the elapsed fields, and RunMustStop compares them with the limits.
 */
#include "RunState.h"

#include "IntegerConversion.h"
#include "LeadingNumber.h"

#include <cmath>

namespace {
// The time limit's tolerance: with whole-second elapsed times a limit of S seconds ends the run
// once S seconds have elapsed.
constexpr double kLimitToleranceMinutes = 0.004333;

double Leading(const QString &text)
{
    return LeadingNumber(text.toStdString());
}

QString TwoDigits(int64_t value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace

QString ElapsedText(int64_t seconds)
{
    // Hours are not wrapped at 24: 90061 seconds reads "25:01:01".
    const int64_t hours = seconds / 3600;
    const int64_t minutes = (seconds % 3600) / 60;
    return TwoDigits(hours) + QLatin1Char(':') + TwoDigits(minutes) + QLatin1Char(':') +
           TwoDigits(seconds % 60);
}

QString RunState::ShowElapsedTime(int64_t elapsedMs)
{
    // Truncated to whole seconds; a negative time counts as zero.
    const int64_t seconds = elapsedMs < 0 ? 0 : elapsedMs / 1000;
    ElapsedSeconds = double(seconds);
    ElapsedMinutes = ElapsedSeconds / 60;
    return ElapsedText(seconds);
}

bool RunState::RunMustStop(RunControl runControl) const
{
    return TimeLimitMinutes - kLimitToleranceMinutes <= ElapsedMinutes || runControl != RunControl::Running ||
           CycleCount >= CountLimit;
}

double TimeLimitMinutesFromText(const QString &text)
{
    const qsizetype first = text.indexOf(QLatin1Char(':'));
    if (first < 0)
        return Leading(text) / 60;
    const qsizetype second = text.indexOf(QLatin1Char(':'), first + 1);
    if (second < 0)
        return Leading(text.left(first)) + Leading(text.mid(first + 1)) / 60;
    // Three parts: the hours are times 60; "1:2:30" is 60 + 2 + 0.5 = 62.5 minutes.
    return Leading(text.left(first)) * 60 + Leading(text.mid(first + 1, second - first - 1)) +
           Leading(text.mid(second + 1)) / 60;
}

std::optional<int32_t> CountLimitFromText(const QString &text)
{
    return ToInt32(Leading(text));
}
