/*
 * Pairs the seven-relay SP8T tree with relay C alone as an SPDT. The tree's figures and cables
 * come from sp8ttree. Its eight output labels and buttons are generated from PathTo in one loop,
 * so for each k the label, the button and OUT(k+1) agree.
 */
#include "TestForm8_82.h"

#include "OctalFrame.h"
#include "OctalGrid.h"
#include "Sp8tTree.h"

#include <string>

namespace {
using namespace octalgrid;

// The tree's output labels, OUT1 to OUT8.
constexpr const char *kOutputs[] = {"Label34", "Label7",  "Label12", "Label13",
                                    "Label14", "Label15", "Label16", "Label17"};

ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design =
        OctalConfigurationDesign(TestForm8_82::kName, " - SP8T & SPDT Configuration",
                                 FirmwareSource::FirmwareNumber, StartingPositions("ABDEFGHC"));
    ConfigurationLayout &layout = design.layout;
    PlaceFrame(design, "Label25",
               "Switches A,B, D-H move together as one.        Switch C moves independently.");
    layout.titles = {{"Label27", "SP8T", {6900, kTitleTop, 1335, 420}},
                     {"Label32", "SPDT", {480, kLowerTitleTop, 1335, 420}}};

    const std::vector<FigureSpec> figures = sp8ttree::Figures();
    layout.figures = figures;
    layout.cables = sp8ttree::Cables(figures);
    layout.terminals = {Input("Label5", "IN", Com('G'), figures), Input("Label23", "IN", Com('C'), figures),
                        Output("Label21", "OUT1", Throw1('C'), figures),
                        Output("Label20", "OUT2", Throw2('C'), figures)};

    ButtonGroup sp8t;
    sp8t.inputs = {Com('G')};
    sp8t.resetFirst = sp8ttree::ResetTree();
    // For k = 2, for instance, the loop adds OUT3 under B's port 1 and a button that sets B 0, D 1
    // and G 0.
    for (int k = 0; k < 8; ++k) {
        const char *output = sp8ttree::kOutputTexts[k];
        const sp8ttree::Path path = sp8ttree::PathTo(k);
        layout.terminals.push_back(Output(kOutputs[k], output, path.output, figures));
        // Leaf first, G last.
        sp8t.buttons.push_back(
            {std::string("IN - ") + output, {path.leaf, path.middle, path.g}, kOutputs[k], path.output});
    }
    ButtonGroup spdt;
    // Each SPDT button sets only C, and the tree's reset list leaves C out, so neither switch
    // disturbs the other.
    spdt.inputs = {Com('C')};
    spdt.buttons = {{"IN - OUT1", {{'C', 0}}, "Label21", Throw1('C')},
                    {"IN - OUT2", {{'C', 1}}, "Label20", Throw2('C')}};
    design.choices.groups = {sp8t, spdt};

    // The SPDT frame starts 180 below the bottom of the eight-button tree frame.
    const GroupSpec tree = Group("Frame2", "A,B,D,E,F,G,H as SP8T Switch:", 1680, "Command1", 8);
    layout.groups = {tree, Group("Frame1", "C as SPDT Switch:", GroupBottom(tree) + 180, "Command2", 2)};
    return design;
}
} // namespace

const ConfigurationPanelSpec &TestForm8_82::Design()
{
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
