#pragma once
// The schematic of an SPDT box beside the sequence editor: one figure per relay ("A" to "H"),
// the connection lines the operator draws between ports of different relays, every relay in its
// state, and label boxes at the free ports (ports without a line). After every change of states
// the signal paths are traced (SchematicPaths.h) and the two free ports at the ends of each path
// take the same background colour.
//
// The editor's line and label store (SeqStore()) holds the lasting copy of the lines and labels:
// InitView reads it, checking each line against the switches drawn (a line that names a switch
// or port not drawn, or a port that already has a line, is left out with a note at the foot of
// the view), and every edit with the mouse or in a label box is written back at once.
//
// Editing (SwitchViewEditing.cpp): drag a port onto a port of another switch to draw a line (lines
// at either port go); drag a connected port away, or press the right button on it and answer the
// question, to delete its line; type into a label box to name a free port; "New Connections"
// removes every line and gives the first six switches' labels their defaults.
#include "Form.h"
#include "SwitchGeometry.h"
#include "WindowNames.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class LineSwitch;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SwitchFigure;
class UserSeq2;

class SwitchView : public Form {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kSwitchView;
    static constexpr int kMostSwitches = 8;

    SwitchView();
    ~SwitchView() override;

    // ---- Public fields ---------------------------------------------------------------------
    int16_t NoOfSwitch = 0; // copied from the editor by InitView
    int16_t NoOfLines = 0;
    QString ModelName; // set before InitView; shown in the title

    // ---- What the editor calls -----------------------------------------------------------------
    // Loads the lines and labels from the store and draws everything anew.
    void InitView();
    // Switch SwNo (1 to 8) drawn in state OnOff at the next SwitchOnOFF; other numbers are ignored.
    void SetState(int SwNo, int OnOff);
    // Draws every switch in its state and colours the free-port pairs anew.
    void SwitchOnOFF();

    // ---- Drawing, also used by the editing -----------------------------------------------------
    void DrawSwitchs();
    void DrawLines();
    // Appends the line AnchorPort-PointedPort.
    void AddLine();
    // Removes line LinetoDel (1 to NoOfLines); the later lines move down one place.
    void DelLine(int LinetoDel);

    // ---- Handlers (public: events and tests drive them) ----------------------------------------
    void Command1_Click(); // "New Connections"
    void Command2_Click(); // "Help"
    void Text2_Edited(int index, const QString &text);

    // ---- What the view shows (tests read it) ---------------------------------------------------
    SwitchFigure *figure(int number) const; // 1 = "A"; null outside 1 to 8
    QStringList lineTexts() const;
    LineSwitch *line(int number) const; // 1 to NoOfLines
    const QStringList &freePortPairs() const { return FreePortPairs; }
    // Why lines of the store were not drawn, one note per line.
    const QStringList &notes() const { return notes_; }
    bool isUnloading() const { return unloading_; }
    // The drawing point of a port identifier ("AJ1") of a drawn switch.
    std::optional<Point> portPoint(const QString &portId) const;

    // The ends of the next line AddLine makes; set by the mouse editing.
    QString AnchorPort;
    QString PointedPort;

    // ---- Controls ------------------------------------------------------------------------------
    QPushButton *Command2 = nullptr; // "Help" (question-mark picture)
    QPushButton *Command1 = nullptr; // "New Connections" (blank-sheet picture)
    QPlainTextEdit *Text1 = nullptr; // the help box
    // The port label boxes: 3 (i - 1) is J1 of switch i, + 1 its J2, + 2 its IN.
    std::array<QLineEdit *, 3 * kMostSwitches> Text2{};
    QFrame *Frame1 = nullptr;     // the drag marker
    QWidget *Shape1 = nullptr;    // its circle
    QLabel *LabelNotes = nullptr; // the notes on lines left out

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(UnloadMode mode, bool &cancel) override;
    void Form_Unload() override;
    // The view's close unticks the editor's "View Switches", which steers a run: it is taken at
    // the run's next event point (or after the editor's poll tick), so the two never cross.
    CloseWaits OperatorCloseWaits() const override { return CloseWaits::ForAnEventPoint; }
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Construction and window (SwitchView.cpp)
    void buildControls();
    void fillHelpText();
    static QString DefaultLabel(int box);

    // Drawing (SwitchViewDrawing.cpp)
    void clearDrawing();
    void loadLines();
    void loadLabels();
    void appendLine(const QString &portConn);
    void colourPairs();
    void placeNotes();
    int drawnSwitches() const;

    // Editing (SwitchViewEditing.cpp)
    std::optional<QString> portNear(QPointF twips, double radiusSquared, int from = 0) const;
    int lineAt(const QString &portId) const; // 1-based; 0 = none
    void removeLinesAt(const QString &a, const QString &b);
    void RedrawAfterEdit();
    void placeMarker(QPointF twips);
    void rightRelease();
    bool dropOnPort(QPointF twips);
    void storeLines();

    static QPointer<UserSeq2> Editor();

    std::array<SwitchFigure *, kMostSwitches + 1> Switches{}; // 1 to 8
    std::vector<LineSwitch *> Lines;
    QStringList FreePortPairs;
    QStringList notes_;
    bool Dragging = false;
    bool RightPressed = false;
    Point PressedPortPoint;
    bool unloading_ = false;
};
