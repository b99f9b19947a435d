#pragma once
#include "Form.h"
#include "RunTimeCanvas.h"
#include "RunTimeViewLayout.h"
#include "SequenceEditorFacts.h"

#include <QImage>
#include <array>
#include <vector>

class QLabel;

// What the three run-time schematic views share: a window beside the sequence editor that draws
// the box's multi-throw switches from its load and then redraws one port at a time as the editor
// runs a sequence. Each port is drawn connected to COM (a green path, 2 wide) or terminated (a
// link to a resistor-to-ground symbol). The views talk to no box and keep no state but their
// picture: what SetPortState draws stays until the next call for that row.
//
// Adding a view: derive from this class with its ViewKind, alias the shared labels under the
// view's control names, and in Form_Load read the editor (ReadEditorFacts), place the window and
// call startDrawing() and DrawViewSwitch() for its switches.
class RunTimeSwitchView : public Form {
    Q_OBJECT
public:
    runtimeview::ViewKind viewKind() const { return view_; }
    // The state label above switch `index` (0 = the only switch or "A", 1 = "B"); null for an
    // index the view does not have.
    QLabel *stateLabel(int index) const;
    int switchCount() const { return int(layout_.switches.size()); }
    // The number label under the port of table row `row`; null outside the table.
    QLabel *portLabel(int row) const;
    // The view drew its switches at load: the editor's box kind was one of its own.
    bool isDrawn() const { return drawn_; }
    // The drawing points of every row; rows of switches not drawn stay zero.
    const std::vector<PortPoints> &portTable() const { return rows_; }
    const QImage &picture() const { return canvas_.image(); }

protected:
    explicit RunTimeSwitchView(runtimeview::ViewKind view);

    // Reads the editor, takes its model text as the title and switches the persistent picture on.
    void startDrawing();
    // Side 1 draws the only switch or switch A, side 2 switch B; any other side nothing.
    void DrawViewSwitch(int side);
    // Places and sizes the window beside the editor read by startDrawing().
    void placeBesideEditor();
    // Draws table row `PortNum` with its path to the COM of `side` (1 or 2): OnOff -1 connected,
    // 0 terminated. Another OnOff, a row outside the table or a view that drew nothing changes
    // nothing.
    void drawPortState(int side, int16_t PortNum, int16_t OnOff);
    // The two-switch views' load: placed beside the editor, both switches drawn when the
    // editor's box is this view's.
    void loadBothSwitches();
    // The two-switch views' form: "A" or "B" exactly; another name changes nothing.
    void drawNamedPortState(const QString &SwName, int16_t PortNum, int16_t OnOff);

    const runtimeview::EditorFacts &editor() const { return editor_; }
    QLabel *nameLabel(int index) const { return nameLabels_.at(size_t(index)); }

    void paintEvent(QPaintEvent *event) override;
    // The view talks to no box and the editor is not told of its close: it closes when asked,
    // also in the middle of a run.
    CloseWaits OperatorCloseWaits() const override { return CloseWaits::ForTheExchange; }

private:
    void buildLabels();
    void DrawFrameBox(int x, int y, int width, int height);
    void DrawTermination(int row);
    void drawConnected(const PortPoints &row, QPointF comEntry);
    void drawTerminated(const PortPoints &row, QPointF comEntry);

    runtimeview::ViewKind view_;
    const runtimeview::ViewLayout &layout_;
    runtimeview::EditorFacts editor_;
    runtimeview::RunTimeCanvas canvas_;
    std::vector<PortPoints> rows_;
    bool drawn_ = false;
    std::array<QLabel *, 2> stateLabels_{};
    std::array<QLabel *, 2> nameLabels_{};
    std::vector<QLabel *> portLabels_;
};
