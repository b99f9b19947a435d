/*
 * Describes the dual-transfer panel as data: the shared eight-relay frame with B, D, F and H
 * starting energized, and two transfer switches drawn by one helper from two TransferDrawing
 * tables. It adds two frames of wide buttons and one button group per switch. Design builds the
 * spec once, and every panel of this kind reuses it.
 */
#include "TestForm8_DualTransfer.h"

#include "OctalFrame.h"
#include "OctalGrid.h"
#include "OctalTransfer.h"

namespace {
using namespace octalgrid;

// The second switch's cables, named by the first of their drawn lines (the first switch's are
// kTransferAToD's).
enum CableId { kE2ToF1 = 54, kG2ToH1 = 57, kE1ToG1 = 49, kF2ToH2 = 59 };

// The E-to-H counterpart of kTransferAToD, given to the same TransferCables and TransferTerminals
// calls in MakeSpec.
constexpr TransferDrawing kTransferEToH{
    .relays = "EFGH",
    .firstToSecond = kE2ToF1,
    .thirdToFourth = kG2ToH1,
    .firstToThird = kE1ToG1,
    .secondToFourth = kF2ToH2,
    .firstToThirdLaneX = LaneX(2, kLaneShift),
    .secondToFourthLaneX = LaneX(kLastLane),
    .labels = {"Label16", "Label19", "Label17", "Label20"},
};

// Both frames share this shape and differ only in name, caption, top, and the index of their first
// button in the shared Command1 array.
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
    ConfigurationLayout &layout = design.layout;
    PlaceFrame(design, kLetterOrderPage, "Label23",
               " Switches A-D  move together as one.                Switches E-H move together as one.",
               kNoteBox);
    // The index pairs 0, 1 and 2, 3 match the columns where the top row "ABEF" puts A, B and E, F.
    layout.titles = {Title("Label27", "Transfer Switch", 0, 1), Title("Label25", "Transfer Switch", 2, 3)};
    layout.noteHeadingName = "Label21";
    const std::vector<FigureSpec> figures = Figures(kLetterOrderPage, "ABEF", "CDGH");
    layout.figures = figures;
    // The A-D switch is handled first, so its cables and terminals come before those of E-H in the
    // appended lists.
    for (const TransferDrawing &transfer : {kTransferAToD, kTransferEToH}) {
        const std::vector<CableSpec> cables = TransferCables(transfer, figures);
        layout.cables.insert(layout.cables.end(), cables.begin(), cables.end());
        const std::vector<TerminalSpec> terminals = TransferTerminals(transfer, figures);
        layout.terminals.insert(layout.terminals.end(), terminals.begin(), terminals.end());
    }
    // The second frame starts at index 5 and sits 1680 twips lower than the first.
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
