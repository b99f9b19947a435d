#pragma once
// How to add a free-control panel:
//   1. Fill a PanelQuirks (PanelQuirks.h) with what your panel does differently (relays,
//      counters, box kind, watchdog policy, load and activation choices, captions, control
//      names) and derive `class TestForm_X : public FreeControlPanel`.
//   2. In its constructor place the shared controls (Check1, Relay, LabelCS, PSFrame, ...) in
//      twips with Place() and add its own. The shared load and activation (StandardLoad,
//      StandardActivate below) follow the quirks; call them from Form_Load and Form_Activate
//      and add only the panel's own steps.
//   3. Register it by name: Forms().registerForm<TestForm_X>("TestForm_X").
#include "ConnectionWatchdog.h"
#include "Form.h"
#include "PanelQuirks.h"
#include "PanelRules.h"
#include "RelayBank.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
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

// The chrome every free-control panel shares: identity labels, firmware label, connection
// label, box address and power-up commands, the 24 V frame, the hand-offs to the network
// settings, firmware and sequence windows, and the close. The relays are a RelayBank, the poll
// on PSTimer is a ConnectionWatchdog; the heat alarm is a HeatAlarm.
//
// Failed reads: a status read that gets no answer, or that was taken while the 24 V supply is
// missing, leaves the check boxes as they were (it is no state of the box); the watchdog's prompt
// is the one place that reacts to a lost box.
//
// Sequence hand-off contract: the editor "UserSeq2" gets the properties NoOfSwitch (int, the box
// kind) and ModelName (QString), and the texts of its labels Label9 (serial number) and
// Label15 (model name).
class FreeControlPanel : public Form, protected WatchdogHost {
    Q_OBJECT
    // Declared first: the relay controls below are the bank's.
    PanelQuirks quirks_;
    RelayBank *relays_;

public:
    explicit FreeControlPanel(const PanelQuirks &quirks);
    ~FreeControlPanel() override;

    const PanelQuirks &quirks() const { return quirks_; }
    int relayCount() const { return quirks_.relayCount; }
    ConnectionWatchdog *watchdog() const { return watchdog_; }

    // ---- The mechanism (public: events and tests drive them) -----------------------------
    // Reads the switch-state word into the check boxes (mode 1 from the load, 2 from the poll).
    // Returns the read's result: USB 1 read / 0 no answer; Ethernet 1 read / -1 no answer;
    // 0 when the driver raised an error.
    int16_t RefreshPortStatus(int mode);
    void Check1_Click(int index);
    void RecaptionRelays() { relays_->RecaptionRelays(); }
    void ShowCounterLabels() { relays_->ShowCounterLabels(); }
    void PSTimer_Timer() { watchdog_->Tick(); }
    void AddressSet_Click();
    void LastStateOnPowerUp_Click();
    void Ethernet_Command_Click();
    void LabelFW_Click();
    void UserSequence_Click();
    // Shows a configuration panel and unloads this one by code (the box stays connected).
    // False, with this panel still open, when that window is not available.
    bool HandOffTo(const QString &windowName);
    // The box kind handed to the sequence editor.
    int16_t BoxKindCode() const;

    // Raised while the Ethernet poll runs: a relay click then only repaints.
    bool PollBusy = false;
    // Whether the check boxes hold what the box reported at its last state read: false until a
    // read got the box's word, and after a read without an answer or without the 24 V supply.
    bool RelaysShowTheBox() const { return relaysShowTheBox_; }

    // ---- Shared controls -----------------------------------------------------------------
    std::vector<CheckBoxControl *> &Check1; // Check1(i): relay "A" + i, ticked = energized
    std::vector<RelayFigure *> &Relay;      // the drawing of relay i
    std::vector<QLabel *> &LabelCS;         // cycle counter i
    QLabel *ModelLabel = nullptr;           // names.modelLabel
    QLabel *SerialLabel = nullptr;          // names.serialLabel
    QLabel *LabelControl = nullptr;         // connection kind
    ClickableLabel *LabelFW = nullptr;      // "(fw)"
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
    // The load and activation every free-control panel but the hub shares, steered by the
    // quirks (FreeControlSteps.cpp). A panel's Form_Load / Form_Activate call them. Both talk
    // to the box and may let events run: false when the window did not survive, and the caller
    // then returns at once.
    [[nodiscard]] bool StandardLoad();
    [[nodiscard]] bool StandardActivate();
    // Runs in StandardActivate once the chrome shows the box, before the poll starts.
    virtual void ChromeShown() {}

    // ---- Steps for the panels' load and activation ---------------------------------------
    // The power-up check box: shown and set from the box when the firmware (or the model family)
    // allows it, else hidden.
    void ApplyPowerUpGate(bool allowed);
    // The power-up gate for the USB box, when one answers (else the check box keeps its state).
    // Returns the box's firmware number, 0 when no box answers.
    int16_t ApplyUsbPowerUpGate();
    // The Ethernet road's load: firmware gates, model and serial from the start window.
    void LoadEthernetIdentity();
    // The Ethernet road's activation: connection caption, firmware label hidden, address, the
    // termination rule and the supply frame.
    void ActivateEthernetChrome();
    // The USB and demonstration roads' activation: captions, firmware label colour, model and
    // serial number, address, supply frame and termination pictures.
    void ActivateUsbChrome();
    // The supply frame from the USB firmware number: from kFirmwareShowsSupply on it shows; below,
    // a demonstration shows it fixed at "ON", otherwise it is hidden.
    void ShowPowerFrameForFirmware(int16_t firmwareNumber);
    // Address box from a read of the box's address; a failed read leaves the text.
    void ShowAddress(std::optional<int16_t> address);
    void ApplyTerminations(const TerminationRule &rule);
    void SetDemoCounters();
    // Shows the start window again, marked so that closing it ends the program.
    void ShowStartWindowAgain();
    void SetModelText(const QString &text);
    void SetSerialText(const QString &text);
    // Places a control in twips.
    static void Place(QWidget *control, int left, int top, int width, int height);
    // A plain label of the panel, by its design name.
    QLabel *AddLabel(const char *name, const QString &text);
    // The panel's heading: yellow on dark blue, centred.
    QLabel *AddHeading(const char *name, const QString &text);
    // The right-hand identity column: "Model Name:", the model label, "Serial Number:", "(fw)",
    // the serial label and the address frame, from `top` down at `left`.
    void PlaceIdentityColumn(int left, int top);
    // The row every free-control panel starts with: the 24 V frame and the power-up indicator
    // at the left, the heading ("Label12") with the control label under it, and
    // "Ethernet-Config". Returns the heading.
    struct HeadingPlace {
        int left = 3900;
        int width = 3000;
        int labelWidth = 3000; // the control label under it
    };
    QLabel *PlaceChromeRow(const QString &heading, HeadingPlace at, QPoint ethernetConfig);
    // The frame "Standard Switch Configurations:" (navy caption) with one button per entry, top
    // to bottom from 300 twips, 480 apart, at `buttonLeft`. The caller places the frame
    // (ConfigurationFrameHeight fits the buttons) and connects the buttons.
    struct UseAsButton {
        const char *name;
        const char *caption; // "&&" shows as one "&"
    };
    struct ConfigurationFrame {
        QGroupBox *frame = nullptr;
        std::vector<QPushButton *> buttons; // in the entries' order
    };
    ConfigurationFrame AddConfigurationFrame(const char *frameName, const std::vector<UseAsButton> &buttons,
                                             int buttonLeft = 240);
    static int ConfigurationFrameHeight(int buttons) { return 300 + 480 * buttons + 120; }
    // Runs a step that may meet a driver error; the error's text is shown and false returned.
    bool RunGuarded(const std::function<void()> &step);

    // ---- Hooks ---------------------------------------------------------------------------
    // Draws relay i in a position; the default moves its RelayFigure.
    virtual void DrawRelay(int index, bool energized) { relays_->Draw(index, energized); }
    // Sends relay i to the box (not under UpdatingFromDevice, not in demonstration on USB).
    virtual void SendRelay(int index, int16_t value);

    // ---- The watchdog's view of this panel -------------------------------------------------
    int16_t ReadStateForPoll() override { return RefreshPortStatus(2); }
    void ShowSupply(bool present) override;
    void ShowCounters() override { ShowCounterLabels(); }
    void Reactivate(int activationsBefore) override { RunActivateUnlessRunSince(activationsBefore); }
    int ActivationsSoFar() const override { return activationCount(); }
    void SetPollTimer(bool enabled) override;
    bool CaptionShowsDemo() const override;
    void SetPollBusy(bool busy) override { PollBusy = busy; }
    void AfterEthernetPoll() override { RecaptionRelays(); }

    void Form_QueryUnload(UnloadMode mode, bool &cancel) override;

private:
    void buildSharedControls();
    void applyRelayClick(int index, bool ticked);
    void storeCountersAndDisconnect();
    void loadUsbRoad();

    ConnectionWatchdog *watchdog_ = nullptr;
    bool relaysShowTheBox_ = false;
};
