#include "OptionButtonControl.h"

OptionButtonControl::OptionButtonControl(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            emit Click();
    });
}

void OptionButtonControl::setValue(bool selected)
{
    if (selected || !isChecked()) {
        setChecked(selected);
        return;
    }
    // Qt refuses to clear the selected option of an exclusive group; setValue(false) clears it
    // all the same, leaving the group with no option selected.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}
