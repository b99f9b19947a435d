#include "DialogService.h"

#include <QGuiApplication>
#include <QtGlobal>

namespace {
DialogService *&installedService()
{
    static DialogService *service = nullptr;
    return service;
}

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
                                    const QString &title)
{
    return doMessageBox({text, buttons, icon, title.isEmpty() ? ProgramTitle() : title});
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
    static MissingDialogService missing;
    DialogService *service = installedService();
    return service ? *service : missing;
}

DialogService *SetDialogService(DialogService *service)
{
    DialogService *previous = installedService();
    installedService() = service;
    return previous;
}

MsgResult EscapeResult(MsgButtons buttons)
{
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
