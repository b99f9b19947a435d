// The opening of each configuration panel of the eight-relay box from TestForm_8's button: one
// command that puts every relay to rest, then each relay to its starting position in the panel's
// order; the model and serial number read; TestForm_8 unloaded; the title; the state labels of
// the relays; the design's highlights, captions and input; the cabling of the starting word.
#include "ConfigRelayFigure.h"
#include "FormRegistry.h"
#include "OctalConfigurationFixture.h"
#include "SharedState.h"
#include "WindowNames.h"

#include <QLabel>

namespace {

using namespace octaltest;

class OctalOpening : public OctalConfigurationTest,
                     public ::testing::WithParamInterface<std::pair<Opening, Road>> {};

TEST_P(OctalOpening, ResetsTheBoxThenSetsEachRelayInTurnAndShowsTheDesign)
{
    const auto &[c, road] = GetParam();
    boxsim::BoxState state = BoxFor(Config(c.panel).model);
    state.stateWord = 0x5A; // the free-control panel left relays energized
    ASSERT_TRUE(openConfiguration(road, Config(c.panel), state));
    const bool demo = road == Road::Demo;
    EXPECT_EQ(commands(), demo ? Tokens{} : Sent(c.sent));
    if (!demo) {
        EXPECT_EQ(boxWord(), c.word);
        EXPECT_EQ(config()->ModelLabel->text(), "VK-8SPDT-A18");
        EXPECT_EQ(config()->SerialLabel->text(), "11501010001");
    }
    EXPECT_FALSE(Forms().isLoaded(QString::fromLatin1(WindowNames::kTestForm_8)))
        << "TestForm_8 unloads itself by code";
    EXPECT_EQ(config()->windowTitle(), QString::fromStdString(Module1().MainCaption) + c.titleSuffix);
    EXPECT_EQ(config()->windowTitle().contains(QLatin1String("DEMO")), demo);
    for (char relay = 'A'; relay <= 'H'; ++relay)
        EXPECT_EQ(config()->figure(relay)->StateLabel->objectName().toStdString(),
                  std::string("Label1_") + c.stateLabels[relay - 'A'])
            << relay;
    checkStart(c);
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_FALSE(ends.ended());
}

INSTANTIATE_TEST_SUITE_P(Panels, OctalOpening, ::testing::ValuesIn(OnEveryRoad(Openings())),
                         [](const auto &info) {
                             return CaseName(std::string(info.param.first.panel) + "_" +
                                             RoadName(info.param.second));
                         });

} // namespace
