/*
 * Opens configuration panels the way the operator reaches them and checks what they show against a
 * relay model of their design. Config maps each panel name to its parent window, the model that
 * routes to that parent, and the hand-off that clicks the parent's button. openConfiguration opens
 * the parent on a road, or the panel itself when there is no parent, and leaves the panel in
 * config_, which the click helpers and checks require. checkCabling builds a RelayNetwork from a
 * state word and the drawn cables, traces each group's inputs, and compares labels, buttons,
 * options and cable colours with the trace; checkOptions compares the input options alone.
 */
#include "ConfigurationRoadFixture.h"

#include "CheckBoxControl.h"
#include "ConfigRelayFigure.h"
#include "OptionButtonControl.h"
#include "PathColors.h"
#include "TestForm.h"
#include "TestForm_3.h"
#include "WindowNames.h"

#include "OptionButtonControl.h"
#include <QLabel>

#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace paneltest {

namespace {
// Turns a parent's click handler into a hand-off. The cast fails the test when the shown parent is
// of another class; ASSERT_TRUE inside the lambda only returns from the lambda, so the caller
// still goes on to wait for the panel.
template <class Parent> std::function<void(FreeControlPanel &)> Press(void (Parent::*button)())
{
    return [button](FreeControlPanel &parent) {
        auto *panel = qobject_cast<Parent *>(&parent);
        ASSERT_TRUE(panel);
        (panel->*button)();
    };
}

// A panel its parent opens with the "Use as ..." button of that name, clicked.
ConfigKind UseAs(const char *name, const char *parent, const char *model, const char *button)
{
    // Looks the button up by object name among the parent's children and clicks it; the failure
    // message names the button when no such child exists.
    return {name, parent, model, [button](FreeControlPanel &parent) {
                auto *pushed = parent.findChild<QPushButton *>(QString::fromLatin1(button));
                ASSERT_TRUE(pushed) << button;
                QTest::mouseClick(pushed, Qt::LeftButton);
            }};
}
// Panels whose parent is kTestForm_4, opened with the model that routes to that parent.
ConfigKind Quad(const char *name, const char *button)
{
    return UseAs(name, WindowNames::kTestForm_4, "VK-4SPDT-A18", button);
}
// Panels whose parent is kTestForm_8, opened with the model that routes to that parent.
ConfigKind Octal(const char *name, const char *button)
{
    return UseAs(name, WindowNames::kTestForm_8, "VK-8SPDT-A18", button);
}
} // namespace

const ConfigKind &Config(const std::string &name)
{
    // Built once, on the first call. Each key repeats the kind's name, so a lookup and kind.name
    // agree. The one-to-two entry has no parent and no hand-off, so openConfiguration reaches it
    // straight from the road.
    static const std::map<std::string, ConfigKind> kinds = {
        {WindowNames::kTestForm_2,
         {WindowNames::kTestForm_2, WindowNames::kHubPanel, "VK-2SPDT-A18",
          Press(&TestForm::Command2_Click)}},
        {WindowNames::kTestForm_21,
         {WindowNames::kTestForm_21, WindowNames::kHubPanel, "VK-2SPDT-A18",
          Press(&TestForm::Command1_Click)}},
        {WindowNames::kTestForm_31,
         {WindowNames::kTestForm_31, WindowNames::kTestForm_3, "VK-3SPDT-A18",
          Press(&TestForm_3::Command1_Click)}},
        {WindowNames::kTestForm_32,
         {WindowNames::kTestForm_32, WindowNames::kTestForm_3, "VK-3SPDT-A18",
          Press(&TestForm_3::Command3_Click)}},
        {WindowNames::kAalone_B_IN,
         {WindowNames::kAalone_B_IN, WindowNames::kTestForm_3, "VK-3SPDT-A18",
          Press(&TestForm_3::Command5_Click)}},
        {WindowNames::kC_IN,
         {WindowNames::kC_IN, WindowNames::kTestForm_3, "VK-3SPDT-A18", Press(&TestForm_3::Command2_Click)}},
        {WindowNames::kTestForm_1to2, {WindowNames::kTestForm_1to2, nullptr, "WJ-511", {}}},
        {WindowNames::kTestForm_41, Quad(WindowNames::kTestForm_41, "Command3")},
        {WindowNames::kTestForm_42, Quad(WindowNames::kTestForm_42, "Command4_0")},
        {WindowNames::kTestForm_43, Quad(WindowNames::kTestForm_43, "Command6")},
        {WindowNames::kSp_1_5, Quad(WindowNames::kSp_1_5, "Command2")},
        {WindowNames::kSp1_1_4, Quad(WindowNames::kSp1_1_4, "Command8")},
        {WindowNames::kSp2_1_3, Quad(WindowNames::kSp2_1_3, "Command1")},
        {WindowNames::kTRANSFER_SW, Quad(WindowNames::kTRANSFER_SW, "Command5")},
        {WindowNames::kTestForm8_82, Octal(WindowNames::kTestForm8_82, "DiagramA")},
        {WindowNames::kTestForm8_6_4, Octal(WindowNames::kTestForm8_6_4, "DiagramB")},
        {WindowNames::kTestForm8_5_and_trans, Octal(WindowNames::kTestForm8_5_and_trans, "DiagramC")},
        {WindowNames::kTestForm8_4dual, Octal(WindowNames::kTestForm8_4dual, "DiagramD")},
        {WindowNames::kTestForm8_82_dual, Octal(WindowNames::kTestForm8_82_dual, "DiagramE")},
        {WindowNames::kTestForm8_9, Octal(WindowNames::kTestForm8_9, "DiagramF")},
        {WindowNames::kTestForm8_7_3, Octal(WindowNames::kTestForm8_7_3, "DiagramG")},
        {WindowNames::kTestForm8_dual6_3, Octal(WindowNames::kTestForm8_dual6_3, "DiagramH")},
        {WindowNames::kTestForm8_DualTransfer, Octal(WindowNames::kTestForm8_DualTransfer, "DiagramI")},
    };
    // at() throws std::out_of_range for a name that is not in the table, so a misspelt row fails
    // loudly instead of yielding an empty kind.
    return kinds.at(name);
}

QPointer<ConfigurationPanel> ConfigurationRoadTest::openConfiguration(Road road, const ConfigKind &kind)
{
    // Uses the default serial number of BoxFor, with every relay at rest.
    return openConfiguration(road, kind, BoxFor(kind.model));
}

QPointer<ConfigurationPanel> ConfigurationRoadTest::openConfiguration(Road road, const ConfigKind &kind,
                                                                      boxsim::BoxState state)
{
    const QString name = QString::fromLatin1(kind.name);
    // Without a parent the road leads to the panel itself; openWindow has already marked the log.
    // config_ is overwritten even when the cast yields null, so the later helpers fail their
    // ASSERT.
    if (!kind.parent) {
        config_ = qobject_cast<ConfigurationPanel *>(openWindow(road, name, std::move(state)).data());
        return config_;
    }
    QPointer<FreeControlPanel> parent = open(road, QString::fromLatin1(kind.parent), std::move(state));
    // open has already added the failure and named the windows that were shown, so this only
    // returns empty.
    if (!parent)
        return {};
    return handOff(*parent, kind);
}

QPointer<ConfigurationPanel> ConfigurationRoadTest::reopenConfiguration(const ConfigKind &kind)
{
    // Needs a kind that has a parent. showAnew brings the parent back by name, without going
    // through the start window, and marks the log.
    QPointer<FreeControlPanel> parent = showAnew(QString::fromLatin1(kind.parent));
    if (!parent)
        return {};
    return handOff(*parent, kind);
}

QPointer<ConfigurationPanel> ConfigurationRoadTest::handOff(FreeControlPanel &parent, const ConfigKind &kind)
{
    // This mark replaces the one adoptShown set when the parent opened, so the parent's own
    // activation is left out of the log.
    mark();
    kind.handOff(parent);
    // config_ is replaced even when the panel does not appear, so a stale panel from an earlier
    // open is never used.
    config_ = qobject_cast<ConfigurationPanel *>(waitForWindow(QString::fromLatin1(kind.name)).data());
    if (!config_)
        ADD_FAILURE() << RoadName(road()) << ": " << kind.name << " is not shown";
    return config_;
}

void ConfigurationRoadTest::press(int group, int button)
{
    ASSERT_TRUE(config_);
    // The short settle lets the events the click queues run, commands to the box among them,
    // before the test reads the log.
    QTest::mouseClick(config_->button(group, button), Qt::LeftButton);
    settle(10);
}

void ConfigurationRoadTest::clickMaster(int master)
{
    ASSERT_TRUE(config_);
    QTest::mouseClick(config_->master(master), Qt::LeftButton);
    settle(10);
}

void ConfigurationRoadTest::chooseOption(int option)
{
    ASSERT_TRUE(config_);
    QWidget *box = config_->option(option);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); // on its circle
    settle(10);
}

void ConfigurationRoadTest::clickBack()
{
    ASSERT_TRUE(config_);
    ASSERT_TRUE(config_->BackButton);
    QTest::mouseClick(config_->BackButton, Qt::LeftButton);
    settle();
}

std::string ConfigurationRoadTest::relaysShown() const
{
    std::string shown;
    if (!config_)
        return shown;
    // One character per relay, in the design's order. A relay that has no figure gives '-'.
    for (char relay : config_->design().choices.relays) {
        const ConfigRelayFigure *figure = config_->figure(relay);
        if (!figure) {
            shown += '-';
            continue;
        }
        const bool energized = figure->isEnergized();
        // The exact captions are 'COM -> 2' for energized and 'COM -> 1' for at rest; any other
        // text gives '?'.
        const bool labelAgrees = figure->StateLabel->text() == (energized ? "COM -> 2" : "COM -> 1");
        shown += labelAgrees ? (energized ? '1' : '0') : '?';
    }
    return shown;
}

QLabel *ConfigurationRoadTest::labelUnder(const RelayPort &port) const
{
    // config() must be non-null here; it is not checked.
    const ConfigurationLayout &layout = config()->design().layout;
    const auto figure = std::find_if(layout.figures.begin(), layout.figures.end(),
                                     [&](const FigureSpec &f) { return f.relay == port.relay; });
    if (figure == layout.figures.end())
        return nullptr;
    // The connector's x is a fixed offset from the figure's left edge, chosen by port kind: 840
    // for One, 2280 for Two, and 1560 for any other kind. For a figure at left 1000, a Two port's
    // connector is at 3280.
    const int connector = figure->left + (port.kind == RelayPortKind::One   ? 840
                                          : port.kind == RelayPortKind::Two ? 2280
                                                                            : 1560);
    // The band starts at the bottom of the relay's rectangle and reaches 1500 below it. Input
    // terminals and terminals outside the band are skipped.
    const int bandTop = figure->top + ConfigRelayFigure::kRectHeightTwips;
    const TerminalSpec *nearest = nullptr;
    for (const TerminalSpec &terminal : layout.terminals) {
        if (terminal.input || terminal.top < bandTop || terminal.top > bandTop + 1500)
            continue;
        // The strict comparison keeps the first of equally near terminals, in layout order.
        if (!nearest || std::abs(terminal.left - connector) < std::abs(nearest->left - connector))
            nearest = &terminal;
    }
    // Null when no output terminal lies in the band.
    return nearest ? config()->label(nearest->name) : nullptr;
}

void ConfigurationRoadTest::checkCabling(int word)
{
    const ConfigurationPanelSpec &design = config()->design();
    RelayNetwork network;
    // Relay 'A' reads bit 0, 'B' bit 1, and so on. With word 5 (binary 101), A and C are energized
    // and B is at rest.
    for (char relay : design.choices.relays) {
        network.addRelay(relay);
        network.setState(relay, (word >> (relay - 'A')) & 1);
    }
    for (const CableSpec &cable : design.layout.cables)
        network.addCable(cable.id, cable.from, cable.to);

    // An input coloured by path: its output label takes its colour.
    const auto pathColorOf = [&](const RelayPort &input) -> std::optional<QColor> {
        // The first input terminal on this port that has a valid path colour decides; without one,
        // the input is checked by the green rule instead.
        for (const TerminalSpec &terminal : design.layout.terminals)
            if (terminal.input && terminal.port == input && terminal.pathColor.isValid())
                return terminal.pathColor;
        return std::nullopt;
    };

    // Cable ids used by any traced path of any group, compared with the cable colours at the end.
    std::set<int> traced;
    for (std::size_t g = 0; g < design.choices.groups.size(); ++g) {
        const ButtonGroup &group = design.choices.groups[g];
        std::set<QLabel *> groupOutputs;
        // Buttons with an empty output label add nothing to the group's output labels.
        for (const ButtonChoice &button : group.buttons)
            if (!button.outputLabel.empty())
                groupOutputs.insert(config()->label(button.outputLabel.c_str()));
        std::optional<RelayTrace> first; // the path of the first input that leads anywhere
        for (const RelayPort &input : group.inputs) {
            const RelayTrace path = network.trace(input);
            // An input that its selector relay does not connect goes no further than the selector.
            if (group.inputs.size() > 1 && path.end == RelayTrace::End::DeadEnd && path.ports.size() == 1)
                continue;
            // Apart from a skipped unselected input, every input must reach an open end; the
            // ASSERT ends the whole check.
            ASSERT_EQ(path.end, RelayTrace::End::Open) << "group " << g << " ends at " << PortName(path.last);
            // The first input that passes is the one the button highlight is judged against.
            if (!first)
                first = path;
            traced.insert(path.cables.begin(), path.cables.end());
            QLabel *output = labelUnder(path.last);
            ASSERT_TRUE(output) << "no label under " << PortName(path.last);
            // A path-coloured input is checked by its colour alone and skips both the membership
            // check and the green check of the group's outputs.
            if (const std::optional<QColor> color = pathColorOf(input)) {
                EXPECT_EQ(output->palette().color(QPalette::WindowText), *color)
                    << output->objectName().toStdString() << " (" << output->text().toStdString()
                    << ") takes the colour of the path from " << PortName(input);
                continue;
            }
            ASSERT_TRUE(groupOutputs.count(output)) << output->objectName().toStdString();
            // Each of the group's output labels must be green exactly when it is the label this
            // input reaches.
            for (QLabel *label : groupOutputs) {
                const bool green = label->palette().color(QPalette::WindowText) == PathColors::ChosenLabel();
                EXPECT_EQ(green, label == output)
                    << label->objectName().toStdString() << " (" << label->text().toStdString()
                    << "); the signal comes out at " << PortName(path.last);
            }
        }
        // At least one input of the group must have reached an output.
        ASSERT_TRUE(first) << "group " << g << ": no input leads to an output";
        // The highlighted button is the one whose output the signal reaches (where its first
        // input comes out, when its press marks no label).
        for (std::size_t b = 0; b < group.buttons.size(); ++b) {
            const ButtonChoice &button = group.buttons[b];
            const bool chosen = config()->button(int(g), int(b))->palette().color(QPalette::Button) ==
                                PathColors::ChosenButton();
            // A button with no output label counts as reached when the first path ends at its own
            // output port. Otherwise the label under that end must be the button's label.
            const bool reached = button.outputLabel.empty()
                                     ? first->last == button.output
                                     : labelUnder(first->last) == config()->label(button.outputLabel.c_str());
            EXPECT_EQ(chosen, reached) << "button " << b << " of group " << g;
        }
        // The input options: the chosen one names the input its selector relay connects.
        const auto &options = design.choices.options;
        for (std::size_t o = 0; o < options.size(); ++o) {
            if (options[o].group != int(g))
                continue;
            const RelayCommand &selector = options[o].command;
            // The option's command names the selector relay and a state: state 1 picks its Throw2
            // port, 0 its Throw1 port. The option is live when the trace from that port ends open.
            const RelayPort input = selector.state ? Throw2(selector.relay) : Throw1(selector.relay);
            const bool live = network.trace(input).end == RelayTrace::End::Open;
            QLabel *label = config()->label(options[o].inputLabel.c_str());
            ASSERT_TRUE(label) << options[o].inputLabel;
            EXPECT_EQ(label->palette().color(QPalette::WindowText) == PathColors::ChosenLabel(), live)
                << options[o].inputLabel;
            EXPECT_EQ(config()->option(int(o))->value(), live) << "option " << o;
        }
    }
    // A cable must be drawn in the active colour exactly when some traced path used it.
    for (const CableSpec &cable : design.layout.cables)
        EXPECT_EQ(config()->cableColor(cable.id) == PathColors::ActiveLine(), traced.count(cable.id) == 1)
            << "cable " << cable.id;
}

void ConfigurationRoadTest::checkOptions(int word)
{
    const auto &options = config()->design().choices.options;
    for (std::size_t o = 0; o < options.size(); ++o) {
        const InputOption &option = options[o];
        // An option is chosen when its relay's bit in word equals the state its command sets. With
        // word 4 and a command on 'C' with state 1, bit 2 is 1, so that option is chosen.
        const bool chosen = ((word >> (option.command.relay - 'A')) & 1) == option.command.state;
        EXPECT_EQ(config()->option(int(o))->value(), chosen) << "option " << o;
        QLabel *input = config()->label(option.inputLabel.c_str());
        ASSERT_TRUE(input) << option.inputLabel;
        EXPECT_EQ(input->palette().color(QPalette::WindowText) == PathColors::ChosenLabel(), chosen)
            << option.inputLabel;
        // Captions are compared only for a chosen option: caption b against the text of button b
        // in the option's group.
        if (!chosen)
            continue;
        for (std::size_t b = 0; b < option.captions.size(); ++b)
            EXPECT_EQ(config()->button(option.group, int(b))->text().toStdString(), option.captions[b])
                << "button " << b << " with option " << o;
    }
}

} // namespace paneltest
