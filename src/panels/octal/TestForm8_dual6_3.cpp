/*
 * Describes the panel that splits the eight relays into a two-input six-output switch and an SP3T.
 * MakeSpec lays out the drawings, cables and terminals, then defines two button groups. The DP6T
 * buttons never move D. Instead, two input options stand for that choice, each naming a position
 * of D and a set of six captions. Design builds the spec once.
 */
#include "TestForm8_dual6_3.h"

#include "OctalFrame.h"
#include "OctalGrid.h"

#include <string>

namespace {
using namespace octalgrid;

// Each cable is named after the first of the design's lines that draw it. D to C carries the
// signal whichever input is chosen.
enum CableId { kDToC = 33, kC1ToA = 36, kC2ToE = 41, kA2ToB = 46, kE2ToF = 49, kG2ToH = 52 };

ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design =
        OctalConfigurationDesign(TestForm8_dual6_3::kName, " - DP6T & SP3T Configuration",
                                 FirmwareSource::UsbFirmware, StartingPositions("ABCEFGHD"));
    ConfigurationLayout &layout = design.layout;
    PlaceFrame(design, "Label25",
               " Switches A-F  move together as one.                 Switches G,H move together as one.");
    layout.titles = {{"Label27", "2 x 6 Switch", {5400, kTitleTop, 2895, 420}},
                     {"Label32", "SP3T", {10800, kLowerTitleTop, 1335, 420}}};

    const std::vector<FigureSpec> figures = Figures(kTitleStripPage, "ABEF", "DCGH");
    layout.figures = figures;
    // D and C, and G and H, are neighbours in the lower row "DCGH", so both short cables can use
    // the second lower lane. C's two throws climb through different gaps to A and E, while A to B
    // and E to F stay in the upper row.
    layout.cables = {
        Cable(kDToC, Com('D'), Com('C'), figures, kLowerLane2),
        Cable(kG2ToH, Throw2('G'), Com('H'), figures, kLowerLane2),
        CableByLane(kC1ToA, Throw1('C'), Com('A'), figures, kLowerLane1, kGap01, kUpperLane2),
        CableByLane(kC2ToE, Throw2('C'), Com('E'), figures, kLowerLane1, kGap12, kUpperLane2),
        Cable(kA2ToB, Throw2('A'), Com('B'), figures, kUpperLane1),
        Cable(kE2ToF, Throw2('E'), Com('F'), figures, kUpperLane1),
    };
    layout.terminals = {
        Input("Label5", "IN1", Throw1('D'), figures),    Input("Label40", "IN2", Throw2('D'), figures),
        Output("Label19", "OUT1", Throw1('A'), figures), Output("Label18", "OUT2", Throw1('B'), figures),
        Output("Label12", "OUT3", Throw2('B'), figures), Output("Label13", "OUT4", Throw1('E'), figures),
        Output("Label14", "OUT5", Throw1('F'), figures), Output("Label15", "OUT6", Throw2('F'), figures),
        Input("Label7", "IN", Com('G'), figures),        Output("Label20", "OUT1", Throw1('G'), figures),
        Output("Label17", "OUT2", Throw1('H'), figures), Output("Label16", "OUT3", Throw2('H'), figures),
    };

    // Each row's relays in the order they go out, which differs from row to row.
    ButtonGroup dp6t;
    dp6t.inputs = {Throw1('D'), Throw2('D')};
    // D is left out here because the options below carry its position.
    dp6t.resetFirst = {{'A', 0}, {'B', 0}, {'C', 0}, {'E', 0}, {'F', 0}};
    const std::vector<std::string> in1 = InputCaptions("IN1", 6);
    // OUT2 takes C 0 into A, A 1 into B, and B 0 to Throw1('B'). OUT4 needs only E 0 and C 1,
    // since E's port 1 is already an output.
    dp6t.buttons = {
        {in1[0], {{'C', 0}, {'A', 0}}, "Label19", Throw1('A')},
        {in1[1], {{'C', 0}, {'A', 1}, {'B', 0}}, "Label18", Throw1('B')},
        {in1[2], {{'A', 1}, {'C', 0}, {'B', 1}}, "Label12", Throw2('B')},
        {in1[3], {{'E', 0}, {'C', 1}}, "Label13", Throw1('E')},
        {in1[4], {{'E', 1}, {'C', 1}, {'F', 0}}, "Label14", Throw1('F')},
        {in1[5], {{'E', 1}, {'C', 1}, {'F', 1}}, "Label15", Throw2('F')},
    };
    ButtonGroup sp3t;
    sp3t.inputs = {Com('G')};
    sp3t.resetFirst = {{'G', 0}, {'H', 0}};
    // OUT1 needs only G at 0. OUT2 and OUT3 list H before G, and G at 1 reaches H's COM.
    sp3t.buttons = {
        {"IN - OUT1", {{'G', 0}}, "Label20", Throw1('G')},
        {"IN - OUT2", {{'H', 0}, {'G', 1}}, "Label17", Throw1('H')},
        {"IN - OUT3", {{'H', 1}, {'G', 1}}, "Label16", Throw2('H')},
    };
    design.choices.groups = {dp6t, sp3t};
    // Both options act on group 0. The first one, with D at 0, carries in1, the same captions the
    // buttons are built with.
    design.choices.options = {{0, {'D', 0}, in1, "Label5", true},
                              {0, {'D', 1}, InputCaptions("IN2", 6), "Label40"}};

    const GroupSpec dp6tFrame = Group("Frame2", "  D,C,A,B,E,F as 2 x 6 Switch:", 1680, "Command1", 6, true);
    layout.groups = {dp6tFrame,
                     Group("Frame1", " G,H as SP3T Switch:", GroupBottom(dp6tFrame) + 180, "Command2", 3)};
    layout.options = InputOptions();
    return design;
}
} // namespace

const ConfigurationPanelSpec &TestForm8_dual6_3::Design()
{
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
