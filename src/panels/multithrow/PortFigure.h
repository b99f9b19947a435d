#pragma once
#include <QColor>
#include <QRectF>
#include <QString>
#include <QWidget>

// The schematic of one multi-throw switch (SP4T or SP6T): a COM terminal at the top of the box
// outline fanning out to the ports 1 to N, each with its blade, its terminal and its number. At
// most one port is drawn connected: its fan line, column and stub thick and green, its blade
// closed, its dots and number green. The others are idle: thin lines in the window-text colour,
// the blade open, the dots in window text and the number in the idle label colour.
//
// The figure only draws; the panel decides what it shows (the port selection).
class PortFigure : public QWidget {
    Q_OBJECT
public:
    // How one port is drawn at the moment.
    struct PortLook {
        double lineWidthTwips; // fan line, column and stub
        QColor lineColor;
        bool closedBladeShown;
        bool openBladeShown;
        QColor dotColor; // contact, pivot and terminal dots
        QColor labelColor;
    };

    // What a panel's own drawing adds to the common schematic.
    struct Extras {
        bool comLabel = false;       // "COM" beside the COM terminal, green like it
        bool terminations = false;   // a terminating resistor in every branch, where the open blade rests
        int picturesPerTerminal = 1; // connector pictures at each port terminal: 0, 1, or 2 (two rows)
    };

    PortFigure(const QString &title, int ports, QWidget *parent = nullptr);

    void setExtras(const Extras &extras);
    const Extras &extras() const { return extras_; }

    int ports() const { return ports_; }
    // The connected port, 0 when every port is idle.
    int connectedPort() const { return connected_; }
    PortLook lookOf(int port) const;

    // Every port idle.
    void reset();
    // Port p drawn connected (the others keep their look: reset first).
    void drawConnected(int port);

    // The idle colour of the port numbers (blue on most panels).
    void setIdleLabelColor(const QColor &color);
    // The connector pictures at the port terminals; some models have none fitted.
    void setPicturesVisible(bool visible);
    bool picturesVisible() const { return picturesVisible_; }

    // The figure's size in twips, for placing it on a panel.
    static int widthTwips(int ports);
    static int heightTwips();
    // Where port p's column stands, from the figure's left edge.
    static int columnTwips(int port);
    // A rectangle of the design (portfigure's twips) in the figure's own twips, origin top left.
    static QPointF inFigure(const QPointF &design);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintPort(QPainter &p, int port) const;
    void paintPictures(QPainter &p, int port) const;

    QString title_;
    int ports_;
    int connected_ = 0;
    QColor idleLabelColor_;
    bool picturesVisible_ = true;
    Extras extras_;
};
