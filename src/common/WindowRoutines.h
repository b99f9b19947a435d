#pragma once

class QMouseEvent;
class QWidget;

// Small window and geometry helpers used by the sequence editor and the schematic views.

// Keeps a window above all windows that are not top-most, or puts it back among them; its
// position, size and visibility stay as they were. A null window is passed over.
void SetTopMost(QWidget *window);
void SetNotTopMost(QWidget *window);

// Lets the operator drag a control inside its parent with the mouse. Call it from the control's
// mouse-press handling with the press event: from then on, while any of the buttons that were
// down at the press stays down, the control follows the cursor; the cursor counts as confined
// to the parent's area, so the control moves only by the part of a motion that stays inside it.
// Returns at once; the drag ends by itself when those buttons are released. With no button down,
// or a control without a parent, nothing happens. Mouse moves are kept from the control while it
// is dragged, so a text box does not select text as it moves.
void DragControl(QWidget *control, const QMouseEvent &press);

// The angle of the vector (x, y) in radians, counter-clockwise from the positive x axis, in
// 0 to 2 pi; a vector on either axis gives 0.
double VectorAngle(double y, double x);

// The smaller or the larger of two values; on equal values both give b.
template <typename T> constexpr T MinOf(const T &a, const T &b)
{
    return a < b ? a : b;
}
template <typename T> constexpr T MaxOf(const T &a, const T &b)
{
    return a > b ? a : b;
}
