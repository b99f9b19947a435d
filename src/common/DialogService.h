#pragma once
#include <QString>
#include <optional>
#include <vector>

// The one way to ask the operator something: message boxes, input boxes and the file-open
// dialog. No window calls QMessageBox, QInputDialog or QFileDialog itself. The app installs
// the real dialogs; tests install scripted answers and read back what was asked.
//
// Texts are shown as plain text, never as rich text: many come from a box or a file.

// Button sets of a message box.
enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBoxCall {
    QString text;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    QString title; // never empty: the program's title when the caller gave none
    // The button Enter presses; always one of the set (the first button unless the caller
    // named another).
    MsgResult defaultButton = MsgResult::OK;
};

struct InputBoxCall {
    QString prompt;
    QString title;
    QString defaultText;
};

struct FileDialogCall {
    QString title;
    QString filter; // Qt form: "Firmware files (*.hex);;All files (*)"
    QString startFolder;
};

class DialogService {
public:
    virtual ~DialogService() = default;

    // A modal message box; returns the button pressed. The default button (the one Enter
    // presses) is the first of the set unless `defaultButton` names another button of it;
    // questions whose "Yes"/"OK" starts something that cannot be undone name "No"/"Cancel".
    MsgResult messageBox(const QString &text, MsgButtons buttons = MsgButtons::OK,
                         MsgIcon icon = MsgIcon::None, const QString &title = {},
                         std::optional<MsgResult> defaultButton = std::nullopt);
    // A modal input box; the text typed, or nothing when the operator cancelled.
    std::optional<QString> inputBox(const QString &prompt, const QString &title = {},
                                    const QString &defaultText = {});
    // A file-open dialog; the chosen path, or empty when cancelled.
    QString openFile(const QString &title, const QString &filter, const QString &startFolder);
    void beep();

protected:
    virtual MsgResult doMessageBox(const MessageBoxCall &call) = 0;
    virtual std::optional<QString> doInputBox(const InputBoxCall &call) = 0;
    virtual QString doOpenFile(const FileDialogCall &call) = 0;
    virtual void doBeep() = 0;
};

// The title of message and input boxes whose caller names none.
QString ProgramTitle();

// The installed service. With none installed, asking is a programming error and aborts.
DialogService &Dialogs();
// Installs a service (not owned); returns the one installed before, so it can be put back.
DialogService *SetDialogService(DialogService *service);

// The answers of a button set, in the order the buttons stand ("Yes", "No", "Cancel").
std::vector<MsgResult> ButtonResults(MsgButtons buttons);

// The button that closing or Escape gives for a button set: Cancel where there is one,
// No for Yes/No, OK for an OK box, Abort for Abort/Retry/Ignore.
MsgResult EscapeResult(MsgButtons buttons);
