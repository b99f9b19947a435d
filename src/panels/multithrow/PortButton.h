#pragma once
#include <QColor>
#include <QPushButton>

// A port button of a multi-throw panel: a graphical button whose face colour tells whether its
// port is the one chosen (light green) or not (white).
class PortButton : public QPushButton {
    Q_OBJECT
public:
    PortButton(const QString &caption, int index, QWidget *parent = nullptr);

    // Its place in the panel's Command1 array (see PortIndex.h).
    int index() const { return index_; }

    void setBackColor(const QColor &color);
    QColor backColor() const { return backColor_; }
    bool isChosen() const;

protected:
    // The face in its back colour, flat: the style's gradient would pale the chosen green.
    void paintEvent(QPaintEvent *event) override;

private:
    int index_;
    QColor backColor_;
};
