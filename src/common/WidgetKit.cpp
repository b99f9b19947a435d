#include "WidgetKit.h"

#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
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
    control->setGeometry(TwipsRect(left, top, width, height));
}
