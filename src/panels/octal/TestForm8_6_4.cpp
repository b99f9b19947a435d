/*
 * Lays out an SP6T of A, B, C, E and F and an SP4T of D, G and H on the shared grid. The SP6T is a
 * cascade: C splits to A and E, and their second ports feed B and F. The SP6T's frame is drawn
 * first, at the top, yet its button group comes second in design.choices.groups, matching its
 * place in layout.groups.
 */
#include "TestForm8_6_4.h"

#include "OctalFrame.h"
#include "OctalGrid.h"

namespace {
using namespace octalgrid;

// Cables named by the first of their drawn lines.
enum CableId { kC1ToA = 33, kA2ToB = 38, kC2ToE = 41, kE2ToF = 46, kG1ToD = 49, kG2ToH = 52 };

std::vector<CableSpec> Cables(const std::vector<FigureSpec> &figures)
{
    // C's throws climb in the two left lanes to different levels between the rows, kBetweenRows[0]
    // and kBetweenRows[2]. A-to-B and E-to-F run on the middle level between them. G's throws to D
    // and H run on the first level below the rows.
    return {
        CableByLane(kC1ToA, Throw1('C'), Com('A'), figures, kBelowRows[0], LaneX(kLeftLane), kBetweenRows[0]),
        Cable(kA2ToB, Throw2('A'), Com('B'), figures, kBetweenRows[1]),
        CableByLane(kC2ToE, Throw2('C'), Com('E'), figures, kBelowRows[0], LaneX(1), kBetweenRows[2]),
        Cable(kE2ToF, Throw2('E'), Com('F'), figures, kBetweenRows[1]),
        Cable(kG1ToD, Throw1('G'), Com('D'), figures, kBelowRows[0]),
        Cable(kG2ToH, Throw2('G'), Com('H'), figures, kBelowRows[0]),
    };
}

// Command1: D, G and H.
ButtonGroup Sp4t()
{
    ButtonGroup sp4t;
    // Only the SP4T's relays are reset, so the SP6T's path stays as it was.
    sp4t.resetFirst = {{'D', 0}, {'G', 0}, {'H', 0}};
    sp4t.inputs = {Com('G')};
    sp4t.buttons = {
        {"IN -OUT1", {{'G', 0}, {'D', 0}}, "Label16", Throw1('D')},
        {"IN -OUT2", {{'G', 0}, {'D', 1}}, "Label17", Throw2('D')},
        {"IN -OUT3", {{'G', 1}, {'H', 0}}, "Label18", Throw1('H')},
        {"IN -OUT4", {{'G', 1}, {'H', 1}}, "Label19", Throw2('H')},
    };
    return sp4t;
}

// Command2: A, B, C, E and F.
ButtonGroup Sp6t()
{
    ButtonGroup sp6t;
    sp6t.resetFirst = {{'A', 0}, {'B', 0}, {'C', 0}, {'E', 0}, {'F', 0}};
    sp6t.inputs = {Com('C')};
    // C picks the side: at rest it leads to A, energized it leads to E. On each side the first
    // relay's port 1 is an output and its port 2 feeds the next relay. For OUT5 the button sets C
    // 1, E 1 and F 0, ending at F's port 1.
    sp6t.buttons = {
        {"IN - OUT1", {{'A', 0}, {'C', 0}}, "Label5", Throw1('A')},
        {"IN - OUT2", {{'A', 1}, {'C', 0}, {'B', 0}}, "Label7", Throw1('B')},
        {"IN - OUT3", {{'A', 1}, {'C', 0}, {'B', 1}}, "Label12", Throw2('B')},
        {"IN - OUT4", {{'C', 1}, {'E', 0}}, "Label13", Throw1('E')},
        {"IN - OUT5", {{'C', 1}, {'E', 1}, {'F', 0}}, "Label14", Throw1('F')},
        {"IN - OUT6", {{'C', 1}, {'E', 1}, {'F', 1}}, "Label15", Throw2('F')},
    };
    return sp6t;
}

ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design =
        OctalConfigurationDesign(TestForm8_6_4::kName, " - SP6T & SP4T Configuration",
                                 FirmwareSource::UsbFirmware, StartingPositions("ABCEFDGH"));
    ConfigurationLayout &layout = design.layout;
    PlaceFrame(design, kLetterOrderPage, "Label27",
               " Switches A-C,E,F move together as one.          Switches D,G,H move together as one.",
               kNoteBox);
    // The SP4T's relays are in the lower row only: its title goes under them.
    layout.titles = {Title("Label32", "SP6T", 0, 3), Title("Label33", "SP4T", 1, 3, 8700)};
    layout.noteHeadingName = "Label25";
    const std::vector<FigureSpec> figures = Figures(kLetterOrderPage, "ABEF", "CDGH");
    layout.figures = figures;
    layout.cables = Cables(figures);
    layout.terminals = {
        Input("Label20", "IN", Com('C'), figures),       Output("Label5", "OUT1", Throw1('A'), figures),
        Output("Label7", "OUT2", Throw1('B'), figures),  Output("Label12", "OUT3", Throw2('B'), figures),
        Output("Label13", "OUT4", Throw1('E'), figures), Output("Label14", "OUT5", Throw1('F'), figures),
        Output("Label15", "OUT6", Throw2('F'), figures), Input("Label21", "IN", Com('G'), figures),
        Output("Label16", "OUT1", Throw1('D'), figures), Output("Label17", "OUT2", Throw2('D'), figures),
        Output("Label18", "OUT3", Throw1('H'), figures), Output("Label19", "OUT4", Throw2('H'), figures),
    };
    // Group 0 is the SP4T (Command1), group 1 the SP6T (Command2), whose frame stands first.
    layout.groups = {
        {"Frame1",
         "D,G,H as SP4T Switch:",
         {kFramesLeft, kFramesTop + 3480, kFrameWidth, 2400},
         "Command1",
         0,
         kButtonLeft,
         {360, 840, 1320, 1800}},
        {"Frame2",
         "A,B,C,E,F as SP6T  Switch:",
         {kFramesLeft, kFramesTop, kFrameWidth, 3360},
         "Command2",
         0,
         kButtonLeft,
         {360, 840, 1320, 1800, 2280, 2760}},
    };

    // These groups follow the order of layout.groups, so index 0 is Frame1 and Command1. Frame1's
    // top, kFramesTop + 3480, sits 120 below Frame2's 3360-high box, and both frames space their
    // buttons 480 apart.
    design.choices.groups = {Sp4t(), Sp6t()};
    return design;
}
} // namespace

const ConfigurationPanelSpec &TestForm8_6_4::Design()
{
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
