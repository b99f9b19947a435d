/*
 * Builds the spec of the panel that runs relays A and B together as one SP3T switch. A cable links
 * B's first throw to A's common, and three buttons each set both relays. Every activation selects
 * the first button again, and the back button returns to the hub.
 */
#include "TestForm_2.h"
#include "WindowNames.h"

namespace {
// Identifies the one cable drawn from B to A.
constexpr int kBToA = 1; // Line5, Line6, Line14

ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design;
    design.name = TestForm_2::kName;

    ConfigurationFramePolicy &policy = design.policy;
    policy.parent = WindowNames::kHubPanel;
    policy.widthTwips = 12885;
    policy.heightTwips = 8115;
    policy.reset = LoadReset::PickBoxThenClear;
    policy.identityAtActivation = IdentitySource::DeviceInfoModelNotInDemo;
    policy.trimIdentity = true;
    policy.initialMoment = InitialChoiceMoment::EveryActivation;
    // Applied on every activation, so the panel always opens on "IN - OUT1".
    policy.initialChoices = {Choice::Button(0, 0)};
    policy.supplyFirmware = FirmwareSource::DeviceFirmware;
    policy.ethernetOnAtActivation = true;
    policy.poll = PollKind::Standard;

    ConfigurationLayout &layout = design.layout;
    layout.designModel = "HNX-2SPDT-A18";
    layout.modelCaption = {8160, 360, 3495, 255};
    layout.modelLabel = {8160, 600, 3495, 375};
    layout.serialCaption = {8160, 1320, 3495, 255};
    layout.serialLabel = {8160, 1560, 3495, 375};
    layout.titles = {{"Label4", "SP3T", {4560, 1080, 1335, 420}}};
    layout.note = {"Label25", " Switches A,B  move together as one.", {840, 7680, 3975, 375}};
    layout.supplyFrame = {240, 240};
    layout.alarm = {4320, 0};
    layout.back = {"Command2", kBackToMainCaption, {8880, 4800, 2055, 915}};
    layout.legend = QPoint(120, 5880);
    layout.figures = {{'A', 240, 1920, "Label44", "Label1_0"}, {'B', 4200, 1920, "Label3", "Label9"}};
    // The cable runs from B's first throw to A's common through four corner points in twips.
    layout.cables = {
        {kBToA, Throw1('B'), Com('A'), {{1920, 4680}, {1920, 5280}, {5160, 5280}, {5160, 4680}}}};
    // At their design places the path labels centre under their connectors, but for OUT1, which
    // stands 120 twips left of port 1's.
    layout.terminalWidth = kConnectorPathLabelWidth;
    // IN is the one terminal marked true, and it sits under relay B's common, which is the group's
    // input.
    layout.terminals = {{"Label2_2", "OUT1", 840, 4920, false},
                        {"Label2_3", "OUT2", 2400, 4920, false},
                        {"Label2_17", "IN", 5640, 4920, true},
                        {"Label2_4", "OUT3", 6360, 4920, false}};
    layout.groups = {
        {"Frame2", "A,B as SP3T Switch:", {8400, 2400, 2895, 2055}, "Command1", 0, 360, {360, 900, 1470}}};

    // Each button sets B then A. For example, "IN - OUT2" keeps B at 0 so that IN reaches A, then
    // sets A to 1 so the path leaves on A's second throw, and it lights Label2_3.
    ButtonGroup sp3t;
    sp3t.inputs = {Com('B')};
    sp3t.buttons = {
        {"IN - OUT1", {{'B', 0}, {'A', 0}}, "Label2_2", Throw1('A')},
        {"IN - OUT2", {{'B', 0}, {'A', 1}}, "Label2_3", Throw2('A')},
        {"IN - OUT3", {{'B', 1}, {'A', 0}}, "Label2_4", Throw2('B')},
    };
    design.choices.relays = {'A', 'B'};
    design.choices.groups = {sp3t};
    return design;
}
} // namespace

const ConfigurationPanelSpec &TestForm_2::Design()
{
    // Built once, on the first call, and shared by every instance.
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
