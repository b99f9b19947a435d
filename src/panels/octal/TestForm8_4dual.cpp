#include "TestForm8_4dual.h"

#include "OctalFrame.h"
#include "OctalTwoRows.h"

namespace {
using namespace octal_rows;

// Cables named by the first of their drawn lines.
enum CableId { kCToD = 59, kD1ToA = 33, kD2ToB = 38, kGToH = 44, kH1ToE = 47, kH2ToF = 52 };

std::vector<std::string> Captions(const char *input)
{
    std::vector<std::string> captions;
    for (const char *output : {"OUT1", "OUT2", "OUT3", "OUT4"})
        captions.push_back(std::string(input) + " - " + output);
    return captions;
}

// One 2 x 4 switch: `input` chooses IN1 or IN2, `branch` the side, `left` and `right` the output.
ButtonGroup TwoByFour(char input, char branch, char left, char right, const char *const (&outputLabels)[4])
{
    ButtonGroup group;
    group.resetFirst = {{left, 0}, {right, 0}, {branch, 0}};
    group.inputs = {Throw1(input), Throw2(input)};
    const std::vector<std::string> captions = Captions("IN1");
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
    PlaceFrameControls(design);
    ConfigurationLayout &layout = design.layout;
    layout.titles = {Title("Label21", "2 x 4  Switch", 0, 1), Title("Label23", "2 x 4  Switch", 2, 3)};
    layout.noteHeadingName = "Label22";
    layout.note = {"Label25",
                   " Switches A-D move together as one.                 Switches E-H move together as one.",
                   kNoteBox};
    // The state labels go in screen order: the upper row first.
    layout.figures = {Figure('A', "Label1_0"), Figure('B', "Label1_1"), Figure('E', "Label1_2"),
                      Figure('F', "Label1_3"), Figure('C', "Label1_4"), Figure('D', "Label1_5"),
                      Figure('G', "Label1_6"), Figure('H', "Label1_7")};
    layout.cables = {
        Cable(kCToD, Com('C'), Com('D'), {Turn(Com('C'), kBelowRows[2]), Turn(Com('D'), kBelowRows[2])}),
        Cable(kD1ToA, Throw1('D'), Com('A'),
              {Turn(Throw1('D'), kBelowRows[0]),
               {LaneX(1), kBelowRows[0]},
               {LaneX(1), kBetweenRows[0]},
               Turn(Com('A'), kBetweenRows[0])}),
        Cable(kD2ToB, Throw2('D'), Com('B'),
              {Turn(Throw2('D'), kBelowRows[0]),
               {LaneX(2), kBelowRows[0]},
               {LaneX(2), kBetweenRows[0]},
               Turn(Com('B'), kBetweenRows[0])}),
        Cable(kGToH, Com('G'), Com('H'), {Turn(Com('G'), kBelowRows[2]), Turn(Com('H'), kBelowRows[2])}),
        Cable(kH1ToE, Throw1('H'), Com('E'),
              {Turn(Throw1('H'), kBelowRows[0]),
               {LaneX(3), kBelowRows[0]},
               {LaneX(3), kBetweenRows[0]},
               Turn(Com('E'), kBetweenRows[0])}),
        Cable(kH2ToF, Throw2('H'), Com('F'),
              {Turn(Throw2('H'), kBelowRows[0]),
               {LaneX(kLastLane), kBelowRows[0]},
               {LaneX(kLastLane), kBetweenRows[0]},
               Turn(Com('F'), kBetweenRows[0])}),
    };
    layout.terminals = {
        Terminal("Label5", "IN1", Throw1('C'), true),  Terminal("Label7", "IN2", Throw2('C'), true),
        Terminal("Label34", "OUT1", Throw1('A')),      Terminal("Label17", "OUT2", Throw2('A')),
        Terminal("Label19", "OUT3", Throw1('B')),      Terminal("Label20", "OUT4", Throw2('B')),
        Terminal("Label12", "IN1", Throw1('G'), true), Terminal("Label13", "IN2", Throw2('G'), true),
        Terminal("Label14", "OUT1", Throw1('E')),      Terminal("Label15", "OUT2", Throw2('E')),
        Terminal("Label16", "OUT3", Throw1('F')),      Terminal("Label18", "OUT4", Throw2('F')),
    };
    layout.groups = {Frame("Frame1", "  A,B,C,D as 2x4 Switch:", kFramesTop, "Command1"),
                     Frame("Frame2", "  E,F,G,H as 2x4 Switch:", kFramesTop + 3060, "Command2")};
    layout.options = {{"Option1_0", "IN1", {kButtonLeft, 300, 1000, 300}},
                      {"Option2", "IN2", {kButtonLeft + 1200, 300, 1000, 300}},
                      {"Option3", "IN1", {kButtonLeft, 300, 1000, 300}},
                      {"Option4", "IN2", {kButtonLeft + 1200, 300, 1000, 300}}};

    static const char *const kFirstOutputs[] = {"Label34", "Label17", "Label19", "Label20"};
    static const char *const kSecondOutputs[] = {"Label14", "Label15", "Label16", "Label18"};
    design.choices.groups = {TwoByFour('C', 'D', 'A', 'B', kFirstOutputs),
                             TwoByFour('G', 'H', 'E', 'F', kSecondOutputs)};
    // IN1 of each switch is chosen in the design.
    design.choices.options = {{0, {'C', 0}, Captions("IN1"), "Label5", true},
                              {0, {'C', 1}, Captions("IN2"), "Label7"},
                              {1, {'G', 0}, Captions("IN1"), "Label12", true},
                              {1, {'G', 1}, Captions("IN2"), "Label13"}};
    return design;
}
} // namespace

const ConfigurationPanelSpec &TestForm8_4dual::Design()
{
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
