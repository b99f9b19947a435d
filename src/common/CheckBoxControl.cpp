/*
 * Wraps QCheckBox with an integer value (Unticked, Ticked or Greyed) and an optional graphical
 * mode that draws and hit-tests it as a push button, sunken while ticked. A click only toggles
 * between ticked and unticked; Greyed is reached only through setValue. Every value change, by the
 * user or by code, reaches Click through stateChanged.
 */
#include "CheckBoxControl.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CheckBoxControl::CheckBoxControl(const QString &text, QWidget *parent) : QCheckBox(text, parent)
{
    // stateChanged comes from every change of the value and from nothing else: the one path.
    connect(this, &QCheckBox::stateChanged, this, &CheckBoxControl::Click);
}

int CheckBoxControl::value() const
{
    switch (checkState()) {
    case Qt::Checked:
        return Ticked;
    case Qt::PartiallyChecked:
        return Greyed;
    case Qt::Unchecked:
        break;
    }
    // Unchecked and any unlisted state read as Unticked.
    return Unticked;
}

bool CheckBoxControl::setValue(int value)
{
    switch (value) {
    case Unticked:
        setCheckState(Qt::Unchecked);
        return true;
    case Ticked:
        setCheckState(Qt::Checked);
        return true;
    case Greyed:
        setCheckState(Qt::PartiallyChecked);
        return true;
    default:
        // Any other number is refused, and the box keeps its state.
        return false;
    }
}

void CheckBoxControl::nextCheckState()
{
    // Overriding this keeps a click from cycling into the partial state: a greyed box that is
    // clicked becomes Ticked, and a ticked one becomes Unticked.
    setValue(value() == Ticked ? Unticked : Ticked);
}

void CheckBoxControl::setGraphical(bool graphical)
{
    graphical_ = graphical;
    // The size hint depends on the mode, so the layout is told to ask for it again.
    updateGeometry();
    update();
}

void CheckBoxControl::setForeColor(const QColor &color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    setPalette(palette);
}

void CheckBoxControl::setBackColor(const QColor &color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Button, color);
    setPalette(palette);
    // The background is filled only in check-box mode; in graphical mode the button face shows the
    // colour through the Button role.
    setAutoFillBackground(!graphical_);
}

QSize CheckBoxControl::sizeHint() const
{
    if (!graphical_)
        return QCheckBox::sizeHint();
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text());
    // In graphical mode the size is a push button's size around the caption text.
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, textSize, this);
}

bool CheckBoxControl::hitButton(const QPoint &pos) const
{
    // In graphical mode the whole rectangle takes clicks, not only the indicator and label.
    return graphical_ ? rect().contains(pos) : QCheckBox::hitButton(pos);
}

void CheckBoxControl::paintEvent(QPaintEvent *event)
{
    if (!graphical_) {
        QCheckBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    option.icon = icon();
    option.iconSize = iconSize();
    const bool ticked = value() == Ticked;
    option.state |= ticked ? QStyle::State_On : QStyle::State_Off;
    if (ticked || isDown())
        option.state |= QStyle::State_Sunken;
    painter.drawControl(QStyle::CE_PushButton, option);
}
