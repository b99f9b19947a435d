/*
 * Tests two service windows on the AdminWindowTest fixture, which provides a simulated HID bus,
 * scripted dialogs and a count of program ends. TestTemperatures polls the box on Timer1. Each
 * tick reads three sensors, asks the sensor question about readings of 0 according to the model,
 * and mirrors the state word in eight check boxes; ticking a box sends one switch command.
 * ResetSwitchesCountersForm shows the eight cycle counters of a single box and resets one or all
 * of them once an approver name and the stored password pass. Tests call timer handlers and clicks
 * directly and read results back from the simulated box and the dialog log.
 */
#include "AdminWindowFixture.h"
#include "CheckBoxControl.h"
#include "CounterResetPassword.h"
#include "ResetSwitchesCountersForm.h"
#include "StateColors.h"
#include "TestTemperatures.h"
#include "UsbProtocol.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Switch commands (codes 1 to 8) the box received.
std::vector<device::Report> switchCommands(const boxsim::SimHidBus &bus, const std::string &path)
{
    std::vector<device::Report> found;
    // Byte 1 of each written report is its command code; reports with other codes are dropped, so
    // only switch commands are counted.
    for (const auto &report : bus.writes(path))
        if (report[1] >= 1 && report[1] <= 8)
            found.push_back(report);
    return found;
}

using TemperatureWindowTest = AdminWindowTest;

TEST_F(TemperatureWindowTest, SensorQuestionDependsOnTheModel)
{
    struct Case {
        const char *model;
        std::array<const char *, 3> temperatures;
        int questions;
    };
    // questions is how often the sensor question is expected. A sensor reading 0 is asked about
    // only if the model has it: a 1-SPDT has sensor 1, a 4-SPDT sensors 1 and 2, and an 8-SPDT all
    // three.
    const Case cases[] = {
        {"VK-8SPDT-A18", {"24.5", "25", "26"}, 0},
        {"VK-1SPDT-A18", {"24.5", "0", "0"}, 0}, // sensor 2 is not asked on a 1-SPDT, sensor 3 only on 8-SPDT
        {"VK-4SPDT-A18", {"24.5", "25", "0"}, 0},
        {"VK-4SPDT-A18", {"24.5", "0", "26"}, 1},
        {"VK-8SPDT-A18", {"0", "0", "0"}, 3},
        {"VK-8SPDT-A18", {"abc", "25", "26"}, 1}, // a text without a number reads as 0
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.temperatures[0] + "/" + c.temperatures[1] + "/" +
                     c.temperatures[2]);
        boxsim::SimBox box = addBox(c.model);
        box.model->with([&](boxsim::BoxState &s) {
            for (int i = 0; i < 3; ++i)
                s.temperatures[i] = c.temperatures[i];
        });
        auto window = load<TestTemperatures>();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->ModelName->text().toStdString(), c.model);
        EXPECT_TRUE(window->Timer1->isActive());
        // One OK is queued per expected question so that each question is answered and none ends
        // the program.
        for (int i = 0; i < c.questions; ++i)
            dialogs.answer(MsgResult::OK);
        window->Timer1_Timer();
        int asked = 0;
        for (const auto &call : dialogs.calls())
            if (call.text == TestTemperatures::kSensorQuestion) {
                ++asked;
                EXPECT_EQ(call.buttons, MsgButtons::OKCancel);
            }
        EXPECT_EQ(asked, c.questions);
        const int endsBefore = ends.count();
        // Unloading ends the program every time, so the count is compared with its value before
        // the unload and not with zero.
        window->Unload();
        EXPECT_EQ(ends.count(), endsBefore + 1) << "closing the window ends the program";
        // The dialog log is cleared and the box unplugged, so the next case starts with one box
        // and no old calls.
        dialogs.forget();
        bus.unplug(box.path);
    }
}

TEST_F(TemperatureWindowTest, ReadingsAreShownWithSignAndTwoDecimals)
{
    struct Case {
        float value;
        const char *shown;
    };
    // A sign is written only for values above zero, and two decimals are rounded: 0.001 shows
    // +0.00, 0.0 shows 0.00, and 100.125 rounds to +100.13.
    const Case cases[] = {{24.5f, "+24.50\u00B0C"},
                          {-3.5f, "-3.50\u00B0C"},
                          {0.0f, "0.00\u00B0C"},
                          {0.001f, "+0.00\u00B0C"},
                          {100.125f, "+100.13\u00B0C"}};
    for (const auto &c : cases)
        EXPECT_EQ(TestTemperatures::FormatTemperature(c.value), QString::fromUtf8(c.shown)) << c.value;

    boxsim::SimBox box = addBox("VK-8SPDT-A18");
    // Trailing text is ignored, so "-4.25C" is read as -4.25.
    box.model->with([](boxsim::BoxState &s) { s.temperatures = {"23.5", "-4.25C", "30"}; });
    auto window = load<TestTemperatures>();
    window->Timer1_Timer();
    EXPECT_EQ(window->t1c->text(), QString::fromUtf8("+23.50\u00B0C"));
    EXPECT_EQ(window->t2c->text(), QString::fromUtf8("-4.25\u00B0C"));
    EXPECT_EQ(window->t3c->text(), QString::fromUtf8("+30.00\u00B0C"));
}

TEST_F(TemperatureWindowTest, CancelAtTheSensorQuestionEndsTheProgram)
{
    boxsim::SimBox box = addBox("VK-8SPDT-A18");
    box.model->with([](boxsim::BoxState &s) { s.temperatures[0] = "0"; });
    auto window = load<TestTemperatures>();
    // Cancel at the first question ends the program, stops Timer1 and disconnects the window's own
    // driver.
    dialogs.answer(MsgResult::Cancel);
    window->Timer1_Timer();
    EXPECT_EQ(ends.count(), 1);
    EXPECT_FALSE(window->Timer1->isActive());
    EXPECT_EQ(window->ownDriver().GetConnectionStatus(), 0) << "the own driver is disconnected";
    window->Timer1_Timer(); // a tick that was already queued asks nothing more
    // The single call is the question that was answered with Cancel.
    EXPECT_EQ(dialogs.calls().size(), 1u);
}

TEST_F(TemperatureWindowTest, TicksFollowTheBoxAndSendNothing)
{
    boxsim::SimBox box = addBox("VK-8SPDT-A18");
    // State word 5 has bits 0 and 2 set, so switches 0 and 2 show ticked with "COM -> 2" and the
    // others show "COM -> 1".
    box.model->with([](boxsim::BoxState &s) { s.stateWord = 5; });
    auto window = load<TestTemperatures>();
    bus.clearWrites(box.path);
    window->Timer1_Timer();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(window->Check1[i]->isTicked(), i == 0 || i == 2) << "switch " << i;
    EXPECT_EQ(window->Check1[2]->text(), "COM -> 2");
    EXPECT_EQ(window->Check1[1]->text(), "COM -> 1");
    // Mirroring the state must not send it back to the box as commands, and UpdatingFromDevice is
    // back to 0 after the tick.
    EXPECT_TRUE(switchCommands(bus, box.path).empty());
    EXPECT_EQ(Module1().UpdatingFromDevice, 0);

    // A state that could not be read changes no check box.
    bus.setFaults(box.path, boxsim::UsbFaults{.silent = true});
    window->ownDriver().setWaits({20, 2, 1});
    // Every sensor reads 0 now and the model name is gone: sensors 1 and 2 are asked about.
    dialogs.answer(MsgResult::OK).answer(MsgResult::OK);
    // With the box silent, the earlier ticks on switches 0 and 2 must survive this tick.
    window->Timer1_Timer();
    EXPECT_TRUE(window->Check1[0]->isTicked());
    EXPECT_TRUE(window->Check1[2]->isTicked());
}

TEST_F(TemperatureWindowTest, TickingASwitchDrawsAndSendsIt)
{
    boxsim::SimBox box = addBox("VK-8SPDT-A18");
    auto window = load<TestTemperatures>();
    bus.clearWrites(box.path);
    // Clicking switch 3 sends command code 4 with value 1 and sets bit 3 (0x08) in the box's state
    // word; the text and colour change on the same click.
    window->Check1[3]->click();
    EXPECT_EQ(window->Check1[3]->text(), "COM -> 2");
    EXPECT_EQ(window->Check1[3]->palette().color(QPalette::WindowText), StateColors::Energized());
    // LineVisible(13) and (14) hold while switch 3 is energized; (15) and (16) hold after the
    // second click releases it.
    EXPECT_TRUE(window->LineVisible(13) && window->LineVisible(14));
    EXPECT_FALSE(window->LineVisible(15) || window->LineVisible(16));
    const auto sent = switchCommands(bus, box.path);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][1], 4);
    EXPECT_EQ(sent[0][2], 1);
    EXPECT_EQ(box.model->snapshot().stateWord, 0x08);
    EXPECT_TRUE(window->Timer1->isActive()) << "the poll runs again after the click";

    window->Check1[3]->click();
    EXPECT_EQ(window->Check1[3]->text(), "COM -> 1");
    EXPECT_TRUE(window->LineVisible(15) && window->LineVisible(16));
    EXPECT_EQ(box.model->snapshot().stateWord, 0);

    bus.clearWrites(box.path);
    // SetPortStatus with names outside the letters A to H, such as "I", lower case, empty or two
    // letters, must send no switch command.
    for (const char *name : {"I", "a", "", "AB"})
        window->SetPortStatus(QString::fromLatin1(name), true);
    EXPECT_TRUE(switchCommands(bus, box.path).empty());
}

TEST_F(TemperatureWindowTest, ExitEndsTheProgram)
{
    addBox("VK-8SPDT-A18");
    auto window = load<TestTemperatures>();
    window->Command1->click();
    EXPECT_EQ(ends.count(), 1);
}

// ---- Counter service window -------------------------------------------------------------------

class CounterWindowTest : public AdminWindowTest {
protected:
    void SetUp() override
    {
        AdminWindowTest::SetUp();
        // The default password, stored with few rounds so that every reset checks quickly.
        QSettings settings;
        CounterResetPassword(settings, kQuickRounds).Set("KTV8061");
    }
    // Both SetUp and the tests that store a different password use this same round count.
    static constexpr int kQuickRounds = 1000;

    // Label3 holds the eight counter labels in switch order.
    QStringList counterTexts(const ResetSwitchesCountersForm &window)
    {
        QStringList texts;
        for (QLabel *label : window.Label3)
            texts << label->text();
        return texts;
    }
    // Eight question marks are what the window shows when it has no usable box.
    static QStringList unknown() { return QStringList(8, "?"); }
};

TEST_F(CounterWindowTest, ShowsTheCountersOfTheOneBox)
{
    boxsim::SimBox box = addBox("VK-8SPDT-A18", "SN-1", 17);
    box.model->with(
        [](boxsim::BoxState &s) { s.counters = {1234567, 0, 5, 999, 1000, 10000001, 7, 8, 9, 10, 11, 12}; });
    auto window = load<ResetSwitchesCountersForm>();
    EXPECT_EQ(window->Label6->text(), "VK-8SPDT-A18");
    EXPECT_EQ(window->Label8->text(), "SN-1");
    EXPECT_EQ(counterTexts(*window),
              (QStringList{"1,234,567", "0", "5", "999", "1,000", "10,000,001", "7", "8"}));
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Rows of the picture, between `top` and `bottom`, that hold text in the columns from `left` to
// `right`, gathered into runs (first, last) that stand at most two rows apart. A row dark across
// all those columns is a box's edge, not text.
std::vector<std::pair<int, int>> TextRuns(const QImage &picture, int left, int right, int top, int bottom)
{
    // A pixel with a gray value below 128 counts as ink.
    constexpr int kInk = 128;
    constexpr int kGlyphGap = 2;
    std::vector<std::pair<int, int>> runs;
    for (int y = top; y <= bottom; ++y) {
        int dark = 0;
        for (int x = left; x <= right; ++x)
            dark += qGray(picture.pixel(x, y)) < kInk ? 1 : 0;
        if (dark == 0 || dark == right - left + 1)
            continue;
        // A row joins the last run when at most kGlyphGap blank rows lie between them: after a run
        // ending at row 40, row 43 joins (43 - 40 = 3) and row 44 starts a new run.
        if (!runs.empty() && y - runs.back().second <= kGlyphGap + 1)
            runs.back().second = y;
        else
            runs.emplace_back(y, y);
    }
    return runs;
}

// Under "Current Switches Cycle Count:" each switch's counter comes first, its letter below it.
TEST_F(CounterWindowTest, EachCounterStandsAboveItsLetter)
{
    boxsim::SimBox box = addBox("VK-8SPDT-A18", "SN-1", 19);
    box.model->with([](boxsim::BoxState &s) { s.counters = {10, 21, 32, 43, 54, 65, 76, 87, 0, 0, 0, 0}; });
    auto window = load<ResetSwitchesCountersForm>();
    QLabel *heading = nullptr;
    QLabel *resetHeading = nullptr;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text() == "Current Switches Cycle Count:")
            heading = label;
        if (label->text() == "Reset Switch Counters to Zero Cycle Count:")
            resetHeading = label;
    }
    ASSERT_TRUE(heading && resetHeading);
    // The window is grabbed once, and every column is read from that one picture.
    const QImage picture = window->grab().toImage();

    struct Case {
        int index;
        const char *letter;
        const char *counter;
    };
    const Case columns[] = {{0, "A", "10"}, {1, "B", "21"}, {2, "C", "32"}, {3, "D", "43"},
                            {4, "E", "54"}, {5, "F", "65"}, {6, "G", "76"}, {7, "H", "87"}};
    for (const Case &c : columns) {
        const QRect counter = window->Label3[std::size_t(c.index)]->geometry();
        EXPECT_EQ(window->Label3[std::size_t(c.index)]->text(), c.counter) << c.letter;
        EXPECT_EQ(window->SwitchLetter[std::size_t(c.index)]->text(), c.letter);
        EXPECT_GT(counter.top(), heading->geometry().bottom()) << c.letter;
        EXPECT_GT(window->SwitchLetter[std::size_t(c.index)]->geometry().top(), counter.bottom()) << c.letter;

        // Read from the picture, between the two headings: the counter's digits inside its
        // box, then the letter under the box, and nothing else.
        const int centre = counter.center().x();
        // A strip 25 pixels wide, centred on the counter, running from just below the first
        // heading to just above the reset heading.
        const auto runs = TextRuns(picture, centre - 12, centre + 12, heading->geometry().bottom() + 1,
                                   resetHeading->geometry().top() - 1);
        std::string rows;
        for (const auto &[first, last] : runs)
            rows += " " + std::to_string(first) + "-" + std::to_string(last);
        // Exactly two runs, the digits and the letter; text from any other label reaching into the
        // strip would add a run.
        ASSERT_EQ(runs.size(), 2u) << c.letter << ": rows with text under the heading:" << rows;
        EXPECT_GT(runs[0].first, counter.top()) << c.letter << ": the first text is the counter";
        EXPECT_LT(runs[0].second, counter.bottom()) << c.letter << ": the first text is the counter";
        EXPECT_GT(runs[1].first, counter.bottom()) << c.letter << ": the letter stands under the counter";
    }
}

TEST_F(CounterWindowTest, RefusesSeveralBoxes)
{
    addBox("VK-8SPDT-A18", "SN-1", 19);
    addBox("VK-8SPDT-A18", "SN-2", 19);
    auto window = load<ResetSwitchesCountersForm>();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0], "Program detected more than one USB LXD Device.\n"
                                     "This Proccess can not operate with multiple devices.\nSN-1 SN-2");
    EXPECT_EQ(counterTexts(*window), unknown());
    EXPECT_EQ(USBSwitch().GetConnectionStatus(), 0);
    window->Text1->setText("Tester");
    window->Text2->setText("KTV8061");
    // A reset with a valid name and password still fails because no box is connected.
    window->Command1[0]->click();
    EXPECT_EQ(dialogs.messages().last(), "Switch Box is not found");

    window->Command3->click(); // still two boxes, none connected: the message without the list
    EXPECT_EQ(dialogs.messages().last(), "Program detected more than one USB LXD Device.\n"
                                         "This Proccess can not operate with multiple devices.");
}

TEST_F(CounterWindowTest, OldFirmwareIsRefused)
{
    addBox("VK-8SPDT-A18", "SN-1", 16);
    auto window = load<ResetSwitchesCountersForm>();
    // A box added with 16 as its firmware argument is refused, while the tests with 17 and 19 are
    // accepted.
    EXPECT_EQ(dialogs.messages(), QStringList{"This Proccess works only on Firmware C3 and above!"});
    EXPECT_TRUE(window->Label6->text().isEmpty());
    EXPECT_TRUE(window->Label8->text().isEmpty());
    EXPECT_EQ(counterTexts(*window), unknown());
    // Timer1 is not started for a refused box.
    EXPECT_FALSE(window->Timer1->isActive());
}

TEST_F(CounterWindowTest, ApproverAndPasswordGuardEveryReset)
{
    boxsim::SimBox box = addBox("VK-8SPDT-A18", "SN-1", 19);
    box.model->with([](boxsim::BoxState &s) { s.counters.fill(40); });
    auto window = load<ResetSwitchesCountersForm>();

    struct Case {
        const char *approver;
        const char *password;
        const char *message;
    };
    // An empty approver is refused before the password is looked at: a wrong password gives the
    // same message and does not end the program.
    const Case refusals[] = {
        {"", "KTV8061", "Please Insert \"Approved By\" field !"},
        {"", "wrong", "Please Insert \"Approved By\" field !"},
    };
    for (const auto &c : refusals) {
        window->Text1->setText(c.approver);
        window->Text2->setText(c.password);
        window->Command2->click();
        EXPECT_EQ(dialogs.messages().last(), c.message) << c.approver << "/" << c.password;
    }
    EXPECT_EQ(box.model->snapshot().counters[0], 40u);
    EXPECT_FALSE(ends.ended());

    // A name of blanks passes; the right password resets one counter.
    window->Text1->setText("   ");
    window->Text2->setText("KTV8061");
    // Command1[2] resets counter 2 alone; Command2 later resets all eight.
    window->Command1[2]->click();
    EXPECT_EQ(dialogs.messages().last(), "Done!");
    const auto counters = box.model->snapshot().counters;
    EXPECT_EQ(counters[2], 0u);
    EXPECT_EQ(counters[1], 40u);
    EXPECT_EQ(window->Label3[2]->text(), "0");
    EXPECT_EQ(window->Label3[1]->text(), "40");

    window->Command2->click();
    EXPECT_EQ(dialogs.messages().last(), "Done!");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(box.model->snapshot().counters[i], 0u) << i;
    EXPECT_EQ(counterTexts(*window), QStringList(8, "0"));
}

TEST_F(CounterWindowTest, WrongPasswordEndsTheProgram)
{
    // Matching is exact: a change of case, a trailing blank, an empty text and a prefix are each
    // wrong.
    for (const char *wrong : {"ktv8061", "KTV8061 ", "", "KTV806"}) {
        boxsim::SimBox box = addBox("VK-8SPDT-A18", "SN-1", 19);
        box.model->with([](boxsim::BoxState &s) { s.counters.fill(40); });
        auto window = load<ResetSwitchesCountersForm>();
        const int endsBefore = ends.count();
        window->Text1->setText("Tester");
        window->Text2->setText(wrong);
        window->Command1[0]->click();
        EXPECT_EQ(dialogs.messages().last(), "Wrong Password !") << wrong;
        EXPECT_EQ(ends.count(), endsBefore + 1) << wrong;
        // The window may already be deleted, so a null pointer also passes.
        EXPECT_TRUE(!window || window->isUnloaded()) << "the window closed";
        EXPECT_EQ(box.model->snapshot().counters[0], 40u);
        // Posted deletions run before the box is unplugged, so the next pass loads a new window on
        // a new box.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bus.unplug(box.path);
    }
}

TEST_F(CounterWindowTest, ChangedPasswordIsTheOneAsked)
{
    {
        // Destroying QSettings at the end of the block writes the new password before the window
        // reads it.
        QSettings settings;
        CounterResetPassword(settings, kQuickRounds).Set("Service-2");
    }
    boxsim::SimBox box = addBox("VK-8SPDT-A18", "SN-1", 19);
    box.model->with([](boxsim::BoxState &s) { s.counters.fill(40); });
    auto window = load<ResetSwitchesCountersForm>();
    window->Text1->setText("Tester");
    window->Text2->setText("Service-2");
    window->Command1[0]->click();
    EXPECT_EQ(dialogs.messages().last(), "Done!");
    EXPECT_EQ(box.model->snapshot().counters[0], 0u);
}

TEST_F(CounterWindowTest, ResetTheBoxDoesNotConfirmIsAnError)
{
    boxsim::SimBox box = addBox("VK-8SPDT-A18", "SN-1", 19);
    auto window = load<ResetSwitchesCountersForm>();
    // A silent box never confirms the reset, and the window reports this as "Error!".
    bus.setFaults(box.path, boxsim::UsbFaults{.silent = true});
    window->Text1->setText("Tester");
    window->Text2->setText("KTV8061");
    window->Command1[0]->click();
    EXPECT_EQ(dialogs.messages().last(), "Error!");
}

TEST_F(CounterWindowTest, UnpluggedBoxIsForgottenAndFoundAgain)
{
    boxsim::SimBox box = addBox("VK-8SPDT-A18", "SN-1", 19);
    box.model->with([](boxsim::BoxState &s) { s.counters[0] = 77; });
    auto window = load<ResetSwitchesCountersForm>();
    window->Timer1_Timer();
    EXPECT_EQ(window->Label3[0]->text(), "77");
    bus.unplug(box.path);
    // The tick after the unplug clears model and serial, shows unknown counters and stops Timer1;
    // after the replug, Command3 finds the box again and restarts the timer.
    window->Timer1_Timer();
    EXPECT_TRUE(window->Label6->text().isEmpty());
    EXPECT_TRUE(window->Label8->text().isEmpty());
    EXPECT_EQ(counterTexts(*window), unknown());
    EXPECT_FALSE(window->Timer1->isActive());

    bus.replug(box.path);
    window->Command3->click();
    EXPECT_EQ(window->Label8->text(), "SN-1");
    EXPECT_EQ(window->Label3[0]->text(), "77");
    EXPECT_TRUE(window->Timer1->isActive());
}

TEST_F(CounterWindowTest, ClosingDisconnectsAndEnds)
{
    addBox("VK-8SPDT-A18", "SN-1", 19);
    auto window = load<ResetSwitchesCountersForm>();
    // Loading connects the single box; closing disconnects it and ends the program once.
    EXPECT_EQ(USBSwitch().GetConnectionStatus(), 1);
    window->close();
    EXPECT_EQ(USBSwitch().GetConnectionStatus(), 0);
    EXPECT_EQ(ends.count(), 1);
}

} // namespace
