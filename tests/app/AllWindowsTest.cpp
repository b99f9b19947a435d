// RegisterAllWindows against the names the windows ask the registry for: every one of them opens
// in the program. A name a window asks for that no folder registers would tell the operator
// "this model's panel is not available yet" at that step.
#include "AllWindows.h"
#include "FormRegistry.h"
#include "HubRouting.h"
#include "ProgramEndRecorder.h"
#include "RecordingProcessStarter.h"
#include "ScriptedDialogs.h"
#include "SharedState.h"
#include "SilentLanSearch.h"
#include "SimHidBus.h"
#include "StartRouting.h"
#include "StepTable.h"
#include "TestForm_8.h"
#include "UserSeq2.h"
#include "WindowNames.h"
#include "WindowTestState.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

struct AskedName {
    const char *name;
    const char *askedBy;
};

// The names written in the windows' code (constants and hand-off buttons); the routing and
// hand-off tables the windows use are read in AskedNames() below, so a row added to one of them
// is checked without being copied here.
// clang-format off
const AskedName kAskedNames[] = {
    {WindowNames::kStart, "every panel and the sequence editor, going back to the start window"},
    {WindowNames::kHubPanel, "the start window, the box picker, the firmware update, configuration panels"},
    {WindowNames::kFirmware, "the start window, the free-control panels, TestForm_1to2, the firmware update"},
    {"ListForm", "the hub and the configuration panels: the box picker"},
    {"EthernetFindDevicesForm", "the start window: the LAN search"},
    {"FWForm", "the firmware window: the update's progress"},
    {"EthernetForm", "the free-control panels: network settings"},
    {"UserSeq2", "the free-control panels, the schematic view, the save and recall dialog"},
    {"SaveRecallSeq", "the sequence editor"},
    {"SwitchView", "the sequence editor: the schematic"},
    {"FormMsg", "the schematic view: its question"},
    {"SwitchView_1to4", "the sequence run: run-time view"},
    {"SwitchView_2SP4T", "the sequence run: run-time view"},
    {"SwitchView_2SP6T", "the sequence run: run-time view"},
    {"TestForm_2", "the hub: Use as SP3T"},
    {"TestForm_21", "the hub: Use as DPDT"},
    {"TestForm_31", "TestForm_3: Use as 3PDT"},
    {"TestForm_32", "TestForm_3: Use as DPDT and SPDT"},
    {"Aalone_B_IN", "TestForm_3: Use as SP3T and SPDT"},
    {"C_IN", "TestForm_3: Use as SP4T"},
    {"TestForm_3", "its configuration panels, going back"},
    {"TestForm_4", "its configuration panels, going back"},
    {"TestForm_41", "TestForm_4: Use as 4PDT"},
    {"TestForm_42", "TestForm_4: Use as 3PDT and SPDT"},
    {"TestForm_43", "TestForm_4: Use as two DPDT"},
    {"Sp_1_5", "TestForm_4: Use as SP5T"},
    {"Sp1_1_4", "TestForm_4: Use as SP4T and SPDT"},
    {"Sp2_1_3", "TestForm_4: Use as two SP3T"},
    {"TRANSFER_SW", "TestForm_4: Use as transfer switch"},
    {"TestForm_8", "its configuration panels, going back"},
    {"TestForm_2SP4T", "TestForm_2SP4T_Dual, going back"},
    {"TestForm_2SP4T_Dual", "TestForm_2SP4T: ganged"},
    {"TestTemperatures", "rfswitch-temperature: its first window"},
    {"ResetSwitchesCountersForm", "rfswitch-counters: its first window"},
};
// clang-format on

std::string Text(std::string_view text)
{
    return std::string(text);
}

// Every name asked for, with who asks for it (the first asker found).
std::map<std::string, std::string> AskedNames()
{
    std::map<std::string, std::string> names;
    for (const AskedName &asked : kAskedNames)
        names.emplace(asked.name, asked.askedBy);
    for (const HubRouteRow &route : kHubRoutes)
        if (!route.panel.empty())
            names.emplace(Text(route.panel),
                          "the hub: its routing table, model " + Text(route.models.front()));
    for (const EthernetRoute &route : kEthernetRoutes)
        if (!route.panel.empty())
            names.emplace(Text(route.panel), "the start window: the Ethernet routing table");
    for (const DemoRoute &route : kDemoRoutes)
        names.emplace(Text(route.panel), "the start window: the demonstration routing table");
    for (std::string_view model : kDemoModels)
        if (const std::string_view panel = DemoPanelFor(model); !panel.empty())
            names.emplace(Text(panel), "the start window: demonstration model " + Text(model));
    for (int button = 0; const char *window = TestForm_8::ConfigurationWindow(button); ++button)
        names.emplace(window, "TestForm_8: configuration button " + std::to_string(button));
    for (const int16_t kind : {1, 2, 3, 4, 8, int(StepTable::kSingleSp4t), int(StepTable::kDualSp4t),
                               int(StepTable::kDualSp6t), int(StepTable::kSingleSp6t)}) {
        const QString panel = UserSeq2::ReturnPanelFor(kind, QStringLiteral("VK"));
        EXPECT_FALSE(panel.isEmpty())
            << "the sequence editor has no panel to go back to for box kind " << kind;
        names.emplace(panel.toStdString(),
                      "the sequence editor, going back: box kind " + std::to_string(kind));
    }
    names.emplace(UserSeq2::ReturnPanelFor(8, QStringLiteral("MTS-1")).toStdString(),
                  "the sequence editor, going back: an MTS box");
    return names;
}

class AllWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state_.enter(bus_, 0x1234);
        search_.emplace();
        SharedState &shared = Module1();
        shared.DemoMode = 1; // every window opens on a demonstration, without a box
        shared.ConnectionType = ConnectionKind::Demonstration;
        shared.DemoModelName = "VK-2SPDT-50";
        shared.WorkDir = workDir_.path().toStdString();
        dialogs.answerOkBoxes(true);
        RegisterAllWindows();
    }

    void TearDown() override
    {
        state_.leave();
        search_.reset();
    }

    ScriptedDialogs dialogs;
    ProgramEndRecorder ends;
    RecordingProcessStarter starts;

private:
    boxsim::SimHidBus bus_;
    WindowTestState state_;
    std::optional<SilentLanSearch> search_;
    QTemporaryDir workDir_;
};

TEST_F(AllWindowsTest, EveryNameAWindowAsksForOpens)
{
    for (const auto &[name, askedBy] : AskedNames()) {
        const QString window = QString::fromStdString(name);
        ASSERT_TRUE(Forms().hasCreator(window))
            << name << " (asked for by " << askedBy << ") is not registered";
        const QPointer<QWidget> opened = Forms().load(window);
        EXPECT_TRUE(opened) << name << " (asked for by " << askedBy << ") did not open";
        if (opened) {
            EXPECT_EQ(opened->objectName(), window);
        }
        EXPECT_TRUE(dialogs.messages().isEmpty())
            << name << ": " << dialogs.messages().join(QStringLiteral(" / ")).toStdString();
        dialogs.forget();
        Forms().deleteAll();
    }
}

} // namespace
