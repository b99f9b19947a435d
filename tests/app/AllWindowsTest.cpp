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

// A window name paired with a description of who asks for it, printed when that name fails.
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
    {WindowNames::kListForm, "the hub and the configuration panels: the box picker"},
    {WindowNames::kEthernetFindDevicesForm, "the start window: the LAN search"},
    {WindowNames::kFWForm, "the firmware window: the update's progress"},
    {WindowNames::kEthernetForm, "the free-control panels: network settings"},
    {WindowNames::kUserSeq2, "the free-control panels, the schematic view, the save and recall dialog"},
    {WindowNames::kSaveRecallSeq, "the sequence editor"},
    {WindowNames::kSwitchView, "the sequence editor: the schematic"},
    {WindowNames::kFormMsg, "the schematic view: its question"},
    {WindowNames::kSwitchView_1to4, "the sequence run: run-time view"},
    {WindowNames::kSwitchView_2SP4T, "the sequence run: run-time view"},
    {WindowNames::kSwitchView_2SP6T, "the sequence run: run-time view"},
    {WindowNames::kTestForm_2, "the hub: Use as SP3T"},
    {WindowNames::kTestForm_21, "the hub: Use as DPDT"},
    {WindowNames::kTestForm_31, "TestForm_3: Use as 3PDT"},
    {WindowNames::kTestForm_32, "TestForm_3: Use as DPDT and SPDT"},
    {WindowNames::kAalone_B_IN, "TestForm_3: Use as SP3T and SPDT"},
    {WindowNames::kC_IN, "TestForm_3: Use as SP4T"},
    {WindowNames::kTestForm_3, "its configuration panels, going back"},
    {WindowNames::kTestForm_4, "its configuration panels, going back"},
    {WindowNames::kTestForm_41, "TestForm_4: Use as 4PDT"},
    {WindowNames::kTestForm_42, "TestForm_4: Use as 3PDT and SPDT"},
    {WindowNames::kTestForm_43, "TestForm_4: Use as two DPDT"},
    {WindowNames::kSp_1_5, "TestForm_4: Use as SP5T"},
    {WindowNames::kSp1_1_4, "TestForm_4: Use as SP4T and SPDT"},
    {WindowNames::kSp2_1_3, "TestForm_4: Use as two SP3T"},
    {WindowNames::kTRANSFER_SW, "TestForm_4: Use as transfer switch"},
    {WindowNames::kTestForm_8, "its configuration panels, going back"},
    {WindowNames::kTestForm_2SP4T, "TestForm_2SP4T_Dual, going back"},
    {WindowNames::kTestForm_2SP4T_Dual, "TestForm_2SP4T: ganged"},
    {WindowNames::kTestTemperatures, "rfswitch-temperature: its first window"},
    {WindowNames::kResetSwitchesCountersForm, "rfswitch-counters: its first window"},
};
// clang-format on

std::string Text(std::string_view text)
{
    // Turns a string_view into a std::string, for map keys and for joining into messages.
    return std::string(text);
}

// Every name asked for, with who asks for it (the first asker found).
std::map<std::string, std::string> AskedNames()
{
    // emplace keeps the first entry for a name, so each window is opened once and keeps its first
    // asker. The written names come first, so their descriptions win over the tables'.
    std::map<std::string, std::string> names;
    for (const AskedName &asked : kAskedNames)
        names.emplace(asked.name, asked.askedBy);
    // Hub rows with an empty panel open nothing and are skipped; the row's first model names the
    // asker.
    for (const HubRouteRow &route : kHubRoutes)
        if (!route.panel.empty())
            names.emplace(Text(route.panel),
                          "the hub: its routing table, model " + Text(route.models.front()));
    // The routing table's final catch-all row has an empty panel and is skipped here.
    for (const EthernetRoute &route : kEthernetRoutes)
        if (!route.panel.empty())
            names.emplace(Text(route.panel), "the start window: the Ethernet routing table");
    for (const DemoRoute &route : kDemoRoutes)
        names.emplace(Text(route.panel), "the start window: the demonstration routing table");
    // Each listed demonstration model is routed the way the start window routes it, so a table
    // change that moves a model to another panel is tested too.
    for (std::string_view model : kDemoModels)
        if (const std::string_view panel = DemoPanelFor(model); !panel.empty())
            names.emplace(Text(panel), "the start window: demonstration model " + Text(model));
    // The loop's condition declares the window and ends at the first button index that returns a
    // null name.
    for (int button = 0; const char *window = TestForm_8::ConfigurationWindow(button); ++button)
        names.emplace(window, "TestForm_8: configuration button " + std::to_string(button));
    for (const int16_t kind : {1, 2, 3, 4, 8, int(StepTable::kSingleSp4t), int(StepTable::kDualSp4t),
                               int(StepTable::kDualSp6t), int(StepTable::kSingleSp6t)}) {
        const QString panel = UserSeq2::ReturnPanelFor(kind, QStringLiteral("VK"));
        // A missing return panel is reported but the test goes on; the empty name still goes into
        // the map and then fails the registry check below.
        EXPECT_FALSE(panel.isEmpty())
            << "the sequence editor has no panel to go back to for box kind " << kind;
        names.emplace(panel.toStdString(),
                      "the sequence editor, going back: box kind " + std::to_string(kind));
    }
    // A model text holding "MTS" takes the MTS return panel for box kind 8, a separate case from
    // the plain kind-8 return above.
    names.emplace(UserSeq2::ReturnPanelFor(8, QStringLiteral("MTS-1")).toStdString(),
                  "the sequence editor, going back: an MTS box");
    return names;
}

class AllWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Shared state is set up before RegisterAllWindows, in demonstration mode with a
        // demonstration model and a temporary work directory, so each window can open without a
        // box.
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
        // Teardown runs in the reverse order of SetUp.
        state_.leave();
        search_.reset();
    }

    // Script the windows' message boxes and keep their texts, which the test requires to stay
    // empty.
    ScriptedDialogs dialogs;
    ProgramEndRecorder ends;
    RecordingProcessStarter starts;

private:
    boxsim::SimHidBus bus_;
    WindowTestState state_;
    // Kept in an optional, so it is built in SetUp and destroyed in TearDown for each test.
    std::optional<SilentLanSearch> search_;
    QTemporaryDir workDir_;
};

TEST_F(AllWindowsTest, EveryNameAWindowAsksForOpens)
{
    for (const auto &[name, askedBy] : AskedNames()) {
        const QString window = QString::fromStdString(name);
        // ASSERT stops at the first unregistered name, since loading it would have nothing to
        // build.
        ASSERT_TRUE(Forms().hasCreator(window))
            << name << " (asked for by " << askedBy << ") is not registered";
        // QPointer turns null if the window deletes itself while opening, so a window that closes
        // at once fails the check that it opened.
        const QPointer<QWidget> opened = Forms().load(window);
        EXPECT_TRUE(opened) << name << " (asked for by " << askedBy << ") did not open";
        if (opened) {
            EXPECT_EQ(opened->objectName(), window);
        }
        EXPECT_TRUE(dialogs.messages().isEmpty())
            << name << ": " << dialogs.messages().join(QStringLiteral(" / ")).toStdString();
        // Messages and windows are cleared after each name, so one window's messages or open
        // windows do not carry into the next check.
        dialogs.forget();
        Forms().deleteAll();
    }
}

} // namespace
