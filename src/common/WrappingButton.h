#pragma once
#include "BackColorButton.h"

// A push button as the panels draw theirs: a caption too long for one line wraps onto more
// lines (the tall "Back to Main" buttons); a back colour, once given, fills its face flat.
class WrappingButton : public BackColorButton {
    Q_OBJECT
public:
    using BackColorButton::BackColorButton;

protected:
    void drawCaption(QStylePainter &painter, const QStyleOptionButton &option) override;
};
