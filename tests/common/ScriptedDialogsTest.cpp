#include "ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {
using Kind = ScriptedDialogs::Call::Kind;

// Five answers serve six calls, because a beep takes no answer but is still recorded. A message
// box given no title is recorded with ProgramTitle().
TEST(ScriptedDialogs, AnswersInOrderAndRecordsEveryQuestion)
{
    ScriptedDialogs dialogs;
    dialogs.answer(MsgResult::Cancel)
        .answerInput("12")
        .answer(MsgResult::Yes)
        .answerFile("/tmp/fw.hex")
        .answerInputCancelled();

    EXPECT_EQ(Dialogs().messageBox("USB Device is not found!", MsgButtons::OKCancel, MsgIcon::Information),
              MsgResult::Cancel);
    EXPECT_EQ(Dialogs().inputBox("Address:", "Set", "0"), std::optional<QString>("12"));
    EXPECT_EQ(Dialogs().messageBox("Recover?", MsgButtons::YesNo, MsgIcon::Question, "Firmware"),
              MsgResult::Yes);
    EXPECT_EQ(Dialogs().openFile("Open firmware", "Firmware (*.hex)", "/tmp"), "/tmp/fw.hex");
    // answerInputCancelled makes inputBox return nullopt, as a dismissed box would.
    EXPECT_EQ(Dialogs().inputBox("Password:"), std::nullopt);
    Dialogs().beep();

    const auto &calls = dialogs.calls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].kind, Kind::MessageBox);
    EXPECT_EQ(calls[0].text, "USB Device is not found!");
    EXPECT_EQ(calls[0].buttons, MsgButtons::OKCancel);
    EXPECT_EQ(calls[0].icon, MsgIcon::Information);
    EXPECT_EQ(calls[0].title, ProgramTitle()) << "a box without a title carries the program's title";
    EXPECT_EQ(calls[1].kind, Kind::InputBox);
    EXPECT_EQ(calls[1].text, "Address:");
    EXPECT_EQ(calls[1].title, "Set");
    EXPECT_EQ(calls[1].defaultText, "0");
    EXPECT_EQ(calls[2].title, "Firmware");
    EXPECT_EQ(calls[3].kind, Kind::OpenFile);
    EXPECT_EQ(calls[3].filter, "Firmware (*.hex)");
    EXPECT_EQ(calls[3].startFolder, "/tmp");
    EXPECT_EQ(calls[5].kind, Kind::Beep);
    // messages() holds only the message box texts; input prompts and file titles are not in it.
    EXPECT_EQ(dialogs.messages(), QStringList({"USB Device is not found!", "Recover?"}));
    EXPECT_EQ(dialogs.beeps(), 1);
}

TEST(ScriptedDialogs, HandlerAnswersWhileTheBoxIsOpen)
{
    ScriptedDialogs dialogs;
    QString seen;
    // The handler receives the recorded Call while the box is still open, and its return value
    // becomes the box's result.
    dialogs.answerWith([&](const ScriptedDialogs::Call &call) {
        seen = call.text;
        return MsgResult::Retry;
    });
    EXPECT_EQ(Dialogs().messageBox("Again?", MsgButtons::RetryCancel), MsgResult::Retry);
    EXPECT_EQ(seen, "Again?");
}

// answerDefault returns the box's default button. When none is passed, the default is the first
// button of the set, for example Yes for YesNo.
TEST(ScriptedDialogs, RecordsTheDefaultButtonAndEnterAnswersIt)
{
    ScriptedDialogs dialogs;
    dialogs.answerDefault().answerDefault().answerDefault();
    EXPECT_EQ(Dialogs().messageBox("Proceed?", MsgButtons::YesNo), MsgResult::Yes);
    EXPECT_EQ(Dialogs().messageBox("Proceed?", MsgButtons::YesNo, MsgIcon::Exclamation, {}, MsgResult::No),
              MsgResult::No);
    EXPECT_EQ(Dialogs().messageBox("Sure?", MsgButtons::OKCancel, MsgIcon::None, {}, MsgResult::Cancel),
              MsgResult::Cancel);
    ASSERT_EQ(dialogs.calls().size(), 3u);
    EXPECT_EQ(dialogs.calls()[0].defaultButton, MsgResult::Yes) << "the first button when none is named";
    EXPECT_EQ(dialogs.calls()[1].defaultButton, MsgResult::No);
    EXPECT_EQ(dialogs.calls()[2].defaultButton, MsgResult::Cancel);
}

// With nothing queued, the box returns its escape answer: Cancel where the set has one, No for
// YesNo, Abort for AbortRetryIgnore, and OK for OK alone. EXPECT_NONFATAL_FAILURE checks that
// exactly one nonfatal failure containing the given text occurred.
TEST(ScriptedDialogs, QuestionWithNoAnswerFailsAndGetsTheEscapeAnswer)
{
    struct Case {
        MsgButtons buttons;
        MsgResult escape;
    };
    const Case cases[] = {{MsgButtons::OK, MsgResult::OK},
                          {MsgButtons::OKCancel, MsgResult::Cancel},
                          {MsgButtons::YesNo, MsgResult::No},
                          {MsgButtons::YesNoCancel, MsgResult::Cancel},
                          {MsgButtons::RetryCancel, MsgResult::Cancel},
                          {MsgButtons::AbortRetryIgnore, MsgResult::Abort}};
    for (const Case &c : cases) {
        ScriptedDialogs dialogs;
        MsgResult result = MsgResult::OK;
        EXPECT_NONFATAL_FAILURE(result = Dialogs().messageBox("unexpected", c.buttons), "no answer queued");
        EXPECT_EQ(result, c.escape) << int(c.buttons);
    }
}

TEST(ScriptedDialogs, AnswerOfTheWrongKindFails)
{
    ScriptedDialogs dialogs;
    dialogs.answerInput("x");
    EXPECT_NONFATAL_FAILURE(Dialogs().messageBox("hello"), "answer meant for another dialog");
    dialogs.answer(MsgResult::OK);
    EXPECT_NONFATAL_FAILURE(Dialogs().openFile("t", "f", "d"), "answer meant for another dialog");
}

TEST(ScriptedDialogs, AnswersLeftOverFailTheTest)
{
    // The braces end the object's life inside the macro, so the leftover-answer failure raised by
    // its destructor is the failure the macro catches.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.answer(MsgResult::OK);
        },
        "never asked for");
}

TEST(ScriptedDialogs, OkBoxesMayBeAnsweredWithoutTakingQueuedAnswers)
{
    ScriptedDialogs dialogs;
    // With answerOkBoxes(true), a box that has only OK gets OK without using the queue. The queued
    // Cancel therefore goes to the OKCancel box, and both boxes are still recorded.
    dialogs.answerOkBoxes(true);
    dialogs.answer(MsgResult::Cancel);
    EXPECT_EQ(Dialogs().messageBox("Address successfully changed"), MsgResult::OK);
    EXPECT_EQ(Dialogs().messageBox("Reconnect?", MsgButtons::OKCancel), MsgResult::Cancel);
    EXPECT_EQ(dialogs.messages().size(), 2);
}

TEST(ScriptedDialogs, PutsThePreviousServiceBack)
{
    ScriptedDialogs outer;
    {
        // The inner object takes over from the outer one. Once its scope ends, Dialogs() reaches
        // the outer object again, which has recorded only its own question.
        ScriptedDialogs inner;
        inner.answer(MsgResult::Yes);
        EXPECT_EQ(Dialogs().messageBox("inner", MsgButtons::YesNo), MsgResult::Yes);
    }
    outer.answer(MsgResult::No);
    EXPECT_EQ(Dialogs().messageBox("outer", MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(outer.messages(), QStringList({"outer"}));
}
} // namespace
