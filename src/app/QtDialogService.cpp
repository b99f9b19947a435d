/*
 * Implements the dialog service with Qt's application-modal dialogs, each parented to the active
 * window. Message boxes map the service's button sets and icons onto QMessageBox values and map
 * the pressed button back to a MsgResult. Input and file dialogs return nothing when cancelled.
 */
#include "QtDialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <vector>

namespace {
QMessageBox::StandardButton standardButtonOf(MsgResult result)
{
    switch (result) {
    case MsgResult::OK:
        return QMessageBox::Ok;
    case MsgResult::Cancel:
        return QMessageBox::Cancel;
    case MsgResult::Abort:
        return QMessageBox::Abort;
    case MsgResult::Retry:
        return QMessageBox::Retry;
    case MsgResult::Ignore:
        return QMessageBox::Ignore;
    case MsgResult::Yes:
        return QMessageBox::Yes;
    case MsgResult::No:
        return QMessageBox::No;
    }
    // Falls back to Ok for a value that none of the cases matches.
    return QMessageBox::Ok;
}

QMessageBox::Icon iconOf(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        // Exclamation maps to Qt's Warning icon; None and any unlisted value give NoIcon.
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
    // With plain text, a message containing < or & is shown as written, not read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    const std::vector<MsgResult> results = ButtonResults(call.buttons);
    for (const MsgResult result : results)
        box.addButton(standardButtonOf(result));
    // Enter presses the default button; closing the box gives the escape answer.
    box.setDefaultButton(standardButtonOf(call.defaultButton));
    const MsgResult escape = EscapeResult(call.buttons);
    box.setEscapeButton(standardButtonOf(escape));
    box.exec();
    // If the box is closed without a button, clickedButton is null and standardButton gives
    // NoButton. No result then matches, and the escape answer is returned; for example, a Yes/No
    // box closed from its title bar gives EscapeResult's choice.
    const auto pressed = box.standardButton(box.clickedButton());
    for (const MsgResult result : results)
        if (standardButtonOf(result) == pressed)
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
    // Each label inside the dialog is switched to plain text, so the prompt is shown literally.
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
    // ExistingFile allows only one file, so the first selection is the file; an empty string means
    // cancelled or nothing chosen.
    return files.isEmpty() ? QString() : files.front();
}

void QtDialogService::doBeep()
{
    QApplication::beep();
}
