/*
 * Port buttons start white, and a button counts as chosen only while its face is the chosen-button
 * colour.
 */
#include "PortButton.h"

#include "PathColors.h"

PortButton::PortButton(const QString &caption, int index, QWidget *parent)
    : BackColorButton(caption, parent, PathColors::OtherButton()), index_(index)
{
    setObjectName(QStringLiteral("Command1_%1").arg(index));
}

bool PortButton::isChosen() const
{
    return backColor() == PathColors::ChosenButton();
}
