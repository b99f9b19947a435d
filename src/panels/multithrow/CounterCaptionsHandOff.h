#pragma once
#include <QStringList>
#include <optional>

// The counter captions that travel with the operator between the dual-SP4T panel and its ganged
// panel, carried as values: a panel never loads the other window to read its labels.
//   - "Dual SP4T" on the dual-SP4T panel hands its captions to the ganged panel's next load.
//   - "Back to Main  ('Free-Control')" on the ganged panel hands its captions back and raises
//     CountersFromDual (-1); the next load of the dual-SP4T, dual-SP6T or single-SP6T panel
//     takes them and clears the flag, whatever its road (only the USB and demonstration roads
//     show them: an Ethernet panel shows the box's own counters).
// A hand-off is for the very next load only: whatever that load does with it, it is gone then.
namespace countercaptions {

void HandToGanged(const QStringList &captions);
std::optional<QStringList> TakeForGanged();

void HandBack(const QStringList &captions);
// The captions handed back, when CountersFromDual is raised; clears both.
std::optional<QStringList> TakeHandedBack();

} // namespace countercaptions
