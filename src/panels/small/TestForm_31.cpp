/*
 * Builds, once, the design of a configuration panel that gangs relays A, B and C of a three-relay
 * box as one 3PDT under a single master check box, for the ConfigurationPanel base. Its parent is
 * the three-relay free-control panel, so it is reached from there. MakeSpec fills the frame
 * policy, the layout and the choices; Design returns one shared spec built on first use.
 */
#include "TestForm_31.h"
#include "WindowNames.h"

namespace {
ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design;
    design.name = TestForm_31::kName;

    ConfigurationFramePolicy &policy = design.policy;
    policy.parent = WindowNames::kTestForm_3;
    policy.widthTwips = 12600;
    policy.heightTwips = 9390;
    policy.reset = LoadReset::ReconnectAndClear;
    policy.identityAtActivation = IdentitySource::ConnectionDriver;
    policy.initialMoment = InitialChoiceMoment::EveryActivation;
    // Master 0 set unchecked on every activation, as InitialChoiceMoment::EveryActivation asks.
    policy.initialChoices = {Choice::Master(0, false)};
    policy.supplyFirmware = FirmwareSource::UsbFirmware;
    policy.poll = PollKind::Standard;

    ConfigurationLayout &layout = design.layout;
    layout.designModel = "HNX-3SPDT-A18";
    layout.modelCaption = {8280, 240, 3375, 255};
    layout.modelLabel = {8280, 480, 3375, 375};
    layout.serialCaption = {8280, 1200, 3375, 255};
    layout.serialLabel = {8280, 1440, 3375, 375};
    layout.titles = {{"Label10", "3PDT", {4200, 360, 1335, 420}}};
    layout.note = {"Label25", " Switches A,B,C move together as one", {960, 8520, 3375, 255}};
    layout.supplyFrame = {240, 50};
    layout.alarm = {5640, 0};
    layout.back = {"Command1", kBackToMainCaption, {9000, 6360, 2055, 915}};
    layout.figures = {{'A', 240, 1440, "Label44", "Label1"},
                      {'B', 4320, 1440, "Label3", "Label4"},
                      {'C', 2160, 5280, "Label5", "Label9"}};
    layout.masters = {
        {"Frame1", "A,B,C as DPDT Switch:", {8040, 2160, 3735, 1335}, {8160, 2640, 3495, 495}, 4, {0, 1, 2}}};

    design.choices.relays = {'A', 'B', 'C'};
    // One master group of all three relays, index 0 of the masters above.
    design.choices.masters = {{{'A', 'B', 'C'}}};
    return design;
}
} // namespace

const ConfigurationPanelSpec &TestForm_31::Design()
{
    // Built once on the first call and shared by every TestForm_31.
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}
