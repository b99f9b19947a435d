/*
 * Maps each path element to its colour; the inactive line and the other labels follow the window
 * and button text colours instead of fixed ones.
 */
#include "PathColors.h"

#include "Colors.h"

namespace PathColors {
QColor ActiveLine()
{
    return Colors::Green;
}
QColor InactiveLine()
{
    return WindowTextColor();
}
QColor ChosenButton()
{
    return Colors::LightGreen;
}
QColor OtherButton()
{
    return Colors::White;
}
QColor ChosenLabel()
{
    return Colors::Green;
}
QColor OtherLabel()
{
    return ButtonTextColor();
}
} // namespace PathColors
