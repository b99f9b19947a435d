/*
 * Implements a dialog service for tests that records each message box, input box, file dialog and
 * beep in calls_, and answers the first three from a queue filled by the answer methods.
 * Construction installs it in place of the current service; destruction puts that one back, then
 * fails the test for any answers left. takeAnswer pops answers front first, so they must be queued
 * in the order the code asks. Each do-method checks the popped answer's kind, and on a mismatch it
 * fails the test and returns no text, an empty path or EscapeResult for the box's buttons.
 */
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {
// Gives failure messages a readable kind; "?" covers a value outside the four kinds.
const char *kindName(ScriptedDialogs::Call::Kind kind)
{
    switch (kind) {
    case ScriptedDialogs::Call::Kind::MessageBox:
        return "message box";
    case ScriptedDialogs::Call::Kind::InputBox:
        return "input box";
    case ScriptedDialogs::Call::Kind::OpenFile:
        return "file dialog";
    case ScriptedDialogs::Call::Kind::Beep:
        return "beep";
    }
    return "?";
}
} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    previous_ = SetDialogService(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // The previous service comes back before leftover answers are reported; a test that expects
    // leftovers can call forget() first.
    SetDialogService(previous_);
    if (!answers_.empty())
        ADD_FAILURE() << answers_.size() << " scripted dialog answer(s) were never asked for";
}

ScriptedDialogs &ScriptedDialogs::answer(MsgResult result)
{
    answers_.emplace_back(result);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerWith(MessageHandler handler)
{
    answers_.emplace_back(std::move(handler));
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerDefault()
{
    // The handler reads defaultButton from the call at the time the box is asked, so it returns
    // whatever button that box marks as default.
    return answerWith([](const Call &call) { return call.defaultButton; });
}

ScriptedDialogs &ScriptedDialogs::answerInput(const QString &text)
{
    answers_.emplace_back(InputAnswer{text});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerInputCancelled()
{
    // An empty optional stands for the operator cancelling, and doInputBox hands it back
    // unchanged.
    answers_.emplace_back(InputAnswer{std::nullopt});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerFile(const QString &path)
{
    answers_.emplace_back(FileAnswer{path});
    return *this;
}

QStringList ScriptedDialogs::messages() const
{
    QStringList texts;
    for (const Call &call : calls_)
        if (call.kind == Call::Kind::MessageBox)
            texts << call.text;
    return texts;
}

int ScriptedDialogs::beeps() const
{
    int count = 0;
    for (const Call &call : calls_)
        count += call.kind == Call::Kind::Beep ? 1 : 0;
    return count;
}

void ScriptedDialogs::forget()
{
    calls_.clear();
    answers_.clear();
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::takeAnswer(const Call &call)
{
    // With nothing queued the test fails, and the caller falls back to its cancel-like result
    // instead of stopping.
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected " << kindName(call.kind) << " with no answer queued: \""
                      << call.text.toStdString() << "\"";
        return std::nullopt;
    }
    Answer next = std::move(answers_.front());
    answers_.pop_front();
    return next;
}

MsgResult ScriptedDialogs::doMessageBox(const MessageBoxCall &request)
{
    // The call is recorded before any answer is taken, so calls() also lists boxes answered
    // automatically or left without an answer.
    calls_.push_back({Call::Kind::MessageBox,
                      request.text,
                      request.buttons,
                      request.icon,
                      request.title,
                      {},
                      {},
                      {},
                      request.defaultButton});
    // A copy is handed on, because a handler that opens further dialogs would push onto calls_ and
    // could invalidate a reference into it.
    const Call call = calls_.back();
    // Only a box whose buttons are exactly OK is answered here, and the queue is left untouched.
    if (autoOk_ && request.buttons == MsgButtons::OK)
        return MsgResult::OK;
    const auto next = takeAnswer(call);
    if (!next)
        return EscapeResult(request.buttons);
    // A plain result and a handler both suit a message box; an InputAnswer or FileAnswer at the
    // front is still used up and reported as meant for another dialog.
    if (const auto *result = std::get_if<MsgResult>(&*next))
        return *result;
    if (const auto *handler = std::get_if<MessageHandler>(&*next))
        return (*handler)(call);
    ADD_FAILURE() << "message box \"" << request.text.toStdString()
                  << "\" met an answer meant for another dialog";
    return EscapeResult(request.buttons);
}

std::optional<QString> ScriptedDialogs::doInputBox(const InputBoxCall &request)
{
    // The prompt goes in text and the buttons are recorded as OK/Cancel, so messages() never lists
    // input boxes.
    calls_.push_back({Call::Kind::InputBox,
                      request.prompt,
                      MsgButtons::OKCancel,
                      MsgIcon::None,
                      request.title,
                      request.defaultText,
                      {},
                      {},
                      MsgResult::OK});
    const auto next = takeAnswer(calls_.back());
    if (!next)
        return std::nullopt;
    if (const auto *input = std::get_if<InputAnswer>(&*next))
        return input->text;
    ADD_FAILURE() << "input box \"" << request.prompt.toStdString()
                  << "\" met an answer meant for another dialog";
    return std::nullopt;
}

QString ScriptedDialogs::doOpenFile(const FileDialogCall &request)
{
    // The title goes in text, and the filter and start folder are kept in their own fields.
    calls_.push_back({Call::Kind::OpenFile,
                      request.title,
                      MsgButtons::OKCancel,
                      MsgIcon::None,
                      {},
                      {},
                      request.filter,
                      request.startFolder,
                      MsgResult::OK});
    const auto next = takeAnswer(calls_.back());
    if (!next)
        return {};
    // An empty queued path comes back as empty, which the caller reads as a cancelled dialog.
    if (const auto *file = std::get_if<FileAnswer>(&*next))
        return file->path;
    ADD_FAILURE() << "file dialog \"" << request.title.toStdString()
                  << "\" met an answer meant for another dialog";
    return {};
}

void ScriptedDialogs::doBeep()
{
    // A beep is only recorded and takes no answer, so beeps never need scripting; beeps() counts
    // them.
    calls_.push_back({Call::Kind::Beep, {}, MsgButtons::OK, MsgIcon::None, {}, {}, {}, {}, MsgResult::OK});
}
