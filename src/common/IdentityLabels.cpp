#include "IdentityLabels.h"

#include "BlankText.h"
#include "PlainText.h"

#include <QLabel>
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
    if (ReadIdentityInto(label, read))
        return true;
    if (target)
        SetPlainText(target, QString());
    return false;
}
