// Every window of the program opened the way the operator reaches it, then read as the operator
// sees it: each caption fits its control in the program's fonts, none is painted over another or
// hidden under a control, and nothing lies outside its window (CaptionCheck.h). A picture of
// each window goes to <build dir>/screens/<case>.png for a person to look at.
//
// A window is one row. Windows open in a demonstration where the program offers one, otherwise
// on USB against boxsim's simulated bus. The LAN search has no address to send to, so it sends
// nothing.
#include "AllWindows.h"
#include "CaptionCheck.h"
#include "CheckBoxControl.h"
#include "ChooseDemoForm.h"
#include "ClickableLabel.h"
#include "ConfigurationRoadFixture.h"
#include "EventWaits.h"
#include "FWForm.h"
#include "FirmwareCapabilities.h"
#include "FormMsg.h"
#include "FormRegistry.h"
#include "ResetSwitchesCountersForm.h"
#include "SaveRecallSeq.h"
#include "SequenceViews.h"
#include "SharedState.h"
#include "SilentLanSearch.h"
#include "StartRouting.h"
#include "TestForm_2SP4T.h"
#include "TestTemperatures.h"
#include "UserSeq2.h"
#include "WindowNames.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace paneltest {
namespace {

// How a window is reached.
enum class Way {
    StartWindow,      // the start window as the program opens it
    BoxPicker,        // the hub's picker, with two boxes on USB
    LanSearch,        // the start window's LAN search
    Panel,            // a free-control panel for `model` on `road`
    Configuration,    // a configuration panel through its parent's button (Config(window))
    GangedSp4t,       // the dual-SP4T panel's "Dual SP4T"
    NetworkSettings,  // a panel's "Ethernet-Config" (on USB: a demonstration does not show it)
    FirmwareInfo,     // a panel's "(fw)"
    FirmwareRecovery, // the start window's offer to recover a box found in its loader
    FirmwareProgress, // the progress window of a firmware update
    Editor,           // a panel's "User Sequence"
    EditorView,       // the editor's "View Switches"
    SaveRecall,       // the editor's "Save Sequence" (button 0) or "Recall Sequence" (button 1)
    DeleteQuestion,   // the schematic's question before it deletes a line
    Service,          // a service window started on its own, one box on USB
};

struct WindowRow {
    const char *name; // the case and its picture
    Way way;
    const char *window; // the registry name of the window looked at
    const char *model = "VK-2SPDT-50";
    Road road = Road::Demo;
    int button = 0;
};

void PrintTo(const WindowRow &row, std::ostream *out)
{
    *out << row.name;
}

// clang-format off
const WindowRow kWindows[] = {
    // The start window and its dialogs.
    {WindowNames::kStart, Way::StartWindow, WindowNames::kStart},
    {WindowNames::kListForm, Way::BoxPicker, WindowNames::kListForm, "VK-2SPDT-50", Road::Usb},
    {WindowNames::kEthernetFindDevicesForm, Way::LanSearch, WindowNames::kEthernetFindDevicesForm},
    {"EthernetForm_USB", Way::NetworkSettings, WindowNames::kEthernetForm, "VK-4SPDT-A18", Road::Usb},
    {WindowNames::kFirmware, Way::FirmwareInfo, WindowNames::kFirmware},
    {"FirmwareInfoForm_USB", Way::FirmwareInfo, WindowNames::kFirmware, "VK-2SPDT-50", Road::Usb},
    {"FirmwareInfoForm_Recovery", Way::FirmwareRecovery, WindowNames::kFirmware, "", Road::Usb},
    {WindowNames::kFWForm, Way::FirmwareProgress, WindowNames::kFWForm},
    // The free-control panels, and the hub on USB.
    {WindowNames::kTestForm1, Way::Panel, WindowNames::kTestForm1, "VK-1SPDT-A18"},
    {WindowNames::kHubPanel, Way::Panel, WindowNames::kHubPanel, "VK-2SPDT-50"},
    {"TestForm_Hub_USB", Way::Panel, WindowNames::kHubPanel, "VK-2SPDT-50", Road::Usb},
    {WindowNames::kTestForm_3, Way::Panel, WindowNames::kTestForm_3, "VK-3SPDT-A18"},
    {WindowNames::kTestForm_4, Way::Panel, WindowNames::kTestForm_4, "VK-4SPDT-A18"},
    {WindowNames::kTestForm_8, Way::Panel, WindowNames::kTestForm_8, "VK-8SPDT-A18"},
    // The multi-throw and transfer panels.
    {WindowNames::kTestForm_1to4, Way::Panel, WindowNames::kTestForm_1to4, "VK-1SP4T-A18"},
    {WindowNames::kTestForm_2SP4T, Way::Panel, WindowNames::kTestForm_2SP4T, "VK-2SP4T-A18"},
    {WindowNames::kTestForm_2SP4T_Dual, Way::GangedSp4t, WindowNames::kTestForm_2SP4T_Dual, "VK-2SP4T-A18"},
    {WindowNames::kTestForm_1SP6T, Way::Panel, WindowNames::kTestForm_1SP6T, "VK-1SP6T-A18"},
    {WindowNames::kTestForm_2SP6T, Way::Panel, WindowNames::kTestForm_2SP6T, "VK-2SP6T-A18"},
    {"MTSForm_2MTS", Way::Panel, WindowNames::kMTSForm, "VK-2MTS-18"},
    {"MTSForm_3MTS", Way::Panel, WindowNames::kMTSForm, "VK-3MTS-18"},
    // The configuration panels of the two-, three- and four-relay boxes and the one-to-two assembly.
    {WindowNames::kTestForm_2, Way::Configuration, WindowNames::kTestForm_2},
    {WindowNames::kTestForm_21, Way::Configuration, WindowNames::kTestForm_21},
    {WindowNames::kTestForm_31, Way::Configuration, WindowNames::kTestForm_31},
    {WindowNames::kTestForm_32, Way::Configuration, WindowNames::kTestForm_32},
    {WindowNames::kAalone_B_IN, Way::Configuration, WindowNames::kAalone_B_IN},
    {WindowNames::kC_IN, Way::Configuration, WindowNames::kC_IN},
    {"TestForm_1to2_USB", Way::Configuration, WindowNames::kTestForm_1to2, "", Road::Usb},
    {WindowNames::kTestForm_41, Way::Configuration, WindowNames::kTestForm_41},
    {WindowNames::kTestForm_42, Way::Configuration, WindowNames::kTestForm_42},
    {WindowNames::kTestForm_43, Way::Configuration, WindowNames::kTestForm_43},
    {WindowNames::kSp_1_5, Way::Configuration, WindowNames::kSp_1_5},
    {WindowNames::kSp1_1_4, Way::Configuration, WindowNames::kSp1_1_4},
    {WindowNames::kSp2_1_3, Way::Configuration, WindowNames::kSp2_1_3},
    {WindowNames::kTRANSFER_SW, Way::Configuration, WindowNames::kTRANSFER_SW},
    // The eight-relay configuration panels.
    {WindowNames::kTestForm8_82, Way::Configuration, WindowNames::kTestForm8_82},
    {WindowNames::kTestForm8_6_4, Way::Configuration, WindowNames::kTestForm8_6_4},
    {WindowNames::kTestForm8_5_and_trans, Way::Configuration, WindowNames::kTestForm8_5_and_trans},
    {WindowNames::kTestForm8_4dual, Way::Configuration, WindowNames::kTestForm8_4dual},
    {WindowNames::kTestForm8_82_dual, Way::Configuration, WindowNames::kTestForm8_82_dual},
    {WindowNames::kTestForm8_9, Way::Configuration, WindowNames::kTestForm8_9},
    {WindowNames::kTestForm8_7_3, Way::Configuration, WindowNames::kTestForm8_7_3},
    {WindowNames::kTestForm8_dual6_3, Way::Configuration, WindowNames::kTestForm8_dual6_3},
    {WindowNames::kTestForm8_DualTransfer, Way::Configuration, WindowNames::kTestForm8_DualTransfer},
    // The sequence editor for each box kind, and the view its "View Switches" shows.
    {"UserSeq2_1SPDT", Way::Editor, WindowNames::kUserSeq2, "VK-1SPDT-A18"},
    {"UserSeq2_2SPDT", Way::Editor, WindowNames::kUserSeq2, "VK-2SPDT-50"},
    {"UserSeq2_3SPDT", Way::Editor, WindowNames::kUserSeq2, "VK-3SPDT-A18"},
    {"UserSeq2_4SPDT", Way::Editor, WindowNames::kUserSeq2, "VK-4SPDT-A18"},
    {"UserSeq2_8SPDT", Way::Editor, WindowNames::kUserSeq2, "VK-8SPDT-A18"},
    {"UserSeq2_2MTS", Way::Editor, WindowNames::kUserSeq2, "VK-2MTS-18"},
    {"UserSeq2_3MTS", Way::Editor, WindowNames::kUserSeq2, "VK-3MTS-18"},
    {"UserSeq2_1SP4T", Way::Editor, WindowNames::kUserSeq2, "VK-1SP4T-A18"},
    {"UserSeq2_2SP4T", Way::Editor, WindowNames::kUserSeq2, "VK-2SP4T-A18"},
    {"UserSeq2_1SP6T", Way::Editor, WindowNames::kUserSeq2, "VK-1SP6T-A18"},
    {"UserSeq2_2SP6T", Way::Editor, WindowNames::kUserSeq2, "VK-2SP6T-A18"},
    {WindowNames::kFormMsg, Way::DeleteQuestion, WindowNames::kFormMsg, "VK-2SPDT-50"},
    {"SwitchView_1SPDT", Way::EditorView, WindowNames::kSwitchView, "VK-1SPDT-A18"},
    {"SwitchView_2SPDT", Way::EditorView, WindowNames::kSwitchView, "VK-2SPDT-50"},
    {"SwitchView_3SPDT", Way::EditorView, WindowNames::kSwitchView, "VK-3SPDT-A18"},
    {"SwitchView_4SPDT", Way::EditorView, WindowNames::kSwitchView, "VK-4SPDT-A18"},
    {"SwitchView_8SPDT", Way::EditorView, WindowNames::kSwitchView, "VK-8SPDT-A18"},
    {"SwitchView_2MTS", Way::EditorView, WindowNames::kSwitchView, "VK-2MTS-18"},
    {"SwitchView_3MTS", Way::EditorView, WindowNames::kSwitchView, "VK-3MTS-18"},
    {WindowNames::kSwitchView_1to4, Way::EditorView, WindowNames::kSwitchView_1to4, "VK-1SP4T-A18"},
    {WindowNames::kSwitchView_2SP4T, Way::EditorView, WindowNames::kSwitchView_2SP4T, "VK-2SP4T-A18"},
    {"SwitchView_2SP6T_1SP6T", Way::EditorView, WindowNames::kSwitchView_2SP6T, "VK-1SP6T-A18"},
    {WindowNames::kSwitchView_2SP6T, Way::EditorView, WindowNames::kSwitchView_2SP6T, "VK-2SP6T-A18"},
    {"SaveRecallSeq_Save", Way::SaveRecall, WindowNames::kSaveRecallSeq, "VK-2SPDT-50", Road::Demo, 0},
    {"SaveRecallSeq_Recall", Way::SaveRecall, WindowNames::kSaveRecallSeq, "VK-2SPDT-50", Road::Demo, 1},
    // The service windows, each a program of its own.
    {WindowNames::kTestTemperatures, Way::Service, WindowNames::kTestTemperatures, "VK-8SPDT-A18", Road::Usb},
    {WindowNames::kResetSwitchesCountersForm, Way::Service, WindowNames::kResetSwitchesCountersForm, "VK-8SPDT-A18", Road::Usb},
    // The SP6T panels over Telnet: the long connection text at the top edge, over the heading.
    {"TestForm_1SP6T_Telnet", Way::Panel, WindowNames::kTestForm_1SP6T, "VK-1SP6T-A18", Road::Telnet},
    {"TestForm_2SP6T_Telnet", Way::Panel, WindowNames::kTestForm_2SP6T, "VK-2SP6T-A18", Road::Telnet},
};
// clang-format on

// The build folder: RFSW_BUILD_DIR, else the folder above the test program that holds the
// CMake cache.
QString BuildDir()
{
    const QString given = qEnvironmentVariable("RFSW_BUILD_DIR");
    if (!given.isEmpty())
        return given;
    QDir dir(QCoreApplication::applicationDirPath());
    do {
        if (QFileInfo::exists(dir.filePath(QStringLiteral("CMakeCache.txt"))))
            return dir.absolutePath();
    } while (dir.cdUp());
    return QCoreApplication::applicationDirPath();
}

class WindowCaptionsTest : public ConfigurationRoadTest, public ::testing::WithParamInterface<WindowRow> {
protected:
    static constexpr int kModalWaitMs = 8000;

    void registerPanels() override { RegisterAllWindows(); }

    void SetUp() override
    {
        ConfigurationRoadTest::SetUp();
        search_.emplace();
        Module1().WorkDir = workDir_.path().toStdString();
        UserSeq2::MeLeft = -1;
        UserSeq2::MeTop = -1;
        SaveRecallSeq::LastSeqNo = 0;
        SaveRecallSeq::LastSeqName.clear();
        dialogs.answerOkBoxes(true);
    }

    void TearDown() override
    {
        ConfigurationRoadTest::TearDown();
        SetSequenceViewsFactory({});
        search_.reset();
    }

    // Opens the row's window and looks at it (from inside its modal loop when it is modal).
    void openAndLook(const WindowRow &row)
    {
        const QString window = QString::fromLatin1(row.window);
        switch (row.way) {
        case Way::StartWindow:
            look(row, startWindow().data());
            return;
        case Way::BoxPicker:
            bus.addBox(BoxFor(row.model, "11501010001"));
            bus.addBox(BoxFor(row.model, "11501010002"));
            lookModal(row, [this] {
                if (QPointer<ChooseDemoForm> start = startWindow())
                    start->Command3_Click();
            });
            return;
        case Way::LanSearch:
            lookModal(row, [this] {
                if (QPointer<ChooseDemoForm> start = startWindow())
                    start->Command5_Click();
            });
            return;
        case Way::Panel:
            look(row, open(row.road, window, BoxFor(row.model)).data());
            return;
        case Way::Configuration:
            look(row, openConfiguration(row.road, Config(row.window)).data());
            return;
        case Way::GangedSp4t:
            if (auto *dual = qobject_cast<TestForm_2SP4T *>(openPanelFor(row).data()))
                QTest::mouseClick(dual->Command2, Qt::LeftButton);
            look(row, waitForWindow(window).data());
            return;
        case Way::NetworkSettings:
            if (QPointer<FreeControlPanel> panel = openPanelFor(row))
                clickShown(row, panel->Ethernet_Command);
            look(row, waitForWindow(window).data());
            return;
        case Way::FirmwareInfo:
            if (QPointer<FreeControlPanel> panel = openPanelFor(row))
                clickShown(row, panel->LabelFW);
            look(row, waitForWindow(window).data());
            return;
        case Way::FirmwareRecovery:
            openRecovery();
            look(row, waitForWindow(window).data());
            return;
        case Way::FirmwareProgress:
            look(row, showProgress().data());
            return;
        case Way::Editor:
            look(row, openEditor(row).data());
            return;
        case Way::EditorView:
            if (QPointer<UserSeq2> editor = openEditor(row))
                QTest::mouseClick(editor->Check3, Qt::LeftButton);
            look(row, waitForWindow(window).data());
            return;
        case Way::SaveRecall: {
            QPointer<UserSeq2> editor = openEditor(row);
            if (!editor)
                return;
            lookModal(row, [editor, &row] {
                if (editor)
                    QTest::mouseClick(editor->Command4[size_t(row.button)], Qt::LeftButton);
            });
            return;
        }
        case Way::DeleteQuestion: {
            if (QPointer<UserSeq2> editor = openEditor(row))
                QTest::mouseClick(editor->Check3, Qt::LeftButton);
            const QPointer<QWidget> view = waitForWindow(QString::fromLatin1(WindowNames::kSwitchView));
            ASSERT_TRUE(view) << row.name;
            lookModal(row, [view] {
                const QPointer<FormMsg> question = Forms().form<FormMsg>(QString::fromLatin1(FormMsg::kName));
                if (question && view)
                    question->AskBeside(*view, FormMsg::Question(QStringLiteral("BIN")));
            });
            return;
        }
        case Way::Service:
            bus.addBox(BoxFor(row.model));
            Forms().show(window);
            look(row, waitForWindow(window).data());
            return;
        }
    }

private:
    QPointer<ChooseDemoForm> startWindow()
    {
        QPointer<ChooseDemoForm> start =
            Forms().form<ChooseDemoForm>(QString::fromLatin1(ChooseDemoForm::kName));
        if (!start)
            return {};
        start->show();
        return qobject_cast<ChooseDemoForm *>(
            waitForWindow(QString::fromLatin1(ChooseDemoForm::kName)).data());
    }

    // The free-control panel the program shows for the row's model.
    QPointer<FreeControlPanel> openPanelFor(const WindowRow &row)
    {
        const std::string_view panel = DemoPanelFor(row.model);
        return open(row.road, QString::fromLatin1(panel.data(), qsizetype(panel.size())), BoxFor(row.model));
    }

    void clickShown(const WindowRow &row, QWidget *control)
    {
        if (!control || !control->isVisible()) {
            ADD_FAILURE() << row.name << ": the panel does not show "
                          << (control ? control->objectName() : QStringLiteral("it")).toStdString();
            return;
        }
        QTest::mouseClick(control, Qt::LeftButton);
    }

    QPointer<UserSeq2> openEditor(const WindowRow &row)
    {
        QPointer<FreeControlPanel> panel = openPanelFor(row);
        if (!panel)
            return {};
        clickShown(row, panel->SequenceButton);
        QPointer<UserSeq2> editor =
            qobject_cast<UserSeq2 *>(waitForWindow(QString::fromLatin1(UserSeq2::kName)).data());
        if (editor)
            waitFor([&editor] { return !editor || editor->gridInitialized(); });
        settle();
        return editor;
    }

    // A box whose firmware is damaged: the start window's "USB" offers to recover it; the
    // operator says yes.
    void openRecovery()
    {
        boxsim::BoxState damaged;
        damaged.serialNumber = kDamagedFirmwareSerial;
        bus.addBox(damaged);
        QPointer<ChooseDemoForm> start = startWindow();
        if (!start)
            return;
        dialogs.answer(MsgResult::Yes);
        start->Command3_Click();
    }

    // The progress window as the firmware window shows it before the first record goes out,
    // here halfway through.
    QPointer<QWidget> showProgress()
    {
        QPointer<FWForm> progress = Forms().form<FWForm>(QString::fromLatin1(FWForm::kName));
        if (!progress)
            return {};
        progress->ShowFile(QStringLiteral("/home/operator/firmware/ZOZureveRuverevido_1-8_SPDT_Ver_B5.hex"));
        progress->show();
        progress->ShowProgress(50, 100);
        return waitForWindow(QString::fromLatin1(FWForm::kName));
    }

    // Looks at the row's modal window from inside the modal loop that `openModal` starts, then
    // closes it.
    void lookModal(const WindowRow &row, const std::function<void()> &openModal)
    {
        const QString name = QString::fromLatin1(row.window);
        const auto shown = [name] {
            QWidget *window = Forms().loaded(name).data();
            auto *form = dynamic_cast<FormBase *>(window);
            return window && window->isVisible() && form && !form->isActivating();
        };
        bool looked = false;
        bool stepRan = false;
        eventwaits::WhileModal(
            shown,
            [&] {
                stepRan = true;
                if (!shown())
                    return;
                QPointer<QWidget> window = Forms().loaded(name);
                settle();
                if (window)
                    look(row, window.data());
                looked = true;
                if (window)
                    window->close();
            },
            openModal, kModalWaitMs);
        // The modal loop may start only once the events after `openModal` have run.
        waitFor([&stepRan] { return stepRan; }, kModalWaitMs + 2000);
        settle();
        EXPECT_TRUE(looked) << row.name << ": " << row.window << " was not shown";
    }

    void look(const WindowRow &row, QWidget *window)
    {
        if (!window) {
            ADD_FAILURE() << row.name << ": " << row.window << " was not shown";
            return;
        }
        settle();
        savePicture(row, *window);
        for (const captioncheck::Finding &finding : captioncheck::CheckWindow(*window))
            ADD_FAILURE() << row.name << " (" << row.window << "), " << captioncheck::FaultName(finding.fault)
                          << ": " << finding.detail.toStdString();
    }

    static void savePicture(const WindowRow &row, QWidget &window)
    {
        const QDir screens(QDir(BuildDir()).filePath(QStringLiteral("screens")));
        ASSERT_TRUE(screens.mkpath(QStringLiteral(".")));
        const QString path = screens.filePath(QString::fromLatin1(row.name) + QStringLiteral(".png"));
        EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
    }

    QTemporaryDir workDir_;
    std::optional<SilentLanSearch> search_;
};

TEST_P(WindowCaptionsTest, EveryCaptionCanBeRead)
{
    openAndLook(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowCaptionsTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowRow> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace paneltest
