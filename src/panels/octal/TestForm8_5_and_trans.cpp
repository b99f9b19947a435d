#include "TestForm8_5_and_trans.h"

#include "OctalFrame.h"
#include "OctalTransfer.h"
#include "OctalTwoRows.h"

namespace {
using namespace octal_rows;

// Cables named by the first of their drawn lines.
enum CableId {
    kA2ToB1 = 33,
    kC2ToD1 = 36,
    kA1ToC1 = 39,
    kB2ToD2 = 44,
    kE1ToG = 49,
    kH1ToE = 54,
    kH2ToF = 59
};

std::vector<CableSpec> Cables()
{
    return {
        Cable(kA2ToB1, Throw2('A'), Throw1('B'),
              {Turn(Throw2('A'), kBetweenRows[0]), Turn(Throw1('B'), kBetweenRows[0])}),
        Cable(kC2ToD1, Throw2('C'), Throw1('D'),
              {Turn(Throw2('C'), kBelowRows[0]), Turn(Throw1('D'), kBelowRows[0])}),
        Cable(kA1ToC1, Throw1('A'), Throw1('C'),
              {Turn(Throw1('A'), kBetweenRows[1]),
               {LaneX(kLeftLane), kBetweenRows[1]},
               {LaneX(kLeftLane), kBelowRows[1]},
               Turn(Throw1('C'), kBelowRows[1])}),
        Cable(kB2ToD2, Throw2('B'), Throw2('D'),
              {Turn(Throw2('B'), kBetweenRows[1]),
               {LaneX(2, -kLaneShift), kBetweenRows[1]},
               {LaneX(2, -kLaneShift), kBelowRows[1]},
               Turn(Throw2('D'), kBelowRows[1])}),
        Cable(kE1ToG, Throw1('E'), Com('G'),
              {Turn(Throw1('E'), kBetweenRows[2]),
               {LaneX(2, kLaneShift), kBetweenRows[2]},
               {LaneX(2, kLaneShift), kBelowRows[2]},
               Turn(Com('G'), kBelowRows[2])}),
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
}

ButtonGroup Sp5t()
{
    ButtonGroup sp5t;
    sp5t.resetFirst = {{'E', 0}, {'F', 0}, {'G', 0}, {'H', 0}};
    sp5t.inputs = {Com('H')};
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
    PlaceFrameControls(design);
    ConfigurationLayout &layout = design.layout;
    layout.titles = {Title("Label33", "Transfer Switch", 0, 1), Title("Label27", "SP5T", 2, 3)};
    layout.noteHeadingName = "Label17";
    layout.note = {"Label25", "Switches A-D move together as one.  Switches E-H move together as one.",
                   kNoteBox};
    layout.figures = {Figure('A', "Label1_0"), Figure('B', "Label1_1"), Figure('C', "Label1_2"),
                      Figure('D', "Label1_3"), Figure('E', "Label1_4"), Figure('F', "Label1_5"),
                      Figure('G', "Label1_6"), Figure('H', "Label1_7")};
    layout.cables = Cables();
    layout.terminals = {
        PathTerminal("Label5", "IN1", Com('A'), true), PathTerminal("Label18", "OUT2", Com('B')),
        PathTerminal("Label7", "OUT1", Com('C')),      PathTerminal("Label26", "IN2", Com('D'), true),
        Terminal("Label32", "IN", Com('H'), true),     Terminal("Label28", "OUT1", Throw1('G')),
        Terminal("Label30", "OUT2", Throw2('G')),      Terminal("Label21", "OUT3", Throw2('E')),
        Terminal("Label22", "OUT4", Throw1('F')),      Terminal("Label24", "OUT5", Throw2('F')),
    };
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

    design.choices.groups = {TransferGroup("ABCD", true), Sp5t()};
    return design;
}
} // namespace

const ConfigurationPanelSpec &TestForm8_5_and_trans::Design()
{
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
