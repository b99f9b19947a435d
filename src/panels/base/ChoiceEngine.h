#pragma once
#include "ChoiceTable.h"

#include <QObject>
#include <QString>
#include <map>
#include <set>

// What became of one command to the box.
struct CommandOutcome {
    bool done = true;
    QString failure; // why not, in the operator's words
    static CommandOutcome Done() { return {}; }
    static CommandOutcome Failed(const QString &why) { return {false, why}; }
};

// Where the engine sends (the configuration frame routes to the box; tests record).
class ChoiceSender {
public:
    virtual ~ChoiceSender() = default;
    virtual CommandOutcome SetRelay(char relay, int state) = 0;
    virtual CommandOutcome SetWord(int word) = 0;
};

// What the engine shows after each step of a choice.
class ChoiceView {
public:
    virtual ~ChoiceView() = default;
    virtual void ShowRelay(char relay, bool energized) = 0;   // figure and state label
    virtual void ShowButtonChoice(int group, int button) = 0; // highlight and output label
    virtual void ShowMaster(int master, bool checked) = 0;
    virtual void ShowMemberValue(char relay, bool checked) = 0; // a master's hidden member box
    virtual void ShowOption(int option) = 0;                    // input label and captions
    virtual void ShowToggle(int toggle, bool on) = 0;
    virtual void ShowLiveCables(const std::set<int> &cables) = 0;
    virtual void ShowFailure(const QString &text) = 0; // empty: the last choice went through
};

// Runs the choices of a ChoiceTable: sends each choice's commands in order, keeps what the box
// was told (the panel never reads the relays back), and shows it.
//
// A command that fails stops its choice there: what went through is shown, the rest of the
// choice is not sent, the highlight (or master, option, toggle) stays where it was, and the
// failure is shown beside the panel (not in a message box: closing one re-activates the panel,
// whose activation may send again).
//
// Each choice is one box action (BoxActions.h): one that arrives while another one's commands are
// still being sent (a Telnet wait lets events run, and a click or an activation may choose)
// waits in the box-action queue and runs, in arrival order, once the running one has ended; none
// is dropped or interleaved.
class ChoiceEngine : public QObject {
    Q_OBJECT
public:
    // `cables` holds the drawn cables between the relays; the live path is traced through it.
    ChoiceEngine(ChoiceTable table, RelayNetwork cables, ChoiceView &view, ChoiceSender &sender,
                 QObject *parent = nullptr);

    void Submit(const Choice &choice);
    bool busy() const { return running_; }
    // The panel is unloaded: choices still waiting are dropped and none is sent from now on.
    void Close();

    // The relays as the box was last told (all at rest at start: the panel's load resets them).
    bool energized(char relay) const { return network_.energized(relay); }
    int stateWord() const; // bit i = relay "A" + i
    int chosenButton(int group) const { return chosen_.at(group); }
    bool masterChecked(int master) const { return masters_.at(master); }
    int chosenOption(int group) const; // -1: none chosen yet (nor shown chosen in the design)
    bool toggleOn(int toggle) const { return toggles_.at(toggle); }
    std::set<int> liveCables() const;

    const ChoiceTable &table() const { return table_; }
    const RelayNetwork &network() const { return network_; }

    // Shows everything as it stands (the panel's first drawing).
    void ShowAll();

private:
    bool run(const Choice &choice); // false: the engine is gone
    bool runButton(int group, int button);
    bool runMaster(int master, bool checked);
    bool runOption(int option);
    bool runToggle(int toggle);
    bool runRelay(char relay, bool energized);
    // Sends one relay and shows it. Result: sent, failed (shown), or the engine is gone.
    enum class Step { Sent, Failed, Gone };
    Step sendRelay(const RelayCommand &command);
    Step finish(const CommandOutcome &outcome);
    void setRelay(char relay, bool energized);

    ChoiceTable table_;
    RelayNetwork network_;
    ChoiceView &view_;
    ChoiceSender &sender_;
    std::vector<int> chosen_;
    std::vector<bool> masters_;
    std::map<int, int> optionOfGroup_;
    std::vector<bool> toggles_;
    bool running_ = false;
    bool closed_ = false;
};
