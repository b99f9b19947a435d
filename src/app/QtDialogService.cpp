#include "QtDialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <utility>
#include <vector>

namespace {
using ButtonList = std::vector<std::pair<QMessageBox::StandardButton, MsgResult>>;

ButtonList buttonsOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OK:
        return {{QMessageBox::Ok, MsgResult::OK}};
    case MsgButtons::OKCancel:
        return {{QMessageBox::Ok, MsgResult::OK}, {QMessageBox::Cancel, MsgResult::Cancel}};
    case MsgButtons::AbortRetryIgnore:
        return {{QMessageBox::Abort, MsgResult::Abort},
                {QMessageBox::Retry, MsgResult::Retry},
                {QMessageBox::Ignore, MsgResult::Ignore}};
    case MsgButtons::YesNoCancel:
        return {{QMessageBox::Yes, MsgResult::Yes},
                {QMessageBox::No, MsgResult::No},
                {QMessageBox::Cancel, MsgResult::Cancel}};
    case MsgButtons::YesNo:
        return {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}};
    case MsgButtons::RetryCancel:
        return {{QMessageBox::Retry, MsgResult::Retry}, {QMessageBox::Cancel, MsgResult::Cancel}};
    }
    return {{QMessageBox::Ok, MsgResult::OK}};
}

QMessageBox::Icon iconOf(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

MsgResult QtDialogService::doMessageBox(const MessageBoxCall &call)
{
    QMessageBox box(iconOf(call.icon), call.title, call.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    const ButtonList buttons = buttonsOf(call.buttons);
    for (const auto &[standard, result] : buttons)
        box.addButton(standard);
    // The first button is the default one; closing the box gives the escape answer.
    box.setDefaultButton(buttons.front().first);
    const MsgResult escape = EscapeResult(call.buttons);
    for (const auto &[standard, result] : buttons)
        if (result == escape)
            box.setEscapeButton(standard);
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const auto &[standard, result] : buttons)
        if (standard == pressed)
            return result;
    return escape;
}

std::optional<QString> QtDialogService::doInputBox(const InputBoxCall &call)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(call.title);
    dialog.setLabelText(call.prompt);
    dialog.setTextValue(call.defaultText);
    dialog.setWindowModality(Qt::ApplicationModal);
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QString QtDialogService::doOpenFile(const FileDialogCall &call)
{
    QFileDialog dialog(QApplication::activeWindow(), call.title, call.startFolder, call.filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}

void QtDialogService::doBeep()
{
    QApplication::beep();
}
