#pragma once
#include <QColor>
#include <QPushButton>

// A push button as the panels draw theirs: a caption too long for one line wraps onto more
// lines (the tall "Back to Main" buttons), and a back colour, once given, fills its face flat.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // The face shows `color` as it is; without one the button has the style's own face.
    void setBackColor(const QColor &color);
    QColor backColor() const { return backColor_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor backColor_;
};
