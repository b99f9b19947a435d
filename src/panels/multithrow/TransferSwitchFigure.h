#pragma once
#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWidget>

// The drawing of one transfer switch: four ports J1 (top left), J2 (top right), J3 (bottom left)
// and J4 (bottom right) at the corners of a square, and the two paths the switch connects, two
// red lines. In one position the lines run along the top and the bottom edge (J1-J2 and J3-J4),
// in the other along the left and the right edge (J1-J3 and J2-J4).
//
// Which position a state shows depends on the model: the "-18" boxes are wired the other way
// round, so their "State 1" is the J1-J3 position.
namespace transferswitch {

enum class Paths { J1J2, J1J3 };

inline constexpr double kSquareWidth = 810; // twips
inline constexpr double kSquareHeight = 650;

// The paths a switch shows in "State 2" (`state2`) or "State 1", for a model name.
Paths PathsFor(bool state2, const QString &modelName);

// The two path lines of a square whose top-left corner is `topLeft`: the first always starts at
// that corner, the second always ends at the bottom-right one.
struct Lines {
    QLineF first;
    QLineF second;
};
Lines LinesFor(Paths paths, QPointF topLeft);

} // namespace transferswitch

class TransferSwitchFigure : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 2400;
    static constexpr int kHeightTwips = 1700;
    // The path square's top-left corner (port J1) in the figure, twips.
    static constexpr QPoint kSquareCornerTwips{795, 525};

    explicit TransferSwitchFigure(QWidget *parent = nullptr);

    // Places the figure so that its path square's top-left corner falls on `cornerTwips` of its
    // parent: a switch is placed by where its paths run.
    void placeSquareAt(QPoint cornerTwips);

    void setPaths(transferswitch::Paths paths);
    transferswitch::Paths paths() const { return paths_; }
    transferswitch::Lines lines() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    transferswitch::Paths paths_ = transferswitch::Paths::J1J2;
};
