/*
 * Puts a front on the installed dialog service. The public calls fill in defaults, such as the
 * program title and a default button from the set, then pass one call struct to the service's
 * do-methods. The service comes through InstalledService; with none installed,
 * MissingDialogService stands in.
 */
#include "DialogService.h"

#include "BoxActions.h"
#include "InstalledService.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <algorithm>

namespace {
// Every question asked while no service is installed stops the program through qFatal, with the
// text that was to be asked. A beep is dropped.
class MissingDialogService final : public DialogService {
protected:
    MsgResult doMessageBox(const MessageBoxCall &call) override
    {
        qFatal("no dialog service installed; message: %s", qUtf8Printable(call.text));
    }
    std::optional<QString> doInputBox(const InputBoxCall &call) override
    {
        qFatal("no dialog service installed; input: %s", qUtf8Printable(call.prompt));
    }
    QString doOpenFile(const FileDialogCall &call) override
    {
        qFatal("no dialog service installed; file dialog: %s", qUtf8Printable(call.title));
    }
    void doBeep() override {}
};
} // namespace

MsgResult DialogService::messageBox(const QString &text, MsgButtons buttons, MsgIcon icon,
                                    const QString &title, std::optional<MsgResult> defaultButton)
{
    const std::vector<MsgResult> results = ButtonResults(buttons);
    // ButtonResults never returns an empty list, so front() always has a button. With YesNoCancel,
    // a default of No gives No; a default of OK is not in the set and gives Yes.
    MsgResult enter = results.front();
    // A default that is not on the box leaves the first button as the default.
    if (defaultButton && std::find(results.begin(), results.end(), *defaultButton) != results.end())
        enter = *defaultButton;
    return doMessageBox({text, buttons, icon, title.isEmpty() ? ProgramTitle() : title, enter});
}

std::optional<QString> DialogService::inputBox(const QString &prompt, const QString &title,
                                               const QString &defaultText)
{
    return doInputBox({prompt, title.isEmpty() ? ProgramTitle() : title, defaultText});
}

QString DialogService::openFile(const QString &title, const QString &filter, const QString &startFolder)
{
    return doOpenFile({title, filter, startFolder});
}

void DialogService::beep()
{
    doBeep();
}

QString ProgramTitle()
{
    return QGuiApplication::applicationDisplayName();
}

DialogService &Dialogs()
{
    return InstalledService<DialogService, MissingDialogService>::get();
}

DialogService *SetDialogService(DialogService *service)
{
    // An error that leaves a box action is the operator's message, in the dialogs installed.
    if (service)
        SetBoxActionErrorHandler(
            [](const std::string &message) { Dialogs().messageBox(QString::fromStdString(message)); });
    else
        SetBoxActionErrorHandler(nullptr);
    // The service installed before is returned, so a test can put it back.
    return InstalledService<DialogService, MissingDialogService>::install(service);
}

std::vector<MsgResult> ButtonResults(MsgButtons buttons)
{
    // The OK set falls out of the switch to the one-button return below, as does any value outside
    // the enum.
    switch (buttons) {
    case MsgButtons::OK:
        break;
    case MsgButtons::OKCancel:
        return {MsgResult::OK, MsgResult::Cancel};
    case MsgButtons::AbortRetryIgnore:
        return {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore};
    case MsgButtons::YesNoCancel:
        return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    case MsgButtons::YesNo:
        return {MsgResult::Yes, MsgResult::No};
    case MsgButtons::RetryCancel:
        return {MsgResult::Retry, MsgResult::Cancel};
    }
    return {MsgResult::OK};
}

MsgResult EscapeResult(MsgButtons buttons)
{
    // The three sets that contain Cancel fall out of the switch and get Cancel.
    switch (buttons) {
    case MsgButtons::OK:
        return MsgResult::OK;
    case MsgButtons::YesNo:
        return MsgResult::No;
    case MsgButtons::AbortRetryIgnore:
        return MsgResult::Abort;
    case MsgButtons::OKCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel:
        break;
    }
    return MsgResult::Cancel;
}
