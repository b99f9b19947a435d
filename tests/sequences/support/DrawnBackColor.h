#pragma once
// A control's back colour as it is drawn, read from its picture beside its middle: left and right
// of a caption that stands in the middle, clear of the frame at its edges.
#include <QColor>
#include <QImage>
#include <QWidget>

#include <string>

namespace seqtest {

// Empty when `control` shows `given` at both places; otherwise what it shows where.
inline std::string BackColorFault(QWidget &control, const QColor &given)
{
    constexpr int kInset = 5;
    const QImage picture = control.grab().toImage();
    const int middle = picture.height() / 2;
    std::string fault;
    for (const QPoint at : {QPoint(kInset, middle), QPoint(picture.width() - 1 - kInset, middle)}) {
        const QColor drawn = picture.pixelColor(at);
        if (drawn != given)
            fault += "drawn " + drawn.name().toStdString() + " at (" + std::to_string(at.x()) + ", " +
                     std::to_string(at.y()) + "), given " + given.name().toStdString() + "; ";
    }
    return fault;
}

} // namespace seqtest
