#include "LabelBox.h"

#include "Colors.h"
#include "SwitchFigure.h"
#include "Twips.h"

#include <QLineEdit>

namespace {
constexpr int kMaxLength = 3;
constexpr int kFontPixels = 10;
} // namespace

QLineEdit *MakeLabelBox(QWidget *view, int index)
{
    auto *box = new QLineEdit(view);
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
