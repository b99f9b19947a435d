#pragma once
// How to add a free-control panel:
//   1. Fill a PanelQuirks with what your panel does differently (relays, counters, box kind,
//      timers, captions, control names) and derive `class TestForm_X : public FreeControlPanel`.
//   2. In its constructor place the shared controls (Check1, Relay, LabelCS, PSFrame, ...) in
//      twips with Place() and add its own; write Form_Load / Form_Activate from the steps below
//      and end the activation with PSTimer_Timer(). Override a poll hook only where the box
//      polls differently.
//   3. Register it by name: Forms().registerForm<TestForm_X>("TestForm_X").
#include "Form.h"
#include "PanelRules.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class CheckBoxControl;
class ClickableLabel;
class HeatAlarm;
class PowerSupplyFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class RelayFigure;

// The names a panel's shared controls carry (other windows and tests find them by name).
struct PanelControlNames {
    const char *modelLabel = "Label6";
    const char *serialLabel = "Label8";
    const char *addressFrame = "Frame3";
    const char *addressText = "Text1";
    const char *addressButton = "Command4";
    const char *sequenceButton = "Command3";
};

// What one free-control panel does differently from the others. The defaults are the
// two-relay panel's.
struct PanelQuirks {
    int relayCount = 2;                    // relays "A".. with a check box and a drawing each
    int counterCount = -1;                 // cycle-counter labels; -1: one per relay
    int16_t boxKindCode = 2;               // handed to the sequence editor
    bool pollTimerOnAtCreation = false;    // PSTimer runs from the window's creation
    bool pollSwitchesTimerOn = true;       // the poll switches PSTimer on at its end (else a click
                                           // or the activation does)
    bool heatAlarm = true;                 // TimerAlarm1/TimerAlarm2 and the warning
    bool demoClickCounts = true;           // in demonstration a tick adds one cycle to the relay
    bool countersForId95 = false;          // Ethernet counters also for a firmware text holding "ID95"
    bool pauseBeforeEthernetRetry = false; // wait PanelWaits::ethernetRetryPauseMs after CloseTelNet
    bool reconnectOnCommandDriver = false; // the Ethernet prompt's OK closes EthernetSwitch's
                                           // connection, not the poll driver's
    bool stopPollOnOperatorClose = false;  // the operator's close on Ethernet stops PSTimer first
    const char *restCaption = kRestCaption;
    const char *energizedCaption = kEnergizedCaption;
    PanelControlNames names;
};

// The free-control panel mechanism: relay check boxes and their drawings, the state read
// (RefreshPortStatus) under UpdatingFromDevice, the relay click with its poll-busy guard, the
// poll on PSTimer (ConnectionWatchdog: reconnect prompts, 24 V supply, counters), the heat
// alarm, the box address and power-up commands, the hand-offs to the network settings, firmware
// and sequence windows, and the close.
//
// Failed reads: a status read that gets no answer leaves the check boxes as they were (it is no
// state of the box); the watchdog's prompt is the one place that reacts to it. An empty
// firmware text reads no counters.
//
// Sequence hand-off contract: the editor "UserSeq2" gets the properties NoOfSwitch (int, the box
// kind) and ModelName (QString), and the texts of its labels Label9 (serial number) and
// Label15 (model name).
class FreeControlPanel : public Form {
    Q_OBJECT
public:
    static constexpr int kPollIntervalMs = 1000;

    explicit FreeControlPanel(const PanelQuirks &quirks);
    ~FreeControlPanel() override;

    const PanelQuirks &quirks() const { return quirks_; }
    int relayCount() const { return quirks_.relayCount; }

    // ---- The mechanism (public: events and tests drive them) -----------------------------
    // Reads the switch-state word into the check boxes (mode 1 from the load, 2 from the poll).
    // Returns the read's result: USB 1 read / 0 no answer; Ethernet 1 read / -1 no answer;
    // 0 when the driver raised an error.
    int16_t RefreshPortStatus(int mode);
    void Check1_Click(int index);
    void RecaptionRelays();
    void ShowCounterLabels();
    void PSTimer_Timer(); // ConnectionWatchdog
    void AddressSet_Click();
    void LastStateOnPowerUp_Click();
    void Ethernet_Command_Click();
    void LabelFW_Click();
    void UserSequence_Click();
    // Shows a configuration panel and unloads this one by code (the box stays connected).
    // False, with this panel still open, when that window is not available.
    bool HandOffTo(const QString &windowName);

    // Raised while the Ethernet poll runs: a relay click then only repaints.
    bool PollBusy = false;

    // ---- Shared controls -----------------------------------------------------------------
    std::vector<CheckBoxControl *> Check1; // Check1(i): relay "A" + i, ticked = energized
    std::vector<RelayFigure *> Relay;      // the drawing of relay i
    std::vector<QLabel *> LabelCS;         // cycle counter i
    QLabel *ModelLabel = nullptr;          // names.modelLabel
    QLabel *SerialLabel = nullptr;         // names.serialLabel
    QLabel *LabelControl = nullptr;        // connection kind
    ClickableLabel *LabelFW = nullptr;     // "(fw)"
    QPushButton *Ethernet_Command = nullptr;
    CheckBoxControl *LastStateOnPowerUp = nullptr;
    PowerSupplyFrame *PSFrame = nullptr;
    QGroupBox *AddressFrame = nullptr;
    QLineEdit *AddressText = nullptr;
    QPushButton *AddressButton = nullptr;
    QPushButton *SequenceButton = nullptr; // "User Sequence"
    QTimer *PSTimer = nullptr;
    HeatAlarm *Alarm = nullptr; // null when the panel has no heat alarm

protected:
    // ---- Steps for the panels' load and activation ---------------------------------------
    // The power-up check box: shown and set from the box when the firmware allows it, else
    // hidden. The indicator is read only when shown; only 0 and 1 are states of the setting.
    void ApplyPowerUpGate(std::string_view firmwareText, const std::function<int16_t()> &readIndicator);
    // The power-up gate for the USB box, when one answers (else the check box keeps its state).
    void ApplyUsbPowerUpGate();
    // The Ethernet road's load: firmware gates, model and serial from the start window.
    void LoadEthernetIdentity();
    // The supply frame from the USB firmware number: 9 or more shows it; below 9 a
    // demonstration shows it fixed at "ON", otherwise it is hidden.
    void ShowPowerFrameForFirmware(int16_t firmwareNumber);
    // Address box from a read of the box's address; a failed read leaves the text.
    void ShowAddress(int16_t address);
    // Hides the 50-ohm termination pictures of every relay (models without terminations).
    void HideTerminationPictures();
    // Shows the start window again, marked so that closing it ends the program.
    void ShowStartWindowAgain();
    void SetModelText(const QString &text);
    void SetSerialText(const QString &text);
    bool IsEthernet() const;
    bool IsDemo() const; // DemoMode = 1
    void SetPollTimer(bool enabled);
    // Places a control in twips.
    static void Place(QWidget *control, int left, int top, int width, int height);
    // Runs a step that may meet a driver error; the error's text is shown and false returned.
    bool RunGuarded(const std::function<void()> &step);

    // ---- Poll hooks ----------------------------------------------------------------------
    // The state read of a poll tick: USB 0 / Ethernet -1 mean the box did not answer.
    virtual int16_t PollReadState() { return RefreshPortStatus(2); }
    // A demonstration tick (no box).
    virtual void DemoPollTick() { ShowCounterLabels(); }
    // Draws relay i in a position; the default moves its RelayFigure.
    virtual void DrawRelay(int index, bool energized);
    // Sends relay i to the box (not under UpdatingFromDevice, not in demonstration on USB).
    virtual void SendRelay(int index, int16_t value);

    void Form_QueryUnload(UnloadMode mode, bool &cancel) override;

private:
    void buildSharedControls();
    void ethernetPoll();
    void demoPoll();
    void usbPoll();
    bool promptEthernetReconnect(int16_t &status);
    void finishPoll();
    void storeCountersAndDisconnect();
    void recaption(int index);

    PanelQuirks quirks_;
    bool pollRunning_ = false;
};
