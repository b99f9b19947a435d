#pragma once
#include "DialogService.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <variant>
#include <vector>

// Dialogs for tests: answers queued in the order the code will ask, and a record of every
// question. Installed while it lives; the service before it comes back afterwards.
// A question with no answer queued, an answer of the wrong kind, or answers left over at the
// end fail the test (an OK-only box may be answered automatically, see answerOkBoxes).
class ScriptedDialogs final : public DialogService {
public:
    struct Call {
        enum class Kind { MessageBox, InputBox, OpenFile, Beep } kind;
        QString text; // message text, input prompt, or file dialog title
        MsgButtons buttons = MsgButtons::OK;
        MsgIcon icon = MsgIcon::None;
        QString title;
        QString defaultText;                     // input box
        QString filter;                          // file dialog
        QString startFolder;                     // file dialog
        MsgResult defaultButton = MsgResult::OK; // message box: the button Enter presses
    };
    using MessageHandler = std::function<MsgResult(const Call &)>;

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    ScriptedDialogs &answer(MsgResult result);
    // Runs while the box is "open": the test can act then (plug a box back in) and answer.
    ScriptedDialogs &answerWith(MessageHandler handler);
    // The operator presses Enter: the box's default button.
    ScriptedDialogs &answerDefault();
    ScriptedDialogs &answerInput(const QString &text);
    ScriptedDialogs &answerInputCancelled();
    ScriptedDialogs &answerFile(const QString &path); // empty: cancelled
    // OK-only message boxes are answered OK without taking a queued answer (still recorded).
    void answerOkBoxes(bool automatic) { autoOk_ = automatic; }

    const std::vector<Call> &calls() const { return calls_; }
    // The texts of the message boxes, in order.
    QStringList messages() const;
    int beeps() const;
    size_t pendingAnswers() const { return answers_.size(); }
    void forget(); // clears the record and any answers left

protected:
    MsgResult doMessageBox(const MessageBoxCall &call) override;
    std::optional<QString> doInputBox(const InputBoxCall &call) override;
    QString doOpenFile(const FileDialogCall &call) override;
    void doBeep() override;

private:
    struct InputAnswer {
        std::optional<QString> text;
    };
    struct FileAnswer {
        QString path;
    };
    using Answer = std::variant<MsgResult, MessageHandler, InputAnswer, FileAnswer>;

    std::optional<Answer> takeAnswer(const Call &call);

    std::deque<Answer> answers_;
    std::vector<Call> calls_;
    bool autoOk_ = false;
    DialogService *previous_ = nullptr;
};
