// The 24 V supply frame on every window that shows it: one size everywhere (3495 x 855 twips),
// at the window's own place, shown as the window opens the way the operator reaches it.
#include "AllWindows.h"
#include "ConfigurationRoadFixture.h"
#include "EventWaits.h"
#include "PowerSupplyFrame.h"
#include "SharedState.h"
#include "StartRouting.h"
#include "Twips.h"
#include "UserSeq2.h"
#include "WindowNames.h"

#include <QTemporaryDir>
#include <QTest>

#include <string>

namespace paneltest {
namespace {

enum class Way {
    Panel,         // the free-control panel the program shows for the model
    Configuration, // a configuration panel through its parent's button
    Editor,        // the sequence editor from the model's panel
};

struct SupplyFrameRow {
    const char *window;
    Way way;
    int left; // twips, in the window
    int top;
    const char *model = "VK-2SPDT-50";
    Road road = Road::Demo;
};

void PrintTo(const SupplyFrameRow &row, std::ostream *out)
{
    *out << row.window;
}

// clang-format off
const SupplyFrameRow kRows[] = {
    // The configuration panels of the two- and three-relay boxes and the one-to-two assembly.
    {WindowNames::kTestForm_2, Way::Configuration, 240, 240},
    {WindowNames::kTestForm_21, Way::Configuration, 240, 120},
    {WindowNames::kTestForm_31, Way::Configuration, 240, 50},
    {WindowNames::kTestForm_32, Way::Configuration, 240, 120},
    {WindowNames::kTestForm_1to2, Way::Configuration, 240, 240, "", Road::Usb},
    // The sequence editor, beside its identity boxes.
    {WindowNames::kUserSeq2, Way::Editor, 960, 405},
    // The free-control panels: top left, over "On power up - Set Last State".
    {WindowNames::kTestForm1, Way::Panel, 120, 120, "VK-1SPDT-A18"},
    {WindowNames::kHubPanel, Way::Panel, 120, 120, "VK-2SPDT-50"},
    {WindowNames::kTestForm_3, Way::Panel, 120, 120, "VK-3SPDT-A18"},
    {WindowNames::kTestForm_4, Way::Panel, 120, 120, "VK-4SPDT-A18"},
    {WindowNames::kTestForm_8, Way::Panel, 120, 120, "VK-8SPDT-A18"},
    {WindowNames::kTestForm_1to4, Way::Panel, 120, 120, "VK-1SP4T-A18"},
    {WindowNames::kTestForm_2SP4T, Way::Panel, 120, 120, "VK-2SP4T-A18"},
    {WindowNames::kTestForm_1SP6T, Way::Panel, 120, 120, "VK-1SP6T-A18"},
    {WindowNames::kTestForm_2SP6T, Way::Panel, 120, 120, "VK-2SP6T-A18"},
    {WindowNames::kMTSForm, Way::Panel, 120, 120, "VK-2MTS-18"},
    // The four-relay configuration panels.
    {WindowNames::kTestForm_41, Way::Configuration, 240, 50},
    {WindowNames::kTestForm_42, Way::Configuration, 240, 50},
    {WindowNames::kTestForm_43, Way::Configuration, 240, 50},
    {WindowNames::kSp_1_5, Way::Configuration, 240, 50},
    {WindowNames::kSp1_1_4, Way::Configuration, 240, 50},
    {WindowNames::kSp2_1_3, Way::Configuration, 240, 50},
    {WindowNames::kTRANSFER_SW, Way::Configuration, 240, 50},
    // The eight-relay configuration panels: above the figures on the title-strip page, beside the
    // legend under them on the letter-order page.
    {WindowNames::kTestForm8_82, Way::Configuration, 240, 120},
    {WindowNames::kTestForm8_82_dual, Way::Configuration, 240, 120},
    {WindowNames::kTestForm8_9, Way::Configuration, 240, 120},
    {WindowNames::kTestForm8_7_3, Way::Configuration, 240, 120},
    {WindowNames::kTestForm8_dual6_3, Way::Configuration, 240, 120},
    {WindowNames::kTestForm8_6_4, Way::Configuration, 5160, 9240},
    {WindowNames::kTestForm8_5_and_trans, Way::Configuration, 5160, 9240},
    {WindowNames::kTestForm8_4dual, Way::Configuration, 5160, 9240},
    {WindowNames::kTestForm8_DualTransfer, Way::Configuration, 5160, 9240},
};
// clang-format on

class SupplyFramePlacesTest : public ConfigurationRoadTest,
                              public ::testing::WithParamInterface<SupplyFrameRow> {
protected:
    void registerPanels() override { RegisterAllWindows(); }

    void SetUp() override
    {
        ConfigurationRoadTest::SetUp();
        Module1().WorkDir = workDir_.path().toStdString();
        UserSeq2::MeLeft = -1;
        UserSeq2::MeTop = -1;
    }

    QPointer<QWidget> openRow(const SupplyFrameRow &row)
    {
        switch (row.way) {
        case Way::Panel:
            return open(row.road, QString::fromLatin1(row.window), BoxFor(row.model)).data();
        case Way::Configuration:
            return openConfiguration(row.road, Config(row.window)).data();
        case Way::Editor:
            return openEditor(row);
        }
        return {};
    }

private:
    QPointer<QWidget> openEditor(const SupplyFrameRow &row)
    {
        const std::string_view panelName = DemoPanelFor(row.model);
        QPointer<FreeControlPanel> panel = open(
            row.road, QString::fromLatin1(panelName.data(), qsizetype(panelName.size())), BoxFor(row.model));
        if (!panel)
            return {};
        QTest::mouseClick(panel->SequenceButton, Qt::LeftButton);
        return waitForWindow(QString::fromLatin1(row.window));
    }

    QTemporaryDir workDir_;
};

TEST_P(SupplyFramePlacesTest, FrameAtItsSizeAndPlace)
{
    const SupplyFrameRow &row = GetParam();
    const QPointer<QWidget> window = openRow(row);
    ASSERT_TRUE(window) << row.window << " was not shown";
    settle();
    auto *frame = window->findChild<PowerSupplyFrame *>(QStringLiteral("PSFrame"));
    ASSERT_NE(frame, nullptr) << row.window;
    EXPECT_TRUE(frame->isVisible()) << row.window;
    EXPECT_EQ(frame->parentWidget(), window.data()) << row.window << ": placed in the window itself";
    EXPECT_EQ(frame->geometry(), TwipsRect(row.left, row.top, 3495, 855))
        << row.window << ": at (" << row.left << ", " << row.top << ") twips, 3495 x 855";
}

INSTANTIATE_TEST_SUITE_P(Windows, SupplyFramePlacesTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<SupplyFrameRow> &info) {
                             return std::string(info.param.window);
                         });

} // namespace
} // namespace paneltest
