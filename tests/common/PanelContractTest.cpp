/*
 * Checks how a panel and the dialogs it opens work together. Opening a dialog disables the panel
 * and records it as the calling form, while the panel's timers keep running. Closing the dialog
 * enables the panel again, a firmware update stops its timers, and a successful update unloads it.
 * Timers are looked up on the panel by their shared names, so LoadPanel creates them under those
 * names.
 */
#include "PanelContract.h"
#include "FormTimers.h"
#include "ProbeForms.h"
#include "ScriptedDialogs.h"
#include "WindowNames.h"

#include <QTimer>

namespace {
using PanelContractTest = FormTest;

// A panel with the timers the contract looks up by name.
ProbeForm *LoadPanel(const QString &name, bool withHeatAlarm)
{
    ProbeForm *panel = LoadProbe(name);
    AddFormTimer(panel, kPollTimerName, 1000, true);
    if (withHeatAlarm)
        AddFormTimer(panel, kHeatAlarmTimerName, 5000, true);
    return panel;
}

QTimer *TimerOf(QWidget *panel, const char *name)
{
    return panel->findChild<QTimer *>(name);
}

TEST_F(PanelContractTest, OpeningADialogDisablesThePanelWhoseTimersKeepRunning)
{
    ProbeForm *panel = LoadPanel(WindowNames::kHubPanel, true);
    panel->show();
    RegisterProbe<ProbeDialog>(WindowNames::kEthernetForm);
    // OpenFromPanel shows the dialog and disables the panel, but leaves both of the panel's timers
    // running.
    ASSERT_TRUE(OpenFromPanel(panel, WindowNames::kEthernetForm));
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_EQ(Module1().CallingForm.data(), panel);
    ASSERT_TRUE(Forms().isLoaded(WindowNames::kEthernetForm));
    EXPECT_TRUE(Forms().loaded(WindowNames::kEthernetForm)->isVisible());
    EXPECT_TRUE(TimerOf(panel, kPollTimerName)->isActive());
    EXPECT_TRUE(TimerOf(panel, kHeatAlarmTimerName)->isActive());
}

TEST_F(PanelContractTest, ClosingTheDialogEnablesThePanelAgain)
{
    ProbeHooks dialogHooks;
    // The dialog enables the panel from its query handler, so the operator's close box is enough
    // to bring the panel back.
    dialogHooks.onQueryUnload = [](UnloadMode, bool &) { EnableCallingForm(); };
    ProbeForm *panel = LoadPanel(WindowNames::kTestForm_4, true);
    panel->show();
    RegisterProbe<ProbeDialog>(WindowNames::kEthernetForm, dialogHooks);
    ASSERT_TRUE(OpenFromPanel(panel, WindowNames::kEthernetForm));
    Forms().loadedForm(WindowNames::kEthernetForm)->widget()->close(); // the operator's close box
    EXPECT_TRUE(panel->isEnabled());
}

TEST_F(PanelContractTest, DialogThatCannotOpenLeavesThePanelEnabled)
{
    ScriptedDialogs dialogs;
    dialogs.answer(MsgResult::OK);
    ProbeForm *panel = LoadPanel(WindowNames::kHubPanel, true);
    // No creator is registered for the firmware window, so the open fails after the message and
    // the panel is never disabled.
    EXPECT_FALSE(OpenFromPanel(panel, WindowNames::kFirmware));
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_EQ(dialogs.messages(), QStringList{"FirmwareInfoForm: this model's panel is not available yet"});
}

TEST_F(PanelContractTest, FirmwareUpdateStopsThePanelTimersItHas)
{
    struct Case {
        const char *panel;
        bool hasHeatAlarm;
        bool alarmRunsAfter;
    };
    // A missing heat-alarm timer is skipped without failing, and one panel kind keeps its alarm
    // running after the poll timer stops.
    const Case cases[] = {
        {WindowNames::kHubPanel, true, false},
        {WindowNames::kTestForm_2SP6T, false, false}, // no heat-alarm timer: passed over
        {WindowNames::kTestForm_1to4, true, true},    // its alarm timer is left alone
    };
    for (const Case &c : cases) {
        ProbeForm *panel = LoadPanel(c.panel, c.hasHeatAlarm);
        Module1().CallingForm = panel;
        StopCallingFormTimers();
        EXPECT_FALSE(TimerOf(panel, kPollTimerName)->isActive()) << c.panel;
        if (c.hasHeatAlarm)
            EXPECT_EQ(TimerOf(panel, kHeatAlarmTimerName)->isActive(), c.alarmRunsAfter) << c.panel;
        else
            EXPECT_EQ(TimerOf(panel, kHeatAlarmTimerName), nullptr) << c.panel;
        // Each panel is unloaded before the next case loads another, so the calling form never
        // points at a panel that stays around.
        panel->Unload();
    }
}

TEST_F(PanelContractTest, NamedTimerLookUp)
{
    ProbeForm *panel = LoadPanel(WindowNames::kMTSForm, false);
    EXPECT_TRUE(SetNamedTimerEnabled(panel, kPollTimerName, false));
    EXPECT_FALSE(SetNamedTimerEnabled(panel, kHeatAlarmTimerName, false));
    // The result is false when the panel has no timer of that name or when the panel is null.
    EXPECT_FALSE(SetNamedTimerEnabled(nullptr, kPollTimerName, false));
}

TEST_F(PanelContractTest, AGoneCallingPanelIsPassedOver)
{
    ProbeForm *panel = LoadPanel(WindowNames::kHubPanel, true);
    Module1().CallingForm = panel;
    panel->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // CallingForm empties once its panel is deleted, and the three calls that follow must then do
    // nothing.
    ASSERT_FALSE(Module1().CallingForm);
    EnableCallingForm();
    StopCallingFormTimers();
    UnloadCallingForm();
}

TEST_F(PanelContractTest, SuccessfulUpdateUnloadsTheCallingPanelByCode)
{
    ProbeForm *panel = LoadPanel(WindowNames::kTestForm_8, true);
    Module1().CallingForm = panel;
    UnloadCallingForm();
    // Unloading by code records Code as the only query mode and removes the panel from the
    // registry.
    EXPECT_EQ(panel->queryModes, std::vector<UnloadMode>{UnloadMode::Code});
    EXPECT_FALSE(Forms().isLoaded(WindowNames::kTestForm_8));
}
} // namespace
