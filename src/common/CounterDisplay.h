#pragma once
#include <QString>
#include <cstdint>

class QLabel;

// A switch that has made more operations than this is due for service; its counter is
// highlighted. Exactly the limit is not highlighted.
inline constexpr int64_t CounterHighlightLimit = 10'000'000;

// A counter as "#,###,##0": groups of three digits joined by a comma whatever the locale,
// at least one digit ("0"), a leading minus for a negative value ("-1,234").
QString FormatCounter(int64_t value);

bool IsCounterHighlighted(int64_t value);

// Shows a counter on its label: the label becomes visible and shows the formatted value,
// white on dark red above CounterHighlightLimit, window text on button face otherwise.
void ShowCounter(QLabel *label, int64_t value);
