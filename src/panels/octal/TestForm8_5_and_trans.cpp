/*
 * Combines the shared transfer switch of A to D with an SP5T of E to H on one panel. The cables
 * and terminals start from OctalTransfer's lists, and the SP5T's are appended after them.
 * design.choices.groups lists the transfer group before the SP5T, matching Frame1 and Frame2 in
 * layout.groups.
 */
#include "TestForm8_5_and_trans.h"

#include "OctalFrame.h"
#include "OctalGrid.h"
#include "OctalTransfer.h"

#include <iterator>

namespace {
using namespace octalgrid;

// The SP5T's cables, named by the first of their drawn lines (the transfer switch's are
// kTransferAToD's).
enum CableId { kE1ToG = 49, kH1ToE = 54, kH2ToF = 59 };

std::vector<CableSpec> Cables(const std::vector<FigureSpec> &figures)
{
    // The transfer switch's cables come first, and the SP5T's three cables are appended after
    // them.
    std::vector<CableSpec> cables = TransferCables(kTransferAToD, figures);
    // E's port 1 runs along the last level between the rows, then down lane 2, offset by
    // kLaneShift from the lane's middle, to the lowest level below the rows.
    cables.push_back(CableByLane(kE1ToG, Throw1('E'), Com('G'), figures, kBetweenRows[2],
                                 LaneX(2, kLaneShift), kBelowRows[2]));
    cables.push_back(
        CableByLane(kH1ToE, Throw1('H'), Com('E'), figures, kBelowRows[0], LaneX(3), kBetweenRows[0]));
    cables.push_back(CableByLane(kH2ToF, Throw2('H'), Com('F'), figures, kBelowRows[0], LaneX(kLastLane),
                                 kBetweenRows[0]));
    return cables;
}

ButtonGroup Sp5t()
{
    ButtonGroup sp5t;
    // All four SP5T relays go to rest before a button acts, and A to D keep whatever the transfer
    // switch set.
    sp5t.resetFirst = {{'E', 0}, {'F', 0}, {'G', 0}, {'H', 0}};
    sp5t.inputs = {Com('H')};
    // H picks the side: at rest it leads to E, energized it leads to F. On E's side, E at rest
    // leads to G, whose state picks OUT1 or OUT2. For OUT2 the button sets H 0, E 0 and G 1,
    // ending at G's port 2.
    sp5t.buttons = {
        {"IN - OUT1", {{'H', 0}, {'E', 0}, {'G', 0}}, "Label28", Throw1('G')},
        {"IN - OUT2", {{'H', 0}, {'E', 0}, {'G', 1}}, "Label30", Throw2('G')},
        {"IN - OUT3", {{'H', 0}, {'E', 1}}, "Label21", Throw2('E')},
        {"IN - OUT4", {{'H', 1}, {'F', 0}}, "Label22", Throw1('F')},
        {"IN - OUT5", {{'H', 1}, {'F', 1}}, "Label24", Throw2('F')},
    };
    return sp5t;
}

ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design =
        OctalConfigurationDesign(TestForm8_5_and_trans::kName, " - Transfer & SP5T Configuration",
                                 FirmwareSource::FirmwareNumber, StartingPositions("ABCDHEFG", "BD"));
    ConfigurationLayout &layout = design.layout;
    PlaceFrame(design, kLetterOrderPage, "Label25",
               "Switches A-D move together as one.  Switches E-H move together as one.", kNoteBox);
    layout.titles = {Title("Label33", "Transfer Switch", 0, 1), Title("Label27", "SP5T", 2, 3)};
    layout.noteHeadingName = "Label17";
    const std::vector<FigureSpec> figures = Figures(kLetterOrderPage, "ABEF", "CDGH");
    layout.figures = figures;
    layout.cables = Cables(figures);
    layout.terminals = TransferTerminals(kTransferAToD, figures);
    const TerminalSpec sp5t[] = {
        Input("Label32", "IN", Com('H'), figures),       Output("Label28", "OUT1", Throw1('G'), figures),
        Output("Label30", "OUT2", Throw2('G'), figures), Output("Label21", "OUT3", Throw2('E'), figures),
        Output("Label22", "OUT4", Throw1('F'), figures), Output("Label24", "OUT5", Throw2('F'), figures),
    };
    layout.terminals.insert(layout.terminals.end(), std::begin(sp5t), std::end(sp5t));
    // The transfer captions are long: its buttons take the frame's width.
    layout.groups = {
        {"Frame1",
         "A,B,C,D as  Transfer Switch:",
         {kFramesLeft, kFramesTop, kFrameWidth, 1500},
         "Command1",
         0,
         kWideButtonLeft,
         {360, 900},
         kWideButtonWidth},
        {"Frame2",
         "E,F,G,H as SP5T Switch:",
         {kFramesLeft, kFramesTop + 1680, kFrameWidth, 3120},
         "Command2",
         0,
         kButtonLeft,
         {360, 900, 1440, 1980, 2520}},
    };

    // Group 0 is the transfer switch (Frame1, Command1) and group 1 is the SP5T. Frame2's top,
    // kFramesTop + 1680, leaves 180 under Frame1's 1500-high box, and its five buttons stand 540
    // apart.
    design.choices.groups = {TransferGroup("ABCD", true), Sp5t()};
    return design;
}
} // namespace

const ConfigurationPanelSpec &TestForm8_5_and_trans::Design()
{
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
