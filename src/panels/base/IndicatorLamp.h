#pragma once
#include <QColor>
#include <QWidget>

// A filled circle, as the panels' indicator shapes (PSShape, and the legend dots beside it).
class IndicatorLamp : public QWidget {
    Q_OBJECT
public:
    explicit IndicatorLamp(const QColor &fill, QWidget *parent = nullptr);

    void setFillColor(const QColor &fill);
    QColor fillColor() const { return fill_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill_;
};
