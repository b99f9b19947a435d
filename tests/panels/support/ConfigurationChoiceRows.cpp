/*
 * Parameterized tests of configuration choices: `OnRoads` crosses each choice row with each road,
 * `PrintTo` and `ChoiceRowName` label those pairs for gtest, and `checkRow` opens the panel on the
 * road, replays the row's steps through `act`, and compares commands, state word, shown relays,
 * options, cabling and master check boxes with the row.
 */
#include "ConfigurationChoiceRows.h"

#include "CheckBoxControl.h"

#include <QTest>

#include <algorithm>
#include <cctype>

namespace paneltest {

void PrintTo(const ChoiceOnRoad &row, std::ostream *out)
{
    *out << row.c.panel << " on " << RoadName(row.road) << ": " << row.c.name;
}

std::string ChoiceRowName(const ::testing::TestParamInfo<ChoiceOnRoad> &info)
{
    // E.g. a panel name, a road name and a choice name containing spaces or '-' all become one
    // identifier, with every non-alphanumeric character turned into '_'.
    std::string name =
        std::string(info.param.c.panel) + "_" + RoadName(info.param.road) + "_" + info.param.c.name;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// Rows form the outer loop and roads the inner one, so all roads of one row sit next to each
// other.
std::vector<ChoiceOnRoad> OnRoads(const std::vector<ChoiceRow> &rows, std::initializer_list<Road> roads)
{
    std::vector<ChoiceOnRoad> onRoads;
    for (const ChoiceRow &c : rows)
        for (Road road : roads)
            onRoads.push_back({c, road});
    return onRoads;
}

void ConfigurationChoiceTest::act(const Step &step)
{
    switch (step.act) {
    case Act::Button:
        press(step.index, step.value);
        break;
    case Act::Master:
        clickMaster(step.index);
        break;
    case Act::Option:
        chooseOption(step.index);
        break;
    // A toggle always clicks the check box named `Check1_0`, whatever `step.index` holds.
    case Act::Toggle: {
        auto *box = config()->findChild<CheckBoxControl *>(QStringLiteral("Check1_0"));
        ASSERT_TRUE(box);
        QTest::mouseClick(box, Qt::LeftButton);
        settle(10);
        break;
    }
    }
}

void ConfigurationChoiceTest::checkRow()
{
    const auto &[c, road] = GetParam();
    ASSERT_TRUE(openConfiguration(road, Config(c.panel)));
    // `mark` is called after the panel opens and before the steps run.
    mark();
    for (const Step &step : c.steps)
        act(step);
    ASSERT_TRUE(config());
    EXPECT_TRUE(config()->failureText().isEmpty()) << config()->failureText().toStdString();
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_FALSE(ends.ended());

    const bool demo = road == Road::Demo;
    // The demo road sends nothing and has no box word to check; the engine's state word is checked
    // on every road.
    EXPECT_EQ(commands(), demo ? Tokens{} : c.sent);
    if (!demo) {
        EXPECT_EQ(boxWord(), c.word);
    }
    EXPECT_EQ(config()->engine().stateWord(), c.word);

    std::string expected;
    for (char relay : config()->design().choices.relays)
        expected += config()->figure(relay) ? (((c.word >> (relay - 'A')) & 1) ? '1' : '0') : '-';
    EXPECT_EQ(relaysShown(), expected);
    checkOptions(c.word);
    checkCabling(c.word);
    for (std::size_t m = 0; m < config()->design().choices.masters.size(); ++m) {
        // A master's expected state is the bit of its first member relay.
        const char first = config()->design().choices.masters[m].members.front();
        const bool on = (c.word >> (first - 'A')) & 1;
        EXPECT_EQ(config()->master(int(m))->isTicked(), on);
        EXPECT_EQ(config()->master(int(m))->text(), on ? "COM -> 2" : "COM -> 1");
    }
}

} // namespace paneltest
