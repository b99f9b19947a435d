/*
 * Builds plain Qt controls one way: each Make function creates its control on the parent, sets the
 * one trait that sets it apart, and passes it to Placed for name, optional geometry and optional
 * font. PlaceInTwips converts design twips through TwipsRect. DrawFlatButtonFace paints a flat
 * coloured face over the style's bevel.
 */
#include "WidgetKit.h"

#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {
// darker(110) divides the colour's value by 1.1, so a value of 220 becomes 200.
constexpr int kPressedFacePercent = 110; // QColor::darker: the face while the button is down

// Returns the same pointer with its own type so callers can go on configuring it. An absent
// rectangle leaves Qt's default geometry, and an absent font keeps the inherited one.
template <class Control>
Control *Placed(Control *control, const QString &name, const std::optional<QRect> &where,
                const std::optional<QFont> &font)
{
    control->setObjectName(name);
    if (where)
        control->setGeometry(*where);
    if (font)
        control->setFont(*font);
    return control;
}
} // namespace

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text,
                  const std::optional<QRect> &where, const std::optional<QFont> &font)
{
    auto *label = new QLabel(text, parent);
    // Text such as "<b>" then shows literally instead of as markup.
    label->setTextFormat(Qt::PlainText);
    return Placed(label, name, where, font);
}

QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption,
                        const std::optional<QRect> &where, const std::optional<QFont> &font)
{
    auto *button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    return Placed(button, name, where, font);
}

QLineEdit *MakeTextBox(QWidget *parent, const QString &name, const QString &text,
                       const std::optional<QRect> &where, const std::optional<QFont> &font)
{
    return Placed(new QLineEdit(text, parent), name, where, font);
}

void PlaceInTwips(QWidget *control, double left, double top, double width, double height)
{
    // Each field is rounded separately: (1500, 300, 1207, 450) twips give (100, 20, 80, 30)
    // pixels, since 1207 / 15 = 80.47 rounds to 80.
    control->setGeometry(TwipsRect(left, top, width, height));
}

void DrawFlatButtonFace(QStylePainter &painter, const QStyleOptionButton &option, const QColor &face)
{
    // Order matters: bevel first for the frame, then the face inside it, then the focus rectangle
    // last so the face cannot hide it.
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // State_On also counts as down, so a checked toggle button keeps the darker face.
    const bool down = option.state & (QStyle::State_Sunken | QStyle::State_On);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(down ? face.darker(kPressedFacePercent) : face);
    // Inside the frame's one-pixel outline, which keeps its rounded corners.
    painter.drawRoundedRect(QRectF(option.rect).adjusted(1, 1, -1, -1), 1.5, 1.5);
    painter.restore();
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies the shared option fields (state, palette, direction) before the rectangle is
        // replaced with the style's focus area.
        focus.QStyleOption::operator=(option);
        focus.rect = painter.style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
