#include "TestForm8_DualTransfer.h"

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
    kE2ToF1 = 54,
    kG2ToH1 = 57,
    kE1ToG1 = 49,
    kF2ToH2 = 59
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
        Cable(kE2ToF1, Throw2('E'), Throw1('F'),
              {Turn(Throw2('E'), kBetweenRows[0]), Turn(Throw1('F'), kBetweenRows[0])}),
        Cable(kG2ToH1, Throw2('G'), Throw1('H'),
              {Turn(Throw2('G'), kBelowRows[0]), Turn(Throw1('H'), kBelowRows[0])}),
        Cable(kE1ToG1, Throw1('E'), Throw1('G'),
              {Turn(Throw1('E'), kBetweenRows[1]),
               {LaneX(2, kLaneShift), kBetweenRows[1]},
               {LaneX(2, kLaneShift), kBelowRows[1]},
               Turn(Throw1('G'), kBelowRows[1])}),
        Cable(kF2ToH2, Throw2('F'), Throw2('H'),
              {Turn(Throw2('F'), kBetweenRows[1]),
               {LaneX(kLastLane), kBetweenRows[1]},
               {LaneX(kLastLane), kBelowRows[1]},
               Turn(Throw2('H'), kBelowRows[1])}),
    };
}

GroupSpec Frame(const char *name, const char *caption, int top, int firstIndex)
{
    // The captions are long: the buttons take the frame's width.
    return {name,       caption,         {kFramesLeft, top, kFrameWidth, 1500},
            "Command1", firstIndex,      kWideButtonLeft,
            {360, 900}, kWideButtonWidth};
}

ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design =
        OctalConfigurationDesign(TestForm8_DualTransfer::kName, " - Dual Transfer Configuration",
                                 FirmwareSource::UsbFirmware, StartingPositions("ABCDEFGH", "BDFH"));
    PlaceFrameControls(design);
    ConfigurationLayout &layout = design.layout;
    layout.titles = {Title("Label27", "Transfer Switch", 0, 1), Title("Label25", "Transfer Switch", 2, 3)};
    layout.noteHeadingName = "Label21";
    layout.note = {"Label23",
                   " Switches A-D  move together as one.                Switches E-H move together as one.",
                   kNoteBox};
    layout.figures = {Figure('A', "Label1_0"), Figure('B', "Label1_1"), Figure('C', "Label1_2"),
                      Figure('D', "Label1_3"), Figure('E', "Label1_4"), Figure('F', "Label1_5"),
                      Figure('G', "Label1_6"), Figure('H', "Label1_7")};
    layout.cables = Cables();
    layout.terminals = {
        PathTerminal("Label5", "IN1", Com('A'), true),  PathTerminal("Label18", "OUT2", Com('B')),
        PathTerminal("Label7", "OUT1", Com('C')),       PathTerminal("Label26", "IN2", Com('D'), true),
        PathTerminal("Label16", "IN1", Com('E'), true), PathTerminal("Label19", "OUT2", Com('F')),
        PathTerminal("Label17", "OUT1", Com('G')),      PathTerminal("Label20", "IN2", Com('H'), true),
    };
    layout.groups = {Frame("Frame1", "A,B,C,D as Transfer Switch:", kFramesTop, 0),
                     Frame("Frame2", "E,F,G,H as Transfer Switch:", kFramesTop + 1680, 5)};

    // Command1(0) crosses the first switch and (1) puts it straight; (5) puts the second
    // straight and (6) crosses it.
    design.choices.groups = {TransferGroup("ABCD", true), TransferGroup("EFGH", false)};
    return design;
}
} // namespace

const ConfigurationPanelSpec &TestForm8_DualTransfer::Design()
{
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
