#pragma once
#include <QCheckBox>

// A check box whose Click signal fires whenever its value changes, whoever changes it: the
// operator's click and code calling setValue() take the same path, so a window writes its
// reaction to a new value once, in its click handler, whoever set the value. Setting the value
// it already has fires nothing.
//
// Convention for every window:
//   connect(Check1[i], &CheckBoxControl::Click, this, [this, i] { Check1_Click(i); });
//   Check1[i]->setValue(1);   // runs Check1_Click(i) when the box was not ticked
// Handlers that must not send while code copies the box's state into the check boxes test
// Module1().UpdatingFromDevice (or the window's poll-busy flag), as the panels do.
//
// Values: 0 unticked, 1 ticked, 2 greyed. A click on a ticked box unticks it; a click on an
// unticked or greyed box ticks it.
class CheckBoxControl : public QCheckBox {
    Q_OBJECT
public:
    enum Value { Unticked = 0, Ticked = 1, Greyed = 2 };

    explicit CheckBoxControl(const QString &text = {}, QWidget *parent = nullptr);

    int value() const;
    // Sets the value; Click fires when it changes. A value outside 0..2 is no state of a check
    // box (a failed read of -1, say): the box keeps its state and the result is false.
    bool setValue(int value);
    bool isTicked() const { return value() == Ticked; }
    void setTicked(bool ticked) { setValue(ticked ? Ticked : Unticked); }

    // Drawn as a toggle button, pressed while ticked.
    void setGraphical(bool graphical);
    bool isGraphical() const { return graphical_; }

    void setForeColor(const QColor &color);
    void setBackColor(const QColor &color);

    QSize sizeHint() const override;

signals:
    void Click();

protected:
    void nextCheckState() override;
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool graphical_ = false;
};
