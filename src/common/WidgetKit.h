#pragma once
#include "DesignFonts.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <optional>

class QColor;
class QLabel;
class QLineEdit;
class QPushButton;
class QStyleOptionButton;
class QStylePainter;
class QWidget;

// The plain controls every window is built from, made one way: on their parent, under the object
// name tests find them by (an empty name leaves one unnamed), at their design rectangle (see
// TwipsRect; none when the window places the control later, as a panel base does for controls
// each panel places) and, where the design names one, in a design font (DesignFont). A window
// sets what makes its control different (colours, alignment, tool tips) on what these return.

// A label that shows its text as it is: never read as rich text.
QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text,
                  const std::optional<QRect> &where, const std::optional<QFont> &font = std::nullopt);

// A push button that acts on a click only: it never becomes a dialog's default button for Enter.
QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption,
                        const std::optional<QRect> &where, const std::optional<QFont> &font = std::nullopt);

// A one-line text box.
QLineEdit *MakeTextBox(QWidget *parent, const QString &name, const QString &text,
                       const std::optional<QRect> &where, const std::optional<QFont> &font = std::nullopt);

// Moves and sizes a control to its design rectangle, given in twips.
void PlaceInTwips(QWidget *control, double left, double top, double width, double height);

// Draws a button's frame as the style does and its face flat in `face`, darker while pressed;
// the caller paints the caption. The style's own face is a gradient of a paler button colour, so
// a back colour the design gives a button would never show as it is.
void DrawFlatButtonFace(QStylePainter &painter, const QStyleOptionButton &option, const QColor &face);
