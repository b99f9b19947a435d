/*
 * Describes, once, the panel that drives a three-relay box as one SP4T entered at C's COM.
 * MakeSpec sets the policy field by field and lays out three figures, two cables from C's throws
 * to the COMs of A and B, and five path labels. It adds one frame of four buttons and the single
 * group those buttons drive.
 */
#include "C_IN.h"
#include "WindowNames.h"

namespace {
enum Cable { kCToA = 1, kCToB = 2 };

ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design;
    design.name = C_IN::kName;

    ConfigurationFramePolicy &policy = design.policy;
    policy.parent = WindowNames::kTestForm_3;
    policy.widthTwips = 12600;
    policy.heightTwips = 10815;
    policy.reset = LoadReset::ReconnectAndClear;
    policy.identityAtActivation = IdentitySource::ConnectionDriver;
    policy.hideTerminationsFor4050 = false;
    policy.initialMoment = InitialChoiceMoment::EveryActivation;
    policy.initialChoices = {Choice::Button(0, 0)};
    policy.supplyFrame = false;
    policy.poll = PollKind::None;
    policy.heatAlarm = true;

    ConfigurationLayout &layout = design.layout;
    layout.designModel = "HNX-3SPDT-A18";
    layout.modelCaption = {9000, 480, 2895, 255};
    layout.modelLabel = {9000, 720, 2895, 375};
    layout.serialCaption = {9000, 1440, 2895, 255};
    layout.serialLabel = {9000, 1680, 2895, 375};
    layout.titles = {{"Label14", "SP4T", {3600, 600, 1335, 420}}};
    layout.note = {"Label25", "Switches A,B,C move together as one.", {960, 9960, 3495, 255}};
    layout.alarm = {120, 0};
    layout.back = {"Command2", kBackToMainCaption, {9360, 7080, 2055, 915}};
    layout.legend = QPoint(240, 8160);
    layout.figures = {{'A', 480, 1200, "Label44", "Label4"},
                      {'B', 4560, 1200, "Label9", "Label1"},
                      {'C', 2400, 4560, "Label10", "Label3"}};
    // Each cable is drawn from the upper relay's COM (A at x 2160, B at 6240) down to 7920 below
    // C. It then runs across to C's port 1 at 3360 or port 2 at 4800 and up into it at 7320.
    layout.cables = {
        {kCToA, Throw1('C'), Com('A'), {{2160, 3960}, {2160, 7920}, {3360, 7920}, {3360, 7320}}},
        {kCToB, Throw2('C'), Com('B'), {{6240, 3960}, {6240, 7920}, {4800, 7920}, {4800, 7320}}},
    };
    layout.terminalWidth = kConnectorPathLabelWidth; // at their design places, centred under their connectors
    layout.terminals = {{"Label2_13", "IN", 3840, 7440, true},
                        {"Label2_9", "OUT1", 1200, 4080, false},
                        {"Label2_10", "OUT2", 2640, 4080, false},
                        {"Label2_11", "OUT3", 5280, 4080, false},
                        {"Label2_12", "OUT4", 6720, 4080, false}};
    layout.groups = {{"Frame1",
                      "A,B,C as SP4T Switch:",
                      {9000, 2400, 2895, 2655},
                      "Command1",
                      0,
                      360,
                      {360, 900, 1440, 2040}}};

    // Read 0 as port 1 and 1 as port 2. C 0 feeds A, whose 0 and 1 give OUT1 and OUT2. C 1 feeds
    // B, whose 0 and 1 give OUT3 and OUT4. The relay off the path is still set to 0, so every
    // button states all three.
    ButtonGroup sp4t;
    sp4t.inputs = {Com('C')};
    sp4t.buttons = {
        {"IN - OUT1", {{'C', 0}, {'A', 0}, {'B', 0}}, "Label2_9", Throw1('A')},
        {"IN - OUT2", {{'C', 0}, {'A', 1}, {'B', 0}}, "Label2_10", Throw2('A')},
        {"IN - OUT3", {{'C', 1}, {'A', 0}, {'B', 0}}, "Label2_11", Throw1('B')},
        {"IN - OUT4", {{'C', 1}, {'A', 0}, {'B', 1}}, "Label2_12", Throw2('B')},
    };
    design.choices.relays = {'A', 'B', 'C'};
    design.choices.groups = {sp4t};
    return design;
}
} // namespace

const ConfigurationPanelSpec &C_IN::Design()
{
    // Built on first use and then shared by every C_IN.
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
