/*
 * Builds the fixed design of a panel that gangs relays A and B of a two-relay box as one DPDT, and
 * hands it to the ConfigurationPanel base. MakeSpec fills three parts: the frame policy (parent
 * window, size, load reset, identity, firmware and polling), the layout of labels, relay figures
 * and the master frame, and the choices that group the relays. Design builds the spec once on
 * first use and returns that same object to every panel.
 */
#include "TestForm_21.h"

#include "Colors.h"
#include "WindowNames.h"

namespace {
ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design;
    design.name = TestForm_21::kName;

    ConfigurationFramePolicy &policy = design.policy;
    policy.parent = WindowNames::kHubPanel;
    policy.widthTwips = 12450;
    policy.heightTwips = 7845;
    policy.reset = LoadReset::ReconnectAndClearQuietly;
    policy.identityAtActivation = IdentitySource::DeviceInfo;
    policy.trimIdentity = true;
    policy.initialMoment = InitialChoiceMoment::None; // the load has just reset both relays
    policy.supplyFirmware = FirmwareSource::DeviceFirmware;
    policy.ethernetOnAtActivation = true;
    policy.poll = PollKind::StandardWithIdentity;

    ConfigurationLayout &layout = design.layout;
    layout.designModel = "HNX-2SPDT-A18";
    layout.modelCaption = {8040, 480, 3495, 255};
    layout.modelLabel = {8040, 720, 3495, 375};
    layout.serialCaption = {8040, 1320, 3495, 255};
    layout.serialLabel = {8040, 1560, 3495, 375};
    layout.titles = {{"Label9", "DPDT", {4920, 840, 1335, 420}}};
    layout.note = {"Label25", " Switches A,B  move together as one.", {840, 6840, 3975, 375}};
    layout.supplyFrame = {240, 120};
    layout.alarm = {3840, 0};
    layout.back = {"Command3", kBackToMainCaption, {8640, 4920, 2055, 915}};
    // Each figure entry gives a relay letter, the twip position of its drawing and the design
    // names of its two labels.
    layout.figures = {{'A', 240, 1920, "Label44", "Label1"}, {'B', 4200, 1920, "Label3", "Label4"}};
    // The master's "COM -> 1" is navy until its first click gives it the at-rest dark blue.
    layout.masters = {{"Frame2",
                       "A,B as DPDT Switch:",
                       {7920, 2280, 3615, 1215},
                       {8160, 2640, 3135, 495},
                       2,
                       {0, 1},
                       9.75,
                       Colors::Navy}};

    design.choices.relays = {'A', 'B'};
    // One master whose group is A and B, matching the relay indices 0 and 1 listed in
    // layout.masters.
    design.choices.masters = {{{'A', 'B'}}};
    return design;
}
} // namespace

const ConfigurationPanelSpec &TestForm_21::Design()
{
    // A function-local static is initialised once, on the first call, and the returned reference
    // stays valid for the program's life.
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
