#pragma once
#include <QColor>
#include <optional>
#include <string_view>

// Colours that show a switch's state.
namespace StateColors {
// Relay captions and the relay drawings of the SPDT panels.
QColor AtRest();      // "COM -> 1" and the COM-to-port-1 line: dark blue
QColor Energized();   // "COM -> 2" and the COM-to-port-2 line: red
QColor Termination(); // the line from a free port to its 50-ohm termination: grey

// Text colour of a state text in a sequence step ("COM->1" to "COM->6", "DISCONNECT");
// empty for any other text, which keeps its colour.
std::optional<QColor> ForStateText(std::string_view text);
} // namespace StateColors
