/*
 * Tests QtDialogService against real Qt dialogs. Each test installs the service, then schedules an
 * act with WhenModalIsUp before calling Dialogs(). That call blocks in the dialog's modal loop,
 * and the act runs inside it, clicking, typing or closing the dialog. The act has to be scheduled
 * first, since nothing after the blocking call runs until the dialog closes.
 */
#include "QtDialogService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Acts on the next modal window once it is up, as the operator would. An act must close the
// window; one that leaves it up fails the test and closes it, instead of leaving the test
// waiting in the window's loop for ever.
void WhenModalIsUp(std::function<void(QWidget *)> act)
{
    // The timer checks every 10 ms for up to 200 tries, about two seconds. If no modal window
    // appears by then, it stops without acting. The counter sits behind a shared_ptr because the
    // lambda is not mutable.
    auto *poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal && ++*tries < 200)
            return;
        // The timer stops and is released before the act, so it cannot fire again while the act
        // runs.
        poll->stop();
        poll->deleteLater();
        if (!modal)
            return;
        act(modal);
        // A dialog still up would keep the blocking call waiting for ever, so it is closed here
        // after the failure is recorded.
        if (QApplication::activeModalWidget() == modal) {
            ADD_FAILURE() << "the " << modal->metaObject()->className()
                          << " stayed up after the operator's act";
            modal->close();
        }
    });
    poll->start(10);
}

class QtDialogServiceTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = SetDialogService(&service_); }
    void TearDown() override { SetDialogService(previous_); }
    QtDialogService service_;
    DialogService *previous_ = nullptr;
};

TEST_F(QtDialogServiceTest, ButtonPressedIsTheAnswer)
{
    struct Case {
        MsgButtons buttons;
        QMessageBox::StandardButton press;
        MsgResult expected;
    };
    const Case cases[] = {
        {MsgButtons::OK, QMessageBox::Ok, MsgResult::OK},
        {MsgButtons::OKCancel, QMessageBox::Cancel, MsgResult::Cancel},
        {MsgButtons::OKCancel, QMessageBox::Ok, MsgResult::OK},
        {MsgButtons::YesNo, QMessageBox::No, MsgResult::No},
        {MsgButtons::YesNoCancel, QMessageBox::Yes, MsgResult::Yes},
        {MsgButtons::RetryCancel, QMessageBox::Retry, MsgResult::Retry},
        {MsgButtons::AbortRetryIgnore, QMessageBox::Ignore, MsgResult::Ignore},
    };
    for (const Case &c : cases) {
        int buttonCount = 0;
        WhenModalIsUp([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            // ASSERT in the lambda returns only from the lambda; if no button is pressed, the
            // dialog stays up and the check after the act closes it.
            ASSERT_TRUE(box);
            buttonCount = int(box->buttons().size());
            box->button(c.press)->click();
        });
        EXPECT_EQ(Dialogs().messageBox("question", c.buttons), c.expected) << int(c.buttons);
        EXPECT_GE(buttonCount, 1);
    }
}

TEST_F(QtDialogServiceTest, EnterPressesTheDefaultButton)
{
    struct Case {
        MsgButtons buttons;
        std::optional<MsgResult> named;
        MsgResult expected;
    };
    // With no named default, YesNo takes Yes on Enter. A named default that is not on the box
    // falls back to the first button: Yes on OKCancel gives OK.
    const Case cases[] = {
        {MsgButtons::YesNo, std::nullopt, MsgResult::Yes},
        {MsgButtons::YesNo, MsgResult::No, MsgResult::No},
        {MsgButtons::OKCancel, MsgResult::Cancel, MsgResult::Cancel},
        {MsgButtons::YesNoCancel, MsgResult::Cancel, MsgResult::Cancel},
        {MsgButtons::AbortRetryIgnore, MsgResult::Retry, MsgResult::Retry},
        {MsgButtons::OKCancel, MsgResult::Yes, MsgResult::OK}, // not on the box: the first
    };
    for (const Case &c : cases) {
        WhenModalIsUp([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Return); });
        EXPECT_EQ(Dialogs().messageBox("question", c.buttons, MsgIcon::Exclamation, {}, c.named), c.expected)
            << int(c.buttons) << " default " << (c.named ? int(*c.named) : 0);
    }
}

TEST_F(QtDialogServiceTest, TextIsPlainTitleIconAndEscape)
{
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenModalIsUp([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_TRUE(box);
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        icon = box->icon();
        // reject() closes without a button, as Escape does, and on OKCancel that answers Cancel.
        box->reject(); // closed without a button: Escape
    });
    const MsgResult result =
        Dialogs().messageBox("<b>Incorrect Password</b>", MsgButtons::OKCancel, MsgIcon::Information);
    EXPECT_EQ(result, MsgResult::Cancel);
    EXPECT_EQ(title, ProgramTitle());
    // The markup must come back unchanged and be shown as plain text, not rendered.
    EXPECT_EQ(text, "<b>Incorrect Password</b>");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(icon, QMessageBox::Information);
}

TEST_F(QtDialogServiceTest, InputBoxGivesTheTextOrNothing)
{
    WhenModalIsUp([](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->textValue(), "0");
        for (QLabel *label : dialog->findChildren<QLabel *>())
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        dialog->setTextValue("12");
        dialog->accept();
    });
    // The dialog opens holding the given default, "0"; an accepted dialog returns whatever text it
    // holds.
    EXPECT_EQ(Dialogs().inputBox("<i>Address</i>", "Set", "0"), std::optional<QString>("12"));

    WhenModalIsUp([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    EXPECT_EQ(Dialogs().inputBox("Address"), std::nullopt);
}

TEST_F(QtDialogServiceTest, FileDialogGivesThePathOrNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("fw.hex");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    WhenModalIsUp([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_TRUE(dialog);
        // Canonical paths resolve symbolic links, so a temporary directory reached through a link
        // still compares equal.
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
        // Typed into the file name box, as the operator does. selectFile() leaves the box as it
        // is once the box has the focus, which it gets when the platform activates the dialog:
        // before or after this runs, as the machine's load has it.
        auto *fileName = dialog->findChild<QLineEdit *>("fileNameEdit");
        ASSERT_TRUE(fileName);
        fileName->setText(path);
        static_cast<QDialog *>(dialog)->accept(); // as the "Open" button does
    });
    EXPECT_EQ(
        QFileInfo(Dialogs().openFile("Open firmware", "Firmware (*.hex)", dir.path())).canonicalFilePath(),
        QFileInfo(path).canonicalFilePath());

    WhenModalIsUp([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    // A dialog rejected without a choice gives an empty path, not an error.
    EXPECT_TRUE(Dialogs().openFile("Open firmware", "Firmware (*.hex)", dir.path()).isEmpty());
}
} // namespace
