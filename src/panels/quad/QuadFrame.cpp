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

ConfigurationFramePolicy QuadTreeFramePolicy(int heightTwips, std::vector<Choice> everyActivation)
{
    ConfigurationFramePolicy policy = QuadFramePolicy(heightTwips);
    policy.hideTerminationsFor4050 = false;
    policy.initialMoment = InitialChoiceMoment::EveryActivation;
    policy.initialChoices = std::move(everyActivation);
    policy.ethernetShowsSupplyFrame = true;
    return policy;
}
