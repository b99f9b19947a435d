/*
 * Supplies the settings shared by the eight-relay configuration panels, plus two helpers that
 * expand short strings into choice and caption lists. OctalConfigurationDesign fills the whole
 * policy and the identity, back-button and relay-letter parts of the spec. The calling panel then
 * adds its figures, cables, terminals and groups.
 */
#include "OctalFrame.h"

#include "TestForm_8.h"

#include <cstring>

ConfigurationPanelSpec OctalConfigurationDesign(const char *name, const char *titleSuffix,
                                                FirmwareSource firmware,
                                                std::vector<Choice> startingPositions)
{
    ConfigurationPanelSpec design;
    design.name = name;

    ConfigurationFramePolicy &policy = design.policy;
    policy.parent = TestForm_8::kName;
    policy.titleSuffix = titleSuffix;
    policy.reset = LoadReset::AllAtRest;
    policy.initialMoment = InitialChoiceMoment::AtLoad;
    // The caller's vector is moved in; its relay order becomes the order the starting positions
    // are applied.
    policy.initialChoices = std::move(startingPositions);
    policy.identityAtLoad = IdentitySource::ConnectionDriver;
    policy.identityAtActivation = IdentitySource::None;
    policy.hideTerminationsFor4050 = false;
    policy.supplyFirmware = firmware;
    policy.ethernetShowsSupplyFrame = true;
    policy.ethernetOnAtActivation = false;
    policy.poll = PollKind::Standard;
    policy.heatAlarm = false;

    ConfigurationLayout &layout = design.layout;
    // The captions' names stay clear of the panels' numbered labels ("Label7", "Label13").
    layout.modelCaptionName = "ModelNameCaption";
    layout.serialCaptionName = "SNCaption";
    layout.modelLabelName = "ModelName";
    layout.serialLabelName = "SN";
    layout.designModel = TestForm_8::kDesignModel;
    layout.back = {"Command3", kBackToMainCaption, {}};
    // The relay letters a panel's choices may refer to.
    design.choices.relays = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    return design;
}

std::vector<Choice> StartingPositions(const char *relays, const char *energized)
{
    std::vector<Choice> choices;
    // StartingPositions("ABCD", "BD") gives A rest, B energized, C rest, D energized. With the
    // default empty `energized`, every relay is at rest.
    for (const char *relay = relays; *relay; ++relay)
        choices.push_back(Choice::Relay(*relay, std::strchr(energized, *relay) != nullptr));
    return choices;
}

std::vector<std::string> InputCaptions(const char *input, int outputs)
{
    std::vector<std::string> captions;
    // InputCaptions("IN1", 3) gives "IN1 - OUT1", "IN1 - OUT2", "IN1 - OUT3"; an `outputs` of zero
    // or less gives none.
    for (int n = 1; n <= outputs; ++n)
        captions.push_back(std::string(input) + " - OUT" + std::to_string(n));
    return captions;
}
