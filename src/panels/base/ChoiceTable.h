#pragma once
// What the operator can choose on a configuration panel, as data. Four kinds of choice:
//   - a button group: one button per signal path, each an ordered list of relay commands (a group
//     may first reset some of its relays on every press);
//   - a master check box: its value is copied into the hidden check boxes of its member relays,
//     in order; only a member whose value changes sends its relay;
//   - an input option: sends one relay (the group's input selector) and re-captions the buttons
//     of its group;
//   - a toggle: each press flips it and sends a whole switch-state word.
// A panel's table sits beside the panel; ChoiceEngine runs every table the same way.
#include "RelayNetwork.h"

#include <string>
#include <vector>

struct RelayCommand {
    char relay = 'A';
    int state = 0; // 0 at rest (COM -> 1), 1 energized (COM -> 2)
    friend bool operator==(const RelayCommand &, const RelayCommand &) = default;
};

struct ButtonChoice {
    std::string caption;                // "IN - OUT1"
    std::vector<RelayCommand> commands; // in the order they are sent
    std::string outputLabel;            // the label of the output this path leads to ("Label2_9");
                                        // empty: the press marks no label (labels coloured by path)
    RelayPort output;                   // the port where that output is cabled (with two inputs,
                                        // where the group's first input comes out)
};

struct ButtonGroup {
    std::vector<RelayCommand> resetFirst; // sent before the row on every press
    std::vector<ButtonChoice> buttons;
    std::vector<RelayPort> inputs; // where the group's signal enters (for the live path)
    int chosenAtStart = 0;         // the button shown chosen in the design
};

struct MasterCheck {
    std::vector<char> members; // in the order their values are copied
};

struct InputOption {
    int group = 0;                     // the button group it belongs to
    RelayCommand command;              // sent when the option is chosen
    std::vector<std::string> captions; // the group's button captions with this input
    std::string inputLabel;            // the input's label, green while chosen
    bool chosenAtStart = false;        // the option the design shows selected
};

struct WordToggle {
    int offWord = 0; // sent when the toggle turns off
    int onWord = 1;  // sent when it turns on
};

struct ChoiceTable {
    std::vector<char> relays; // every relay the panel drives, in letter order
    std::vector<ButtonGroup> groups;
    std::vector<MasterCheck> masters;
    std::vector<InputOption> options;
    std::vector<WordToggle> toggles;
};

// One choice of the operator (or of the panel's load or activation).
struct Choice {
    // Relay: one relay set as the panel's SetPortStatus does: drawn, sent, and the box's answer
    // not looked at (the starting positions of the eight-relay panels).
    enum class Kind { Button, Master, Option, Toggle, Relay };
    Kind kind = Kind::Button;
    int index = 0; // group, master, option or toggle
    int value = 0; // Button: the button of the group; Master: 1 checked, 0 unchecked
    static Choice Button(int group, int button) { return {Kind::Button, group, button}; }
    static Choice Master(int master, bool checked) { return {Kind::Master, master, checked ? 1 : 0}; }
    static Choice Option(int option) { return {Kind::Option, option, 0}; }
    static Choice Toggle(int toggle) { return {Kind::Toggle, toggle, 0}; }
    static Choice Relay(char relay, bool energized) { return {Kind::Relay, relay, energized ? 1 : 0}; }
};
