#pragma once
#include <QPushButton>

// A push button whose caption wraps onto more lines, as the tall "Back to Main" buttons do.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};
