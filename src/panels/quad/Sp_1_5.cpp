/*
 * Describes, once, the panel that drives a four-relay box as one SP5T with IN at C's COM. MakeSpec
 * fills a single layout in place: chrome, four figures, three cables chaining C to A to D and C to
 * B, the path labels and one frame of five buttons. It then adds the single group those buttons
 * drive.
 */
#include "Sp_1_5.h"

#include "QuadFrame.h"

namespace {
enum Cable { kCToA = 1, kAToD = 2, kCToB = 3 };

ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design;
    design.name = Sp_1_5::kName;

    design.policy = QuadTreeFramePolicy(11040, {Choice::Button(0, 0)});

    ConfigurationLayout &layout = design.layout;
    QuadTreeChrome(layout);
    layout.titles = {{"Label14", "SP5T", {kTypeLabelLeft, 600, kTypeLabelWidth, kTypeLabelHeight}}};
    // Below the legend, which reaches down to 10575.
    layout.note = {"Label25", "Switches A-D move together as one.", {960, 10680, 3495, 255}};
    layout.legend = QPoint(240, 8880);
    // A top left, B top right, D bottom left, C bottom right.
    layout.figures = {{'A', 480, 1200, "Label44", "Label1"},
                      {'B', 4560, 1200, "Label9", "Label3"},
                      {'C', 4560, 4560, "Label10", "Label11"},
                      {'D', 480, 4560, "Label15", "Label5"}};
    // C's port 1 at x 5527 climbs to 4200 and enters A's COM at 2167. A's port 1 at 1447 runs
    // round the left edge at 240 and under the lower row at 8400 into D's COM. C's port 2 at 6967
    // climbs the right side at 8160 into B's COM at 6247.
    layout.cables = {
        {kCToA,
         Throw1('C'),
         Com('A'),
         {{5527, 7320}, {4200, 7320}, {4200, 4200}, {2167, 4200}, {2167, 3960}}},
        {kAToD, Throw1('A'), Com('D'), {{1447, 3960}, {240, 3960}, {240, 8400}, {2167, 8400}, {2167, 7320}}},
        {kCToB,
         Throw2('C'),
         Com('B'),
         {{6967, 7320}, {8160, 7320}, {8160, 4200}, {6247, 4200}, {6247, 3960}}},
    };
    // The upper row's labels stand below the cables' run at 4200. Each stands 120 twips left of
    // its connector block, so at 495 wide its text centres on that connector.
    layout.terminalWidth = kConnectorPathLabelWidth;
    layout.terminals = {{"Label2_15", "IN", 6000, 7440, true},    {"Label2_10", "OUT1", 1200, 7440, false},
                        {"Label2_11", "OUT2", 2640, 7440, false}, {"Label2_12", "OUT3", 2640, 4260, false},
                        {"Label2_13", "OUT4", 5280, 4260, false}, {"Label2_14", "OUT5", 6720, 4260, false}};
    layout.groups = {{"Frame1",
                      "A,B,C,D as SP5T Switch:",
                      {9000, 2400, 2895, 3195},
                      "Command1",
                      0,
                      360,
                      {360, 900, 1440, 1980, 2520}}};

    // Read 0 as port 1 and 1 as port 2. C 0 feeds A: there A 0 feeds D (D 0 is OUT1, D 1 is OUT2)
    // and A 1 is OUT3. C 1 feeds B: B 0 is OUT4 and B 1 is OUT5. Relays off the path are still set
    // to 0, so every button states all four.
    ButtonGroup sp5t;
    sp5t.inputs = {Com('C')};
    sp5t.buttons = {
        {"IN - OUT1", {{'C', 0}, {'D', 0}, {'A', 0}, {'B', 0}}, "Label2_10", Throw1('D')},
        {"IN - OUT2", {{'C', 0}, {'D', 1}, {'A', 0}, {'B', 0}}, "Label2_11", Throw2('D')},
        {"IN - OUT3", {{'C', 0}, {'D', 0}, {'A', 1}, {'B', 0}}, "Label2_12", Throw2('A')},
        {"IN - OUT4", {{'C', 1}, {'D', 0}, {'A', 0}, {'B', 0}}, "Label2_13", Throw1('B')},
        {"IN - OUT5", {{'C', 1}, {'D', 0}, {'A', 0}, {'B', 1}}, "Label2_14", Throw2('B')},
    };
    design.choices.relays = {'A', 'B', 'C', 'D'};
    design.choices.groups = {sp5t};
    return design;
}
} // namespace

const ConfigurationPanelSpec &Sp_1_5::Design()
{
    // Built on first use and then shared by every Sp_1_5.
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
