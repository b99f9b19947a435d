/*
 * Lays out an SP7T of A, B, C, D, E and G and an SP3T of F and H on the title-strip page. The SP7T
 * splits at D to C and G, then C splits to A and B. G's port 1 feeds E, and G's port 2 is OUT7.
 * The SP7T group comes first in both design.choices.groups and layout.groups. The SP3T's frame is
 * placed from the bottom of the SP7T's frame.
 */
#include "TestForm8_7_3.h"

#include "OctalFrame.h"
#include "OctalGrid.h"

namespace {
using namespace octalgrid;

// Each cable is named after the first of the design's lines that draw it.
enum CableId { kD1ToC = 33, kD2ToG = 36, kC1ToA = 39, kC2ToB = 44, kG1ToE = 49, kH1ToF = 54 };

ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design =
        OctalConfigurationDesign(TestForm8_7_3::kName, " - SP7T & SP3T Configuration",
                                 FirmwareSource::FirmwareNumber, StartingPositions("ABECDGFH"));
    ConfigurationLayout &layout = design.layout;
    PlaceFrame(design, "Label25",
               " Switches A-D,E,G move together as one.         Switches F,H  move together as one.");
    layout.titles = {{"Label27", "SP7T", {5400, kTitleTop, 1335, 420}},
                     {"Label32", "SP3T", {12480, kTitleTop, 1335, 420}}};

    const std::vector<FigureSpec> figures = Figures(kTitleStripPage, "ABEF", "CDGH");
    layout.figures = figures;
    // D's throws reach C and G on kLowerLane2. Each of the four cables up to A, B, E and F climbs
    // in its own lane, from the left margin rightwards, to kUpperLane2.
    layout.cables = {
        Cable(kD1ToC, Throw1('D'), Com('C'), figures, kLowerLane2),
        Cable(kD2ToG, Throw2('D'), Com('G'), figures, kLowerLane2),
        CableByLane(kC1ToA, Throw1('C'), Com('A'), figures, kLowerLane1, kLeftMargin, kUpperLane2),
        CableByLane(kC2ToB, Throw2('C'), Com('B'), figures, kLowerLane1, kGap01, kUpperLane2),
        CableByLane(kG1ToE, Throw1('G'), Com('E'), figures, kLowerLane1, kGap12, kUpperLane2),
        CableByLane(kH1ToF, Throw1('H'), Com('F'), figures, kLowerLane1, kGap23, kUpperLane2),
    };
    layout.terminals = {
        Input("Label5", "IN", Com('D'), figures),        Output("Label34", "OUT1", Throw1('A'), figures),
        Output("Label7", "OUT2", Throw2('A'), figures),  Output("Label12", "OUT3", Throw1('B'), figures),
        Output("Label13", "OUT4", Throw2('B'), figures), Output("Label14", "OUT5", Throw1('E'), figures),
        Output("Label15", "OUT6", Throw2('E'), figures), Output("Label16", "OUT7", Throw2('G'), figures),
        Input("Label20", "IN", Com('H'), figures),       Output("Label17", "OUT1", Throw1('F'), figures),
        Output("Label18", "OUT2", Throw2('F'), figures), Output("Label19", "OUT3", Throw2('H'), figures),
    };

    ButtonGroup sp7t;
    sp7t.inputs = {Com('D')};
    // Only the SP7T's six relays are reset, so F and H keep the SP3T's path.
    sp7t.resetFirst = {{'A', 0}, {'B', 0}, {'E', 0}, {'C', 0}, {'D', 0}, {'G', 0}};
    // D picks C at rest or G energized, and C picks A or B. On G's side, rest leads to E and
    // energized is OUT7 itself. For OUT6 the button sets D 1, G 0 and E 1, ending at E's port 2.
    sp7t.buttons = {
        {"IN - OUT1", {{'D', 0}, {'C', 0}, {'A', 0}}, "Label34", Throw1('A')},
        {"IN - OUT2", {{'D', 0}, {'C', 0}, {'A', 1}}, "Label7", Throw2('A')},
        {"IN - OUT3", {{'D', 0}, {'C', 1}, {'B', 0}}, "Label12", Throw1('B')},
        {"IN - OUT4", {{'D', 0}, {'C', 1}, {'B', 1}}, "Label13", Throw2('B')},
        {"IN - OUT5", {{'D', 1}, {'G', 0}, {'E', 0}}, "Label14", Throw1('E')},
        {"IN - OUT6", {{'D', 1}, {'G', 0}, {'E', 1}}, "Label15", Throw2('E')},
        {"IN - OUT7", {{'D', 1}, {'G', 1}}, "Label16", Throw2('G')},
    };
    ButtonGroup sp3t;
    sp3t.inputs = {Com('H')};
    sp3t.resetFirst = {{'F', 0}, {'H', 0}};
    // OUT3 is H's own port 2, so that button sets only H; the other two leave H at rest and set F.
    sp3t.buttons = {
        {"IN - OUT1", {{'H', 0}, {'F', 0}}, "Label17", Throw1('F')},
        {"IN - OUT2", {{'H', 0}, {'F', 1}}, "Label18", Throw2('F')},
        {"IN - OUT3", {{'H', 1}}, "Label19", Throw2('H')},
    };
    design.choices.groups = {sp7t, sp3t};

    // The SP7T frame holds seven buttons from top 1680. The SP3T frame starts 180 below its
    // bottom, so a taller SP7T frame moves the SP3T frame down.
    const GroupSpec sp7tFrame = Group("Frame2", "  A,B,C,D,E,G as SP7T Switch:", 1680, "Command1", 7);
    layout.groups = {sp7tFrame,
                     Group("Frame1", "  F,H as SP3T Switch:", GroupBottom(sp7tFrame) + 180, "Command2", 3)};
    return design;
}
} // namespace

const ConfigurationPanelSpec &TestForm8_7_3::Design()
{
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
