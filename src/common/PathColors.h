#pragma once
#include <QColor>

// Colours of the signal paths on the configuration panels, the multi-throw panels and the
// schematic views: what is on the chosen path is green, the rest in the ordinary colours.
namespace PathColors {
QColor ActiveLine();   // a cable on the active path: green
QColor InactiveLine(); // a cable off it: window text
QColor ChosenButton(); // the button of the chosen path: light green
QColor OtherButton();  // the other buttons of its group: white
QColor ChosenLabel();  // the output label of the chosen path: green
QColor OtherLabel();   // the other output labels: button text
} // namespace PathColors
