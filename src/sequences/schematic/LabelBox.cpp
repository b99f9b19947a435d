#include "LabelBox.h"

#include "Colors.h"
#include "SwitchFigure.h"
#include "Twips.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
constexpr int kMaxLength = 3;
constexpr int kFontPixels = 10;

// A line edit centres its text in what is left after room for the cursor and for the bearings of
// the widest glyphs of its font, and scrolls a text that does not fit that room to the left: in a
// box this narrow "COM" stood against the left border and every label sat a pixel or two left of
// the middle. The box draws its label itself, centred in the whole room inside the border, and
// leaves the drawing to the line edit while the operator types in it (the cursor goes with it).
class PortLabelBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (hasFocus()) {
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter painter(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
        const QRect room = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
        painter.setClipRect(room);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        painter.drawText(room, Qt::AlignCenter, text());
    }
};
} // namespace

QLineEdit *MakeLabelBox(QWidget *view, int index)
{
    auto *box = new PortLabelBox(view);
    box->setObjectName(QStringLiteral("Text2_%1").arg(index));
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(kMaxLength);
    QFont font = view->font();
    font.setPixelSize(kFontPixels);
    box->setFont(font);
    box->setTextMargins(0, 0, 0, 0);
    box->resize(TwipsSize(kLabelBoxWidth, kLabelBoxHeight));
    SetLabelBoxColor(box, Colors::White);
    box->hide();
    return box;
}

// The style sheet gives the narrow box room for "COM" (a thin border, no padding); it also takes
// over the background, so the colour goes there, and into the palette for anyone who reads it.
void SetLabelBoxColor(QLineEdit *box, const QColor &color)
{
    if (LabelBoxColor(*box) == color && !box->styleSheet().isEmpty())
        return;
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, color);
    box->setPalette(palette);
    box->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid gray; padding: 0px; background: %1; }")
                           .arg(color.name()));
}

QColor LabelBoxColor(const QLineEdit &box)
{
    return box.palette().color(QPalette::Base);
}
