/*
 * Describes, once, the panel that drives a three-relay box as an SP3T (B,C) beside an SPDT (A).
 * MakeSpec sets every policy and layout field by hand, then builds the two button groups. The
 * cable, the terminals and the buttons all follow one path: in at C's COM, across C's port 2 to B.
 */
#include "Aalone_B_IN.h"
#include "WindowNames.h"

namespace {
constexpr int kCToB = 1;

ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design;
    design.name = Aalone_B_IN::kName;

    // The panel sits under kTestForm_3. initialChoices names the first button of group 0 and of
    // group 1, so every activation returns B,C and A to IN - OUT1.
    ConfigurationFramePolicy &policy = design.policy;
    policy.parent = WindowNames::kTestForm_3;
    policy.widthTwips = 12690;
    policy.heightTwips = 10935;
    policy.reset = LoadReset::ReconnectAndClear;
    policy.identityAtActivation = IdentitySource::ConnectionDriver;
    policy.hideTerminationsFor4050 = false;
    policy.initialMoment = InitialChoiceMoment::EveryActivation;
    policy.initialChoices = {Choice::Button(0, 0), Choice::Button(1, 0)};
    policy.supplyFrame = false;
    policy.poll = PollKind::None;
    policy.heatAlarm = true;

    ConfigurationLayout &layout = design.layout;
    layout.designModel = "HNX-3SPDT-A18";
    layout.modelCaption = {8880, 360, 3735, 255};
    layout.modelLabel = {9000, 720, 2895, 375};
    layout.serialCaption = {8880, 1320, 3735, 255};
    layout.serialLabel = {9000, 1680, 2895, 375};
    layout.note = {"Label25",
                   "Switch A  moves independently           Switches B,C move together as one.",
                   {840, 10320, 3255, 495}};
    layout.alarm = {5880, 0};
    layout.back = {"Command2", kBackToMainCaption, {9360, 7080, 2055, 915}};
    layout.legend = QPoint(120, 8520);
    layout.figures = {{'A', 600, 1440, "Label44", "Label4"},
                      {'B', 4680, 1440, "Label3", "Label1"},
                      {'C', 2520, 5160, "Label5", "Label9"}};
    // Listed from B's COM to C's port 2 and drawn that way: down from B at x 6360 to 8400 below C,
    // left to C's port 2 at 4920, then up into it at 7920.
    layout.cables = {
        {kCToB, Com('B'), Throw2('C'), {{6360, 4200}, {6360, 8400}, {4920, 8400}, {4920, 7920}}},
    };
    // At their design places the path labels centre under their connectors, but for C's OUT1 and
    // B's OUT2, which stand 120 twips left of theirs.
    layout.terminalWidth = kConnectorPathLabelWidth;
    layout.terminals = {{"Label2_12", "IN", 2040, 4320, true},    {"Label2_14", "OUT1", 1320, 4320, false},
                        {"Label2_15", "OUT2", 2760, 4320, false}, {"Label2_13", "IN", 3960, 8040, true},
                        {"Label2_9", "OUT1", 3120, 8040, false},  {"Label2_10", "OUT2", 5280, 4320, false},
                        {"Label2_11", "OUT3", 6840, 4320, false}};
    // The frames follow the order of choices.groups, B,C first and A second.
    layout.groups = {
        {"Frame1", "B,C as SP3T Switch:", {9000, 2400, 2895, 2175}, "Command1", 4, 240, {360, 960, 1560}},
        {"Frame5", "A as SPDT Switch:", {9000, 5280, 2895, 1695}, "Command1", 7, 240, {360, 960}},
    };

    // Read 0 as port 1 and 1 as port 2. C 0 gives OUT1 at C's port 1. C 1 sends IN over the cable
    // to B, where B 0 gives OUT2 and B 1 gives OUT3. B is set to 0 for OUT1 although the signal
    // does not reach it.
    ButtonGroup sp3t;
    sp3t.inputs = {Com('C')};
    sp3t.buttons = {
        {"IN - OUT1", {{'B', 0}, {'C', 0}}, "Label2_9", Throw1('C')},
        {"IN - OUT2", {{'B', 0}, {'C', 1}}, "Label2_10", Throw1('B')},
        {"IN - OUT3", {{'B', 1}, {'C', 1}}, "Label2_11", Throw2('B')},
    };
    ButtonGroup spdt;
    spdt.inputs = {Com('A')};
    spdt.buttons = {
        {"IN - OUT1", {{'A', 0}}, "Label2_14", Throw1('A')},
        {"IN - OUT2", {{'A', 1}}, "Label2_15", Throw2('A')},
    };
    design.choices.relays = {'A', 'B', 'C'};
    design.choices.groups = {sp3t, spdt};
    return design;
}
} // namespace

const ConfigurationPanelSpec &Aalone_B_IN::Design()
{
    // Built on first use and then shared by every Aalone_B_IN.
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
