/*
 * Uses all eight relays as a DP8T. C's two throws are IN1 and IN2, and C's COM is cabled to G's
 * COM so the SP8T tree routes the chosen input to one output. Each of the two options sets C and
 * carries its input's caption set, and IN1's option is marked as chosen. Each button resets the
 * tree and then sets G, the middle relay and the leaf.
 */
#include "TestForm8_82_dual.h"

#include "OctalFrame.h"
#include "OctalGrid.h"
#include "Sp8tTree.h"

#include <string>

namespace {
using namespace octalgrid;

constexpr int kCToG = 59; // C's COM to G's COM: whichever input is chosen, it carries the signal

// The output labels, OUT1 to OUT8.
constexpr const char *kOutputs[] = {"Label34", "Label18", "Label12", "Label13",
                                    "Label14", "Label15", "Label16", "Label17"};

ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design =
        OctalConfigurationDesign(TestForm8_82_dual::kName, " - DP8T Configuration",
                                 FirmwareSource::UsbFirmware, StartingPositions("ABDEFGHC"));
    ConfigurationLayout &layout = design.layout;
    PlaceFrame(design, "Label25", "All eight Switches  move together as one.");
    layout.titles = {{"Label20", "2 x 8 Switch", {6000, kTitleTop, 2895, 420}}};

    const std::vector<FigureSpec> figures = sp8ttree::Figures();
    layout.figures = figures;
    layout.cables = sp8ttree::Cables(figures);
    // Under everything else, so that it crosses no other cable.
    layout.cables.push_back(Cable(kCToG, Com('C'), Com('G'), figures, kLowerLane3));
    layout.terminals = {Input("Label5", "IN1", Throw1('C'), figures),
                        Input("Label7", "IN2", Throw2('C'), figures)};

    ButtonGroup dp8t;
    // Both of C's throws count as inputs, since either one may carry the signal.
    dp8t.inputs = {Throw1('C'), Throw2('C')};
    dp8t.resetFirst = sp8ttree::ResetTree();
    // IN1's captions name the buttons at first, and they also serve as the IN1 option's caption
    // set.
    const std::vector<std::string> in1 = InputCaptions("IN1", 8);
    for (int k = 0; k < 8; ++k) {
        const sp8ttree::Path path = sp8ttree::PathTo(k);
        layout.terminals.push_back(Output(kOutputs[k], sp8ttree::kOutputTexts[k], path.output, figures));
        // G first, the leaf last.
        dp8t.buttons.push_back(
            {in1[std::size_t(k)], {path.g, path.middle, path.leaf}, kOutputs[k], path.output});
    }
    design.choices.groups = {dp8t};
    // C is left out of ResetTree, so an output button keeps the chosen input.
    design.choices.options = {{0, {'C', 0}, in1, "Label5", true},
                              {0, {'C', 1}, InputCaptions("IN2", 8), "Label7"}};

    layout.groups = {Group("Frame2", "A-H as DP8T Switch:", 1680, "Command1", 8, true)};
    layout.options = InputOptions();
    return design;
}
} // namespace

const ConfigurationPanelSpec &TestForm8_82_dual::Design()
{
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
