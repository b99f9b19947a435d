#pragma once
#include <QString>
#include <QWidget>

// The drawing of one SPDT relay on a free-control panel: its title ("RF Switch A"), its kind
// ("SPDT"), the ports "1", "COM" and "2", and a 50-ohm termination (resistor to ground) beside
// each throw. Of the four line segments two are drawn at a time, the pair for the relay's
// position:
//   at rest    (COM -> 1): COM to port 1 in dark blue, port 2 to its termination in grey;
//   energized  (COM -> 2): COM to port 2 in red, port 1 to its termination in grey.
// So the throw that is not connected to COM always shows as terminated.
// The figure only draws; the panel decides when it changes (the relay click path).
class RelayFigure : public QWidget {
    Q_OBJECT
public:
    // Size of the figure in twips; the figure draws in twips and converts once, in paintEvent.
    static constexpr int kWidthTwips = 2700;
    static constexpr int kHeightTwips = 2400;

    explicit RelayFigure(const QString &title, QWidget *parent = nullptr);

    void setEnergized(bool energized);
    bool isEnergized() const { return energized_; }

    // The two termination pictures; some models have no terminations fitted.
    void setTerminationsVisible(bool visible);
    bool terminationsVisible() const { return terminationsVisible_; }

    // Which pair of lines the drawing shows (the rest pair or the energized pair), for tests.
    bool restPairVisible() const { return !energized_; }
    bool energizedPairVisible() const { return energized_; }

    QString title() const { return title_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString title_;
    bool energized_ = false;
    bool terminationsVisible_ = true;
};
