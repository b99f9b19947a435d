#pragma once
#include <QRadioButton>

// An option button whose Click signal fires whenever it becomes the selected option of its
// group, by the operator's click or by code calling setValue(true), so a window handles a
// choice once, whoever made it. Selecting the option that is already selected fires nothing;
// nor does an option losing the selection. Options are grouped by their parent widget (frame).
//
//   connect(Option1[i], &OptionButtonControl::Click, this, [this, i] { Option1_Click(i); });
class OptionButtonControl : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButtonControl(const QString &text = {}, QWidget *parent = nullptr);

    bool value() const { return isChecked(); }
    // Selecting one option clears the others of its group. Clearing the selected option
    // leaves its group with none selected.
    void setValue(bool selected);

signals:
    void Click();
};
