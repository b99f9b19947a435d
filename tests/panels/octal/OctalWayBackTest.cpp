// The way back from each configuration panel of the eight-relay box, by its "Back to Main"
// button and by the close box: TestForm_8 is shown again, nothing is sent and the relays stay
// where the panel left them; TestForm_8's button then opens the panel anew, which resets the box
// and shows the design again.
#include "FormRegistry.h"
#include "OctalConfigurationFixture.h"
#include "WindowNames.h"

#include <QPushButton>

namespace {

using namespace octaltest;

enum class Leave { BackButton, CloseBox };

struct BackRow {
    const char *panel;
    Road road;
    Leave how;
};

void PrintTo(const BackRow &row, std::ostream *out)
{
    *out << row.panel << " on " << RoadName(row.road)
         << (row.how == Leave::BackButton ? ", back" : ", close box");
}

std::vector<BackRow> BackRows()
{
    std::vector<BackRow> rows;
    for (const Opening &opening : Openings())
        for (Road road : kChoiceRoads)
            for (Leave how : {Leave::BackButton, Leave::CloseBox})
                rows.push_back({opening.panel, road, how});
    return rows;
}

class OctalWayBack : public OctalConfigurationTest, public ::testing::WithParamInterface<BackRow> {
protected:
    // Every input option in turn, so each input ends on its last; every group to its last
    // button (the first, where the design shows the last chosen).
    void chooseAwayFromTheStart()
    {
        const ChoiceTable &choices = config()->design().choices;
        for (std::size_t o = 0; o < choices.options.size(); ++o)
            chooseOption(int(o));
        for (std::size_t g = 0; g < choices.groups.size(); ++g) {
            const int last = int(choices.groups[g].buttons.size()) - 1;
            press(int(g), choices.groups[g].chosenAtStart == last ? 0 : last);
        }
    }
};

TEST_P(OctalWayBack, ShowsTestForm8SendsNothingAndANewOpeningStartsOver)
{
    const auto &[panel, road, how] = GetParam();
    const Opening &start = OpeningOf(panel);
    ASSERT_TRUE(openConfiguration(road, Config(panel)));
    if (how == Leave::BackButton) {
        ASSERT_TRUE(config()->BackButton);
        EXPECT_EQ(config()->BackButton->objectName(), "Command3");
        EXPECT_EQ(config()->BackButton->text(), "Back to Main  ('Free-Control')");
    }
    chooseAwayFromTheStart();
    const int word = config()->engine().stateWord();
    ASSERT_NE(word, start.word);
    mark();
    if (how == Leave::BackButton) {
        clickBack();
    } else {
        config()->close();
        settle();
    }
    EXPECT_FALSE(config());
    QWidget *parent = Forms().loaded(QString::fromLatin1(WindowNames::kTestForm_8));
    ASSERT_TRUE(parent);
    EXPECT_TRUE(parent->isVisible());
    EXPECT_EQ(commands(), Tokens{}) << "nothing is sent on leaving";
    const bool demo = road == Road::Demo;
    if (!demo) {
        EXPECT_EQ(boxWord(), word) << "the relays stay where the panel left them";
    }
    EXPECT_FALSE(ends.ended());
    EXPECT_TRUE(dialogs.calls().empty());

    ASSERT_TRUE(reopenConfiguration(Config(panel)));
    EXPECT_EQ(commands(), demo ? Tokens{} : Sent(start.sent));
    if (!demo) {
        EXPECT_EQ(boxWord(), start.word);
    }
    checkStart(start);
}

INSTANTIATE_TEST_SUITE_P(Panels, OctalWayBack, ::testing::ValuesIn(BackRows()), [](const auto &info) {
    return CaseName(std::string(info.param.panel) + "_" + RoadName(info.param.road) +
                    (info.param.how == Leave::BackButton ? "_Back" : "_CloseBox"));
});

} // namespace
