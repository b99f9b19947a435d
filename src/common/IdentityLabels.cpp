/*
 * Reads a box's model or serial text through a reader the caller passes in and shows it as plain
 * text; ReadIdentityOrNone builds on ReadIdentityInto, which builds on ReadIdentityText.
 * StyleIdentityLabel gives these labels their shared font, frame and gradient.
 */
#include "IdentityLabels.h"

#include "BlankText.h"
#include "Colors.h"
#include "DesignFonts.h"
#include "PlainText.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPointer>

std::optional<QString> ReadIdentityText(const IdentityReader &read)
{
    std::string text;
    if (read(text) == 0 || IsBlank(text))
        return std::nullopt;
    return QString::fromStdString(text);
}

bool ReadIdentityInto(QLabel *label, const IdentityReader &read, const QString &prefix)
{
    // Taken before the read, since the read may run events long enough for the window, and the
    // label with it, to be deleted.
    const QPointer<QLabel> target(label);
    const std::optional<QString> text = ReadIdentityText(read);
    if (!text || !target)
        return false;
    SetPlainText(target, prefix + *text);
    return true;
}

bool ReadIdentityOrNone(QLabel *label, const IdentityReader &read)
{
    const QPointer<QLabel> target(label);
    // Either failure leads here, no text or the label gone; the check below keeps the second from
    // touching a deleted label.
    if (ReadIdentityInto(label, read))
        return true;
    if (target)
        SetPlainText(target, QString());
    return false;
}

QColor IdentityLook::GradientTop()
{
    return QColor(170, 210, 255);
}

QColor IdentityLook::GradientBottom()
{
    return Colors::White;
}

void StyleIdentityLabel(QLabel *label)
{
    label->setFont(DesignFont(12, FontStyle::Bold));
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    // Plain text is fixed here too, so box text set on the label later is not read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    QLinearGradient gradient(0, 0, 0, 1);
    // With ObjectMode the points (0,0) to (0,1) stretch over the label's own rectangle, top to
    // bottom, whatever size the window gives it.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, IdentityLook::GradientTop());
    gradient.setColorAt(1, IdentityLook::GradientBottom());
    QPalette palette = label->palette();
    palette.setBrush(QPalette::Window, QBrush(gradient));
    palette.setColor(QPalette::WindowText, Colors::Navy);
    label->setPalette(palette);
}
