#pragma once
#include <QColor>
#include <QPushButton>

// A push button whose face shows its back colour as it is, flat: the style would shade a palette
// colour into a pale gradient. The style draws its frame and its caption (on one line; a caption
// that wraps is WrappingButton's).
class BackColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit BackColorButton(const QString &caption, QWidget *parent = nullptr,
                             const QColor &back = Qt::white);

    void setBackColor(const QColor &color);
    QColor backColor() const { return backColor_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor backColor_;
};
