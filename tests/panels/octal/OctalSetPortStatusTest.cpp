// SetPortStatus, the public method through which each configuration panel of the eight-relay
// box draws and sets a relay: only "A" to "H", exactly, are relays.
#include "ConfigRelayFigure.h"
#include "OctalConfigurationFixture.h"

#include <QLabel>

namespace {

using namespace octaltest;

// Each case is one panel's Opening row; this test uses only its panel name and its starting state
// word.
class OctalSetPortStatus : public OctalConfigurationTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(OctalSetPortStatus, TakesTheLettersAToHAlone)
{
    ASSERT_TRUE(openConfiguration(Road::Usb, Config(GetParam().panel)));
    // mark() comes before the bad names so that the empty expectation below covers only what they
    // send, not the opening's reset and starting commands.
    mark();
    // Wrong case, a letter past H, empty, two letters, a leading space before a valid or another
    // letter, and the character just before A: none of them sends or moves a shown relay.
    for (const char *name : {"a", "I", "", "AB", " A", " C", "@"})
        config()->SetPortStatus(QString::fromLatin1(name), true);
    EXPECT_EQ(commands(), Tokens{});
    EXPECT_EQ(relaysShown(), Relays(GetParam().word));

    const int start = GetParam().word;
    config()->SetPortStatus(QStringLiteral("G"), true);
    config()->SetPortStatus(QStringLiteral("B"), true);
    config()->SetPortStatus(QStringLiteral("G"), false);
    config()->SetPortStatus(QStringLiteral("H"), true);
    EXPECT_EQ(commands(), Sent("G1 B1 G0 H1"));
    // Every call sends its own command, so G1 and then G0 both go out, and G ends cleared whatever
    // the start held; for example, a start of 0x41 gives 0x01 | 0x02 | 0x80 = 0x83.
    EXPECT_EQ(relaysShown(), Relays((start & ~0x40) | 0x02 | 0x80));
    EXPECT_EQ(config()->figure('B')->StateLabel->text(), "COM -> 2");
    EXPECT_EQ(config()->figure('G')->StateLabel->text(), "COM -> 1");
    EXPECT_EQ(config()->figure('H')->StateLabel->text(), "COM -> 2");
}

INSTANTIATE_TEST_SUITE_P(Panels, OctalSetPortStatus, ::testing::ValuesIn(Openings()),
                         [](const auto &info) { return CaseName(info.param.panel); });

} // namespace
