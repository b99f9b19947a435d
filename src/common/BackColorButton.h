#pragma once
#include <QColor>
#include <QPushButton>

class QStyleOptionButton;
class QStylePainter;

// A push button whose back colour, once given, fills its face as it is, flat: the style would
// shade a palette colour into a pale gradient. Without one the button has the style's own face.
// The style draws the caption on one line; WrappingButton wraps it.
class BackColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit BackColorButton(const QString &caption, QWidget *parent = nullptr, const QColor &back = {});
    explicit BackColorButton(QWidget *parent = nullptr) : BackColorButton(QString(), parent) {}

    void setBackColor(const QColor &color);
    QColor backColor() const { return backColor_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // The caption over the face just drawn.
    virtual void drawCaption(QStylePainter &painter, const QStyleOptionButton &option);

private:
    QColor backColor_;
};
