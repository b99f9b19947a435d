/*
 * Drives the firmware info window against a simulated USB bus, with scripted dialogs and recorders
 * for program starts and program ends. The tests cover how the window shows a box and gates its
 * update button, and the checks on file names and contents before anything reaches the box. They
 * also cover the external upgrade program for family ids 121 and 95, and the in-program loader
 * that sends each record and handles a refusal, a silent loader or a port that never opens. SetUp
 * zeroes every loader pause and shortens the echo wait, and TearDown restores the saved settings.
 * Table tests call endCase between rows so each row starts with no windows, no connection and
 * fresh dialog answers.
 */
#include "AdminForms.h"
#include "AdminWaits.h"
#include "AdminWindowFixture.h"
#include "FWForm.h"
#include "FirmwareCapabilities.h"
#include "FirmwareInfoForm.h"
#include "FirmwareRecords.h"
#include "FirmwareTestFiles.h"
#include "PanelContract.h"
#include "ProgramEnd.h"
#include "UsbProtocol.h"
#include "WindowNames.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using boxsim::BoxState;
using namespace firmwaretest;

constexpr char kOtherName[] = "ZOZureveRuverevido_1-8_SPDT_Ver_B5.hex";
constexpr char kPid38Name[] = "ZOZureveRuverevido_PID38_1-8_SPDT_Ver_A1.bin";
constexpr char kId121Name[] = "ZOZureveRuverevido_32_Firmware_C7.hex";

// Gives the records a box should end up holding: the same split the loader uses, texts only.
std::vector<std::string> recordTexts(const std::string &text)
{
    std::vector<std::string> out;
    for (const auto &r : SplitLoaderRecords(text))
        out.push_back(r.text);
    return out;
}

// Keeps only message boxes, so a file dialog answered first does not count among the questions
// asked.
std::vector<ScriptedDialogs::Call> messageBoxes(const ScriptedDialogs &dialogs)
{
    std::vector<ScriptedDialogs::Call> boxes;
    for (const auto &call : dialogs.calls())
        if (call.kind == ScriptedDialogs::Call::Kind::MessageBox)
            boxes.push_back(call);
    return boxes;
}

// Counts the reports written to the box's path whose byte at index 1 equals the given code, e.g.
// how many memory writes or CPU resets were sent.
int reportsWithCode(const boxsim::SimHidBus &bus, const std::string &path, uint8_t code)
{
    int n = 0;
    for (const auto &report : bus.writes(path))
        n += report[1] == code;
    return n;
}

class FirmwareTest : public AdminWindowTest {
protected:
    void SetUp() override
    {
        AdminWindowTest::SetUp();
        // The settings are copied before they are changed, because TearDown writes this copy back
        // into the shared configuration.
        savedWaits_ = AdminWaitConfig();
        AdminWaits &w = AdminWaitConfig();
        w.loaderOpenPauseMs = w.loaderLastOpenPauseMs = w.loaderFinishPauseMs = 0;
        w.flashLoaderStartPauseMs = w.flashLoaderEndPauseMs = w.offlineLoaderEndPauseMs = 0;
        // Kept above zero so replies still arrive in time, yet short enough that a silent loader
        // fails quickly.
        w.loaderEchoWaitMs = 50;
        RegisterAdminForms();
        Forms().registerForm<AdminStubPanel>(WindowNames::kHubPanel);
        Forms().registerCreator(WindowNames::kTestForm_1to4,
                                [] { return static_cast<FormBase *>(new AdminStubPanel(true)); });
        Forms().registerCreator(WindowNames::kTestForm_1to2,
                                [] { return static_cast<FormBase *>(new AdminStubPanel(false)); });
    }
    void TearDown() override
    {
        AdminWaitConfig() = savedWaits_;
        AdminWindowTest::TearDown();
    }

    // A USB box the shared driver is connected to, as a panel leaves it.
    boxsim::SimBox plug(uint8_t family = 18, const std::string &letters = "C3", uint8_t firmware = 19)
    {
        BoxState state;
        state.modelName = "VK-2SPDT-50";
        state.familyId = family;
        state.firmwareLetters = letters;
        state.firmwareNumber = firmware;
        boxsim::SimBox box = bus.addBox(state);
        // Connect is called only after the connection type is set to USB, and it must return 1 so
        // the window finds a connected box.
        Module1().ConnectionType = ConnectionKind::Usb;
        EXPECT_EQ(USBSwitch().Connect(""), 1);
        return box;
    }

    QString writeFile(const QString &name, const std::string &content)
    {
        // The file lives in the fixture's temporary directory, which is removed with the fixture.
        // The QFile closes when it goes out of scope, so the content is written before the path is
        // used.
        const QString path = files_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), qint64(content.size()));
        return path;
    }

    QPointer<FirmwareInfoForm> openFromPanel(const char *panelName = WindowNames::kHubPanel)
    {
        // The panel is kept in a QPointer so later checks can see whether the update unloaded it.
        panel = qobject_cast<AdminStubPanel *>(Forms().load(panelName).data());
        panel->show();
        EXPECT_TRUE(OpenFromPanel(panel, FirmwareInfoForm::kName));
        // Returned as a QPointer, which turns null once the window is deleted.
        return Forms().form<FirmwareInfoForm>(FirmwareInfoForm::kName);
    }

    // "Update Firmware" with the file the operator picks.
    void update(FirmwareInfoForm &window, const QString &file)
    {
        // The answer is queued before the click because the click opens the file dialog and takes
        // the queued path at once.
        dialogs.answerFile(file);
        window.Command1->click();
    }

    // Used to build the expected "GUI$?" argument for the upgrade program.
    QString selfName() const { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

    // Ends one case of a table: its windows go, its box is unplugged, the dialogs start afresh.
    void endCase(const boxsim::SimBox &box)
    {
        // Clears the recorded calls and queued answers, and sets OK boxes to be accepted, before
        // the windows are deleted and the box is disconnected and unplugged.
        dialogs.forget();
        dialogs.answerOkBoxes(true);
        Forms().deleteAll();
        USBSwitch().Disconnect();
        bus.unplug(box.path);
    }

    QPointer<AdminStubPanel> panel;

private:
    QTemporaryDir files_;
    AdminWaits savedWaits_;
};

// ---- The firmware window ----------------------------------------------------------------------

TEST_F(FirmwareTest, ShowsTheBoxAndGatesTheUpdateButton)
{
    struct Case {
        uint8_t firmware;
        bool updatable;
    };
    // Firmware number 7 leaves the button disabled and 8 enables it, so 8 is the lowest number
    // these rows show to be updatable.
    for (const Case c : {Case{7, false}, Case{8, true}, Case{19, true}}) {
        boxsim::SimBox box = plug(18, "C3", c.firmware);
        auto window = openFromPanel();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->windowTitle(), "Firmware - Info.");
        EXPECT_EQ(window->Label7[2]->text(), "Model: VK-2SPDT-50");
        EXPECT_EQ(window->Label7[3]->text(), "S/N: 11501010001");
        EXPECT_EQ(window->Label7[1]->text(), "Firmware: C3");
        EXPECT_EQ(window->Command1->isEnabled(), c.updatable) << int(c.firmware);
        // The calling panel stays disabled while the firmware window is open.
        EXPECT_FALSE(panel->isEnabled());
        window->Command2->click();
        EXPECT_TRUE(panel->isEnabled()) << "Exit re-enables the panel";
        EXPECT_FALSE(ends.ended());
        endCase(box);
    }
}

TEST_F(FirmwareTest, WithoutABoxTheFirmwareLineIsEmpty)
{
    auto window = openFromPanel();
    EXPECT_EQ(window->Label7[1]->text(), "Firmware: ");
    // Without a box the model and serial labels keep their plain captions.
    EXPECT_EQ(window->Label7[2]->text(), "Model");
    EXPECT_EQ(window->Label7[3]->text(), "SN");
    EXPECT_FALSE(window->Command1->isEnabled());
}

TEST_F(FirmwareTest, RecoveryLayoutAndClosingEndsTheProgram)
{
    // Recovery mode is set before the window is created, and the window is shown on its own with
    // no calling panel.
    Module1().FirmwareRecoveryMode = -1;
    auto window = Forms().form<FirmwareInfoForm>(FirmwareInfoForm::kName);
    window->show();
    EXPECT_EQ(window->Label7[3]->text(), "Firmware Recovery");
    EXPECT_TRUE(window->Label7[3]->font().underline());
    EXPECT_FALSE(window->Label7[2]->isVisibleTo(window));
    EXPECT_FALSE(window->Label7[1]->isVisibleTo(window));
    EXPECT_TRUE(window->Command1->isEnabled());
    window->close();
    // In recovery, closing the window ends the program with the normal status.
    EXPECT_EQ(ends.statuses(), std::vector<int>{kProgramEndNormal}) << "the operator closed it";
}

TEST_F(FirmwareTest, ABoxInItsLoaderStopsTheChoice)
{
    plug();
    BoxState loading;
    loading.inLoader = true;
    // A second box waiting in its loader makes the button stop before the file dialog, with an
    // information message only.
    bus.addBox(loading);
    auto window = openFromPanel();
    window->Command1->click();
    ASSERT_EQ(dialogs.calls().size(), 1u) << "no file dialog";
    EXPECT_EQ(dialogs.calls()[0].text, "Please unplug all USB Devices - except the target one");
    EXPECT_EQ(dialogs.calls()[0].icon, MsgIcon::Information);
}

TEST_F(FirmwareTest, NothingChosenOrAMissingFile)
{
    boxsim::SimBox box = plug();
    auto window = openFromPanel();
    // Clears what the connection wrote, so the reset count below sees only reports caused by these
    // clicks.
    bus.clearWrites(box.path);
    // Neither a cancelled dialog nor a bare pattern shows a message.
    for (const QString &choice : {QString(), QString("*.hex")}) {
        update(*window, choice);
        EXPECT_EQ(dialogs.messages(), QStringList()) << choice.toStdString();
    }
    update(*window, "/nonexistent/ZOZureveRuverevido_1-8_SPDT_Ver_B5.hex");
    EXPECT_EQ(dialogs.messages(), QStringList{"Illegal File Name"});
    EXPECT_EQ(reportsWithCode(bus, box.path, usb::kResetCpu), 0);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(FirmwareTest, InProgramNameRulesAreCheckedBeforeAnything)
{
    struct Case {
        uint8_t family;
        int familyFlag;
        const char *name;
        const char *message;
    };
    // Family 38 with the family flag set needs the PID38 name, so even the name accepted for
    // family 18 is refused. A wrong extension gets its own message about the HEX file.
    const Case cases[] = {
        {18, 0, "ZOZureveRuverevido_1-8_SPDT_Ver_B5.txt", "Illegal Firmware HEX file"},
        {18, 0, "xZOZureveRuverevido_1-8_SPDT_Ver_B5.hex", "Illegal Firmware file"},
        {38, 1, "xZOZureveRuverevido_PID38_1-8_SPDT_Ver_A1.hex", "Illegal Firmware file"},
        {38, 1, kOtherName, "Illegal Firmware file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        boxsim::SimBox box = plug(c.family);
        // The flag is set after plug and before the window opens, so the window reads it when
        // checking the name.
        Module1().FirmwareFamilyFlag = static_cast<int16_t>(c.familyFlag);
        auto window = openFromPanel();
        update(*window, writeFile(c.name, FirmwareText(2)));
        EXPECT_EQ(dialogs.messages(), QStringList{c.message});
        EXPECT_EQ(box.model->snapshot().cpuRestarts, 0);
        endCase(box);
    }
}

TEST_F(FirmwareTest, ADamagedFileIsRefusedBeforeTheBoxIsRestarted)
{
    struct Case {
        const char *name;
        std::string content;
        const char *problem;
    };
    const Case cases[] = {
        {"empty", "", "the file is empty"},
        {"no end record", DataRecord(0, 16) + "\r\n", "the end record is missing"},
        {"record too long", DataRecord(0, 32) + "\r\n" + kEndRecord + "\r\n",
         "record 1 is longer than one report holds (77 characters, at most 63)"},
        {"bad checksum", ":10000000000102030405060708090A0B0C0D0E0F00\r\n" + kEndRecord,
         "record 1: its checksum does not match"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        boxsim::SimBox box = plug();
        auto window = openFromPanel();
        update(*window, writeFile(kOtherName, c.content));
        ASSERT_EQ(dialogs.messages().size(), 1);
        // The checker's problem text is placed into a fixed sentence, so every damaged file gets
        // the same frame around its own reason.
        EXPECT_EQ(dialogs.messages()[0],
                  QString("The firmware file cannot be used: %1.\nNothing was sent to the "
                          "device.")
                      .arg(c.problem));
        const BoxState s = box.model->snapshot();
        EXPECT_EQ(s.cpuRestarts, 0);
        // Zero shows that no memory byte was written to the box.
        EXPECT_EQ(s.lastMemoryByte, 0);
        EXPECT_FALSE(ends.ended());
        EXPECT_TRUE(window->isEnabled()) << "the window is usable again";
        // The panel's timer still running shows the update stopped before it would halt the panel.
        EXPECT_TRUE(panel->PSTimer->isActive()) << "the panel was not stopped";
        endCase(box);
    }
}

// ---- External upgrade program -----------------------------------------------------------------

TEST_F(FirmwareTest, Id121StartsTheUpgradeProgramWithTheFile)
{
    boxsim::SimBox box = plug(121, "E9");
    auto window = openFromPanel();
    // Family 121 shows its id after the firmware letters.
    ASSERT_EQ(window->Label7[1]->text(), "Firmware: E9-ID121");
    const QString file = writeFile(kId121Name, FirmwareText(3));
    update(*window, file);
    EXPECT_EQ(dialogs.messages(), QStringList());
    ASSERT_EQ(starts.starts().size(), 1u);
    const QString folder = QCoreApplication::applicationDirPath();
    EXPECT_EQ(starts.starts()[0].program, folder + "/FlashLoader");
    EXPECT_EQ(starts.starts()[0].arguments,
              QStringList{"FILE$?" + file + "GUI$?" + folder + "/" + selfName()});
    EXPECT_TRUE(box.model->snapshot().inLoader) << "the box waits in its loader for the program";
    // One program end is recorded, since the upgrade program takes over.
    EXPECT_EQ(ends.count(), 1);
}

TEST_F(FirmwareTest, Id121RefusesOtherNamesAndDamagedFiles)
{
    boxsim::SimBox box = plug(121, "E9");
    auto window = openFromPanel();
    // Case or extension differing from the expected name is refused, and so is a well-named file
    // without its end record.
    update(*window, writeFile("zozureveruverevido_32_firmware_C7.HEX", FirmwareText(3)));
    update(*window, writeFile("ZOZureveRuverevido_32_Firmware_C7.bin", FirmwareText(3)));
    update(*window, writeFile(kId121Name, DataRecord(0, 16) + "\r\n"));
    EXPECT_EQ(dialogs.messages(),
              (QStringList{"Illegal Firmware file", "Illegal Firmware file",
                           "The firmware file cannot be used: the end record is missing.\n"
                           "Nothing was sent to the device."}));
    EXPECT_FALSE(box.model->snapshot().inLoader);
    EXPECT_TRUE(starts.starts().empty());
    EXPECT_FALSE(ends.ended());
}

TEST_F(FirmwareTest, Id95AsksTwiceThenStartsTheUpgradeProgramAlone)
{
    struct Case {
        std::vector<MsgResult> answers;
        bool started;
    };
    const Case cases[] = {
        {{MsgResult::No}, false},
        {{MsgResult::Yes, MsgResult::Cancel}, false},
        {{MsgResult::Yes, MsgResult::OK}, true},
    };
    for (const auto &c : cases) {
        boxsim::SimBox box = plug(95, "C1");
        auto window = openFromPanel();
        ASSERT_EQ(window->Label7[1]->text(), "Firmware: C1-ID95");
        // Family 95 accepts any file here, even a non-hex text, because only the two warnings
        // decide whether to go on.
        dialogs.answerFile(writeFile("anything.txt", "not a hex file"));
        for (MsgResult answer : c.answers)
            dialogs.answer(answer);
        window->Command1->click();
        const auto asked = messageBoxes(dialogs);
        ASSERT_EQ(asked.size(), c.answers.size());
        EXPECT_TRUE(asked[0].text.startsWith("Warning: This is an \"offline\" upgrade process"));
        EXPECT_EQ(asked[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(asked[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(box.model->snapshot().inLoader, c.started);
        // The panel's timer stops only when the upgrade actually starts.
        EXPECT_EQ(panel->PSTimer->isActive(), !c.started);
        if (c.started) {
            EXPECT_EQ(asked[1].buttons, MsgButtons::OKCancel);
            ASSERT_EQ(starts.starts().size(), 1u);
            EXPECT_EQ(starts.starts()[0].program, QCoreApplication::applicationDirPath() + "/FlashLoader");
            // For family 95 the upgrade program starts with no arguments, not even the chosen
            // file.
            EXPECT_TRUE(starts.starts()[0].arguments.isEmpty());
            EXPECT_EQ(ends.statuses(), std::vector<int>{kProgramEndNormal}) << "the loader takes over";
        } else {
            EXPECT_TRUE(starts.starts().empty());
            EXPECT_FALSE(ends.ended());
        }
        endCase(box);
    }
}

TEST_F(FirmwareTest, Id95EnterOnEitherWarningStops)
{
    // Enter presses the default button: "No" on the first warning, "Cancel" on the second,
    // so a key pressed twice never erases the firmware.
    for (const bool yesFirst : {false, true}) {
        boxsim::SimBox box = plug(95, "C1");
        auto window = openFromPanel();
        dialogs.answerFile(writeFile("anything.txt", "not a hex file"));
        if (yesFirst)
            dialogs.answer(MsgResult::Yes);
        // answerDefault takes whatever button each box marks as default.
        dialogs.answerDefault();
        window->Command1->click();
        const auto asked = messageBoxes(dialogs);
        ASSERT_EQ(asked.size(), yesFirst ? 2u : 1u) << "yes first: " << yesFirst;
        EXPECT_EQ(asked[0].defaultButton, MsgResult::No);
        if (yesFirst) {
            EXPECT_EQ(asked[1].defaultButton, MsgResult::Cancel);
        }
        EXPECT_FALSE(box.model->snapshot().inLoader) << "yes first: " << yesFirst;
        EXPECT_TRUE(starts.starts().empty());
        EXPECT_FALSE(ends.ended());
        endCase(box);
    }
}

// ---- In-program loader ------------------------------------------------------------------------

TEST_F(FirmwareTest, WholeUpdateLeavesTheBoxHoldingExactlyTheFile)
{
    boxsim::SimBox box = plug();
    auto window = openFromPanel();
    const std::string text = FirmwareText(40);
    update(*window, writeFile(kOtherName, text));

    EXPECT_EQ(dialogs.messages(),
              QStringList{"The new firmware was succesfully updated\nThe program will restart ..."});
    const BoxState s = box.model->snapshot();
    // Every record reaches the box in file order, the end record included.
    EXPECT_EQ(s.flashedRecords, recordTexts(text)) << "every record, the end record included, in order";
    EXPECT_FALSE(s.inLoader);
    EXPECT_EQ(s.cpuRestarts, 1);
    // Exactly one memory-write report is sent in the whole update, next to the single CPU restart.
    EXPECT_EQ(reportsWithCode(bus, box.path, usb::kMemoryWrite), 1);
    EXPECT_FALSE(ends.ended());
    // Runs the deferred deletions so the QPointers below show whether the windows are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window) << "the firmware window is unloaded";
    EXPECT_FALSE(panel) << "the calling panel is unloaded";
    EXPECT_FALSE(Forms().isLoaded(FWForm::kName));
    auto hub = Forms().loaded(WindowNames::kHubPanel);
    ASSERT_TRUE(hub) << "the hub panel is shown again";
    EXPECT_TRUE(hub->isVisible());
    // A successful update leaves recovery mode at 0.
    EXPECT_EQ(Module1().FirmwareRecoveryMode, 0);
}

TEST_F(FirmwareTest, TheUpdateStopsThePanelsTimers)
{
    struct Case {
        const char *panel;
        bool alarmStopped;
    };
    // Only the hub panel has its alarm timer stopped. For the two test forms, TimerAlarm1 is
    // checked only when the panel has one.
    for (const Case c : {Case{WindowNames::kHubPanel, true}, Case{WindowNames::kTestForm_1to4, false},
                         Case{WindowNames::kTestForm_1to2, false}}) {
        SCOPED_TRACE(c.panel);
        boxsim::SimBox box = plug();
        // Refusing record 0 makes the update fail at once, leaving the calling panel in place to
        // inspect.
        box.model->with([](BoxState &s) { s.loaderRefuseRecord = 0; }); // stop at the first record
        auto window = openFromPanel(c.panel);
        QPointer<AdminStubPanel> caller = panel;
        update(*window, writeFile(kOtherName, FirmwareText(2)));
        ASSERT_TRUE(caller);
        EXPECT_FALSE(caller->PSTimer->isActive());
        EXPECT_FALSE(caller->isEnabled());
        if (caller->TimerAlarm1) {
            EXPECT_EQ(caller->TimerAlarm1->isActive(), !c.alarmStopped);
        }
        endCase(box);
    }
}

TEST_F(FirmwareTest, ARefusedRecordEndsTheProgram)
{
    boxsim::SimBox box = plug();
    box.model->with([](BoxState &s) {
        // Record indices count from 0, so refusing record 3 lets records 0 to 2 through, which is
        // the three flashed records checked below.
        s.loaderRefuseRecord = 3;
        s.loaderRefusalStatus = 0x45;
    });
    auto window = openFromPanel();
    update(*window, writeFile(kOtherName, FirmwareText(10)));
    EXPECT_EQ(dialogs.messages(),
              QStringList{"Error while trying to update firmware - Program will shut down"});
    EXPECT_EQ(ends.statuses(), std::vector<int>{kProgramEndOnError}) << "a failed update is no normal end";
    // Nothing after the refused record is sent.
    EXPECT_EQ(box.model->snapshot().flashedRecords.size(), 3u);
    EXPECT_TRUE(box.model->snapshot().inLoader) << "the box stays in its loader";
}

TEST_F(FirmwareTest, ReportsEchoingSomethingElseAreDropped)
{
    boxsim::SimBox box = plug();
    auto window = openFromPanel();
    const std::string text = FirmwareText(6);
    const QString file = writeFile(kOtherName, text);
    boxsim::UsbFaults faults;
    // Three foreign echoes come before each real reply. The loader must skip them and still flash
    // every record.
    faults.foreignEchoesBeforeReply = 3;
    bus.setFaults(box.path, faults);
    update(*window, file);
    EXPECT_EQ(box.model->snapshot().flashedRecords, recordTexts(text));
    EXPECT_FALSE(ends.ended());
}

TEST_F(FirmwareTest, ASilentLoaderIsAFailureNotAHang)
{
    boxsim::SimBox box = plug();
    auto window = openFromPanel();
    const QString file = writeFile(kOtherName, FirmwareText(4));
    boxsim::UsbFaults faults;
    faults.silent = true;
    bus.setFaults(box.path, faults);
    update(*window, file);
    // The update returns (its echo wait has one deadline) and fails.
    EXPECT_EQ(dialogs.messages(),
              QStringList{"Error while trying to update firmware - Program will shut down"});
    EXPECT_EQ(ends.statuses(), std::vector<int>{kProgramEndOnError}) << "a failed update is no normal end";
}

TEST_F(FirmwareTest, RecoveryFlashesAnFnBoxWithoutRestartingIt)
{
    BoxState damaged;
    // A box with this serial stands for one whose firmware is damaged.
    damaged.serialNumber = kDamagedFirmwareSerial;
    boxsim::SimBox box = bus.addBox(damaged);
    Module1().FirmwareRecoveryMode = -1;
    Module1().FirmwareFamilyFlag = 0;
    auto window = Forms().form<FirmwareInfoForm>(FirmwareInfoForm::kName);
    window->show();
    const std::string text = FirmwareText(12);
    // Under recovery a PID38 .bin name is accepted even with the family flag at 0.
    update(*window, writeFile(kPid38Name, text));
    EXPECT_EQ(dialogs.messages(),
              QStringList{"The new firmware was succesfully updated\nThe program will restart ..."});
    const BoxState s = box.model->snapshot();
    EXPECT_EQ(s.flashedRecords, recordTexts(text));
    EXPECT_EQ(s.cpuRestarts, 0) << "no reset under recovery";
    EXPECT_EQ(reportsWithCode(bus, box.path, usb::kMemoryWrite), 0) << "no memory byte under recovery";
    EXPECT_EQ(Module1().FirmwareRecoveryMode, 0);
    EXPECT_FALSE(ends.ended()) << "unloading the firmware window after a recovery does not end the program";
    auto hub = Forms().loaded(WindowNames::kHubPanel);
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->isVisible());
}

TEST_F(FirmwareTest, APathThatNeverOpensEndsTheProgram)
{
    boxsim::SimBox box = plug();
    auto window = openFromPanel();
    const QString file = writeFile(kOtherName, FirmwareText(2));
    boxsim::UsbFaults faults;
    // The box's path refuses to open, so the update stops before any record is sent.
    faults.refuseOpen = true;
    bus.setFaults(box.path, faults);
    update(*window, file);
    const auto asked = messageBoxes(dialogs);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Error Ocurred while trying to create a connection to USB Port");
    EXPECT_EQ(asked[0].icon, MsgIcon::Critical);
    EXPECT_EQ(ends.statuses(), std::vector<int>{kProgramEndOnError}) << "a box out of reach is no normal end";
}

} // namespace
