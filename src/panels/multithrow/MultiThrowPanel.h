#pragma once
// How to add a multi-throw panel:
//   1. Fill a PortSelectorSpec (PortPolicy.h) and the panel's PanelQuirks (MultiThrowQuirks gives
//      the shared ones) and derive `class TestForm_X : public MultiThrowPanel`.
//   2. Place the shared controls (PSFrame, Figure, ButtonFrame, LabelCS, ...) in twips with
//      Place() and add the panel's own controls.
//   3. Form_Load runs StandardLoad() and then RestorePositions(); Form_Activate runs
//      StandardActivate(). Register it by name in RegisterMultiThrowPanels().
#include "FreeControlPanel.h"
#include "PortPolicy.h"
#include "SharedDrivers.h"

#include <array>
#include <optional>
#include <vector>

class PortButton;
class PortFigure;
class QGroupBox;

// The panels of the boxes with SP4T and SP6T switches: the free-control chrome, watchdog and
// routing of FreeControlPanel, and a port selector. The port buttons follow the index scheme of
// PortIndex.h; every change of position, the operator's click, the restore at load and the
// poll's re-application alike, goes through SelectPort:
//   1. the check before a send (SendCheck.h), unless the panel sends unchecked or this is a
//      demonstration;
//   2. the drawing of the switch (both switches of a ganged panel) reset: every port idle, its
//      port buttons white;
//   3. a port: its path drawn and its button light green; "Disconnect": nothing more drawn;
//   4. a demonstration counts a click on a new port and sends nothing; otherwise the position is
//      sent.
//
// Failed reads: a position read that got no answer, that was taken while the box lacked its
// 24 V supply, or that is no position (two ports at once, a port the switch lacks) is applied
// nowhere and never sent back; the watchdog's prompt is the one place that reacts to a lost box.
class MultiThrowPanel : public FreeControlPanel {
    Q_OBJECT
public:
    static constexpr int kSelectByOperator = 1; // a click, or the restore at load
    static constexpr int kSelectByPoll = 2;

    MultiThrowPanel(const PortSelectorSpec &design, const PanelQuirks &quirks);

    const PortSelectorSpec &design() const { return spec_; }

    // ---- The port selector (public: events and tests drive them) -------------------------
    void Command1_Click(int index);
    void SelectPort(int index, int mode);
    void ResetDrawing(int switchIndex); // ResetDrawingA (0), ResetDrawingB (1)

    // Command1(index): null where the index has no button.
    PortButton *Command1(int index) const;
    std::vector<PortButton *> PortButtons() const;

    std::vector<PortFigure *> Figure;     // the schematic of switch "A" + i
    std::vector<QGroupBox *> ButtonFrame; // each row of port buttons in its frame

    // The captions of the counter labels, as they travel to another panel.
    QStringList CounterCaptions() const;

protected:
    // The panel's load step after StandardLoad: the positions the box reports are applied (and
    // so sent back to it); a demonstration starts every switch at "Disconnect".
    void RestorePositions();
    // Counter captions handed back by the ganged panel (USB and demonstration roads).
    void TakeCaptionsHandedBack(int count);
    void SetCounterCaptions(const QStringList &captions);
    // ---- Layout helpers (twips) ------------------------------------------------------------
    // Lays a row of port buttons out in its frame, one under the other, "Disconnect" last.
    void PlaceButtonRow(int row, int left, int top, int width, int buttonHeight);
    // The top of every multi-throw panel: supply frame and power-up box at the left,
    // "Ethernet-Config" beside them, heading and connection label in the middle, identity column
    // at the right. The SP6T panels put the connection label, on yellow, at the window's top edge
    // centred over the heading, and the heading under it.
    enum class ConnectionLabel { UnderHeading, OverHeading };
    static constexpr int kTopRowHeadingWidth = 3300;
    void PlaceTopRow(const QString &heading, int headingLeft, int identityLeft,
                     int headingWidth = kTopRowHeadingWidth,
                     ConnectionLabel label = ConnectionLabel::UnderHeading);
    // Switch s's figure with its counter labels in two staggered rows under its ports.
    void PlaceFigure(int switchIndex, int left, int top);
    // The note at the bottom ("Note:" and its text).
    void PlaceNote(const QString &text, int left, int top);

    // ---- The watchdog's view: the poll applies the positions where the design says so --------
    int16_t ReadStateForPoll() override;

    // Keeps a connection label over the heading centred when a new text resizes it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Target {
        int row;
        int port;
        std::vector<int> switches;
    };
    std::optional<Target> targetOf(int index) const;
    void buildButtons();
    void centreConnectionLabel();
    void buildFigures();
    void applyPosition(int switchIndex, std::optional<int16_t> position, int mode);
    void countDemoClick(const Target &target);
    void send(const Target &target, SwitchTraffic traffic);
    std::optional<int16_t> readPosition(int switchIndex, SwitchTraffic traffic);
    std::vector<std::optional<int16_t>> readPositions(SwitchTraffic traffic);
    void applyPositions(const std::vector<std::optional<int16_t>> &positions, int mode);
    bool usbSupplyPresent();
    int16_t reapplyFromStateWord();
    int16_t reapplyEachSwitch();

    PortSelectorSpec spec_;
    std::array<PortButton *, 17> buttons_{};
    std::array<int, 2> lastIndex_{0, 10}; // the button index last applied to each row of buttons
    QLabel *centredOver_ = nullptr;       // the heading the connection label is centred over, if any
    int connectionRightLimit_ = 0;        // pixels: where the identity column begins, less a clearance
};

// The quirks every multi-throw panel shares: no relays, one counter per port, no heat alarm,
// the multi-throw watchdog with the design's poll period; "Ethernet-Config" for "VK" models.
PanelQuirks MultiThrowQuirks(const PortSelectorSpec &design);
