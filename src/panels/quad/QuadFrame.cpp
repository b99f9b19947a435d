/*
 * Builds the frame policies and chrome shared by the four-relay configuration panels.
 * QuadTreeFramePolicy starts from QuadFramePolicy and changes only what the tree and transfer
 * panels do differently. QuadTreeChrome writes their fixed places for the labels, supply frame,
 * alarm and back button into a layout.
 */
#include "QuadFrame.h"

#include "TestForm_4.h"

namespace {
constexpr char kFreeControlTitle[] = "Quorvane -  USB RF SP4T Switch Controller    (Ver A1)";
}

ConfigurationFramePolicy QuadFramePolicy(int heightTwips)
{
    ConfigurationFramePolicy policy;
    policy.parent = TestForm_4::kName;
    policy.parentTitleOnReturn = kFreeControlTitle;
    policy.widthTwips = 12600;
    policy.heightTwips = heightTwips;
    policy.reset = LoadReset::ReconnectAndClear;
    policy.identityAtActivation = IdentitySource::ConnectionDriver;
    policy.supplyFirmware = FirmwareSource::FirmwareNumber;
    policy.ethernetShowsSupplyFrame = false;
    policy.poll = PollKind::Standard;
    return policy;
}

void QuadTreeChrome(ConfigurationLayout &layout)
{
    layout.designModel = "HNX-4SPDT-A18";
    layout.modelCaption = {9000, 480, 2895, 255};
    layout.modelLabel = {9000, 720, 2895, 375};
    layout.serialCaption = {9000, 1440, 2895, 255};
    layout.serialLabel = {9000, 1680, 2895, 375};
    layout.supplyFrame = kSupplyFrameCorner;
    layout.alarm = {120, 0};
    layout.back = {"Command2", kBackToMainCaption, {9360, 7080, 2055, 915}};
}

ConfigurationFramePolicy QuadTreeFramePolicy(int heightTwips, std::vector<Choice> everyActivation)
{
    ConfigurationFramePolicy policy = QuadFramePolicy(heightTwips);
    // These four assignments replace values that QuadFramePolicy set or left unset, so the base
    // policy must be built first.
    policy.hideTerminationsFor4050 = false;
    policy.initialMoment = InitialChoiceMoment::EveryActivation;
    // The choices are moved in, which is why the caller's vector is taken by value.
    policy.initialChoices = std::move(everyActivation);
    policy.ethernetShowsSupplyFrame = true;
    return policy;
}
