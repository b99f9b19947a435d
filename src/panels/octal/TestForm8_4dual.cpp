/*
 * Describes the dual 2 x 4 panel: two identical switches built by TwoByFour, one per button frame,
 * drawn over the shared eight-figure grid. Each switch's pair of options picks its input relay's
 * state (C or G). Its four buttons pick the output through the branch relay and a leaf.
 * design.choices.groups keeps the order of layout.groups, so group 0 is Frame1 and Command1 and
 * group 1 is Frame2 and Command2. The options' first field names that group index.
 */
#include "TestForm8_4dual.h"

#include "OctalFrame.h"
#include "OctalGrid.h"

namespace {
using namespace octalgrid;

// Cables named by the first of their drawn lines.
enum CableId { kCToD = 59, kD1ToA = 33, kD2ToB = 38, kGToH = 44, kH1ToE = 47, kH2ToF = 52 };

// One 2 x 4 switch: `input` chooses IN1 or IN2, `branch` the side, `left` and `right` the output.
ButtonGroup TwoByFour(char input, char branch, char left, char right, const char *const (&outputLabels)[4])
{
    ButtonGroup group;
    // The input relay is not in the reset, so the option's choice of IN1 or IN2 stays while an
    // output button runs.
    group.resetFirst = {{left, 0}, {right, 0}, {branch, 0}};
    group.inputs = {Throw1(input), Throw2(input)};
    const std::vector<std::string> captions = InputCaptions("IN1", 4);
    // The branch relay chooses the leaf (at rest the left one, energized the right one), and the
    // leaf's state chooses the throw. For the first switch, captions[2] energizes D, leaves B at
    // rest and ends at B's port 1, OUT3.
    group.buttons = {
        {captions[0], {{branch, 0}, {left, 0}}, outputLabels[0], Throw1(left)},
        {captions[1], {{branch, 0}, {left, 1}}, outputLabels[1], Throw2(left)},
        {captions[2], {{branch, 1}, {right, 0}}, outputLabels[2], Throw1(right)},
        {captions[3], {{branch, 1}, {right, 1}}, outputLabels[3], Throw2(right)},
    };
    return group;
}

GroupSpec Frame(const char *name, const char *caption, int top, const char *buttons)
{
    // Every frame is 2880 high, and its four buttons stand 540 apart from 720 down.
    return {name,
            caption,
            {kFramesLeft, top, kFrameWidth, 2880},
            buttons,
            0,
            kButtonLeft,
            {720, 1260, 1800, 2340}};
}

ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design =
        OctalConfigurationDesign(TestForm8_4dual::kName, " - Two DP4T Configuration",
                                 FirmwareSource::UsbFirmware, StartingPositions("ABDCEFHG"));
    ConfigurationLayout &layout = design.layout;
    PlaceFrame(design, kLetterOrderPage, "Label25",
               " Switches A-D move together as one.                 Switches E-H move together as one.",
               kNoteBox);
    layout.titles = {Title("Label21", "2 x 4  Switch", 0, 1), Title("Label23", "2 x 4  Switch", 2, 3)};
    layout.noteHeadingName = "Label22";
    // The state labels go in screen order: the upper row first.
    const std::vector<FigureSpec> figures = Figures(kLetterOrderPage, "ABEF", "CDGH", "01452367");
    layout.figures = figures;
    // D's and H's throws leave on the first level below the rows and climb in lanes 1 to 4 to the
    // first level between them. The COM-to-COM links take the lowest level, kBelowRows[2], so they
    // pass under those runs.
    layout.cables = {
        Cable(kCToD, Com('C'), Com('D'), figures, kBelowRows[2]),
        CableByLane(kD1ToA, Throw1('D'), Com('A'), figures, kBelowRows[0], LaneX(1), kBetweenRows[0]),
        CableByLane(kD2ToB, Throw2('D'), Com('B'), figures, kBelowRows[0], LaneX(2), kBetweenRows[0]),
        Cable(kGToH, Com('G'), Com('H'), figures, kBelowRows[2]),
        CableByLane(kH1ToE, Throw1('H'), Com('E'), figures, kBelowRows[0], LaneX(3), kBetweenRows[0]),
        CableByLane(kH2ToF, Throw2('H'), Com('F'), figures, kBelowRows[0], LaneX(kLastLane), kBetweenRows[0]),
    };
    layout.terminals = {
        Input("Label5", "IN1", Throw1('C'), figures),    Input("Label7", "IN2", Throw2('C'), figures),
        Output("Label34", "OUT1", Throw1('A'), figures), Output("Label17", "OUT2", Throw2('A'), figures),
        Output("Label19", "OUT3", Throw1('B'), figures), Output("Label20", "OUT4", Throw2('B'), figures),
        Input("Label12", "IN1", Throw1('G'), figures),   Input("Label13", "IN2", Throw2('G'), figures),
        Output("Label14", "OUT1", Throw1('E'), figures), Output("Label15", "OUT2", Throw2('E'), figures),
        Output("Label16", "OUT3", Throw1('F'), figures), Output("Label18", "OUT4", Throw2('F'), figures),
    };
    // Frame2's top, kFramesTop + 3060, leaves 180 under Frame1's 2880-high box.
    layout.groups = {Frame("Frame1", "  A,B,C,D as 2x4 Switch:", kFramesTop, "Command1"),
                     Frame("Frame2", "  E,F,G,H as 2x4 Switch:", kFramesTop + 3060, "Command2")};
    // Each IN2 box stands 1200 to the right of its IN1 box, and the two pairs use the same
    // coordinates.
    layout.options = {{"Option1_0", "IN1", {kButtonLeft, 300, 1000, 300}},
                      {"Option2", "IN2", {kButtonLeft + 1200, 300, 1000, 300}},
                      {"Option3", "IN1", {kButtonLeft, 300, 1000, 300}},
                      {"Option4", "IN2", {kButtonLeft + 1200, 300, 1000, 300}}};

    static const char *const kFirstOutputs[] = {"Label34", "Label17", "Label19", "Label20"};
    static const char *const kSecondOutputs[] = {"Label14", "Label15", "Label16", "Label18"};
    // Each switch's output labels are passed in OUT1-to-OUT4 order, the order in which its buttons
    // index outputLabels.
    design.choices.groups = {TwoByFour('C', 'D', 'A', 'B', kFirstOutputs),
                             TwoByFour('G', 'H', 'E', 'F', kSecondOutputs)};
    // IN1 of each switch is chosen in the design.
    design.choices.options = {{0, {'C', 0}, InputCaptions("IN1", 4), "Label5", true},
                              {0, {'C', 1}, InputCaptions("IN2", 4), "Label7"},
                              {1, {'G', 0}, InputCaptions("IN1", 4), "Label12", true},
                              {1, {'G', 1}, InputCaptions("IN2", 4), "Label13"}};
    return design;
}
} // namespace

const ConfigurationPanelSpec &TestForm8_4dual::Design()
{
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
