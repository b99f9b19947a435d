/*
 * Describes the panel that uses relays A, B and C as one SP4T and D as an SPDT. MakeSpec sets the
 * tree frame policy and chrome, places the four drawings, and draws C's throws to the COMs of A
 * and B as fixed polylines. It then lays out the terminal labels and two button frames, and
 * defines one button group per switch. Design builds the spec once.
 */
#include "Sp1_1_4.h"

#include "QuadFrame.h"

namespace {
enum Cable { kCToA = 1, kCToB = 2 };

ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design;
    design.name = Sp1_1_4::kName;

    // Because QuadTreeFramePolicy sets the moment to every activation, these two initial choices
    // are made again each time the panel is activated.
    design.policy = QuadTreeFramePolicy(11445, {Choice::Button(0, 0), Choice::Button(1, 0)});

    ConfigurationLayout &layout = design.layout;
    QuadTreeChrome(layout);
    layout.titles = {{"Label14", "SP4T", {kTypeLabelLeft, 600, kTypeLabelWidth, kTypeLabelHeight}},
                     {"Label15", "SPDT", {480, 8400, 1335, 420}}};
    layout.note = {"Label25",
                   "Switches A-C move together as one.               Switch D moves  independently",
                   {960, 10680, 7000, 255}};
    layout.legend = QPoint(2400, 8880);
    // A top left, B top right, D bottom left, C bottom right.
    layout.figures = {{'A', 480, 1200, "Label44", "Label1"},
                      {'B', 4560, 1200, "Label9", "Label5"},
                      {'C', 4560, 4560, "Label10", "Label12"},
                      {'D', 480, 4560, "Label16", "Label11"}};
    // The points are in twips. Each cable leaves a throw of C, runs sideways, rises at x 4200 or
    // 8160, crosses at y 4200, and drops to a COM connector at 3960.
    layout.cables = {
        {kCToA,
         Throw1('C'),
         Com('A'),
         {{5527, 7320}, {4200, 7320}, {4200, 4200}, {2167, 4200}, {2167, 3960}}},
        {kCToB,
         Throw2('C'),
         Com('B'),
         {{6967, 7320}, {8160, 7320}, {8160, 4200}, {6247, 4200}, {6247, 3960}}},
    };
    // The upper row's labels stand below the cables' run at 4200. Each stands 120 twips left of
    // its connector block, so at 495 wide its text centres on that connector.
    layout.terminalWidth = kConnectorPathLabelWidth;
    layout.terminals = {{"Label2_15", "IN", 6000, 7440, true},    {"Label2_9", "OUT1", 1200, 4260, false},
                        {"Label2_10", "OUT2", 2640, 4260, false}, {"Label2_11", "OUT3", 5280, 4260, false},
                        {"Label2_12", "OUT4", 6720, 4260, false}, {"Label2_16", "IN", 1920, 7440, true},
                        {"Label2_13", "OUT1", 1200, 7440, false}, {"Label2_14", "OUT2", 2640, 7440, false}};
    // Both frames use "Command1": Frame1's four buttons start at index 0 and Frame2's two start at
    // 4. That gives one array of six, in the same order as the groups sp4t then spdt.
    layout.groups = {
        {"Frame1",
         "A,B,C as SP4T Switch:",
         {9000, 2400, 2895, 2655},
         "Command1",
         0,
         360,
         {360, 900, 1440, 2040}},
        {"Frame2", "D as SPDT Switch:", {9000, 5160, 2895, 1560}, "Command1", 4, 360, {360, 900}}};

    ButtonGroup sp4t;
    sp4t.inputs = {Com('C')};
    // Every SP4T button sets all three relays, and the one off its path goes to 0. For OUT3, C at
    // 1 feeds B's COM, B at 0 picks B's port 1, and A is put at 0.
    sp4t.buttons = {
        {"IN - OUT1", {{'C', 0}, {'B', 0}, {'A', 0}}, "Label2_9", Throw1('A')},
        {"IN - OUT2", {{'C', 0}, {'B', 0}, {'A', 1}}, "Label2_10", Throw2('A')},
        {"IN - OUT3", {{'C', 1}, {'B', 0}, {'A', 0}}, "Label2_11", Throw1('B')},
        {"IN - OUT4", {{'C', 1}, {'B', 1}, {'A', 0}}, "Label2_12", Throw2('B')},
    };
    ButtonGroup spdt;
    spdt.inputs = {Com('D')};
    spdt.buttons = {
        {"IN - OUT1", {{'D', 0}}, "Label2_13", Throw1('D')},
        {"IN - OUT2", {{'D', 1}}, "Label2_14", Throw2('D')},
    };
    design.choices.relays = {'A', 'B', 'C', 'D'};
    design.choices.groups = {sp4t, spdt};
    return design;
}
} // namespace

const ConfigurationPanelSpec &Sp1_1_4::Design()
{
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
