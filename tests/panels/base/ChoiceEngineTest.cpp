// The choice engine on its own: the four kinds of choice, what a failed command leaves, and
// choices that arrive while another one's commands are being sent.
#include "ChoiceEngine.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Tokens = std::vector<std::string>;

// Keeps, in order, each token that went through; a refused token is never recorded, so `sent`
// lists only what the box took.
class RecordingSender : public ChoiceSender {
public:
    CommandOutcome SetRelay(char relay, int state) override
    {
        // A relay command reads as relay letter and state, e.g. SetRelay('C', 1) gives "C=1".
        return take(std::string(1, relay) + "=" + std::to_string(state));
    }
    // A word command reads as "P=" and the whole word, e.g. SetWord(6) gives "P=6".
    CommandOutcome SetWord(int word) override { return take("P=" + std::to_string(word)); }

    Tokens sent;
    std::string failOn;               // this token is refused
    std::function<void()> duringSend; // runs inside every send, as a Telnet wait lets events run

private:
    CommandOutcome take(const std::string &token)
    {
        if (duringSend) {
            // The hook is moved out before it runs, so it fires on one send only. Sends made from
            // inside it, such as a second Submit, do not call it again and cannot recurse.
            auto hook = std::move(duringSend);
            hook();
        }
        // The refusal is checked after the hook, so a hook that submits or deletes runs before
        // this token's outcome is known.
        if (token == failOn)
            return CommandOutcome::Failed(QString::fromStdString("refused " + token));
        sent.push_back(token);
        return CommandOutcome::Done();
    }
};

// Keeps the last thing shown for each relay, group, master, member and toggle; options is a list
// so that every ShowOption call, a repeated fallback included, is counted.
class RecordingView : public ChoiceView {
public:
    void ShowRelay(char relay, bool energized) override { relays[relay] = energized; }
    void ShowButtonChoice(int group, int button) override { chosen[group] = button; }
    void ShowMaster(int master, bool checked) override { masters[master] = checked; }
    void ShowMemberValue(char relay, bool checked) override { members[relay] = checked; }
    void ShowOption(int option) override { options.push_back(option); }
    void ShowToggle(int toggle, bool on) override { toggles[toggle] = on; }
    void ShowLiveCables(const std::set<int> &cables) override { live = cables; }
    // A choice that goes through shows an empty text here, which the failure test reads as
    // cleared.
    void ShowFailure(const QString &text) override { failure = text.toStdString(); }

    std::map<char, bool> relays;
    std::map<int, int> chosen;
    std::map<int, bool> masters;
    std::map<char, bool> members;
    std::vector<int> options;
    std::map<int, bool> toggles;
    std::set<int> live;
    std::string failure;
};

// An SP4T of C, A, B (C's throws cabled to A's and B's COMs, cables 1 and 2), a master over D
// and E, an input option pair on F for the SP4T group, and a word toggle.
ChoiceTable Table()
{
    ChoiceTable table;
    // The order of this list gives the bits of the state word as the tests read it: A 1, B 2, C 4,
    // D 8, E 16, F 32; e.g. D and E on gives 0x18.
    table.relays = {'A', 'B', 'C', 'D', 'E', 'F'};
    ButtonGroup sp4t;
    // The path is traced from C's COM: with C at 0 the live cable is 1 (to A), with C at 1 it is 2
    // (to B), as the first test's rows expect.
    sp4t.inputs = {Com('C')};
    sp4t.buttons = {
        {"IN - OUT1", {{'C', 0}, {'A', 0}, {'B', 0}}, "OUT1", Throw1('A')},
        {"IN - OUT2", {{'C', 0}, {'A', 1}, {'B', 0}}, "OUT2", Throw2('A')},
        {"IN - OUT3", {{'C', 1}, {'A', 0}, {'B', 0}}, "OUT3", Throw1('B')},
        {"IN - OUT4", {{'C', 1}, {'A', 0}, {'B', 1}}, "OUT4", Throw2('B')},
    };
    ButtonGroup withReset;
    // These pairs are sent before the row of any button in this group, e.g. A=0, B=0 then B=1.
    withReset.resetFirst = {{'A', 0}, {'B', 0}};
    withReset.buttons = {{"OUT", {{'B', 1}}, "X", Throw2('B')}};
    table.groups = {sp4t, withReset};
    // One master over relays D and E.
    table.masters = {{{'D', 'E'}}};
    // Two options of group 0 that drive F to 0 and to 1.
    table.options = {{0, {'F', 0}, {"IN1 - OUT1"}, "IN1"}, {0, {'F', 1}, {"IN2 - OUT1"}, "IN2"}};
    table.toggles = {{0, 1}};
    return table;
}

// Cable 1 runs from C's first throw to A's COM, cable 2 from C's second throw to B's COM.
RelayNetwork Cables()
{
    RelayNetwork network;
    network.addCable(1, Throw1('C'), Com('A'));
    network.addCable(2, Throw2('C'), Com('B'));
    return network;
}

// The engine is declared after sender and view, so both exist when it is built with references to
// them and outlive it when the fixture is destroyed.
struct EngineTest : ::testing::Test {
    RecordingSender sender;
    RecordingView view;
    ChoiceEngine engine{Table(), Cables(), view, sender};
};

TEST_F(EngineTest, AButtonSendsItsRowInOrderAndShowsThePath)
{
    // Each row: the button, its tokens in order, the word after it and the live cables. E.g.
    // button 3 sets C=1 (4) and B=1 (2), giving 6.
    const struct {
        int button;
        Tokens sent;
        int word;
        std::set<int> live;
    } rows[] = {
        {0, {"C=0", "A=0", "B=0"}, 0, {1}}, {1, {"C=0", "A=1", "B=0"}, 1, {1}},
        {2, {"C=1", "A=0", "B=0"}, 4, {2}}, {3, {"C=1", "A=0", "B=1"}, 6, {2}},
        {3, {"C=1", "A=0", "B=1"}, 6, {2}}, // the chosen button again sends its row again
    };
    for (const auto &row : rows) {
        // Cleared so that each row compares only its own sends.
        sender.sent.clear();
        engine.Submit(Choice::Button(0, row.button));
        EXPECT_EQ(sender.sent, row.sent) << "button " << row.button;
        EXPECT_EQ(engine.stateWord(), row.word) << "button " << row.button;
        EXPECT_EQ(view.live, row.live) << "button " << row.button;
        EXPECT_EQ(view.chosen[0], row.button);
        EXPECT_EQ(engine.chosenButton(0), row.button);
    }
    // The last row was button 3, which leaves B energized and A at rest.
    EXPECT_TRUE(view.relays['B']);
    EXPECT_FALSE(view.relays['A']);
}

TEST_F(EngineTest, AGroupResetGoesBeforeEveryRow)
{
    engine.Submit(Choice::Button(1, 0));
    EXPECT_EQ(sender.sent, (Tokens{"A=0", "B=0", "B=1"}));
}

// A starting position is drawn and kept even when the box refuses it, and leaves every
// highlight alone; a relay the panel does not drive is neither drawn nor sent.
TEST_F(EngineTest, ARelayChoiceIsShownWhateverTheBoxAnswers)
{
    // B=1 is refused, yet the relay choice is still drawn and counted: B 2 plus D 8 gives 0x0A. Z
    // is not in the table, so it is neither sent nor drawn.
    sender.failOn = "B=1";
    for (const Choice &choice : {Choice::Relay('A', false), Choice::Relay('B', true),
                                 Choice::Relay('D', true), Choice::Relay('Z', true)})
        engine.Submit(choice);
    EXPECT_EQ(sender.sent, (Tokens{"A=0", "D=1"})); // B's was sent and refused
    EXPECT_EQ(engine.stateWord(), 0x0A);
    EXPECT_TRUE(view.relays['B']);
    EXPECT_EQ(view.relays.count('Z'), 0u);
    EXPECT_EQ(view.failure, "");
    EXPECT_TRUE(view.chosen.empty());
}

TEST_F(EngineTest, AMasterSendsOnlyTheMembersWhoseValueChanges)
{
    // D and E start at rest, so unchecking changes no member and sends nothing.
    engine.Submit(Choice::Master(0, false)); // all at rest already: nothing to send
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_FALSE(view.masters[0]);

    engine.Submit(Choice::Master(0, true));
    EXPECT_EQ(sender.sent, (Tokens{"D=1", "E=1"}));
    EXPECT_TRUE(view.masters[0]);
    EXPECT_TRUE(view.members['D'] && view.members['E']);
    EXPECT_EQ(engine.stateWord(), 0x18);

    sender.sent.clear();
    engine.Submit(Choice::Master(0, false));
    EXPECT_EQ(sender.sent, (Tokens{"D=0", "E=0"}));
    EXPECT_EQ(engine.stateWord(), 0);
}

TEST_F(EngineTest, AnInputOptionSendsItsRelayAndLeavesTheOutputPath)
{
    // Button 1 sets A=1 (1); option 1 then sets F=1 (32), giving 0x21 with the output path
    // untouched.
    engine.Submit(Choice::Button(0, 1));
    sender.sent.clear();
    engine.Submit(Choice::Option(1));
    EXPECT_EQ(sender.sent, Tokens{"F=1"});
    EXPECT_EQ(view.options, std::vector<int>{1});
    EXPECT_EQ(engine.chosenOption(0), 1);
    EXPECT_EQ(engine.chosenButton(0), 1);
    EXPECT_EQ(engine.stateWord(), 0x21);
}

// The design shows IN1 chosen before anything is sent; a refused IN2 falls back to it.
TEST(ChoiceEngine, AGroupsStartingOptionIsShownAndIsWhereAFailedOptionReturns)
{
    ChoiceTable table = Table();
    // Only group 0 has options, so group 1 reports -1.
    table.options[0].chosenAtStart = true;
    RecordingSender sender;
    RecordingView view;
    ChoiceEngine engine(table, Cables(), view, sender);
    EXPECT_EQ(engine.chosenOption(0), 0);
    EXPECT_EQ(engine.chosenOption(1), -1);
    engine.ShowAll();
    EXPECT_EQ(view.options, std::vector<int>{0});
    EXPECT_TRUE(sender.sent.empty());

    // F=1 is refused, so the option falls back to 0 and is shown again, giving two entries of 0.
    sender.failOn = "F=1";
    engine.Submit(Choice::Option(1));
    EXPECT_EQ(engine.chosenOption(0), 0);
    EXPECT_EQ(view.options, (std::vector<int>{0, 0}));
}

TEST_F(EngineTest, AToggleSendsAWholeStateWordEachPress)
{
    // Each press sends the whole word with bit 0 flipped: 1, 0, 1.
    engine.Submit(Choice::Toggle(0));
    engine.Submit(Choice::Toggle(0));
    engine.Submit(Choice::Toggle(0));
    EXPECT_EQ(sender.sent, (Tokens{"P=1", "P=0", "P=1"}));
    EXPECT_TRUE(engine.toggleOn(0));
    EXPECT_TRUE(view.toggles[0]);
    EXPECT_EQ(engine.stateWord(), 1);
}

TEST_F(EngineTest, AFailedCommandStopsItsChoiceAndIsShownNotDrawn)
{
    // From C=1, A=0, B=1, choosing button 1 sends C=0 and stops at the refused A=1. The box is
    // left at C 0, A 0, B 1, which gives word 2.
    engine.Submit(Choice::Button(0, 3)); // C=1, A=0, B=1
    sender.sent.clear();
    sender.failOn = "A=1";
    engine.Submit(Choice::Button(0, 1)); // C=0 goes through, A=1 is refused, B is not sent
    EXPECT_EQ(sender.sent, Tokens{"C=0"});
    EXPECT_EQ(view.failure, "refused A=1");
    EXPECT_EQ(engine.chosenButton(0), 3) << "the highlight stays on the last path that went through";
    EXPECT_FALSE(view.relays['A']) << "relay A is drawn as it is";
    EXPECT_TRUE(view.relays['B']);
    EXPECT_EQ(engine.stateWord(), 2);

    sender.failOn.clear();
    engine.Submit(Choice::Button(0, 1));
    EXPECT_EQ(view.failure, "") << "a choice that goes through clears the failure";
    EXPECT_EQ(engine.chosenButton(0), 1);
}

TEST_F(EngineTest, AFailedMasterMemberKeepsItsValueSoThatTheNextPressRetries)
{
    // D=1 goes through and E=1 is refused, so the master stays unchecked. The retry sends only E,
    // which is appended after the earlier D=1.
    sender.failOn = "E=1";
    engine.Submit(Choice::Master(0, true));
    EXPECT_EQ(sender.sent, Tokens{"D=1"});
    EXPECT_FALSE(engine.masterChecked(0));
    EXPECT_FALSE(view.masters[0]);
    EXPECT_FALSE(view.members['E']);
    EXPECT_TRUE(view.relays['D']);

    sender.failOn.clear();
    engine.Submit(Choice::Master(0, true));
    EXPECT_EQ(sender.sent, (Tokens{"D=1", "E=1"})) << "only E, which did not switch, is sent again";
    EXPECT_TRUE(view.masters[0]);
}

TEST_F(EngineTest, AFailedToggleOrOptionStaysWhereItWas)
{
    // The refused toggle stays off. Option 0 goes through, then the refused option 1 falls back to
    // it and redraws it.
    sender.failOn = "P=1";
    engine.Submit(Choice::Toggle(0));
    EXPECT_FALSE(engine.toggleOn(0));
    EXPECT_FALSE(view.toggles[0]);
    sender.failOn = "F=1";
    engine.Submit(Choice::Option(0));
    engine.Submit(Choice::Option(1));
    EXPECT_EQ(engine.chosenOption(0), 0);
    EXPECT_EQ(view.options, (std::vector<int>{0, 0}));
}

// The option the design shows selected is the one a refused option falls back to.
TEST(ChoiceEngine, TheDesignsOptionIsShownAtStartAndKeptWhenAnotherIsRefused)
{
    ChoiceTable table = Table();
    table.options[0].chosenAtStart = true;
    RecordingSender sender;
    RecordingView view;
    ChoiceEngine engine(table, Cables(), view, sender);
    EXPECT_EQ(engine.chosenOption(0), 0);
    engine.ShowAll();
    EXPECT_EQ(view.options, std::vector<int>{0});
    EXPECT_TRUE(sender.sent.empty()) << "showing the design sends nothing";

    sender.failOn = "F=1";
    engine.Submit(Choice::Option(1));
    EXPECT_EQ(engine.chosenOption(0), 0);
    EXPECT_EQ(view.options, (std::vector<int>{0, 0}));
}

TEST_F(EngineTest, AChoiceArrivingDuringASendWaitsForTheRunningOne)
{
    // The hook runs before C=0 is recorded, so `sent` is still empty while the second choice is
    // queued. The queued choice runs only once the first has sent its whole row.
    sender.duringSend = [this] {
        engine.Submit(Choice::Button(0, 3));
        EXPECT_TRUE(sender.sent.empty()) << "nothing of the second choice runs inside the first";
    };
    engine.Submit(Choice::Button(0, 1));
    EXPECT_EQ(sender.sent, (Tokens{"C=0", "A=1", "B=0", "C=1", "A=0", "B=1"}));
    EXPECT_EQ(engine.chosenButton(0), 3);
    EXPECT_FALSE(engine.busy());
}

TEST_F(EngineTest, AChoiceWaitingWhenThePanelIsUnloadedIsNeverSent)
{
    // The panel is unloaded (and its deletion still pending) while a second choice waits.
    sender.duringSend = [this] {
        engine.Submit(Choice::Button(0, 3));
        // Close inside the send drops the queued choice. The later Submit sends nothing either,
        // and the highlight stays on the button that went through.
        engine.Close();
    };
    engine.Submit(Choice::Button(0, 1));
    EXPECT_EQ(sender.sent, (Tokens{"C=0", "A=1", "B=0"}));
    engine.Submit(Choice::Button(0, 2));
    EXPECT_EQ(sender.sent, (Tokens{"C=0", "A=1", "B=0"})) << "nothing is sent after the unload";
    EXPECT_EQ(engine.chosenButton(0), 1);
}

TEST(ChoiceEngine, AnEngineDeletedWhileSendingStopsThere)
{
    RecordingSender sender;
    RecordingView view;
    // The QPointer tracks the engine's deletion. The hook deletes the engine during its first
    // send; C=1 is still recorded by the sender, and the engine sends nothing after it.
    QPointer<ChoiceEngine> engine = new ChoiceEngine(Table(), Cables(), view, sender);
    sender.duringSend = [&engine] { delete engine.data(); };
    engine->Submit(Choice::Button(0, 2));
    EXPECT_FALSE(engine);
    EXPECT_EQ(sender.sent, Tokens{"C=1"}) << "the command on its way is the last";
}

} // namespace
