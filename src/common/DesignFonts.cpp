#include "DesignFonts.h"

#include <QApplication>
#include <QFont>

namespace {
const char *const kDesignNames[] = {"MS Sans Serif", "Arial", "Microsoft Sans Serif", "Tahoma"};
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

