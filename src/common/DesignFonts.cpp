/*
 * Points the design's font names at one substitute family and builds fonts in that family.
 * ApplyDesignFonts sets the substitutions and the application default; DesignFont and
 * DesignPixelFont share StyledFont.
 */
#include "DesignFonts.h"

#include <QApplication>
#include <QFont>

namespace {
const char *const kDesignNames[] = {"MS Sans Serif", "Arial", "Microsoft Sans Serif", "Tahoma"};

QFont StyledFont(FontStyle style)
{
    QFont font(QString::fromLatin1(kDesignFontFamily));
    // Bold and BoldUnderlined are both bold; only BoldUnderlined is underlined.
    font.setBold(style != FontStyle::Regular);
    font.setUnderline(style == FontStyle::BoldUnderlined);
    return font;
}
} // namespace

void ApplyDesignFonts()
{
    const QString family = QString::fromLatin1(kDesignFontFamily);
    for (const char *name : kDesignNames)
        QFont::insertSubstitution(QString::fromLatin1(name), family);
    QFont font(family);
    font.setPointSizeF(kDesignDefaultPoints);
    QApplication::setFont(font);
}

QFont DesignFont(double points, FontStyle style)
{
    QFont font = StyledFont(style);
    font.setPointSizeF(points);
    return font;
}

QFont DesignPixelFont(int pixels, FontStyle style)
{
    QFont font = StyledFont(style);
    font.setPixelSize(pixels);
    return font;
}
