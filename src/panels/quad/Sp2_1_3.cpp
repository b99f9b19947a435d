/*
 * Describes, once, the panel that drives a four-relay box as two SP3T switches, B with C and A
 * with D. MakeSpec fills the schematic, then the right-hand column of button frames, then the
 * choice table, and Design keeps the result. The layout frames and the choice groups are both
 * listed B,C first, so group 0 is B,C and group 1 is A,D.
 */
#include "Sp2_1_3.h"

#include "QuadFrame.h"

namespace {
enum Cable { kBToC = 1, kAToD = 2 };

using namespace quadgrid;

constexpr int kTopRow = 1620;
constexpr int kBottomRow = 5160;
constexpr int kTopConnectors = Connectors(kTopRow);
constexpr int kBottomConnectors = Connectors(kBottomRow);
constexpr int kTopLabels = Labels(kTopRow);
constexpr int kBottomLabels = Labels(kBottomRow);

void DesignSchematic(ConfigurationLayout &layout)
{
    layout.titles = {{"Label14", "SP3T", {1560, 1140, 1335, 420}},
                     {"Label15", "SP3T", {5640, 1140, 1335, 420}}};
    layout.figures = {{'A', kLeftColumn, kTopRow, "Label44", "Label1"},
                      {'B', kRightColumn, kTopRow, "Label9", "Label5"},
                      {'C', kRightColumn, kBottomRow, "Label10", "Label12"},
                      {'D', kLeftColumn, kBottomRow, "Label16", "Label11"}};
    // Each link runs down from the upper relay's port 2, round the outside of the lower relay and
    // up into its COM.
    constexpr int kTurn = kTopConnectors + 480;
    // kTurn lies 480 below the upper connectors and kUnder 585 below the lower ones. Each link
    // therefore turns outward along x 8280 (B,C) or x 4200 (A,D) and comes up into the lower COM
    // from underneath.
    constexpr int kUnder = kBottomConnectors + 585;
    layout.cables = {
        {kBToC,
         Throw2('B'),
         Com('C'),
         {{kRightColumn + kPort2, kTopConnectors},
          {kRightColumn + kPort2, kTurn},
          {8280, kTurn},
          {8280, kUnder},
          {kRightColumn + kCom, kUnder},
          {kRightColumn + kCom, kBottomConnectors}}},
        {kAToD,
         Throw2('A'),
         Com('D'),
         {{kLeftColumn + kPort2, kTopConnectors},
          {kLeftColumn + kPort2, kTurn},
          {4200, kTurn},
          {4200, kUnder},
          {kLeftColumn + kCom, kUnder},
          {kLeftColumn + kCom, kBottomConnectors}}},
    };
    // OUT2 and OUT3 sit on the lower relay's port 1 and port 2, because each SP3T reaches them
    // through the cable from the upper relay's port 2.
    layout.terminals = {
        // B,C: IN at B's COM.
        {"Label2_15", "IN", LabelLeft(kRightColumn, kCom), kTopLabels, true},
        {"Label2_9", "OUT1", LabelLeft(kRightColumn, kPort1), kTopLabels, false},
        {"Label2_10", "OUT2", LabelLeft(kRightColumn, kPort1), kBottomLabels, false},
        {"Label2_11", "OUT3", LabelLeft(kRightColumn, kPort2), kBottomLabels, false},
        // A,D: IN at A's COM.
        {"Label2_16", "IN", LabelLeft(kLeftColumn, kCom), kTopLabels, true},
        {"Label2_12", "OUT1", LabelLeft(kLeftColumn, kPort1), kTopLabels, false},
        {"Label2_13", "OUT2", LabelLeft(kLeftColumn, kPort1), kBottomLabels, false},
        {"Label2_14", "OUT3", LabelLeft(kLeftColumn, kPort2), kBottomLabels, false},
    };
    layout.legend = QPoint(2400, 8760);
    layout.note = {"Label25",
                   "Switches A,D move together as one.               Switches B,C move together as one.",
                   {960, 10560, 11000, 255}};
}

void DesignColumn(ConfigurationLayout &layout)
{
    QuadTreeChrome(layout);
    layout.groups = {
        {"Frame1", "B,C as SP3T Switch:", {9000, 2400, 2895, 2055}, "Command1", 0, 360, {360, 900, 1440}},
        {"Frame2", "A,D as SP3T Switch:", {9000, 4680, 2895, 2055}, "Command1", 3, 360, {360, 900, 1440}}};
}

// Each switch sets its first relay, then its second; the other switch is left alone.
ChoiceTable DesignChoices()
{
    // Read 0 as port 1 and 1 as port 2, which is how the labels and last entries line up. B 0
    // gives OUT1 at B's port 1. B 1 sends IN down the cable to C, where C 0 gives OUT2 and C 1
    // gives OUT3. C is set to 0 for OUT1 although the signal never reaches it.
    ButtonGroup bc;
    bc.inputs = {Com('B')};
    bc.buttons = {
        {"IN - OUT1", {{'B', 0}, {'C', 0}}, "Label2_9", Throw1('B')},
        {"IN - OUT2", {{'B', 1}, {'C', 0}}, "Label2_10", Throw1('C')},
        {"IN - OUT3", {{'B', 1}, {'C', 1}}, "Label2_11", Throw2('C')},
    };
    // Same shape as bc, with A as the upper relay and D as the lower one.
    ButtonGroup ad;
    ad.inputs = {Com('A')};
    ad.buttons = {
        {"IN - OUT1", {{'A', 0}, {'D', 0}}, "Label2_12", Throw1('A')},
        {"IN - OUT2", {{'A', 1}, {'D', 0}}, "Label2_13", Throw1('D')},
        {"IN - OUT3", {{'A', 1}, {'D', 1}}, "Label2_14", Throw2('D')},
    };
    ChoiceTable choices;
    choices.relays = {'A', 'B', 'C', 'D'};
    choices.groups = {bc, ad};
    return choices;
}

ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design;
    // The policy's Choice::Button(0, 0) and (1, 0) pick the first button of each group: IN - OUT1
    // for B,C and for A,D.
    design.name = Sp2_1_3::kName;
    // The panel keeps the size it was designed with: its load moves nothing.
    design.policy = QuadTreeFramePolicy(11280, {Choice::Button(0, 0), Choice::Button(1, 0)});
    DesignSchematic(design.layout);
    DesignColumn(design.layout);
    design.choices = DesignChoices();
    return design;
}
} // namespace

const ConfigurationPanelSpec &Sp2_1_3::Design()
{
    // Built on the first call only; C++ runs this initialisation once even with concurrent
    // callers, and every panel then shares the spec by reference.
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
