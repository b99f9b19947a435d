/*
 * Formats switch operation counters as comma-grouped text and shows them on labels. ShowCounter
 * asks IsCounterHighlighted for the colours and FormatCounter for the text.
 */
#include "CounterDisplay.h"

#include "Colors.h"

#include <QLabel>
#include <QPalette>

namespace {
constexpr int kDigitsPerGroup = 3;
constexpr char kGroupSeparator = ',';
} // namespace

QString FormatCounter(int64_t value)
{
    // Work on the magnitude as unsigned so that the most negative value has one too.
    const bool negative = value < 0;
    uint64_t magnitude = negative ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    QString digits;
    int inGroup = 0;
    // Digits are prepended one at a time, and a comma goes in before every fourth one: 1234567
    // gives "1,234,567". The do-while writes at least one digit, so 0 gives "0".
    do {
        if (inGroup == kDigitsPerGroup) {
            digits.prepend(QLatin1Char(kGroupSeparator));
            inGroup = 0;
        }
        digits.prepend(QLatin1Char(char('0' + magnitude % 10)));
        magnitude /= 10;
        ++inGroup;
    } while (magnitude != 0);
    if (negative)
        digits.prepend(QLatin1Char('-'));
    return digits;
}

bool IsCounterHighlighted(int64_t value)
{
    return value > CounterHighlightLimit;
}

void ShowCounter(QLabel *label, int64_t value)
{
    if (!label)
        return;
    const bool highlighted = IsCounterHighlighted(value);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, highlighted ? Colors::White : WindowTextColor());
    palette.setColor(QPalette::Window, highlighted ? Colors::DarkRed : ButtonFaceColor());
    label->setPalette(palette);
    // Without auto-fill the label does not paint its Window colour, and the dark red background
    // would not show.
    label->setAutoFillBackground(true);
    label->setTextFormat(Qt::PlainText);
    label->setText(FormatCounter(value));
    label->setVisible(true);
}
