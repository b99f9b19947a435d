#pragma once
#include <QLabel>
#include <QString>

// Text that comes from a box or a file is shown as it is: never read as rich text.
inline void SetPlainText(QLabel *label, const QString &text)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}
