// The panel's own commands and displays: the box address, the counter display and a picture of
// the window.
#include "Colors.h"
#include "PanelFixture.h"

#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

namespace {

// The typed text is range-checked first. In range, it is rounded half to even ("1.5" and "2.5"
// both give 2, "3.5" gives 4), and trailing letters after the number are dropped ("12a" gives 12).
// An out-of-range or unreadable entry only shows the range message.
TEST_F(PanelTest, TheAddressIsCheckedRoundedAndSent)
{
    const char *range = "Address Value must be between 1 to 255";
    const char *done = "Address successfully changed";
    const struct {
        const char *typed;
        const char *message;
        // The box starts each case at 77, so -1 rows expect 77 to remain.
        int sent; // the address the box holds afterwards; -1: nothing sent
    } cases[] = {
        {"0", range, -1},  {"256", range, -1}, {"abc", range, -1}, {"", range, -1},
        {"-3", range, -1}, {"255", done, 255}, {"1", done, 1},     {"1.5", done, 2},
        {"2.5", done, 2},  {"3.5", done, 4},   {"12a", done, 12},  {"1.4", done, 1},
    };
    const boxsim::SimBox box = bus.addBox(Box());
    QPointer<TestForm> panel = openHub();
    ASSERT_TRUE(panel);
    // Any OK-only message box is answered, so each case's message is recorded and the click
    // returns.
    dialogs.answerOkBoxes(true);
    for (const auto &c : cases) {
        // Reset before each case, so a case's result never leans on the one before it.
        box.model->with([](boxsim::BoxState &s) { s.address = 77; });
        // Clears the previous case's messages, so each case is compared against exactly one
        // message.
        dialogs.forget();
        panel->Text1->setText(QString::fromLatin1(c.typed));
        QTest::mouseClick(panel->Command4, Qt::LeftButton);
        EXPECT_EQ(dialogs.messages(), QStringList{c.message}) << "typed \"" << c.typed << '"';
        EXPECT_EQ(box.model->snapshot().address, c.sent < 0 ? 77 : c.sent) << "typed \"" << c.typed << '"';
    }
}

// The limit is strict: exactly 10,000,000 keeps the normal colours, and 10,000,001 turns white on
// dark red.
TEST_F(PanelTest, CountersAboveTenMillionAreHighlighted)
{
    bus.addBox(Box());
    QPointer<TestForm> panel = openHub();
    ASSERT_TRUE(panel);
    Module1().SwitchCounters[0] = 10'000'000;
    Module1().SwitchCounters[1] = 10'000'001;
    // Draws the labels straight from the shared counters, without a poll.
    panel->ShowCounterLabels();

    QLabel *normal = panel->LabelCS[0];
    EXPECT_TRUE(normal->isVisible());
    EXPECT_EQ(normal->text(), "10,000,000");
    EXPECT_NE(normal->palette().color(QPalette::Window), Colors::DarkRed);
    EXPECT_NE(normal->palette().color(QPalette::WindowText), Colors::White);

    QLabel *due = panel->LabelCS[1];
    EXPECT_EQ(due->text(), "10,000,001");
    EXPECT_EQ(due->palette().color(QPalette::Window), Colors::DarkRed);
    EXPECT_EQ(due->palette().color(QPalette::WindowText), Colors::White);
}

TEST_F(PanelTest, ThePowerUpSettingFollowsTheBoxAndIsSentOnAClick)
{
    boxsim::BoxState state = Box();
    state.powerUpLastState = 1;
    state.firmwareLetters = "E9A1";
    const boxsim::SimBox box = bus.addBox(state);
    QPointer<TestForm> panel = openHub();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->LastStateOnPowerUp->isVisible());
    EXPECT_TRUE(panel->LastStateOnPowerUp->isTicked());

    // Each click flips the setting and writes it to the box, so two clicks bring it back to 1.
    QTest::mouseClick(panel->LastStateOnPowerUp, Qt::LeftButton);
    EXPECT_EQ(box.model->snapshot().powerUpLastState, 0);
    QTest::mouseClick(panel->LastStateOnPowerUp, Qt::LeftButton);
    EXPECT_EQ(box.model->snapshot().powerUpLastState, 1);
}

TEST_F(PanelTest, APictureOfThePanelIsWrittenToTheBuildFolder)
{
    boxsim::BoxState state = Box("11501010001", "VK-2SPDT-A18", 19);
    state.stateWord = 0b01;
    state.counters[0] = 1'234'567;
    state.counters[1] = 10'000'001;
    bus.addBox(state);
    QPointer<TestForm> panel = openHub();
    ASSERT_TRUE(panel);
    // The panel's timers only tick when called, so one poll is run by hand to read the relays and
    // counters before the picture.
    panel->PSTimer_Timer();
    settle();

    const QPixmap picture = panel->grab();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), panel->size());
    const QString path = QCoreApplication::applicationDirPath() + "/TestForm.png";
    ASSERT_TRUE(picture.save(path, "PNG")) << path.toStdString();
    const QImage written(path);
    EXPECT_EQ(written.size(), picture.size());
    // Not a blank window: the relay drawing put its red COM -> 2 line in the picture.
    bool sawRed = false;
    // Sampling every second pixel on each axis is enough to find a line, and the loops stop at the
    // first pure red pixel.
    for (int y = 0; y < written.height() && !sawRed; y += 2)
        for (int x = 0; x < written.width() && !sawRed; x += 2)
            sawRed = written.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_TRUE(sawRed);
}

} // namespace
