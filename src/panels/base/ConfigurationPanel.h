#pragma once
// How to add a configuration panel:
//   1. Write its ConfigurationPanelSpec beside it: the frame policy (parent, size, reset at load,
//      identity, initial choice, 24 V frame, poll, heat alarm), the layout (relay figures,
//      cables, labels, button groups or master check boxes) and the choice table.
//   2. Derive `class X : public ConfigurationPanel` whose constructor passes the design, and add
//      only what the panel has beyond it (a drawing of its own, a label's click).
//   3. Register it by name: Forms().registerForm<X>("X"). Its parent's hand-off (HandOffTo)
//      opens it.
#include "ChoiceEngine.h"
#include "ConfigurationLayout.h"
#include "ConnectionWatchdog.h"
#include "Form.h"

#include <QPointer>
#include <map>
#include <vector>

class CheckBoxControl;
class ConfigRelayFigure;
class HeatAlarm;
class OptionButtonControl;
class PowerSupplyFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class WrappingButton;

// The frame every configuration panel shares: placement and the reset of the box at load,
// identity, termination pictures, initial choice and 24 V frame at activation, the 200 ms
// watchdog on PSTimer, the heat alarm, and the way back to the parent panel. The choices run on
// a ChoiceEngine; the panel shows them (relay figures, state labels, highlighted output, cable
// colours). Nothing is sent to the box on leaving.
//
// Failed commands: a relay command that the box did not take (no answer, no 24 V supply, an
// Ethernet error) is shown in the red line under the choices ("ChoiceFailure") and the relay is
// drawn as it was; see ChoiceEngine.
class ConfigurationPanel : public Form, protected WatchdogHost, protected ChoiceView, protected ChoiceSender {
    Q_OBJECT
public:
    explicit ConfigurationPanel(const ConfigurationPanelSpec &design);
    ~ConfigurationPanel() override;

    const ConfigurationPanelSpec &design() const { return spec_; }
    const ConfigurationFramePolicy &policy() const { return spec_.policy; }
    ChoiceEngine &engine() const { return *engine_; }
    ConnectionWatchdog *watchdog() const { return watchdog_; }

    // ---- Handlers (public: events and tests drive them) ------------------------------------
    void PSTimer_Timer();
    void Back_Click();
    // The operator presses button `button` of group `group` (what a click on it does).
    void PressButton(int group, int button);
    void ClickMaster(int master);
    void ClickOption(int option); // option `option` has just become its group's chosen one
    // Relay "A" to "H" drawn and sent at rest (false) or energized (true); the box's answer is
    // not looked at. Any other name does nothing.
    void SetPortStatus(const QString &SwitchName, bool ON_OFF);

    // ---- What the panel shows ---------------------------------------------------------------
    ConfigRelayFigure *figure(char relay) const;
    QColor cableColor(int cable) const;
    QPushButton *button(int group, int index) const;
    QLabel *label(const char *name) const; // a terminal, title or identity label by name
    CheckBoxControl *master(int index) const { return masters_.at(index); }
    OptionButtonControl *option(int index) const { return options_.at(index); }
    CheckBoxControl *member(char relay) const;
    QString failureText() const;

    QLabel *ModelLabel = nullptr;
    QLabel *SerialLabel = nullptr;
    PowerSupplyFrame *PSFrame = nullptr; // null when the panel has no 24 V frame
    QTimer *PSTimer = nullptr;           // null when the panel has no poll
    HeatAlarm *Alarm = nullptr;          // null when the panel has no heat alarm
    QPushButton *BackButton = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void paintEvent(QPaintEvent *event) override;

    // Steps a panel may call or extend.
    void ReadIdentity(IdentitySource source);
    void ShowSupplyFrame();
    void ApplyTerminationRule();
    void SubmitInitialChoices();
    void SetModelText(const QString &text);
    void SetSerialText(const QString &text);
    // Places a control in twips.
    static void Place(QWidget *control, const TwipsBox &box);
    QLabel *AddText(const TextSpec &text);

    // ---- The watchdog's view ----------------------------------------------------------------
    int16_t ReadStateForPoll() override { return 1; } // the frame's poll reads no state
    void ShowSupply(bool present) override;
    void SetPollTimer(bool enabled) override;
    bool CaptionShowsDemo() const override;

    // ---- The engine's view and sender -------------------------------------------------------
    void ShowRelay(char relay, bool energized) override;
    void ShowButtonChoice(int group, int button) override;
    void ShowMaster(int master, bool checked) override;
    void ShowMemberValue(char relay, bool checked) override;
    void ShowOption(int option) override;
    void ShowToggle(int /*toggle*/, bool /*on*/) override {}
    void ShowLiveCables(const std::set<int> &cables) override;
    void ShowFailure(const QString &text) override;
    CommandOutcome SetRelay(char relay, int state) override;
    CommandOutcome SetWord(int word) override;

private:
    void buildFrame();
    void buildIdentity();
    void buildFigures();
    void buildTerminals();
    void buildGroups();
    void buildMasters();
    void buildOptions();
    void buildLegend(QPoint at);
    void showDesignColors();
    void showPathTerminals();
    void resetAtLoad();
    void pickBoxThenClear();
    int16_t readSupplyFirmware() const;
    CommandOutcome outcomeOf(char relay, int16_t result) const;

    ConfigurationPanelSpec spec_;
    ChoiceEngine *engine_ = nullptr;
    ConnectionWatchdog *watchdog_ = nullptr;
    std::map<char, ConfigRelayFigure *> figures_;
    std::map<char, CheckBoxControl *> members_;
    std::vector<std::vector<WrappingButton *>> buttons_;
    std::vector<CheckBoxControl *> masters_;
    std::vector<QGroupBox *> groupFrames_;
    std::vector<OptionButtonControl *> options_;
    std::set<int> liveCables_;
    QLabel *failure_ = nullptr;
    bool showing_ = false; // the view sets check boxes: their clicks are no choice
};
