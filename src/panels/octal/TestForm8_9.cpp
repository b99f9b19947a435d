/*
 * Builds, once, the fixed description that the SP9T panel is drawn and driven from. MakeSpec fills
 * a ConfigurationPanelSpec with the shared eight-relay frame, the relay drawings, and the cables
 * and terminals that show the tree. It also adds one button group whose entries list the relay
 * positions for each output. Design hands the same spec to every panel the constructor makes.
 */
#include "TestForm8_9.h"

#include "OctalFrame.h"
#include "OctalGrid.h"

namespace {
using namespace octalgrid;

// Each cable is named after the first of the design's lines that draw it.
enum CableId { kD1ToC = 33, kB1ToA = 34, kD2ToB = 38, kG1ToD = 43, kG2ToH = 46, kB2ToE = 49, kH1ToF = 54 };

ConfigurationPanelSpec MakeSpec()
{
    // Only the title suffix has no dash.
    ConfigurationPanelSpec design =
        OctalConfigurationDesign(TestForm8_9::kName, " SP9T Configuration", FirmwareSource::UsbFirmware,
                                 StartingPositions("ABCDEFGH"));
    ConfigurationLayout &layout = design.layout;
    PlaceFrame(design, "Label25", "All eight Switches  move together as one.");
    layout.titles = {{"Label21", "SP9T", {6900, kTitleTop, 1335, 420}}};

    // The leaves above, in the order of their outputs; the relays that choose the way below.
    const std::vector<FigureSpec> figures = Figures(kTitleStripPage, "CAEF", "DBGH");
    layout.figures = figures;
    // The two G cables leave G in opposite directions along the lower row "DBGH", so they can
    // share the third lower lane. The four cables that climb to the upper row each rise through a
    // lane of their own, so none of them cross.
    layout.cables = {
        Cable(kG1ToD, Throw1('G'), Com('D'), figures, kLowerLane3),
        Cable(kG2ToH, Throw2('G'), Com('H'), figures, kLowerLane3),
        Cable(kD2ToB, Throw2('D'), Com('B'), figures, kLowerLane2),
        CableByLane(kD1ToC, Throw1('D'), Com('C'), figures, kLowerLane1, kLeftMargin, kUpperLane2),
        CableByLane(kB1ToA, Throw1('B'), Com('A'), figures, kLowerLane1, kGap01, kUpperLane2),
        CableByLane(kB2ToE, Throw2('B'), Com('E'), figures, kLowerLane1, kGap12, kUpperLane2),
        CableByLane(kH1ToF, Throw1('H'), Com('F'), figures, kLowerLane1, kGap23, kUpperLane2),
    };
    layout.terminals = {
        Input("Label5", "IN", Com('G'), figures),        Output("Label18", "OUT1", Throw1('C'), figures),
        Output("Label7", "OUT2", Throw2('C'), figures),  Output("Label12", "OUT3", Throw1('A'), figures),
        Output("Label13", "OUT4", Throw2('A'), figures), Output("Label14", "OUT5", Throw1('E'), figures),
        Output("Label15", "OUT6", Throw2('E'), figures), Output("Label16", "OUT7", Throw1('F'), figures),
        Output("Label17", "OUT8", Throw2('F'), figures), Output("Label19", "OUT9", Throw2('H'), figures),
    };
    layout.groups = {Group("Frame2", "A-H as SP9T Switch:", 1680, "Command1", 9)};

    ButtonGroup sp9t;
    sp9t.inputs = {Com('G')};
    sp9t.resetFirst = {{'A', 0}, {'B', 0}, {'C', 0}, {'D', 0}, {'E', 0}, {'F', 0}, {'G', 0}, {'H', 0}};
    // In each entry 0 picks a relay's port-1 throw and 1 its port-2 throw, listed from the input
    // outward. For OUT3, G 0 feeds D, D 1 feeds B, B 0 feeds A, and A 0 ends at Throw1('A'). OUT9
    // needs only G 1 and H 1, because H's port 2 is itself the output.
    sp9t.buttons = {
        {"IN - OUT1", {{'G', 0}, {'D', 0}, {'C', 0}}, "Label18", Throw1('C')},
        {"IN - OUT2", {{'G', 0}, {'D', 0}, {'C', 1}}, "Label7", Throw2('C')},
        {"IN - OUT3", {{'G', 0}, {'D', 1}, {'B', 0}, {'A', 0}}, "Label12", Throw1('A')},
        {"IN - OUT4", {{'G', 0}, {'D', 1}, {'B', 0}, {'A', 1}}, "Label13", Throw2('A')},
        {"IN - OUT5", {{'G', 0}, {'D', 1}, {'B', 1}, {'E', 0}}, "Label14", Throw1('E')},
        {"IN - OUT6", {{'G', 0}, {'D', 1}, {'B', 1}, {'E', 1}}, "Label15", Throw2('E')},
        {"IN - OUT7", {{'G', 1}, {'H', 0}, {'F', 0}}, "Label16", Throw1('F')},
        {"IN - OUT8", {{'G', 1}, {'H', 0}, {'F', 1}}, "Label17", Throw2('F')},
        {"IN - OUT9", {{'G', 1}, {'H', 1}}, "Label19", Throw2('H')},
    };
    design.choices.groups = {sp9t};
    return design;
}
} // namespace

const ConfigurationPanelSpec &TestForm8_9::Design()
{
    // The spec is built on the first call only, and C++ makes that first initialization happen
    // once even if several threads call Design.
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
