/*
 * Builds, once, the design of a configuration panel that uses a three-relay box as a DPDT of
 * relays A and B and an SPDT of relay C, each under its own master check box, for the
 * ConfigurationPanel base. MakeSpec fills the frame policy, the layout, with an outline and title
 * framing the DPDT's figures, and the choices. Design returns one shared spec built on first use.
 */
#include "TestForm_32.h"

#include "Colors.h"
#include "WindowNames.h"

namespace {
ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design;
    design.name = TestForm_32::kName;

    ConfigurationFramePolicy &policy = design.policy;
    policy.parent = WindowNames::kTestForm_3;
    policy.widthTwips = 12600;
    policy.heightTwips = 10260;
    policy.reset = LoadReset::ReconnectAndClear;
    policy.identityAtActivation = IdentitySource::ConnectionDriver;
    // No choice is set at activation, so the relays are left as they were.
    policy.initialMoment = InitialChoiceMoment::None;
    policy.supplyFirmware = FirmwareSource::FirmwareNumber;
    policy.poll = PollKind::Standard;

    ConfigurationLayout &layout = design.layout;
    layout.designModel = "HNX-3SPDT-A18";
    layout.modelCaption = {8280, 600, 3375, 255};
    layout.modelLabel = {8280, 840, 3375, 375};
    layout.serialCaption = {8280, 1560, 3375, 255};
    layout.serialLabel = {8280, 1800, 3375, 375};
    // The DPDT's two relays framed as one switch, its title on the frame's top edge.
    layout.outlines = {{"Shape9", {120, 1320, 7815, 3615}, 2, ActiveTitleBarColor()}};
    layout.titles = {{"Label21", "DPDT", {3360, 1080, 1335, 420}},
                     {"Label11", "SPDT", {3360, 5040, 1335, 420}}};
    layout.note = {"Label25",
                   " Switches A,B  move as one.                     Switch C moves  independently.",
                   {840, 8880, 3375, 495}};
    layout.supplyFrame = {240, 120};
    layout.alarm = {4680, 480};
    layout.back = {"Command2", kBackToMainCaption, {8760, 6480, 2055, 915}};
    layout.figures = {{'A', 240, 1920, "Label44", "Label4"},
                      {'B', 4320, 1920, "Label3", "Label9"},
                      {'C', 2280, 5640, "Label5", "Label10"}};
    // Two masters in order: Frame1 over relay indices 0 and 1, Frame2 over index 2.
    layout.masters = {
        {"Frame1", "A,B as DPDT Switch:", {8280, 2520, 3375, 1575}, {8400, 3000, 3135, 495}, 4, {0, 1}},
        {"Frame2", "C as SPDT Switch:", {8280, 4200, 3375, 1575}, {8400, 4800, 3135, 495}, 5, {2}, 8.25},
    };

    design.choices.relays = {'A', 'B', 'C'};
    // The groups follow the masters' order: group 0 holds A and B, group 1 holds C.
    design.choices.masters = {{{'A', 'B'}}, {{'C'}}};
    return design;
}
} // namespace

const ConfigurationPanelSpec &TestForm_32::Design()
{
    // Built once on the first call and shared by every TestForm_32.
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
