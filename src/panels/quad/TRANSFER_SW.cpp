/*
 * Describes, once, the panel that drives a four-relay box as a transfer switch with two inputs and
 * two outputs. DesignSchematic places the relays, two straight and two crossed cables, and a
 * terminal at each COM. DesignColumn adds the chrome and one frame of two buttons. DesignChoices
 * gives that frame one group whose buttons set all four relays, and MakeSpec joins the three
 * parts.
 */
#include "TRANSFER_SW.h"

#include "QuadFrame.h"

#include "Colors.h"

namespace {
// The straight set (A and D at rest, B and C energized) and the crossed set.
enum Cable { kA1ToD1 = 1, kB2ToC2 = 2, kA2ToB1 = 3, kC1ToD2 = 4 };

// The terminals on IN1's path and on IN2's path.
const QColor kIn1PathColor = ColorFromBgr(0x008000);
const QColor kIn2PathColor = Colors::Green;

using namespace quadgrid;

constexpr int kTopRow = 1200;
constexpr int kBottomRow = 4800;
constexpr int kTopConnectors = Connectors(kTopRow);
constexpr int kBottomConnectors = Connectors(kBottomRow);
constexpr int kTopLabels = Labels(kTopRow);
constexpr int kBottomLabels = Labels(kBottomRow);

void DesignSchematic(ConfigurationLayout &layout)
{
    layout.titles = {{"Label14", "Transfer Switch", {4200, 420, 3735, 480}}};
    layout.figures = {{'A', kLeftColumn, kTopRow, "Label44", "Label1"},
                      {'B', kRightColumn, kTopRow, "Label9", "Label3"},
                      {'C', kRightColumn, kBottomRow, "Label10", "Label11"},
                      {'D', kLeftColumn, kBottomRow, "Label15", "Label5"}};
    // The straight set runs round the outside, the crossed set between the relays of a row.
    constexpr int kTopOuter = kTopConnectors + 240;
    // Separate heights keep each row's runs apart. In the upper row the straight cables turn 240
    // below the connectors and the crossed one 480. In the lower row the crossed one turns 480
    // below and the straight ones 600.
    constexpr int kTopInner = kTopConnectors + 480;
    constexpr int kBottomInner = kBottomConnectors + 480;
    constexpr int kBottomOuter = kBottomConnectors + 600;
    layout.cables = {
        {kA1ToD1,
         Throw1('A'),
         Throw1('D'),
         {{kLeftColumn + kPort1, kTopConnectors},
          {kLeftColumn + kPort1, kTopOuter},
          {240, kTopOuter},
          {240, kBottomOuter},
          {kLeftColumn + kPort1, kBottomOuter},
          {kLeftColumn + kPort1, kBottomConnectors}}},
        {kB2ToC2,
         Throw2('B'),
         Throw2('C'),
         {{kRightColumn + kPort2, kTopConnectors},
          {kRightColumn + kPort2, kTopOuter},
          {8400, kTopOuter},
          {8400, kBottomOuter},
          {kRightColumn + kPort2, kBottomOuter},
          {kRightColumn + kPort2, kBottomConnectors}}},
        {kA2ToB1,
         Throw2('A'),
         Throw1('B'),
         {{kLeftColumn + kPort2, kTopConnectors},
          {kLeftColumn + kPort2, kTopInner},
          {kRightColumn + kPort1, kTopInner},
          {kRightColumn + kPort1, kTopConnectors}}},
        {kC1ToD2,
         Throw1('C'),
         Throw2('D'),
         {{kRightColumn + kPort1, kBottomConnectors},
          {kRightColumn + kPort1, kBottomInner},
          {kLeftColumn + kPort2, kBottomInner},
          {kLeftColumn + kPort2, kBottomConnectors}}},
    };
    // One terminal per COM, each naming the COM it sits at; only the two inputs carry a colour.
    layout.terminals = {
        {"Label2_13", "IN1", LabelLeft(kLeftColumn, kCom), kTopLabels, true, Com('A'), kIn1PathColor},
        {"Label2_12", "OUT2", LabelLeft(kRightColumn, kCom), kTopLabels, false, Com('B')},
        {"Label2_10", "OUT1", LabelLeft(kLeftColumn, kCom), kBottomLabels, false, Com('D')},
        {"Label2_14", "IN2", LabelLeft(kRightColumn, kCom), kBottomLabels, true, Com('C'), kIn2PathColor},
    };
    layout.legend = QPoint(2400, 8400);
    layout.note = {"Label25", " Switches A-D  move together as one.", {960, 10200, 3495, 255}};
}

void DesignColumn(ConfigurationLayout &layout)
{
    QuadTreeChrome(layout);
    // Buttons of two lines: each caption names both paths.
    layout.groups = {{"Frame1",
                      "     Switch Cmds:",
                      {9000, 2400, 2895, 2055},
                      "Command1",
                      0,
                      120,
                      {360, 1140},
                      2655,
                      675}};
}

// All four relays on every press, C first and B last; the terminals show which input reaches
// which output, so a press marks only its button.
ChoiceTable DesignChoices()
{
    // Read 0 as port 1 and 1 as port 2. In the first button, A 1 takes IN1 over A2-B1 and B 0
    // brings it to OUT2, while C 0 takes IN2 over C1-D2 and D 1 brings it to OUT1. In the second,
    // A 0 with D 0 joins IN1 to OUT1 over A1-D1, and C 1 with B 1 joins IN2 to OUT2 over B2-C2.
    // Each button's last entry is where IN1's path ends.
    ButtonGroup transfer;
    transfer.inputs = {Com('A'), Com('C')};
    transfer.buttons = {
        {"IN1 - OUT2 , IN2 - OUT1", {{'C', 0}, {'D', 1}, {'A', 1}, {'B', 0}}, "", Com('B')},
        {"IN1 - OUT1 , IN2 - OUT2", {{'C', 1}, {'D', 0}, {'A', 0}, {'B', 1}}, "", Com('D')},
    };
    ChoiceTable choices;
    choices.relays = {'A', 'B', 'C', 'D'};
    choices.groups = {transfer};
    return choices;
}

ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design;
    design.name = TRANSFER_SW::kName;
    // Choice::Button(0, 1) is the second button of the only group, so activation lands on the
    // straight set.
    design.policy = QuadTreeFramePolicy(10935, {Choice::Button(0, 1)});
    DesignSchematic(design.layout);
    DesignColumn(design.layout);
    design.choices = DesignChoices();
    return design;
}
} // namespace

const ConfigurationPanelSpec &TRANSFER_SW::Design()
{
    // Built on first use and then shared by every TRANSFER_SW.
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
