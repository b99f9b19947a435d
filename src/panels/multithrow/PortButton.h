#pragma once
#include "BackColorButton.h"

// A port button of a multi-throw panel: a graphical button whose face colour tells whether its
// port is the one chosen (light green) or not (white).
class PortButton : public BackColorButton {
    Q_OBJECT
public:
    PortButton(const QString &caption, int index, QWidget *parent = nullptr);

    // Its place in the panel's Command1 array (see PortIndex.h).
    int index() const { return index_; }

    bool isChosen() const;

private:
    int index_;
};
