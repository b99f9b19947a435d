#pragma once
#include <QWidget>

class QLabel;

// One relay of a configuration panel: a double rectangle with its caption ("RF Switch A"), its
// state label ("COM -> 1" dark blue, "COM -> 2" red), the ports "1", "COM" and "2" on a line
// with a connector block under each, and a 50-ohm termination picture beyond each outer port.
// Drawn in twips from the outer rectangle's corner; the connector blocks hang below it, where
// the cables meet them.
class ConfigRelayFigure : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 3495;
    static constexpr int kRectHeightTwips = 2415;
    static constexpr int kHeightTwips = 2775; // with the connector blocks
    // Where the connector blocks' lower edges meet the cables, from the corner.
    static constexpr int kPort1X = 967;
    static constexpr int kComX = 1687;
    static constexpr int kPort2X = 2407;

    ConfigRelayFigure(char relay, const QString &captionName, const QString &stateLabelName,
                      QWidget *parent = nullptr);

    char relay() const { return relay_; }
    void setEnergized(bool energized);
    bool isEnergized() const { return energized_; }
    void setTerminationsVisible(bool visible);
    bool terminationsVisible() const { return terminations_; }

    QLabel *Caption = nullptr;
    QLabel *StateLabel = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    char relay_;
    bool energized_ = false;
    bool terminations_ = true;
};
