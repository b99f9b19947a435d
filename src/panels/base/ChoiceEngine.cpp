/*
 * Runs the operator's choices against the box and keeps a record of what the box was told. Submit
 * wraps each choice in a box action, and run hands it by kind to one run method. That method sends
 * commands through sender_ one at a time, and only a command that went through updates network_
 * and the view through setRelay. chosen_, masters_, optionOfGroup_ and toggles_ change only after
 * a choice's commands succeed, or are put back on failure. Each send checks through a QPointer
 * that the engine survived it before touching members.
 */
#include "ChoiceEngine.h"

#include "BoxActions.h"

#include <QPointer>
#include <algorithm>

ChoiceEngine::ChoiceEngine(ChoiceTable table, RelayNetwork cables, ChoiceView &view, ChoiceSender &sender,
                           QObject *parent)
    : QObject(parent), table_(std::move(table)), network_(std::move(cables)), view_(view), sender_(sender)
{
    // Relays join the network before anything is traced; the cables came in through the
    // constructor.
    for (char relay : table_.relays)
        network_.addRelay(relay);
    for (const ButtonGroup &group : table_.groups)
        chosen_.push_back(group.chosenAtStart);
    // An option marked chosen in the design becomes its group's entry; with two in one group, the
    // higher index wins because the map slot is overwritten.
    for (std::size_t o = 0; o < table_.options.size(); ++o)
        if (table_.options[o].chosenAtStart)
            optionOfGroup_[table_.options[o].group] = int(o);
    masters_.assign(table_.masters.size(), false);
    toggles_.assign(table_.toggles.size(), false);
}

int ChoiceEngine::stateWord() const
{
    int word = 0;
    // Each relay sets the bit at its distance from 'A': with A and C energized, 1 | 4 gives 5.
    for (char relay : table_.relays)
        if (network_.energized(relay))
            word |= 1 << (relay - 'A');
    return word;
}

int ChoiceEngine::chosenOption(int group) const
{
    const auto found = optionOfGroup_.find(group);
    return found == optionOfGroup_.end() ? -1 : found->second;
}

std::set<int> ChoiceEngine::liveCables() const
{
    std::set<int> live;
    for (const ButtonGroup &group : table_.groups)
        for (const RelayPort &input : group.inputs) {
            // Only a trace that ends Open adds its cables to the set; each input of a group is
            // traced on its own.
            const RelayTrace path = network_.trace(input);
            if (path.end == RelayTrace::End::Open)
                live.insert(path.cables.begin(), path.cables.end());
        }
    return live;
}

void ChoiceEngine::ShowAll()
{
    for (char relay : table_.relays)
        view_.ShowRelay(relay, network_.energized(relay));
    for (std::size_t g = 0; g < chosen_.size(); ++g)
        view_.ShowButtonChoice(int(g), chosen_[g]);
    for (const auto &[group, option] : optionOfGroup_)
        view_.ShowOption(option);
    for (std::size_t m = 0; m < masters_.size(); ++m)
        view_.ShowMaster(int(m), masters_[m]);
    for (std::size_t t = 0; t < toggles_.size(); ++t)
        view_.ShowToggle(int(t), toggles_[t]);
    view_.ShowLiveCables(liveCables());
}

void ChoiceEngine::Submit(const Choice &choice)
{
    // A choice is a box action of its own. One that comes while another is being sent waits
    // for it in the box-action queue, even when the running choice's own code asked for it.
    auto runChoice = [this, choice] {
        if (closed_)
            return; // the panel was unloaded while the choice waited
        // Lowered however the choice ends, unless the panel closed while a command was on its way.
        struct Running {
            QPointer<ChoiceEngine> engine;
            ~Running()
            {
                if (engine)
                    engine->running_ = false;
            }
        } running{this};
        running_ = true;
        run(choice);
    };
    // Checked here and again inside the action, since Close may come while the choice waits in the
    // queue.
    if (closed_)
        return;
    if (running_)
        RunBoxActionAfterThisOne(this, std::move(runChoice));
    else
        RunBoxAction(this, std::move(runChoice));
}

void ChoiceEngine::Close()
{
    closed_ = true;
}

bool ChoiceEngine::run(const Choice &choice)
{
    // Clearing first means a failure stays on screen only until the next choice starts.
    view_.ShowFailure({});
    switch (choice.kind) {
    case Choice::Kind::Button:
        return runButton(choice.index, choice.value);
    case Choice::Kind::Master:
        return runMaster(choice.index, choice.value != 0);
    case Choice::Kind::Option:
        return runOption(choice.index);
    case Choice::Kind::Toggle:
        return runToggle(choice.index);
    case Choice::Kind::Relay:
        return runRelay(char(choice.index), choice.value != 0);
    }
    return true;
}

void ChoiceEngine::setRelay(char relay, bool energized)
{
    network_.setState(relay, energized);
    view_.ShowRelay(relay, energized);
    view_.ShowLiveCables(liveCables());
}

ChoiceEngine::Step ChoiceEngine::finish(const CommandOutcome &outcome)
{
    if (outcome.done)
        return Step::Sent;
    view_.ShowFailure(outcome.failure);
    return Step::Failed;
}

ChoiceEngine::Step ChoiceEngine::sendRelay(const RelayCommand &command)
{
    // The send can let events run, and the panel may be destroyed meanwhile; the QPointer then
    // reads null and no member is touched.
    QPointer<ChoiceEngine> self(this);
    const CommandOutcome outcome = sender_.SetRelay(command.relay, command.state);
    if (!self)
        return Step::Gone;
    const Step step = finish(outcome);
    // The network changes only for a command that went through, so it stays what the box was told.
    if (step == Step::Sent)
        setRelay(command.relay, command.state != 0);
    return step;
}

bool ChoiceEngine::runButton(int group, int button)
{
    if (group < 0 || group >= int(table_.groups.size()))
        return true;
    const ButtonGroup &rows = table_.groups[group];
    if (button < 0 || button >= int(rows.buttons.size()))
        return true;
    // Reset commands go first, then the row: resetFirst {A,0} and row {B,1},{C,1} send A0, B1, C1
    // in that order.
    std::vector<RelayCommand> commands = rows.resetFirst;
    const auto &row = rows.buttons[button].commands;
    commands.insert(commands.end(), row.begin(), row.end());
    for (const RelayCommand &command : commands) {
        const Step step = sendRelay(command);
        if (step == Step::Gone)
            return false;
        // A failure stops the loop: commands already sent stay drawn, but chosen_ keeps the old
        // button.
        if (step == Step::Failed)
            return true;
    }
    chosen_[group] = button;
    view_.ShowButtonChoice(group, button);
    return true;
}

bool ChoiceEngine::runMaster(int master, bool checked)
{
    if (master < 0 || master >= int(masters_.size()))
        return true;
    const bool before = masters_[master];
    masters_[master] = checked;
    for (char member : table_.masters[master].members) {
        // Members already at the target send nothing: checking a master whose members are A, B, C
        // with B energized sends A and C only.
        if (network_.energized(member) == checked)
            continue; // its value does not change: no command
        // The member box is drawn with the new value before the send and put back if the send
        // fails.
        view_.ShowMemberValue(member, checked);
        const Step step = sendRelay({member, checked ? 1 : 0});
        if (step == Step::Gone)
            return false;
        if (step == Step::Failed) {
            // The member keeps the value of its relay, and the master its old value, so that
            // pressing it again sends what did not go through.
            view_.ShowMemberValue(member, !checked);
            masters_[master] = before;
            view_.ShowMaster(master, before);
            return true;
        }
    }
    view_.ShowMaster(master, checked);
    return true;
}

bool ChoiceEngine::runOption(int option)
{
    if (option < 0 || option >= int(table_.options.size()))
        return true;
    const InputOption &input = table_.options[option];
    const Step step = sendRelay(input.command);
    if (step == Step::Gone)
        return false;
    // On success the option becomes its group's; on failure the group's previous option is
    // redrawn, or nothing when the group has none.
    if (step == Step::Sent) {
        optionOfGroup_[input.group] = option;
        view_.ShowOption(option);
    } else if (const int previous = chosenOption(input.group); previous >= 0) {
        view_.ShowOption(previous);
    }
    return true;
}

bool ChoiceEngine::runToggle(int toggle)
{
    if (toggle < 0 || toggle >= int(toggles_.size()))
        return true;
    // Each press flips the stored state; the word sent is the one for the new state.
    const bool on = !toggles_[toggle];
    const WordToggle &words = table_.toggles[toggle];
    const int word = on ? words.onWord : words.offWord;
    QPointer<ChoiceEngine> self(this);
    const CommandOutcome outcome = sender_.SetWord(word);
    if (!self)
        return false;
    if (finish(outcome) == Step::Failed) {
        // A failure redraws the toggle in its unchanged state and leaves every relay as it was.
        view_.ShowToggle(toggle, toggles_[toggle]);
        return true;
    }
    toggles_[toggle] = on;
    // Each driven relay takes its bit of the word: word 5 over relays A to D energizes A and C and
    // puts B and D at rest.
    for (char relay : table_.relays)
        setRelay(relay, (word >> (relay - 'A')) & 1);
    view_.ShowToggle(toggle, on);
    return true;
}

bool ChoiceEngine::runRelay(char relay, bool energized)
{
    if (std::find(table_.relays.begin(), table_.relays.end(), relay) == table_.relays.end())
        return true; // a relay the panel does not drive: nothing drawn, nothing sent
    QPointer<ChoiceEngine> self(this);
    sender_.SetRelay(relay, energized ? 1 : 0); // a box that refuses still shows the position
    if (!self)
        return false;
    setRelay(relay, energized);
    return true;
}
